#include "Classes/card/CardIcon.h"

#include "Classes/unit/SpriteExt1.h"
#include "quivanelab/core/StringFormat.h"

#include <array>

namespace quivane {
namespace {

constexpr char kScene[] = "uieffect/ninghun/{0%s}/output/scene.xml";
constexpr float kFrameSeconds = 0.05f;
constexpr float kCacheLevel = 100;

constexpr std::array<Rgb, 6> kNameColors = {0x000000, 0xFFFFFF, 0x35FFF8, 0xFF00FF, 0xF19C9F, 0xFFD200};

} // namespace

std::string cardIconScene(uint32_t colour) {
    return qv::stringFormat(kScene, editorName(colour));
}

SpriteExt1* cardIconAnimation(uint32_t colour, uint32_t animId) {
    SpriteExt1* icon = SpriteExt1::spriteWithNULL(nullptr);
    icon->loadAnimation(cardIconScene(colour), editorName(animId), false, kCacheLevel);
    icon->schedule(&SpriteExt1::updateFrame, kFrameSeconds);
    return icon;
}

Rgb cardNameColor(uint8_t colour) {
    return colour < kNameColors.size() ? kNameColors[colour] : rgb::kWhite;
}

} // namespace quivane
