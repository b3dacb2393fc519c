#include "quivanelab/tex/compressed/TextureETC.h"

#include "quivanelab/tex/GpuFormats.h"
#include "quivanelab/tex/compressed/Etc1.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace qv {

namespace {

static_assert(sizeof(KTX_header_t) == 64);

constexpr std::array<uint8_t, 12> kIdentifier{0xAB, 'K',  'T',  'X',  ' ',  '1',
                                              '1',  0xBB, '\r', '\n', 0x1A, '\n'};
constexpr uint32_t kSameByteOrder = 0x04030201;
constexpr uint32_t kOtherByteOrder = 0x01020304;
constexpr uint32_t kCubeFaces = 6;
/// Of rows and of images.
constexpr uint32_t kAlignment = 4;

// Targets that a file may name though GL ES 2 has none of them.
constexpr uint32_t kTexture1D = 0x0DE0;
constexpr uint32_t kTexture3D = 0x806F;
constexpr uint32_t kTexture1DArray = 0x8C18;
constexpr uint32_t kTexture2DArray = 0x8C1A;

void swapFields(KTX_header_t& header) {
    for (uint32_t* field : {&header.glType, &header.glTypeSize, &header.glFormat, &header.glInternalFormat,
                            &header.glBaseInternalFormat, &header.pixelWidth, &header.pixelHeight,
                            &header.pixelDepth, &header.numberOfArrayElements, &header.numberOfFaces,
                            &header.numberOfMipmapLevels, &header.bytesOfKeyValueData})
        *field = __builtin_bswap32(*field);
}

std::vector<uint8_t> swapWords(std::span<const uint8_t> data, size_t wordSize) {
    std::vector<uint8_t> swapped(data.begin(), data.end());
    for (size_t at = 0; at + wordSize <= swapped.size(); at += wordSize)
        std::ranges::reverse(std::span(swapped).subspan(at, wordSize));
    return swapped;
}

KtxStatus findTarget(const KTX_header_t& header, KTX_texinfo_t& info) {
    if (header.pixelWidth == 0 || (header.pixelDepth > 0 && header.pixelHeight == 0))
        return KtxStatus::InvalidValue;
    constexpr uint32_t kTargets[] = {kTexture1D, GL_TEXTURE_2D, kTexture3D};
    info.dimensions = 1 + (header.pixelHeight > 0) + (header.pixelDepth > 0);
    info.glTarget = kTargets[info.dimensions - 1];

    if (header.numberOfFaces == kCubeFaces && info.dimensions == 2)
        info.glTarget = GL_TEXTURE_CUBE_MAP;
    else if (header.numberOfFaces != 1)
        return KtxStatus::InvalidValue;

    if (header.numberOfArrayElements > 0) {
        if (info.glTarget != kTexture1D && info.glTarget != GL_TEXTURE_2D)
            return KtxStatus::UnsupportedType;
        info.glTarget = info.glTarget == kTexture1D ? kTexture1DArray : kTexture2DArray;
        ++info.dimensions;
    }
    return KtxStatus::Success;
}

} // namespace

KtxStatus TextureETC::_ktxCheckHeader(KTX_header_t& header, KTX_texinfo_t& info) {
    if (header.identifier != kIdentifier)
        return KtxStatus::NotKtx;
    if (header.endianness == kOtherByteOrder) {
        swapFields(header);
        if (header.glTypeSize != 1 && header.glTypeSize != 2 && header.glTypeSize != 4)
            return KtxStatus::InvalidValue;
    } else if (header.endianness != kSameByteOrder) {
        return KtxStatus::InvalidValue;
    }

    if ((header.glType == 0) != (header.glFormat == 0))
        return KtxStatus::InvalidValue;
    info.compressed = header.glType == 0;
    if (const KtxStatus status = findTarget(header, info); status != KtxStatus::Success)
        return status;

    info.generateMipmaps = header.numberOfMipmapLevels == 0;
    header.numberOfMipmapLevels = std::max(header.numberOfMipmapLevels, 1U);
    const uint32_t longestSide = std::max({header.pixelWidth, header.pixelHeight, header.pixelDepth});
    const auto maxLevels = uint32_t(std::bit_width(longestSide));
    return header.numberOfMipmapLevels <= maxLevels ? KtxStatus::Success : KtxStatus::InvalidValue;
}

bool TextureETC::unpackETCData(std::span<const uint8_t> file) {
    if (file.size() < sizeof header_)
        return false;
    std::memcpy(&header_, file.data(), sizeof header_);
    const auto rest = file.subspan(sizeof header_);
    if (_ktxCheckHeader(header_, info_) != KtxStatus::Success || header_.bytesOfKeyValueData > rest.size())
        return false;
    const uint32_t height = std::max(header_.pixelHeight, 1U);
    if (!isTextureSize(header_.pixelWidth, height))
        return false;
    describe(header_.pixelWidth, height, engine::PixelFormat::ETC1, true);
    return splitLevels(rest.subspan(header_.bytesOfKeyValueData));
}

bool TextureETC::isByteSwapped() const {
    return header_.endianness == kOtherByteOrder;
}

/// Each level is the size of one image, then a padded image for each face.
bool TextureETC::splitLevels(std::span<const uint8_t> data) {
    std::vector<TextureLevel> levels;
    for (uint32_t index = 0; index < header_.numberOfMipmapLevels; ++index) {
        uint32_t imageSize = 0;
        if (data.size() < sizeof imageSize)
            return false;
        std::memcpy(&imageSize, data.data(), sizeof imageSize);
        if (isByteSwapped())
            imageSize = __builtin_bswap32(imageSize);
        data = data.subspan(sizeof imageSize);
        if (imageSize > data.size())
            return false;

        const uint32_t width = std::max(getWidth() >> index, 1U);
        const uint32_t height = std::max(getHeight() >> index, 1U);
        levels.push_back({int(index), width, height, data.first(imageSize)});
        const uint64_t paddedSize = (uint64_t(imageSize) + kAlignment - 1) / kAlignment * kAlignment;
        data = data.subspan(size_t(std::min<uint64_t>(paddedSize * header_.numberOfFaces, data.size())));
    }
    levels_ = std::move(levels);
    return true;
}

bool TextureETC::createGLTexture(uint32_t /*glName*/) {
    if (levels_.empty() || info_.dimensions != 2 || header_.numberOfFaces != 1)
        return false;
    return std::ranges::all_of(levels_, [this](const TextureLevel& level) { return upload(level); });
}

bool TextureETC::upload(TextureLevel level) const {
    // An array of rows is one picture.
    if (header_.numberOfArrayElements > 0)
        level.height = header_.numberOfArrayElements;

    std::vector<uint8_t> converted;
    if (isByteSwapped() && header_.glTypeSize > 1) {
        converted = swapWords(level.data, header_.glTypeSize);
        level.data = converted;
    }
    if (!info_.compressed)
        return uploadLevel(level, {header_.glFormat, header_.glType}, kAlignment);
    if (header_.glInternalFormat != GL_ETC1_RGB8_OES || gpuFormats().etc1)
        return uploadCompressedLevel(level, header_.glInternalFormat);

    converted = decodeEtc1(level.data, level.width, level.height);
    level.data = converted;
    return uploadLevel(level, {GL_RGB, GL_UNSIGNED_BYTE});
}

} // namespace qv
