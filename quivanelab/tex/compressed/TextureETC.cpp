/*
 * Parses a KTX file into a checked header and a list of mipmap levels, then uploads these.
 * unpackETCData copies the header, lets _ktxCheckHeader put it in native byte order and fill
 * info_, and has splitLevels cut the rest into spans over the file's bytes. createGLTexture relies
 * on all of that: it accepts a plain picture or an array of rows and passes the levels to upload,
 * which swaps texel words where needed. _ktxUnpackETC stands apart and decodes ETC1 blocks in
 * software.
 */
#include "quivanelab/tex/compressed/TextureETC.h"

#include "quivanelab/tex/compressed/Etc1.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace qv {

namespace {

// The header is copied from the file as one block, so the struct may hold no padding: 12 bytes and
// 13 words make 64.
static_assert(sizeof(KTX_header_t) == 64);

constexpr std::array<uint8_t, 12> kIdentifier{0xAB, 'K',  'T',  'X',  ' ',  '1',
                                              '1',  0xBB, '\r', '\n', 0x1A, '\n'};
// What the endianness field reads as on this machine: the file's writer stored 0x04030201 in its
// own order.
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
static_assert(GL_TEXTURE_2D == 0x0DE1 && GL_TEXTURE_CUBE_MAP == 0x8513);

// Swaps the 12 words from glType on. The endianness field stays as read, because isByteSwapped
// tests it later.
void swapFields(KTX_header_t& header) {
    constexpr size_t kFirst = offsetof(KTX_header_t, glType);
    constexpr size_t kCount = (sizeof(KTX_header_t) - kFirst) / sizeof(uint32_t);
    std::array<uint32_t, kCount> fields;
    auto* bytes = reinterpret_cast<uint8_t*>(&header);
    std::memcpy(fields.data(), bytes + kFirst, sizeof fields);
    TextureETC::_ktxSwapEndian32(fields);
    std::memcpy(bytes + kFirst, fields.data(), sizeof fields);
}

/// Reverses each word of `Word` in `data`; a trailing part of a word stays as it is.
template <typename Word> void swapWordsOf(std::span<uint8_t> data, void (*swap)(std::span<Word>)) {
    // The copy gives the words the alignment that a byte span need not have.
    std::vector<Word> words(data.size() / sizeof(Word));
    std::memcpy(words.data(), data.data(), words.size() * sizeof(Word));
    swap(words);
    std::memcpy(data.data(), words.data(), words.size() * sizeof(Word));
}

// Works on a copy, since the file's bytes are read-only here. Other word sizes than 2 and 4 come
// back unchanged.
std::vector<uint8_t> swapWords(std::span<const uint8_t> data, size_t wordSize) {
    std::vector<uint8_t> swapped(data.begin(), data.end());
    if (wordSize == sizeof(uint16_t))
        swapWordsOf<uint16_t>(swapped, &TextureETC::_ktxSwapEndian16);
    else if (wordSize == sizeof(uint32_t))
        swapWordsOf<uint32_t>(swapped, &TextureETC::_ktxSwapEndian32);
    return swapped;
}

// Derives the target from which sizes are zero: 64 x 32 x 0 gives two dimensions and
// GL_TEXTURE_2D. Depth without height is rejected.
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

    // An array adds a dimension. A width of 64 with no height and 8 elements becomes a
    // two-dimensional kTexture1DArray, which createGLTexture accepts; an array of pictures gets
    // three and is refused there.
    if (header.numberOfArrayElements > 0) {
        if (info.glTarget != kTexture1D && info.glTarget != GL_TEXTURE_2D)
            return KtxStatus::UnsupportedType;
        info.glTarget = info.glTarget == kTexture1D ? kTexture1DArray : kTexture2DArray;
        ++info.dimensions;
    }
    return KtxStatus::Success;
}

} // namespace

int TextureETC::_ktxCheckHeader(KTX_header_t& header, KTX_texinfo_t& info) {
    if (header.identifier != kIdentifier)
        return KtxStatus::NotKtx;
    if (header.endianness == kOtherByteOrder) {
        swapFields(header);
        // Only swapped files need this check, as the value picks the word size for swapWords.
        if (header.glTypeSize != 1 && header.glTypeSize != 2 && header.glTypeSize != 4)
            return KtxStatus::InvalidValue;
    } else if (header.endianness != kSameByteOrder) {
        return KtxStatus::InvalidValue;
    }

    // Compressed data has zero in both fields, plain texels in neither.
    if ((header.glType == 0) != (header.glFormat == 0))
        return KtxStatus::InvalidValue;
    info.compressed = header.glType == 0;
    if (const KtxStatus status = findTarget(header, info); status != KtxStatus::Success)
        return status;

    // Must come before the next line, which turns 0 levels into 1.
    info.generateMipmaps = header.numberOfMipmapLevels == 0;
    header.numberOfMipmapLevels = std::max(header.numberOfMipmapLevels, 1U);
    const uint32_t longestSide = std::max({header.pixelWidth, header.pixelHeight, header.pixelDepth});
    // A longest side of 256 has a bit width of 9 and allows the levels 256, 128 and so on down to
    // 1. The limit also keeps the shifts in splitLevels below 32.
    const auto maxLevels = uint32_t(std::bit_width(longestSide));
    return header.numberOfMipmapLevels <= maxLevels ? KtxStatus::Success : KtxStatus::InvalidValue;
}

int TextureETC::_ktxUnpackETC(std::span<const uint8_t> blocks, std::vector<uint8_t>& rgb, uint32_t width,
                              uint32_t height) {
    constexpr int kChannels = 3;
    // Rounds up to whole blocks: 5 x 5 pixels need 2 x 2 blocks, or 32 bytes.
    const uint64_t across = (uint64_t(width) + kEtc1BlockSide - 1) / kEtc1BlockSide;
    const uint64_t down = (uint64_t(height) + kEtc1BlockSide - 1) / kEtc1BlockSide;
    if (across * down > blocks.size() / kEtc1BlockBytes)
        return KtxStatus::InvalidValue;

    rgb.assign(size_t(width) * height * kChannels, 0);
    const uint8_t* next = blocks.data();
    for (uint32_t top = 0; top < height; top += kEtc1BlockSide) {
        // Blocks lie row by row without gaps, so next moves on with left and is never reset.
        for (uint32_t left = 0; left < width; left += kEtc1BlockSide, next += kEtc1BlockBytes) {
            uint32_t high = 0;
            uint32_t low = 0;
            readBigEndian4byteWord(&high, next);
            readBigEndian4byteWord(&low, next + 4);
            decompressBlockDiffFlip(high, low, rgb.data(), width, height, left, top);
        }
    }
    return KtxStatus::Success;
}

void TextureETC::_ktxSwapEndian32(std::span<uint32_t> words) {
    for (uint32_t& word : words)
        word = __builtin_bswap32(word);
}

void TextureETC::_ktxSwapEndian16(std::span<uint16_t> words) {
    for (uint16_t& word : words)
        word = __builtin_bswap16(word);
}

void TextureETC::readBigEndian4byteWord(uint32_t* out, const uint8_t* bytes) {
    *out = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

bool TextureETC::readBigEndian2byteWord(std::FILE* stream, uint16_t& word) {
    uint8_t bytes[2];
    if (std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes)
        return false;
    word = uint16_t(bytes[0] << 8 | bytes[1]);
    return true;
}

bool TextureETC::readBigEndian4byteWord(std::FILE* stream, uint32_t& word) {
    uint8_t bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, stream) != sizeof bytes)
        return false;
    readBigEndian4byteWord(&word, bytes);
    return true;
}

bool TextureETC::unpackETCData(std::span<const uint8_t> file) {
    if (file.size() < sizeof header_)
        return false;
    std::memcpy(&header_, file.data(), sizeof header_);
    const auto rest = file.subspan(sizeof header_);
    if (_ktxCheckHeader(header_, info_) != KtxStatus::Success)
        return false;
    // An array of rows has height 0, which isTextureSize would reject.
    const uint32_t height = std::max(header_.pixelHeight, 1U);
    if (!isTextureSize(header_.pixelWidth, height))
        return false;
    // The picture is the top level, whatever the number of smaller ones below it: the size of the last
    // level would shrink a texture with mipmaps to its smallest.
    describe(header_.pixelWidth, height, engine::PixelFormat::ETC1, true);
    // A file that ends early is known by its header alone, and fails its upload.
    whole_ =
        header_.bytesOfKeyValueData <= rest.size() && splitLevels(rest.subspan(header_.bytesOfKeyValueData));
    return true;
}

bool TextureETC::isByteSwapped() const {
    return header_.endianness == kOtherByteOrder;
}

/// Each level is the size of one image, then a padded image for each face.
bool TextureETC::splitLevels(std::span<const uint8_t> data) {
    // Collected locally, so levels_ changes only when every level has been cut.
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

        // The smaller side stops at 1: level 5 of 64 x 16 is 2 x 1.
        const uint32_t width = std::max(getWidth() >> index, 1U);
        const uint32_t height = std::max(getHeight() >> index, 1U);
        levels.push_back({int(index), width, height, data.first(imageSize)});
        const uint64_t paddedSize = (uint64_t(imageSize) + kAlignment - 1) / kAlignment * kAlignment;
        // Skips the padded images of all faces, though only the first was kept. Padding takes 10
        // bytes to 12; the limit lets the last level end without its padding.
        data = data.subspan(size_t(std::min<uint64_t>(paddedSize * header_.numberOfFaces, data.size())));
    }
    levels_ = std::move(levels);
    return true;
}

bool TextureETC::createGLTexture(uint32_t /*glName*/) {
    if (!whole_ || levels_.empty() || info_.dimensions != 2 || header_.numberOfFaces != 1)
        return false;
    // Each level is read into room made for the first, so a level that needs more makes the file malformed.
    const auto padded = [](const TextureLevel& level) {
        return (uint64_t(level.data.size()) + kAlignment - 1) / kAlignment * kAlignment;
    };
    // With a first level of 10 bytes the room is 12, so a later one of 13 bytes, padded to 16,
    // fails before its upload.
    const uint64_t room = padded(levels_.front());
    return std::ranges::all_of(
        levels_, [&](const TextureLevel& level) { return padded(level) <= room && upload(level); });
}

bool TextureETC::upload(TextureLevel level) const {
    // An array of rows is one picture.
    if (header_.numberOfArrayElements > 0)
        level.height = header_.numberOfArrayElements;

    // Declared out here because level.data may point into it until the upload is done.
    std::vector<uint8_t> converted;
    if (isByteSwapped() && header_.glTypeSize > 1) {
        converted = swapWords(level.data, header_.glTypeSize);
        level.data = converted;
    }
    if (info_.compressed)
        return uploadCompressedLevel(level, header_.glInternalFormat);
    return uploadLevel(level, {header_.glFormat, header_.glType}, kAlignment, header_.glBaseInternalFormat);
}

} // namespace qv
