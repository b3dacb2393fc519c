/*
 * Turns queue replies into notices and keeps two things for the arena: the fight-state panel and
 * the battle-again listener. State notices go to the open panel, or make one under the game menu.
 * The listener is held by a static pointer rather than by a node, and sends its request only while
 * the battle-again flag is on. Its reply is shown as a notice, and clearing the flag then destroys
 * it.
 */
#include "Classes/instance/pvp/PvpArenaManage.h"

#include "Classes/app/MenuController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/pvp/PvpArenaMessages.h"
#include "Classes/instance/pvp/PvpArenaStateFollow.h"
#include "Classes/instance/pvp/PvpMenuList.h"
#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/pvp.h"
#include "engine/base/Log.h"
#include "quivanelab/file/IniSimpleTool.h"

namespace quivane {
namespace {

constexpr TextId kWaitIntro{TextFile::Menu, 155};
constexpr TextId kWaitUnknown{TextFile::Menu, 156};
constexpr TextId kWaitSeconds{TextFile::Menu, 157};
constexpr TextId kWaitMinutes{TextFile::Menu, 158};

constexpr int kStateFollowTag = 0xabcd;

// A file that fails to load gives an empty string, so the notice loses these words but still
// appears.
std::string pvpArenaText(const std::string& key) {
    qv::IniSimpleToolA texts;
    if (texts.LoadFile(PvpMenuList::kTexts) < 0)
        return {};
    return texts.GetString(PvpMenuList::kTextSection, key, "");
}

/// A box of the arena's queue with OK alone, which only closes it: nobody hears its button.
void openQueueBox(const std::string& okCommand, const std::string& markup) {
    PopUpNode* holder = popUpHolder();
    if (!holder)
        return engine::log("a queue notice was dropped: this scene has no place for a box");
    holder->createPopUpUI(okCommand, "", markup, nullptr, 0, PopUpEvent::ArenaAgain, 0, 0, false,
                          rgb::kWhite);
}

} // namespace

void showQueueJoinNotice(NetPackage& package) {
    if (!package.succeeded()) {
        // A refusal's body is its reason; the bare result code is shown only when that reason is
        // empty.
        const std::string why = package.popString();
        if (why.empty())
            return showError("battlefield request error,result=" + std::to_string(package.getResult()));
        return openQueueBox("queue_join_failed", why);
    }
    PVPResponseToQueueUp reply;
    reply.read(package);
    if (package.truncated())
        return;
    // The `<a>` opened here is closed by each of the three formats below, so a new format has to
    // close it too.
    const std::string intro = pvpArenaText("joinQueue") + "<br/><a>" + text(kWaitIntro);
    const uint32_t wait = reply.waitSeconds;
    // Whole minutes, rounded down: 150 seconds shows 2 minutes, 60 shows 1, and 59 stays in
    // seconds. A wait of 0 gets its own words without a number.
    const uint32_t minutes = wait / 60;
    std::string notice;
    if (wait == 0)
        notice = qv::stringFormat("{0%s}{1%s}</a>", intro, text(kWaitUnknown));
    else if (minutes >= 1)
        notice = qv::stringFormat("{0%s}{1%d}{2%s}</a>", intro, int64_t(minutes), text(kWaitMinutes));
    else
        notice = qv::stringFormat("{0%s}{1%d}{2%s}</a>", intro, int64_t(wait), text(kWaitSeconds));
    openQueueBox("queue_join", notice);
}

PvpArenaBattleAgain::PvpArenaBattleAgain() {
    SendHandler::addPackageListener(msg::PvpQueueUpReply, this);
}

void PvpArenaBattleAgain::reqBattleAgain() {
    if (!PvpArenaManage::battleAgainState()) {
        engine::log("req PvpArenaBattleAgain batte again , but the batteAgain state is false");
        return;
    }
    // The default id stands for no NPC, since the player queues from wherever the new map has put
    // him.
    SendHandler::sendMessage(PVPRequestToQueueUp(UnitId(), kQueueKind));
}

void PvpArenaBattleAgain::onReceived(NetPackage& package) {
    if (!PvpArenaManage::battleAgainState() || package.getType() != msg::PvpQueueUpReply)
        return;
    if (!package.succeeded())
        engine::log("PvpArenaBattleAgain::onReceived queueup is failure!!!");
    // Handles refusals as well, so the player sees the reason, and the attempt ends after one
    // reply whatever it says.
    showQueueJoinNotice(package);
    // Destroys this object: nothing may touch it afterwards.
    PvpArenaManage::setBattleAgain(false);
}

MenuController* PvpArenaManage::entryPvpNpcMenu(Npc* npc, std::unique_ptr<PvpResponseToMenuInfo> reply) {
    return PvpMenuList::create(npc, std::move(reply));
}

PvpArenaStateFollow* PvpArenaManage::updateStateFollowNode(NetPackage& package) {
    if (PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance()) {
        panel->updateState(package);
        return panel;
    }
    GameMenu* menu = GameMenu::current();
    if (!menu)
        return nullptr;
    // The new panel reads this package itself, so the body must not be read before this call.
    PvpArenaStateFollow* panel = PvpArenaStateFollow::create(package);
    if (!panel)
        return nullptr;
    menu->addChild(panel, 0, kStateFollowTag);
    // Set only once the panel is in the menu; the panel's destructor turns it off again.
    userData().setPvpMatchFlag(true);
    return panel;
}

void PvpArenaManage::showFightResult(NetPackage& package) {
    if (PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance())
        panel->showResult(package);
}

void PvpArenaManage::clearStateFollowNode() {
    if (PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance())
        panel->removeFromParent(true);
}

void PvpArenaManage::setBattleAgain(bool again) {
    battleAgain = again;
    if (!again)
        areanBattleAgain.reset();
}

PvpArenaBattleAgain* PvpArenaManage::createBattleAgainIns() {
    // The old listener goes before the new one is built, so that the two never exist together;
    // assignment alone would build the new one first.
    areanBattleAgain.reset();
    areanBattleAgain = std::make_unique<PvpArenaBattleAgain>();
    return areanBattleAgain.get();
}

} // namespace quivane
