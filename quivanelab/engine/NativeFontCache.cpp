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
    listenBackToForeground();
    return true;
}

uint32_t NativeFontCache::getDefaultHeight() const {
    return uint32_t(font_->getDefaultHeight());
}

void NativeFontCache::listenBackToForeground() {
    purgeFontDefDictionary();
    purgeKerningDictionary();
    penX_ = 0;
    rowY_ = 0;
    createTexture(int(size_.width), int(size_.height));
}

// The engine's pictures are all four bytes a pixel, so the atlas keeps white with the glyphs' alpha in that
// form rather than as luminance and alpha in two.
void NativeFontCache::createTexture(int width, int height) {
    pixels_ = std::make_shared<engine::Image>();
    pixels_->initWithSize(int(qvNextPOT(uint32_t(width))), int(qvNextPOT(uint32_t(height))),
                          engine::Image::Alpha::Premultiplied);
    texture_ = engine::makeRef<engine::Texture2D>();
    texture_->initWithPainter([pixels = pixels_] { return *pixels; });
    rebuildEvent(this);
}

const NativeFontCache::GlyphRecord* NativeFontCache::getGlyph(char32_t code, bool onlyCached) {
    if (const auto found = glyphs_.find(code); found != glyphs_.end())
        return &found->second;
    return onlyCached ? nullptr : loadCharactor(code);
}

const NativeFontCache::GlyphRecord* NativeFontCache::loadCharactor(char32_t code) {
    auto glyph = font_->loadCharactor(code);
    if (!glyph)
        glyph = font_->loadCharactor(U' ');
    return glyph ? saveGlyph(code, *glyph) : nullptr;
}

const NativeFontCache::GlyphRecord* NativeFontCache::saveGlyph(char32_t code, const Glyph& glyph) {
    const int width = glyph.bitmap.getWidth();
    const int height = glyph.bitmap.getHeight();
    if (!makeRoom(width, height)) {
        startOver();
        return nullptr;
    }
    if (pixels_->copyPixels(glyph.bitmap, 0, 0, width, height, penX_, rowY_))
        texture_->updateRegion(glyph.bitmap, penX_, rowY_);
    GlyphRecord& record = glyphs_[code];
    record = {code,
              {penX_, rowY_, width, height},
              int16_t(glyph.xOffset),
              int16_t(glyph.yOffset),
              int16_t(glyph.advance)};
    penX_ += width + kGlyphGap;
    return &record;
}

// Beyond the rule that a row ends where the next glyph no longer fits and the atlas is full where a new row
// has no line height left, a glyph wider than the atlas or one that would reach past its bottom also finds it
// full: its pixels would otherwise be cut off or written outside the texture.
bool NativeFontCache::makeRoom(int width, int height) {
    const int lineHeight = int(getDefaultHeight());
    const auto fitsRow = [&] { return penX_ + width + kGlyphGap <= pixels_->getWidth(); };
    if (!fitsRow()) {
        penX_ = 0;
        rowY_ += lineHeight + kRowGap;
    }
    return fitsRow() && rowY_ + std::max(lineHeight, height) <= pixels_->getHeight();
}

void NativeFontCache::startOver() {
    engine::log("+++++++cache is full!!!");
    // When the labels need more than the largest atlas holds, they go without the rest.
    if (refillingLargest_)
        return;
    if (size_.width < kLargestWidth)
        size_ = size_ * 2;
    refillingLargest_ = size_.width >= kLargestWidth;
    listenBackToForeground();
    refillingLargest_ = false;
}

} // namespace qv
