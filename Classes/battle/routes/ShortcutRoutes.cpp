// The messages that replace, empty and cool down the local player's shortcut slots.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/net/messages/skill.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

constexpr float kTenthsPerSecond = 10;
/// The mode of a cooldown that runs on, rather than ends.
constexpr uint8_t kReportCooldown = 0;

/// The soul button holds the shortcuts of its two slots, so it lets go of one that the slot no longer holds:
/// also when a cleared slot or a shortcut of another kind replaces it, which would otherwise leave the button
/// showing and casting a skill that the bar no longer has.
void rebindSoulButton(uint8_t slot) {
    const MainUI* hud = MainUI::getInstance();
    SoulButton* button = hud ? hud->getSoulButton() : nullptr;
    if (!button)
        return;
    if (slot == UserData::kSoulSkillSlot)
        button->updateSoulFast(true);
    else if (slot == UserData::kSoulCatchSlot)
        button->initSoulFast();
}

void onShortcutSet(GameWorld& world, NetPackage& package) {
    const auto kind = FastKind{package.popU8()};
    uint8_t slot = package.popU8();
    engine::Ref<Fast> fast = Fast::read(kind, package);
    // A soul skill goes to its own slot, whatever the body names.
    if (kind == FastKind::Soul)
        slot = UserData::kSoulSkillSlot;
    if (package.truncated() || slot >= UserData::kFastSlotCount)
        return;
    world.getUser()->changeFast(fast, slot);
    rebindSoulButton(slot);
}

void onShortcutCleared(GameWorld& world, NetPackage& package) {
    const uint8_t slot = package.popU8();
    if (package.truncated() || slot >= UserData::kFastSlotCount)
        return;
    world.getUser()->changeFast(engine::makeRef<NULLFast>(), slot);
    rebindSoulButton(slot);
}

void onItemShortcutUsed(GameWorld&, NetPackage& package) {
    if (!package.succeeded())
        showRefusal(package);
}

void onCooldown(GameWorld& world, NetPackage& package) {
    const uint8_t slot = package.popU8();
    const uint8_t mode = package.popU8();
    const uint32_t tenths = package.popU32();
    if (!package.truncated() && slot < UserData::kFastSlotCount)
        world.getUser()->upDateCoolDown(slot, mode, float(tenths) / kTenthsPerSecond);
}

void onShortcutState(GameWorld& world, NetPackage& package) {
    const uint8_t slot = package.popU8();
    const bool available = package.popU8() != 0;
    const int32_t count = package.popI32();
    Fast* fast = package.truncated() ? nullptr : world.getUser()->getFast(slot);
    if (!fast || fast->isNull())
        return;
    fast->setAvailable(available);
    if (const MainUI* hud = MainUI::getInstance(); hud && hud->getRightPad())
        hud->getRightPad()->fastNumChanged(count, slot);
    const bool counted = fast->isItemFast() || MainController::userData->mapKind == MapKind::SnowBattle ||
                         fast->getNum() != SkillFast::kUnlimitedUses;
    if (counted)
        fast->setNum(count);
}

void onSoulSkillRemoved(GameWorld& world, NetPackage& package) {
    if (!package.succeeded())
        return;
    const uint32_t skillId = package.popU32();
    User& user = *world.getUser();
    const Fast* soul = user.getFast(UserData::kSoulSkillSlot);
    if (package.truncated() || !soul || !soul->isSoulFast() || soul->getId() != skillId)
        return;
    user.changeFast(engine::makeRef<NULLFast>(), UserData::kSoulSkillSlot);
    rebindSoulButton(UserData::kSoulSkillSlot);
}

void onSoulCatchCooldown(GameWorld& world, NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (!package.truncated())
        world.getUser()->upDateCoolDown(UserData::kSoulCatchSlot, kReportCooldown, float(seconds));
}

} // namespace

RouteTable shortcutRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::ShortcutSet, onShortcutSet},
        {msg::ShortcutCleared, onShortcutCleared},
        {msg::UseItemFastReply, onItemShortcutUsed},
        {msg::ShortcutCooldown, onCooldown},
        {msg::ShortcutState, onShortcutState},
        {msg::DelSoulFastReply, onSoulSkillRemoved},
        {msg::SoulCatchCooldown, onSoulCatchCooldown},
    };
    return kRoutes;
}

} // namespace quivane
