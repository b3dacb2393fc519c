#pragma once

// Draws texts and glyphs with the system's fonts: wrapping, alignment, outline and colour. Every face name
// gets the same fonts, as it does on a phone.

#include <memory>
#include <mutex>
#include <vector>

#include "engine/platform/TextRendering.h"
#include "hosts/desktop/FontStack.h"

namespace desktop {

class TextRasterizer {
public:
    engine::TextBitmap render(const engine::TextRequest& request);

    static std::unique_ptr<engine::GlyphFont> createGlyphFont();

private:
    /// The fonts at that size, which become the latest drawn.
    FontStack& fontsAt(int size);

    /// Texts are drawn on any thread.
    std::mutex fontsLock_;
    /// The fonts of the few sizes drawn last, the latest first. Each set holds the fonts' tables and glyphs
    /// in memory, and a set that changes its size draws its glyphs again, which takes ten times as long as
    /// drawing them from its cache: the sizes that a screen mixes keep theirs, and a set for each size that
    /// any screen ever asked for is not kept.
    std::vector<std::unique_ptr<FontStack>> recentSizes_;
};

} // namespace desktop
