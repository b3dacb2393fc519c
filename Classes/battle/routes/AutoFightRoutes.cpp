// The messages of auto-fight: its settings, the prices and cooldowns of the protection items, and its start
// and end.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/autofight.h"
#include "Classes/net/messages/item.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"

namespace quivane {
namespace {

// Does nothing while there is no HUD. The start and the stop call it after they have told the user
// data.
void refreshHudButtons() {
    if (MainUI* hud = MainUI::getInstance())
        hud->updateOnHookButton();
}

// The reply is read straight into the settings object, past the setters, so what the server sends
// does not count as a change to save.
void onSettings(GameWorld&, NetPackage& package) {
    if (ProtectionAI* protection = userData().getProtectionAI())
        protection->getOnHookSetResponse()->read(package);
}

// All four figures are taken before the check, so a short package changes neither item. The
// package gives each price before its cooldown, while setItemInit takes the cooldown first.
void onItemPrices(GameWorld&, NetPackage& package) {
    const int32_t hpPrice = package.popI32();
    const int32_t hpCooldown = package.popI32();
    const int32_t mpPrice = package.popI32();
    const int32_t mpCooldown = package.popI32();
    ProtectionAI* protection = userData().getProtectionAI();
    if (package.truncated() || !protection)
        return;
    protection->setItemInit(OnHookSettings::kHpItem, hpCooldown, hpPrice);
    protection->setItemInit(OnHookSettings::kMpItem, mpCooldown, mpPrice);
}

// Both fields are read whatever the outcome. Success ignores the figure and starts a full
// cooldown; a refusal with 8 raises a remaining 3 to 8 and leaves a remaining 12 alone.
void onItemUsed(GameWorld&, NetPackage& package) {
    const uint8_t index = package.popU8();
    const int32_t cooldown = package.popI32();
    ProtectionAI* protection = userData().getProtectionAI();
    if (package.truncated() || !protection)
        return;
    if (package.succeeded())
        protection->setItemCD(index);
    else
        protection->setItemCD(index, cooldown);
}

void onStarted(GameWorld&, NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    userData().onHookActionStart(userData().mapKind != MapKind::Dungeon);
    refreshHudButtons();
}

void onStopped(GameWorld&, NetPackage& package) {
    constexpr uint8_t kRestartLater = 1;
    // The pop has to come before truncated(), which can tell of this byte only afterwards. A
    // truncated package still stops auto-fight below, but does not set the restart flag.
    if (package.popU8() == kRestartLater && !package.truncated())
        userData().saveStartOnHookFlag(true);
    userData().onHookActionStop(false);
    refreshHudButtons();
}

} // namespace

RouteTable autoFightRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::LoadOHSetReply, onSettings},  {msg::OHItemPrices, onItemPrices},
        {msg::OhUserItemReply, onItemUsed}, {msg::StartOnHookReply, onStarted},
        {msg::StopOnHookReply, onStopped},
    };
    return kRoutes;
}

} // namespace quivane
