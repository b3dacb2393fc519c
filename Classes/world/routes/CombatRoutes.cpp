// The messages of deaths and revivals, and of how skills look.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/combat.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

void onUnitDied(GameWorld& world, NetPackage& package) {
    const UnitId id = package.popUnitId();
    if (!package.truncated())
        world.deadProcess(id);
}

void onUnitRevived(GameWorld& world, NetPackage& package) {
    closeNetWait();
    const UnitId id = package.popUnitId();
    if (package.truncated())
        return;
    world.spReborn(id);
    // The top screen is the one that offered the revival.
    MenuManage* screens = GameScene::getInstance()->getMenuManage();
    if (screens && world.getUser()->hasId(id))
        screens->closeMenu();
}

void onSkillDisplay(GameWorld&, NetPackage& package) {
    const uint32_t skillId = package.popU32();
    const auto display = std::make_shared<SkillDisplay>();
    display->readSkillEffect(package);
    if (!package.truncated())
        MainController::userData->addSkillDisplayConfig(skillId, display);
}

} // namespace

RouteTable combatRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::UnitDied, onUnitDied},
        {msg::UnitRevived, onUnitRevived},
        {msg::GetSkillDisplayConfigReply, onSkillDisplay},
    };
    return kRoutes;
}

} // namespace quivane
