#include "quivanelab/engine/NativeFont.h"

#include "engine/base/Create.h"
#include "engine/platform/Host.h"

namespace qv {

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

Glyph* NativeFontAndroid::loadCharactor(char32_t code, Glyph* glyph) {
    // The shell takes one UTF-16 unit. A character beyond it would be cut to some other character, so it
    // shows as a space instead.
    if (code > UINT16_MAX)
        return nullptr;
    if (!glyph)
        glyph = engine::create<Glyph>(0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
    return font_->loadCharactor(code, glyph) ? glyph : nullptr;
}

} // namespace qv
