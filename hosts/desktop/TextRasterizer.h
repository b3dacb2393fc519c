#pragma once

// Draws texts and glyphs with the system's fonts: wrapping, alignment, outline and colour. Every face name
// gets the same fonts, as it does on a phone.

#include <memory>
#include <mutex>
#include <optional>

#include "engine/platform/TextRendering.h"
#include "hosts/desktop/FontStack.h"

namespace desktop {

class TextRasterizer {
public:
    engine::TextBitmap render(const engine::TextRequest& request);

    static std::unique_ptr<engine::GlyphFont> createGlyphFont();

private:
    /// Texts are drawn on any thread, and the fonts are at one size at a time.
    std::mutex fontsLock_;
    std::optional<FontStack> fonts_;
};

} // namespace desktop
