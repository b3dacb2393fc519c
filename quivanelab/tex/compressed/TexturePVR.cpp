/*
 * Reads a PVR header, looks up its pixel type and cuts the data into mipmap levels, which stay
 * spans over the file's bytes. unpackPVRData must succeed first; it leaves the format, the GL
 * constant and the levels for createGLTexture. That one tells plain texels from PVRTC by the
 * format and uploads from the largest level down.
 */
#include "quivanelab/tex/compressed/TexturePVR.h"

#include "engine/gl/GLState.h"
#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/tex/GpuFormats.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <string_view>

namespace qv {

using engine::PixelFormat;

namespace {

constexpr size_t kHeightOffset = 4;
constexpr size_t kWidthOffset = 8;
constexpr size_t kPixelTypeOffset = 16;
constexpr size_t kDataLengthOffset = 20;
constexpr size_t kAlphaMaskOffset = 40;
constexpr size_t kTagOffset = 44;
constexpr size_t kHeaderSize = 52;
constexpr std::string_view kTag = "PVR!";
constexpr size_t kMaxLevels = 16;
// A PVRTC level takes at least two blocks each way, so 4 x 4 pixels at 4 bits fill 2 * 2 * 8 = 32
// bytes.
constexpr uint32_t kMinBlocks = 2;

// Plain texels count as blocks of 1 x 1, so blockBytes is then the size of one texel and one
// formula serves both kinds.
struct PixelType {
    uint8_t code;
    PixelFormat format;
    uint32_t blockBytes;
    uint32_t blockWidth = 1;
    uint32_t blockHeight = 1;
    uint32_t compressedFormat = 0;
};

constexpr PixelType kPixelTypes[] = {
    {16, PixelFormat::RGBA4444, 2},
    {17, PixelFormat::RGB5A1, 2},
    {18, PixelFormat::RGBA8888, 4},
    {19, PixelFormat::RGB565, 2},
    {27, PixelFormat::A8, 1},
    {22, PixelFormat::I8, 1},
    {23, PixelFormat::AI88, 2},
    {24, PixelFormat::PVRTC2, 8, 8, 4, GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG},
    {25, PixelFormat::PVRTC4, 8, 4, 4, GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG},
};
static_assert(GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG == 0x8C03 && GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG == 0x8C02);

std::vector<TextureLevel> splitLevels(std::span<const uint8_t> data, const PixelType& type, uint32_t width,
                                      uint32_t height) {
    std::vector<TextureLevel> levels;
    // Each round takes at least one byte, so the loop ends. The cap matters because the sides stay
    // at 1 once they get there.
    while (!data.empty() && levels.size() < kMaxLevels) {
        const uint32_t across = std::max(width / type.blockWidth, kMinBlocks);
        const uint32_t down = std::max(height / type.blockHeight, kMinBlocks);
        // The last level gets what is left when the data runs out.
        const size_t size = std::min<size_t>(across * down * type.blockBytes, data.size());
        levels.push_back({int(levels.size()), width, height, data.first(size)});
        data = data.subspan(size);
        width = std::max(width / 2, 1U);
        height = std::max(height / 2, 1U);
    }
    return levels;
}

} // namespace

bool TexturePVR::unpackPVRData(std::span<const uint8_t> file) {
    if (file.size() < kHeaderSize || !std::ranges::equal(file.subspan(kTagOffset, kTag.size()), kTag))
        return false;
    const uint32_t width = ConvertBytesToU32(&file[kWidthOffset]);
    const uint32_t height = ConvertBytesToU32(&file[kHeightOffset]);
    if (!isTextureSize(width, height) || !std::has_single_bit(width) || !std::has_single_bit(height))
        return false;
    // Only the byte at this offset is compared; the three after it are not looked at.
    const PixelType* type = std::ranges::find(kPixelTypes, file[kPixelTypeOffset], &PixelType::code);
    if (type == std::end(kPixelTypes))
        return false;

    describe(width, height, type->format, ConvertBytesToU32(&file[kAlphaMaskOffset]) != 0);
    compressedFormat_ = type->compressedFormat;
    // The levels are cut from what the file holds of the data it states: a short level fails its upload.
    const size_t dataLength =
        std::min<size_t>(ConvertBytesToU32(&file[kDataLengthOffset]), file.size() - kHeaderSize);
    // If the file states 100 bytes but 60 follow the header, 60 are cut up.
    levels_ = splitLevels(file.subspan(kHeaderSize, dataLength), *type, width, height);
    return true;
}

bool TexturePVR::createGLTexture(uint32_t glName) {
    const auto plain = TexelType::of(getFormat());
    // A file without data would upload nothing, which is no texture.
    if (levels_.empty())
        return false;
    engine::gl::bindTexture(glName);
    // Only PVRTC depends on the GPU's support here. After a refusal, M3ZTextureData goes on to its
    // next family.
    if (!plain && !gpuFormats().pvrtc)
        return false;
    return std::ranges::all_of(levels_, [&](const TextureLevel& level) {
        return plain ? uploadLevel(level, *plain) : uploadCompressedLevel(level, compressedFormat_);
    });
}

} // namespace qv
