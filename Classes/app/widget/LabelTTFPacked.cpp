/*
 * Creates outlined labels by passing the text, a fixed outline width and two opaque colours to the
 * engine's label.
 */
#include "Classes/app/widget/LabelTTFPacked.h"

namespace quivane {
namespace {

constexpr int kOutlineWidth = 8; // Eighths of a pixel.
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kOutlineColor = kOpaque; // Black.

} // namespace

LabelTTFPacked* LabelTTFPacked::labelTTFPackedWithStr(const std::string& text, engine::Color3 color,
                                                      const std::string& fontName, float fontSize, float,
                                                      int) {
    auto* label = engine::create<LabelTTFPacked>();
    return label && label->initWitStr(text, color, fontName, fontSize) ? label : nullptr;
}

bool LabelTTFPacked::initWitStr(const std::string& text, engine::Color3 color, const std::string& fontName,
                                float fontSize, float, int) {
    // The text colour comes as three channels, so the top byte is filled in here: 0xFF0000 becomes
    // 0xFFFF0000. The outline constant already has that byte.
    return initWithStringCBG(text, fontName, fontSize, kOutlineWidth, kOpaque | color.rgb(), kOutlineColor);
}

} // namespace quivane
