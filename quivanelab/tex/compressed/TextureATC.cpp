/*
 * Checks a fixed header, matches its four-character code to a GL format and keeps a span over the
 * data behind it. InitATCData must succeed before createGLTexture, which sends that data as level
 * 0 and leaves the binding of the texture to the caller.
 */
#include "quivanelab/tex/compressed/TextureATC.h"

#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/tex/Texels.h"

#include <algorithm>
#include <string_view>

namespace qv {

namespace {

constexpr size_t kHeightOffset = 12;
constexpr size_t kWidthOffset = 16;
constexpr size_t kFlagsOffset = 80;
constexpr size_t kCodeOffset = 84;
constexpr size_t kHeaderSize = 128;
constexpr uint32_t kAlphaFlag = 1;

struct Variant {
    std::string_view code;
    uint32_t internalFormat;
};
// The code is compared over all four bytes, so the space in the first entry counts.
constexpr Variant kVariants[] = {{"ATC ", 0x8C92}, {"ATCI", 0x8C93}, {"ATCA", 0x87EE}};

} // namespace

bool TextureATC::InitATCData(std::span<const uint8_t> file) {
    // Keeps the reads at fixed offsets below inside the file.
    if (file.size() < kHeaderSize)
        return false;
    const std::string_view code(reinterpret_cast<const char*>(&file[kCodeOffset]), 4);
    const Variant* variant = std::ranges::find(kVariants, code, &Variant::code);
    const uint32_t width = ConvertBytesToU32(&file[kWidthOffset]);
    const uint32_t height = ConvertBytesToU32(&file[kHeightOffset]);
    if (variant == std::end(kVariants) || !isTextureSize(width, height))
        return false;

    describe(width, height, engine::PixelFormat::ATC, ConvertBytesToU32(&file[kFlagsOffset]) & kAlphaFlag);
    internalFormat_ = variant->internalFormat;
    data_ = file.subspan(kHeaderSize);
    return true;
}

bool TextureATC::createGLTexture(uint32_t /*glName*/) {
    return uploadCompressedLevel({0, getWidth(), getHeight(), data_}, internalFormat_);
}

} // namespace qv
