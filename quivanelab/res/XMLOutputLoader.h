#pragma once

// The reader of the XML form of an editor output file (docs/formats.md). Nothing in such a file is required,
// and an element whose index lies outside its list is passed over; only an impossible count refuses the file.

#include "quivanelab/res/OutputLoader.h"

#include <string_view>

namespace qv {

class XMLNode;

class XMLOutputLoader : public OutputLoader {
public:
    /// Takes all it needs from the tree, which may go afterwards. Ask `isValid()` then.
    XMLOutputLoader(const XMLNode* root, const std::string& path);

    std::string getName() const override { return name_; }
    std::string getFileDir() const override { return fileDir_; }

private:
    /// A count in the text is backed by no data, so the lists of one file are bounded as a whole.
    static constexpr int64_t kMaxElements = 1 << 23;

    void readResources(const XMLNode& resources);
    void readLevel(const XMLNode& level);
    std::unique_ptr<ImagesSet> readImagesSet(const XMLNode& node);
    std::unique_ptr<MapSet> readMapSet(const XMLNode& node);
    std::unique_ptr<SpriteSet> readSpriteSet(const XMLNode& node);
    std::unique_ptr<WorldSet> readWorldSet(const XMLNode& node);
    void readFrames(const XMLNode& sprite, std::string_view name, SpriteSet::IndexLists& frames);
    void readAnimations(const XMLNode& node, SpriteSet& set);

    // An impossible count marks the file as malformed, and is then taken as 0.
    size_t claimCount(int32_t count);
    bool claimGrid(int32_t columns, int32_t rows, int32_t layers);
    bool claim(bool possible, int64_t elements);

    std::string name_;
    std::string fileDir_;
    int64_t elementsLeft_ = kMaxElements;
    bool malformed_ = false;
};

} // namespace qv
