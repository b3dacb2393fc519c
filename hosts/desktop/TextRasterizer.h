#pragma once

// Draws texts and glyphs with the system's fonts: wrapping, alignment, outline and colour. Every face name
// gets the same fonts, as it does on a phone.

#include <map>
#include <memory>

#include "engine/platform/TextRendering.h"
#include "hosts/desktop/FontStack.h"

namespace desktop {

class TextRasterizer {
public:
    engine::TextBitmap render(const engine::TextRequest& request);

    static std::unique_ptr<engine::GlyphFont> createGlyphFont();

private:
    std::map<int, FontStack> fontsBySize_;
};

} // namespace desktop
