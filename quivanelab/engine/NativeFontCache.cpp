#include "quivanelab/engine/NativeFontCache.h"

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/engine/NativeFont.h"
#include "quivanelab/tex/PowerOfTwo.h"

#include <algorithm>

namespace qv {
namespace {

constexpr float kLargestWidth = 1024;
constexpr int kGlyphGap = 1;
constexpr int kRowGap = 2;

} // namespace

NativeFontCache* NativeFontCache::create(const std::string& name, int size, bool bold,
                                         engine::Size atlasSize) {
    return engine::create<NativeFontCache>(name, size, bold, atlasSize);
}

NativeFontCache::NativeFontCache() = default;

NativeFontCache::~NativeFontCache() = default;

bool NativeFontCache::init(const std::string& name, int size, bool bold, engine::Size atlasSize) {
    font_ = NativeFont::create();
    if (!font_)
        return false;
    font_->setFont(name, size, bold);
    size_ = atlasSize;
    listenBackToForeground(nullptr);
    return true;
}

uint32_t NativeFontCache::getDefaultHeight() const {
    return uint32_t(font_->getDefaultHeight());
}

void NativeFontCache::listenBackToForeground(engine::Object*) {
    purgeFontDefDictionary();
    purgeKerningDictionary();
    penX_ = 0;
    rowY_ = 0;
    createTexture(int(size_.width), int(size_.height));
}

void NativeFontCache::createTexture(int width, int height) {
    const auto pixelsWide = int(qvNextPOT(uint32_t(width)));
    const auto pixelsHigh = int(qvNextPOT(uint32_t(height)));
    texels_ =
        std::make_shared<std::vector<uint8_t>>(size_t(pixelsWide) * size_t(pixelsHigh) * kBytesPerPixel);
    texture_ = engine::makeRef<engine::Texture2D>();
    texture_->initWithTexels(engine::PixelFormat::AI88, pixelsWide, pixelsHigh, {width, height},
                             [texels = texels_] { return std::span<const uint8_t>(*texels); });
    texture_->setAntiAliasTexParameters();
    rebuildEvent(this);
}

const NativeFontCache::GlyphRecord* NativeFontCache::getGlyph(char32_t code, bool onlyCached) {
    if (const auto found = glyphs_.find(code); found != glyphs_.end())
        return &found->second;
    return onlyCached ? nullptr : loadCharactor(code);
}

const NativeFontCache::GlyphRecord* NativeFontCache::loadCharactor(char32_t code) {
    Glyph* glyph = font_->loadCharactor(code, nullptr);
    if (!glyph)
        glyph = font_->loadCharactor(U' ', nullptr);
    return glyph ? saveGlyph(code, *glyph) : nullptr;
}

const NativeFontCache::GlyphRecord* NativeFontCache::saveGlyph(char32_t code, const Glyph& glyph) {
    const int width = int(glyph.width);
    const int height = int(glyph.height);
    if (!texture_)
        createTexture(int(size_.width), int(size_.height));
    if (!makeRoom(glyph.width, height)) {
        startOver();
        return nullptr;
    }
    const std::span<const uint8_t> pixels = pixelsOf(glyph.bitmap, width, height);
    if (copyTexels(pixels, height))
        texture_->updateTexels(pixels, penX_, rowY_, width, height);
    GlyphRecord& record = glyphs_[code];
    record = {code,
              {float(penX_), float(rowY_), glyph.width, glyph.height},
              int16_t(glyph.xOffset),
              int16_t(glyph.yOffset),
              int16_t(glyph.advance)};
    penX_ = int(float(penX_) + glyph.width + kGlyphGap);
    return &record;
}

/// The first width x height pixels, which a bitmap whose pixel count is no multiple of its width holds with
/// some to spare; empty when it holds fewer or the glyph has no pixels.
std::span<const uint8_t> NativeFontCache::pixelsOf(std::span<const uint8_t> bitmap, int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    const size_t bytes = size_t(width) * size_t(height) * Glyph::kBytesPerPixel;
    return bitmap.size() < bytes ? std::span<const uint8_t>() : bitmap.first(bytes);
}

/// Into the copy kept for rebuilds, at the pen. False when there is nothing to copy.
bool NativeFontCache::copyTexels(std::span<const uint8_t> pixels, int height) {
    if (pixels.empty())
        return false;
    const size_t rowBytes = pixels.size() / size_t(height);
    const size_t stride = size_t(texture_->getPixelsWide()) * kBytesPerPixel;
    for (size_t row = 0; row < size_t(height); ++row)
        std::copy_n(&pixels[row * rowBytes], rowBytes,
                    texels_->begin() +
                        ptrdiff_t((size_t(rowY_) + row) * stride + size_t(penX_) * kBytesPerPixel));
    return true;
}

// Beyond the rule that a row ends where the next glyph no longer fits and the atlas is full where a new row
// has no line height left, a glyph wider than the atlas or one that would reach past its bottom also finds it
// full: its pixels would otherwise be cut off or written outside the texture.
bool NativeFontCache::makeRoom(float width, int height) {
    const int lineHeight = int(getDefaultHeight());
    const auto pixelsWide = float(texture_->getPixelsWide());
    const auto fitsRow = [&] { return float(penX_) + width + kGlyphGap <= pixelsWide; };
    if (!fitsRow()) {
        penX_ = 0;
        rowY_ += lineHeight + kRowGap;
    }
    return fitsRow() && rowY_ + std::max(lineHeight, height) <= texture_->getPixelsHigh();
}

void NativeFontCache::startOver() {
    engine::log("+++++++cache is full!!!");
    // When the labels need more than the largest atlas holds, they go without the rest.
    if (refillingLargest_)
        return;
    if (size_.width < kLargestWidth)
        size_ = size_ * 2;
    refillingLargest_ = size_.width >= kLargestWidth;
    listenBackToForeground(nullptr);
    refillingLargest_ = false;
}

} // namespace qv
