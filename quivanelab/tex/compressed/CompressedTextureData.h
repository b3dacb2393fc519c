#pragma once

// A picture in a GPU format, between reading its file and uploading it. Both the framework's textures and the
// engine's try this first, and decode a file as an image only when it gives nothing.

#include "engine/texture/TextureHooks.h"
#include "quivanelab/core/io/FileData.h"

#include <memory>
#include <string_view>

namespace qv {

class CompressedTextureData : public engine::CompressedImage {
public:
    /// By the path's ending: ".m3z", ".g3z", ".pvr", ".atc", ".ktx" or ".dds". Null for any other, and for a
    /// file that is missing or malformed. Any thread.
    static std::unique_ptr<CompressedTextureData> createCompressedTextureDataWithFile(std::string_view path);

    /// Parses a whole file, and keeps it for the upload.
    virtual bool decodeData(FileData file) = 0;
    bool initMaskGLData(uint32_t /*glName*/) override { return false; }

    /// Of the picture.
    uint32_t getWidth() const { return layout_.width; }
    uint32_t getHeight() const { return layout_.height; }
    /// Of the stored data.
    uint32_t getPowW() const { return layout_.storageWidth; }
    uint32_t getPowH() const { return layout_.storageHeight; }
    /// Of the part of the stored data that holds the picture.
    uint32_t getUsedW() const { return usedWidth_; }
    uint32_t getUsedH() const { return usedHeight_; }
    engine::PixelFormat getPixelFormat() const { return layout_.format; }
    bool hasAlpha() const { return hasAlpha_; }
    /// Whether a second texture comes with the colour data, holding the alpha in its red channel.
    bool hasMask() const override { return false; }
    Layout layout() const override { return layout_; }

protected:
    Layout layout_{1, 1, 1, 1};
    uint32_t usedWidth_ = 1;
    uint32_t usedHeight_ = 1;
    bool hasAlpha_ = false;
};

} // namespace qv
