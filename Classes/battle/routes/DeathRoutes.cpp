// The messages of the local player's death: the pop-up's two notices, and the server's question that
// auto-fight may answer by itself.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/net/messages/world.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

// The pops follow the order of the package and must not be rearranged. This message has no
// content, text or waiting time, so those fields stay as KillNotice initialises them.
void onKilled(GameWorld& world, NetPackage& package) {
    GameWorld::KillNotice notice;
    notice.reviveTime = package.popI32();
    notice.icon = package.popU32();
    notice.mountLevel = package.popI32();
    notice.ballLevel = package.popI32();
    notice.messageKind = package.popU8();
    notice.message = package.popString();
    if (package.truncated())
        return;
    // While the guide is enabled it keeps the notice for itself, and the pop-up is not shown from
    // here.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance(); guide && guide->isEnable())
        return guide->saveDeadData(notice.icon, notice.mountLevel, notice.ballLevel, notice.content,
                                   notice.text, notice.waitTime, notice.reviveTime, notice.messageKind,
                                   notice.message);
    world.ShowKillPopup(notice);
}

// The icon has 16 bits here and 32 in onKilled, and the content takes the place of the two levels,
// so the two readers cannot be exchanged. The guide is not asked.
void onKilledInEvent(GameWorld& world, NetPackage& package) {
    GameWorld::KillNotice notice;
    notice.reviveTime = package.popI32();
    notice.content = package.popString();
    notice.icon = package.popU16();
    notice.messageKind = package.popU8();
    notice.message = package.popString();
    if (!package.truncated())
        world.ShowKillPopup(notice);
}

// The package is left unread, as its arrival is the question. An answer goes out only when
// auto-fight is on and its warfree setting is too; otherwise nothing is sent from here.
void onDeathQuestion(GameWorld&, NetPackage&) {
    const UserData& user = *MainController::userData;
    if (user.isOnHook() && user.getProtectionAI() && user.getProtectionAI()->getWarfreeFunction())
        SendHandler::deadSelect(KillPopup::kAutomaticAnswer);
}

} // namespace

RouteTable deathRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::KillNotice, onKilled},
        {msg::DeadSelectReply, onDeathQuestion},
        {msg::EventKillNotice, onKilledInEvent},
    };
    return kRoutes;
}

} // namespace quivane
