#pragma once

// What the readers of compressed texture files share. A reader parses a file where it lies, so the bytes must
// outlive it. Parsing needs no GL context; the upload does.

#include "engine/texture/Image.h"
#include "engine/texture/PixelFormat.h"

#include <cstdint>
#include <memory>
#include <span>

namespace qv {

/// Whether a size that a file states could be that of a texture.
constexpr bool isTextureSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= engine::Image::kMaxSide && height <= engine::Image::kMaxSide;
}

enum class TextureFamily { Pvr, Atc, Etc, Dxt };

class TextureReader {
public:
    /// A reader of that family over the file; null when it rejects the file.
    static std::unique_ptr<TextureReader> parse(TextureFamily family, std::span<const uint8_t> file);

    virtual ~TextureReader() = default;

    virtual uint32_t getWidth() const { return width_; }
    virtual uint32_t getHeight() const { return height_; }
    virtual engine::PixelFormat getFormat() const { return format_; }
    virtual bool getHasAlpha() const { return hasAlpha_; }

    /// Fills the texture, which the caller has made and bound. False when the GPU does not take the data.
    virtual bool createGLTexture(uint32_t glName) = 0;

protected:
    void describe(uint32_t width, uint32_t height, engine::PixelFormat format, bool hasAlpha) {
        width_ = width;
        height_ = height;
        format_ = format;
        hasAlpha_ = hasAlpha;
    }

private:
    uint32_t width_ = 0;
    uint32_t height_ = 0;
    engine::PixelFormat format_ = engine::PixelFormat::RGBA8888;
    bool hasAlpha_ = false;
};

} // namespace qv
