#pragma once

// The reader of the binary form of an editor output file (docs/formats.md).

#include "quivanelab/res/OutputLoader.h"

#include <span>

namespace qv {

class InputStream;

class BINOutputLoader : public OutputLoader {
public:
    /// Reads the whole stream and keeps no reference to it. Ask `isValid()` afterwards.
    BINOutputLoader(InputStream* stream, const std::string& path);

    std::string getName() const override { return name_; }
    std::string getFileDir() const override { return fileDir_; }

    uint32_t getVersion() const { return version_; }

    /// The version field: four bytes, the first most significant.
    static uint32_t getVersionValue(std::span<const uint8_t, 4> bytes);

    /// Reads the whole file into the tables. A stream without the signature, or one that ends early, leaves
    /// the loader not valid.
    virtual void init(InputStream* in);

private:
    template <typename Set> using ReadSet = void (BINOutputLoader::*)(InputStream*, Set&) const;

    bool readAll(InputStream* in);
    template <typename Set> void readSection(InputStream* in, ReadSet<Set> readSet);
    void readImagesSet(InputStream* in, ImagesSet& set) const;
    void readSpriteSet(InputStream* in, SpriteSet& set) const;
    void readParts(InputStream* in, SpriteSet& set) const;
    void readBoxes(InputStream* in, SpriteSet& set) const;
    float readCoordinate(InputStream* in) const;
    void readMapSet(InputStream* in, MapSet& set) const;
    void readWorldSet(InputStream* in, WorldSet& set) const;

    uint32_t version_ = 0;
    std::string name_;
    std::string fileDir_;
};

} // namespace qv
