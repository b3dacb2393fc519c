// The messages of the VIP level, automatic fighting, the battlefield, the arena, sparring duels and the
// decomposition of equipment.

#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"
#include "Classes/instance/pvp/PVPNotifyToEntry.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/instance/pvp/PvpLearnResult.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/autofight.h"
#include "Classes/net/messages/forge.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/net/messages/vip.h"
#include "Classes/reward/vip/VipState.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"

namespace quivane {

namespace {

// Answers server messages about VIP, battlefield, arena, sparring and decomposed equipment with
// HUD updates, questions and screens. pvpRoutes pairs the message ids with the handlers, which
// keep no state of their own between messages. A handler that reads the body itself pops the
// fields in the order they were sent and acts on them only once truncated() is false. The
// questions share one path: route::ask puts up the pop-up, and its result goes straight to
// route::countDown with the seconds from the body.
constexpr TextId kDecomposed{TextFile::Warning, 167};

// The new level is not passed along here: readVipChange has to run first, and the icon then takes
// the level back from VipState. The HUD and its icon may both be absent.
void onVipState(GameWorld&, NetPackage& package) {
    if (!VipState::readVipChange(package))
        return;
    MainUI* hud = MainUI::getInstance();
    if (hud && hud->getTouchHeroIcon())
        hud->getTouchHeroIcon()->updateVipLevel(uint8_t(VipState::getCurVIPLevel()));
}

void onBattlefieldQuestion(GameWorld& world, NetPackage& package) {
    if (!package.succeeded())
        return;
    const std::string question = package.popString();
    const uint32_t seconds = package.popU32();
    if (!package.truncated())
        route::countDown(
            route::ask(world, {"battlefield_join_ok", "battlefield_join_no", 2, PopUpEvent::JoinInvitation},
                       question),
            float(seconds));
}

void onBattlefieldEnd(GameWorld&, NetPackage&) {
    // The info node is released before the menu is asked for the result, and this happens even
    // when there is no current menu.
    BattlefieldInfoUI::releaseNode();
    if (GameMenu* menu = GameMenu::current())
        menu->getBattlefieldResult();
}

void onBattlefieldStart(GameWorld&, NetPackage&) {
    userData().setBattlefieldFlag(true);
    if (GameMenu* menu = GameMenu::current())
        menu->getBattlefieldInfoUI();
}

void onBattlefieldNotice(GameWorld&, NetPackage& package) {
    const std::string notice = package.popString();
    // The notice is popped before the holder is looked up, and it is dropped if there is no holder
    // or the body was cut short.
    if (PopUpNode* holder = popUpHolder(); holder && !package.truncated())
        holder->createPopUpUI("bf_join_ok", "", notice, nullptr);
}

void onArenaMatch(GameWorld& world, NetPackage& package) {
    if (!package.succeeded())
        return;
    PVPNotifyToEntry notice;
    notice.read(package);
    if (package.truncated())
        return;
    // A pop-up still open for ArenaAgain is closed before the new match is asked about, so the two
    // do not stand together.
    if (PopUpNode* holder = PopUpNode::getInstance())
        holder->closeEvent(PopUpEvent::ArenaAgain);
    // Unlike the battlefield and sparring questions, this countdown is also given the world.
    route::countDown(route::ask(world, {"pvp_match_join_ok", "", 2, PopUpEvent::PvpMatch}, notice.message),
                     float(notice.seconds), &world);
}

void onArenaState(GameWorld&, NetPackage& package) {
    PvpArenaManage::updateStateFollowNode(package);
}

void onArenaResult(GameWorld&, NetPackage& package) {
    PvpArenaManage::showFightResult(package);
}

void onArenaStateCleared(GameWorld&, NetPackage&) {
    PvpArenaManage::clearStateFollowNode();
}

void onArenaTicker(GameWorld&, NetPackage& package) {
    const std::string line = package.popString();
    GameMenu* menu = GameMenu::current();
    // An empty line is dropped as well, so the menu is not handed a blank message.
    if (!package.truncated() && !line.empty() && menu)
        menu->postMessage(line);
}

void onSparringChallenge(GameWorld& world, NetPackage& package) {
    // showIfRefused returns true for a refusal it has dealt with, so the question is read only
    // from an accepted reply.
    if (route::showIfRefused(package))
        return;
    const std::string question = package.popString();
    const uint32_t seconds = package.popU32();
    if (!package.truncated())
        route::countDown(
            route::ask(world, {"qiecuo_ok", "qiecuo_no", 1, PopUpEvent::JoinInvitation}, question),
            float(seconds));
}

void onSparringResult(GameWorld&, NetPackage& package) {
    if (!route::showIfRefused(package))
        openScreen(PvpLearnResult::node(package));
}

struct Decomposed {
    std::string name;
    uint8_t count;
};

void onDecomposed(GameWorld&, NetPackage& package) {
    // The wait is closed before the reply is judged, so a refusal ends it too.
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    // Four bytes are skipped before the name and the count; the skip keeps the later pops aligned
    // with the entry.
    const auto entries = readList<uint16_t>(package, [](NetPackage& body) {
        body.skip(sizeof(uint32_t));
        std::string name = body.popString();
        return Decomposed{std::move(name), body.popU8()};
    });
    // Checked after the whole list, so a body that ends inside an entry plays no sound and shows
    // no partial line.
    if (package.truncated())
        return;
    SoundController::getInstance(true)->playOggEffect("decomposeequip", false);
    std::string line = text(kDecomposed);
    for (size_t i = 0; i < entries.size(); ++i) {
        line += entries[i].name + qv::stringFormat("X{0%d}", entries[i].count);
        // The comma goes between entries only: with three of them, i = 0 and i = 1 add one and i =
        // 2 does not. With none, the lead text stands alone.
        if (i + 1 < entries.size())
            line += ",";
    }
    showError(line);
}

} // namespace

RouteTable pvpRoutes() {
    // Static storage keeps the array alive after the return, so a table that refers to it stays
    // valid.
    static constexpr Route kRoutes[] = {
        {msg::VipChanged, onVipState},
        {msg::BattlefieldQuestion, onBattlefieldQuestion},
        {msg::BattlefieldOutcome, onBattlefieldEnd},
        {msg::BattlefieldStart, onBattlefieldStart},
        {msg::BattlefieldNotice, onBattlefieldNotice},
        {msg::ArenaMatchFound, onArenaMatch},
        {msg::ArenaState, onArenaState},
        {msg::ArenaResult, onArenaResult},
        {msg::ArenaStateCleared, onArenaStateCleared},
        {msg::ArenaTicker, onArenaTicker},
        {msg::QieCuoReply, onSparringChallenge},
        {msg::QieCuoInviteReply, route::onBodyText},
        {msg::SparringResult, onSparringResult},
        {msg::SparringRefusal, route::onBodyText},
        {msg::EquipDecomposeReply, onDecomposed},
    };
    return kRoutes;
}

} // namespace quivane
