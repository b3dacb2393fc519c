#include "quivanelab/engine/NativeFont.h"

#include "engine/platform/Host.h"

namespace qv {
namespace {

constexpr uint8_t kWhite = 0xFF;

} // namespace

std::unique_ptr<NativeFont> NativeFont::create() {
    engine::Host* host = engine::Host::find();
    auto font = host ? host->createGlyphFont() : nullptr;
    return font ? std::make_unique<NativeFontAndroid>(std::move(font)) : nullptr;
}

NativeFontAndroid::NativeFontAndroid(std::unique_ptr<engine::GlyphFont> font) : font_(std::move(font)) {}

NativeFontAndroid::~NativeFontAndroid() = default;

void NativeFontAndroid::setFont(const std::string& name, int size, bool bold) {
    font_->setFont(name, size, bold, false);
    defaultHeight_ = float(font_->getHeight());
}

std::optional<Glyph> NativeFontAndroid::loadCharactor(char32_t code) {
    // The shell takes one UTF-16 unit. A character beyond it would be cut to some other character, so it
    // shows as a space instead.
    const auto rendered = code <= UINT16_MAX ? font_->renderGlyph(char16_t(code)) : std::nullopt;
    if (!rendered)
        return std::nullopt;
    Glyph glyph{float(rendered->width), float(rendered->height), float(rendered->width)};
    glyph.bitmap.reserve(rendered->alpha.size() * Glyph::kBytesPerPixel);
    for (const uint8_t alpha : rendered->alpha)
        glyph.bitmap.insert(glyph.bitmap.end(), {kWhite, alpha});
    return glyph;
}

} // namespace qv
