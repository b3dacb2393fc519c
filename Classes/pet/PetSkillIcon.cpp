#include "Classes/pet/PetSkillIcon.h"

#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

/// The tag of the icon in its holder.
constexpr int kIconTag = 100;

} // namespace

void showSkillIcon(engine::Node& holder, uint16_t iconId, bool mayRelease) {
    holder.removeChildByTag(kIconTag);
    engine::Sprite* icon =
        ui::UIResourcesManage::create(qv::stringFormat("skillicon/{0%d}.png", int(iconId)), mayRelease);
    if (!icon)
        return;
    // The layouts are drawn flipped, so the picture is flipped back.
    icon->setScaleY(-1);
    icon->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder.getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    holder.addChild(icon, 0, kIconTag);
}

} // namespace quivane
