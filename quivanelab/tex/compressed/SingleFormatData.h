#pragma once

// Compressed data from a file of one family. The picture fills the whole stored data and has no mask.

#include "quivanelab/tex/compressed/CompressedTextureData.h"
#include "quivanelab/tex/compressed/TextureReader.h"

namespace qv {

class SingleFormatData : public CompressedTextureData {
public:
    /// Gives up the file, so it works once.
    bool initGLData(uint32_t glName) override;

protected:
    /// Keeps a file with the reader that parsed it. False when there is no reader.
    bool adopt(std::unique_ptr<TextureReader> reader, FileData& file);

private:
    FileData file_;
    std::unique_ptr<TextureReader> reader_;
};

class PVRTextureData final : public SingleFormatData {
public:
    bool decodeData(FileData file) override;
};

class ATCTextureData final : public SingleFormatData {
public:
    bool decodeData(FileData file) override;
};

class ETCTextureData final : public SingleFormatData {
public:
    bool decodeData(FileData file) override;
};

class DXTTextureData final : public SingleFormatData {
public:
    bool decodeData(FileData file) override;
};

} // namespace qv
