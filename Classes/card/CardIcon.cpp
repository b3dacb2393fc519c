#include "Classes/card/CardIcon.h"

#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/res/CellResource.h"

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
    const std::string scene = cardIconScene(colour);
    const std::string name = editorName(animId);
    // Colour and animation come from the server: the scenes are those of the six colours, and an animation
    // that its scene lacks leaves the card without an icon.
    if (colour >= kNameColors.size()) {
        engine::log("card icon of colour %u is missing", unsigned(colour));
        return icon;
    }
    qv::CellResource* resource = MyResourceManager::getInstance(true)->addResource(scene, false);
    if (!resource || !resource->getSpriteMeta(name)) {
        engine::log("card icon %s of %s is missing", name.c_str(), scene.c_str());
        return icon;
    }
    icon->loadAnimation(scene, name, false, false, kCacheLevel);
    icon->schedule(&SpriteExt1::updateFrame, kFrameSeconds);
    return icon;
}

Rgb cardNameColor(uint8_t colour) {
    return colour < kNameColors.size() ? kNameColors[colour] : rgb::kWhite;
}

} // namespace quivane
