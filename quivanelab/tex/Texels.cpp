/*
 * Converts pictures to packed texels and sends texel data to GL, reporting a refusal as false. A
 * `TexelType` holds GL's two constants for a format, and its texel size gives the byte counts by
 * which uncompressed uploads are judged before GL reads from a pointer. The uploads work on
 * whatever GL_TEXTURE_2D is bound, so the caller binds the texture first. They use up GL's pending
 * error, and those for uncompressed texels leave the unpack alignment changed.
 */
#include "quivanelab/tex/Texels.h"

#include "engine/texture/Image.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace qv {

using engine::PixelFormat;

namespace {

/// What `clearLevel` sends at a time.
constexpr size_t kClearBandBytes = 256 << 10;

/// `convert` turns the four bytes of a pixel into a texel.
template <typename Convert>
std::vector<uint8_t> pack(const engine::Image& image, uint32_t width, uint32_t height, Convert convert) {
    // The loops follow the picture's own size, so it must be no larger than `width` x `height`
    // either way.
    const uint8_t* pixel = image.getData().data();
    constexpr size_t kTexelBytes = sizeof(convert(pixel));
    std::vector<uint8_t> texels(size_t(width) * height * kTexelBytes);
    for (int y = 0; y < image.getHeight(); ++y) {
        // Each row starts at its place in the wider target, so the texels beside it stay zero:
        // with a 3-wide picture, a width of 4 and 2-byte texels, row 1 starts at byte 8 and bytes
        // 6 and 7 are left as padding.
        uint8_t* out = texels.data() + size_t(y) * width * kTexelBytes;
        for (int x = 0; x < image.getWidth(); ++x) {
            const auto texel = convert(pixel);
            std::memcpy(out, &texel, kTexelBytes);
            pixel += engine::Image::kBytesPerPixel;
            out += kTexelBytes;
        }
    }
    return texels;
}

std::vector<uint8_t> copyRows(const engine::Image& image, uint32_t width, uint32_t height) {
    const size_t rowBytes = size_t(image.getWidth()) * engine::Image::kBytesPerPixel;
    const size_t stride = size_t(width) * engine::Image::kBytesPerPixel;
    std::vector<uint8_t> texels(stride * height);
    for (size_t y = 0; y < size_t(image.getHeight()); ++y)
        std::memcpy(&texels[y * stride], &image.getData()[y * rowBytes], rowBytes);
    return texels;
}

uint32_t componentCount(uint32_t format) {
    switch (format) {
    case GL_ALPHA:
    case GL_LUMINANCE:
        return 1;
    case GL_LUMINANCE_ALPHA:
        return 2;
    case GL_RGB:
        return 3;
    case GL_RGBA:
        return 4;
    default:
        return 0;
    }
}

/// Runs GL calls and tells whether they, and not earlier ones, went through.
template <typename Calls> bool withoutGLError(Calls calls) {
    glGetError();
    calls();
    // GL holds an error until it is read, so one check covers all the calls, such as every band of
    // `clearLevel`.
    return glGetError() == GL_NO_ERROR;
}

} // namespace

std::optional<TexelType> TexelType::of(PixelFormat format) {
    switch (format) {
    case PixelFormat::RGBA8888:
        return TexelType{GL_RGBA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGB888:
        return TexelType{GL_RGB, GL_UNSIGNED_BYTE};
    case PixelFormat::RGB565:
        return TexelType{GL_RGB, GL_UNSIGNED_SHORT_5_6_5};
    case PixelFormat::A8:
        return TexelType{GL_ALPHA, GL_UNSIGNED_BYTE};
    case PixelFormat::I8:
        return TexelType{GL_LUMINANCE, GL_UNSIGNED_BYTE};
    case PixelFormat::AI88:
        return TexelType{GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA4444:
        return TexelType{GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::RGB5A1:
        return TexelType{GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1};
    default:
        return std::nullopt;
    }
}

// The packed 16-bit types hold a whole texel in 2 bytes whatever the format. A 0 makes the upload
// functions that use this return false.
uint32_t TexelType::bytesPerTexel() const {
    switch (type) {
    case GL_UNSIGNED_BYTE:
        return componentCount(format);
    case GL_UNSIGNED_SHORT_5_6_5:
    case GL_UNSIGNED_SHORT_4_4_4_4:
    case GL_UNSIGNED_SHORT_5_5_5_1:
        return 2;
    default:
        return 0;
    }
}

std::vector<uint8_t> packTexels(const engine::Image& image, PixelFormat format, uint32_t width,
                                uint32_t height) {
    using Pixel = const uint8_t*;
    switch (format) {
    case PixelFormat::RGBA8888:
        return copyRows(image, width, height);
    case PixelFormat::RGB888:
        return pack(image, width, height, [](Pixel p) { return std::array{p[0], p[1], p[2]}; });
    case PixelFormat::RGB565:
        // Each channel keeps its top bits: (255, 128, 0) gives 31 << 11 | 32 << 5 | 0, which is
        // 0xFC00. Alpha is dropped.
        return pack(image, width, height,
                    [](Pixel p) { return uint16_t(p[0] >> 3 << 11 | p[1] >> 2 << 5 | p[2] >> 3); });
    case PixelFormat::RGBA4444:
        return pack(image, width, height, [](Pixel p) {
            return uint16_t(p[0] >> 4 << 12 | p[1] >> 4 << 8 | p[2] >> 4 << 4 | p[3] >> 4);
        });
    case PixelFormat::RGB5A1:
        return pack(image, width, height, [](Pixel p) {
            // Alpha keeps one bit, so 128 and above count as opaque and 127 and below as
            // transparent.
            return uint16_t(p[0] >> 3 << 11 | p[1] >> 3 << 6 | p[2] >> 3 << 1 | p[3] >> 7);
        });
    // A8, I8 and AI88 end here too: they have a `TexelType`, but no conversion from a picture.
    default:
        return {};
    }
}

bool uploadLevel(const TextureLevel& level, TexelType type, uint32_t rowAlignment, uint32_t internalFormat) {
    const uint64_t rowBytes = uint64_t(level.width) * type.bytesPerTexel();
    // A row longer than the data must be turned away here, or the subtraction below would wrap
    // round.
    if (rowBytes == 0 || level.height == 0 || rowBytes > level.data.size())
        return false;
    // Rounds a row up to the alignment, which must not be 0: five RGB565 texels take 10 bytes, and
    // 12 at an alignment of 4.
    const uint64_t stride = (rowBytes + rowAlignment - 1) / rowAlignment * rowAlignment;
    // The last row needs no padding, so three such rows need 2 * 12 + 10 = 34 bytes. Dividing
    // keeps a huge height from overflowing a product.
    if (level.height - 1 > (level.data.size() - rowBytes) / stride)
        return false;
    return withoutGLError([&] {
        glPixelStorei(GL_UNPACK_ALIGNMENT, GLint(rowAlignment));
        glTexImage2D(GL_TEXTURE_2D, level.index, GLint(internalFormat != 0 ? internalFormat : type.format),
                     GLsizei(level.width), GLsizei(level.height), 0, type.format, type.type,
                     level.data.data());
    });
}

bool clearLevel(uint32_t width, uint32_t height, TexelType type) {
    const size_t rowBytes = size_t(width) * type.bytesPerTexel();
    if (rowBytes == 0 || height == 0)
        return false;
    // A 1024-wide RGBA8888 level has rows of 4096 bytes and so goes in bands of 64. A row larger
    // than the band size is still sent, one at a time.
    const uint32_t bandRows = uint32_t(std::clamp<size_t>(kClearBandBytes / rowBytes, 1, height));
    const std::vector<uint8_t> band(rowBytes * bandRows);
    return withoutGLError([&] {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // With a null pointer GL only reserves the storage and leaves its contents undefined, so
        // the bands below have to cover every row. The last may be shorter: 100 rows in bands of
        // 64 go as 64 and 36.
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(type.format), GLsizei(width), GLsizei(height), 0, type.format,
                     type.type, nullptr);
        for (uint32_t top = 0; top < height; top += bandRows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, GLint(top), GLsizei(width),
                            GLsizei(std::min(bandRows, height - top)), type.format, type.type, band.data());
        }
    });
}

bool uploadCompressedLevel(const TextureLevel& level, uint32_t internalFormat) {
    return withoutGLError([&] {
        // The data's length is not compared with the size here; GL raises an error when the two do
        // not agree, and that gives false.
        glCompressedTexImage2D(GL_TEXTURE_2D, level.index, internalFormat, GLsizei(level.width),
                               GLsizei(level.height), 0, GLsizei(level.data.size()), level.data.data());
    });
}

bool uploadRegion(const TextureLevel& level, uint32_t x, uint32_t y, TexelType type) {
    // The level must already have storage, from `clearLevel` or `uploadLevel` for instance. GL
    // refuses a rectangle that reaches outside it, which also gives false.
    const uint64_t bytes = uint64_t(level.width) * level.height * type.bytesPerTexel();
    if (bytes == 0 || bytes > level.data.size())
        return false;
    return withoutGLError([&] {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, GLint(x), GLint(y), GLsizei(level.width), GLsizei(level.height),
                        type.format, type.type, level.data.data());
    });
}

} // namespace qv
