#pragma once

// Texel data on its way to GL: converting a picture to a storage format, and checked uploads.

#include "engine/texture/PixelFormat.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Image;
}

namespace qv {

/// How GL is told about uncompressed texels.
struct TexelType {
    uint32_t format = 0;
    uint32_t type = 0;

    /// Nothing for a compressed format.
    static std::optional<TexelType> of(engine::PixelFormat format);

    /// 0 for a pair that GL ES does not take.
    uint32_t bytesPerTexel() const;
};

/// One mipmap level of a texture.
struct TextureLevel {
    int index = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    std::span<const uint8_t> data;
};

/// The picture at the top left of `width` x `height` texels, the rest transparent black. Empty for a format
/// other than RGBA8888, RGB888 and the three of 16-bit colour.
std::vector<uint8_t> packTexels(const engine::Image& image, engine::PixelFormat format, uint32_t width,
                                uint32_t height);

// Both fill the bound texture, and are false when GL refuses or the data is too short.
/// An `internalFormat` of 0 is the texels' own format.
bool uploadLevel(const TextureLevel& level, TexelType type, uint32_t rowAlignment = 1,
                 uint32_t internalFormat = 0);
/// Gives the bound texture a first level of `width` x `height` transparent black texels, sent a band of rows
/// at a time so that a large level is never in memory whole; false when GL refuses.
bool clearLevel(uint32_t width, uint32_t height, TexelType type);
bool uploadCompressedLevel(const TextureLevel& level, uint32_t internalFormat);
/// Replaces a rectangle of the bound texture's first level with `level`'s texels, packed without row padding.
bool uploadRegion(const TextureLevel& level, uint32_t x, uint32_t y, TexelType type);

} // namespace qv
