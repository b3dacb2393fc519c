// The messages of quests, of the HUD's badges, of worn equipment and of item use.

#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/profession/ChangeProMenu.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/PackUpdates.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/backlog.h"
#include "Classes/net/messages/depot.h"
#include "Classes/net/messages/equipment.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/quest/list/TaskListLayer.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Log.h"

namespace quivane {

namespace {

// Applies server messages about quests, HUD badges, worn equipment and item use to the user data,
// then refreshes what shows them. questRoutes maps the ids to the handlers. The quest handlers
// share the user's task list and the dispatcher's auto-run mission, a pointer that is carried
// across list changes by its id. They update the list first, then tell its listener, then open a
// detail that is due. The pack handlers pass the package on to shared functions that are told
// which pack it concerns.
constexpr TextId kDepotExpanded{TextFile::Warning, 84};

/// From this level on the mission just accepted is run to by itself.
constexpr uint16_t kAutoRunLevel = 11;
// Pieces are numbered from 1, so onDurability accepts 1 to 7 and leaves index 0 of the flags
// alone.
constexpr uint8_t kDurabilityPieces = 7;
// Effects of this kind are recorded at index 1 of a player's particleEffects, those of other kinds
// at index 0.
constexpr uint32_t kSecondEffectKind = 2;
// What a waiting step of the guide is done by.
constexpr int kGuideMissionAccepted = 14;
constexpr int kGuideMissionFinished = 20;

// Does nothing when there is no guide, so callers need not check for one.
void releaseGuideWait(int wait, uint32_t missionId) {
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->translateWaitAction(nullptr, wait, missionId);
}
// The results of an item use that carry a warning.
constexpr uint8_t kLastWarnedUse = 1;

// Handed out as the listener interface. It may be null, which is why updateListener is tested
// again before use.
TaskListUpdateListener* questDispatcher() {
    return TaskListDispatcher::getInstance();
}

/// The id of the mission that the quest dispatcher runs to; else 0.
uint32_t autoRunMissionId() {
    const TaskListDispatcher* dispatcher = TaskListDispatcher::getInstance();
    const TaskListNotifyMission* mission = dispatcher ? dispatcher->getAutoRunMission() : nullptr;
    return mission ? mission->missionId : 0;
}

/// The same, if the list still has a mission of that id: the walk may follow a detail's own copy.
uint32_t listedAutoRunMissionId(const TaskListNotifify& list) {
    const TaskListDispatcher* dispatcher = TaskListDispatcher::getInstance();
    const TaskListNotifyMission* mission = dispatcher ? dispatcher->getAutoRunMission() : nullptr;
    return mission && list.findMission(0, mission->missionId) != list.missions.end() ? mission->missionId : 0;
}

/// Points the dispatcher's auto-run mission into the new list, or clears it.
void repointAutoRun(const TaskListNotifify& list, uint32_t missionId) {
    // An id of 0 means there was no run to carry over, so the dispatcher is left as it is rather
    // than cleared.
    if (TaskListDispatcher* dispatcher = TaskListDispatcher::getInstance(); missionId != 0 && dispatcher)
        dispatcher->setAutoRunMission(list.getMissionFromId(missionId));
}

void listenForChanges(TaskListNotifify& list) {
    // A listener that is already set is kept; only an empty place is filled.
    if (!list.updateListener)
        list.updateListener = questDispatcher();
}

void popUpDueDetail(TaskListNotifify& list) {
    if (TaskListNotifyMission* mission = list.takePopUpMission())
        MissionDetailPop::createAndAdd(mission);
}

void onTaskList(GameWorld&, NetPackage& package) {
    // A task list that comes before the user data holds a bag reply is ignored, and nothing of it
    // is read.
    if (!userData().getPacksackResponse())
        return;
    TaskListNotifify& list = *userData().getTaskList(true);
    // A whole new list: the mission is found again by its id, wherever it was held before.
    const uint32_t autoRunId = autoRunMissionId();
    list.read(package);
    if (package.truncated())
        return;
    NewPlayerHelper::checkFirstEnter();
    listenForChanges(list);
    list.sortMissions();
    if (list.updateListener) {
        // Done before listUpdate, so the listener already finds the pointer aimed at the new list.
        // If mission 500 was being run to, its entry in the new list takes over.
        repointAutoRun(list, autoRunId);
        list.updateListener->listUpdate(nullptr);
    }
    if (TaskListLayer* screen = TaskListLayer::getInstance()) {
        screen->refreshList();
        screen->changeSelectFocus(std::nullopt);
    }
    popUpDueDetail(list);
}

/// Past the beginner's levels, the mission just accepted is run to when it has a place and no screen.
void runToAcceptedMission(GameWorld& world, TaskListNotifify& list) {
    // In a dungeon the dispatcher is not touched, so a run already set stays; the branch for low
    // levels below clears it instead.
    if (userData().mapKind == MapKind::Dungeon)
        return;
    const TaskListNotifyMission* mission =
        list.getMissionFromId(uint32_t(userData().getCurTaskAccetp(UserData::kJustAccepted)));
    TaskListDispatcher* dispatcher = TaskListDispatcher::getInstance();
    // Level 10 clears the run and level 11 goes on. A mission the list does not hold is tested
    // first and clears it too.
    if (!mission || world.getUser()->getLevel() < kAutoRunLevel) {
        if (dispatcher)
            dispatcher->setAutoRunMission(nullptr);
        return;
    }
    // Each condition has to hold: a mission with two parts unfinished, or with a screen to open,
    // is not walked to, and the dispatcher keeps what it had. The cast is there because clickEvent
    // takes a pointer that is not const.
    if (mission->openUiId == 0 && mission->isAccepted() && mission->unfinished == 1 &&
        mission->target.hasTarget && dispatcher)
        dispatcher->clickEvent(const_cast<TaskListNotifyMission*>(mission));
}

void onMissionsChanged(GameWorld& world, NetPackage& package) {
    TaskListNotifify& list = *userData().getTaskList(true);
    MissionChangeNotify notice;
    notice.read(package);
    if (package.truncated())
        return;
    // Taken before the notice is applied and before runToAcceptedMission, which may itself set or
    // clear the dispatcher's mission.
    const uint32_t autoRunId = listedAutoRunMissionId(list);
    list.updateTaskListFromChange(notice);
    listenForChanges(list);
    // Comes after the change is applied, so that the lookup can find a mission this very notice
    // added.
    runToAcceptedMission(world, list);
    if (list.updateListener) {
        list.updateListener->listUpdate(nullptr);
        repointAutoRun(list, autoRunId);
        engine::log("At one update");
    }

    // Set as soon as an entry asks for a pop-up, even if none could be created, and it then holds
    // back the list's own due detail at the end.
    bool poppedUp = false;
    for (const MissionChangeNotifyData& change : notice.entries) {
        // Dereferenced for removals as well, so an entry must carry a mission whatever its kind.
        const TaskListNotifyMission& mission = *change.mission;
        if (change.changeKind == MissionChangeNotifyData::Kind::Update)
            releaseGuideWait(kGuideMissionAccepted, mission.missionId);
        // At most one detail opens: the loop stops at the first that createAndAdd returns, and
        // goes on when it returns null. Removed missions do not pop up.
        if (change.changeKind != MissionChangeNotifyData::Kind::Remove && mission.popsUpOnChange()) {
            poppedUp = true;
            list.popUpPending = false;
            if (MissionDetailPop::createAndAdd(change.mission.get()))
                break;
        }
        // An accepted mission with nothing unfinished releases the guide, and so does one with two
        // parts unfinished whose first condition is done.
        if (mission.isAccepted() && (mission.unfinished == 0 || mission.firstConditionDone))
            releaseGuideWait(kGuideMissionFinished, mission.missionId);
    }
    if (!poppedUp)
        popUpDueDetail(list);
}

void onMissionCompleted(GameWorld&, NetPackage&) {
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(EffectCartoon::kTaskFinished);
}

// Shared by all the badge messages in the table. Nothing is popped here, so setBackLogData gets
// the body from its start.
void onBackLog(GameWorld&, NetPackage& package) {
    userData().setBackLogData(package);
}

void onChangeProfession(GameWorld&, NetPackage& package) {
    // Tested before any screen is closed, so a refusal leaves the player's open screens as they
    // were.
    if (route::showIfRefused(package))
        return;
    // The open screens go first: a full-screen one shows the world again as it goes, and the new screen
    // then hides it.
    closeScreens();
    openScreen(ChangeProMenu::create(&package));
}

void onEquipment(GameWorld&, NetPackage& package) {
    receivePack(userData(), Pack::Kind::Equipment, package);
}

void onEquipmentChanged(GameWorld&, NetPackage& package) {
    // The bag's handler uses the changes that this call returns, for the guide; for equipment they
    // are not needed.
    receivePackChanges(userData(), Pack::Kind::Equipment, package);
}

void onEquipDisplayChanged(GameWorld& world, NetPackage& package) {
    constexpr uint8_t kTransformed = 2;
    const uint32_t roleId = package.popU32();
    const uint16_t displayId = package.popU16();
    const uint8_t slot = package.popU8();
    package.skip(sizeof(uint16_t));
    const uint16_t itemId = package.popU16();
    package.skip(2 * sizeof(uint16_t));
    // The last field is popped only while the avatar value is 2. The fields before it, with the
    // skipped ones, take 15 bytes; popping two more from a body that ends there would truncate it
    // and lose the change.
    const uint16_t extra = userData().getAvator() == kTransformed ? package.popU16() : 0;
    if (!package.truncated())
        world.playerChangeDisplay(roleId, displayId, slot, itemId, extra);
}

void onDurability(GameWorld&, NetPackage& package) {
    const uint8_t piece = package.popU8();
    const uint8_t state = package.popU8();
    // The piece comes from the message and becomes an array index, so 0 and 8 are turned away
    // before the write.
    if (package.truncated() || piece < 1 || piece > kDurabilityPieces)
        return;
    // Stored before the icon refresh, because updateEquipIcon is given no argument.
    userData().noticeFlags[piece] = state;
    if (MailRepair* column = MailRepair::getInstance())
        column->updateEquipIcon();
}

void onBetterEquipment(GameWorld&, NetPackage& package) {
    if (!package.succeeded())
        return;
    // The user data parses the body itself, so the truncation test after it guards only the
    // pop-up.
    userData().setEquipChangeNotifyData(package);
    if (!package.truncated())
        if (MailRepair* column = MailRepair::getInstance())
            column->setEquipChangePopupShow(true);
}

void onParticleEffect(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const uint32_t oldEffect = package.popU32();
    const uint32_t newEffect = package.popU32();
    const uint32_t kind = package.popU32();
    if (package.truncated())
        return;
    // The record and the unit are looked up separately: the new effect is noted even when the
    // player has no unit on the map. For kind 2 with old effect 0 and new effect 31, index 1
    // becomes 31, nothing is removed, and 31 is created on the unit.
    if (PlayerInfo* info = world.getPlayerModeByRoleId(roleId))
        info->particleEffects[kind == kSecondEffectKind ? 1 : 0] = newEffect;
    Player* player = world.getPlayerFromRoleId(roleId);
    if (!player)
        return;
    // The old effect goes before the new one is made, and an id of 0 stands for no effect on
    // either side. A new id of 0 therefore only removes.
    if (oldEffect != 0)
        player->removeParticleEffect(int(oldEffect), int(kind));
    if (newEffect != 0)
        player->createParticleEffect(int(newEffect), int(kind));
}

void onEquipmentDetails(GameWorld&, NetPackage& package) {
    receiveDetailCache(userData(), Pack::Kind::Equipment, package);
}

void onItemDetail(GameWorld&, NetPackage& package) {
    receiveCachedDetail(userData(), package);
}

/// The warehouse screen reads the slots added from its own copy of the reply; the world only tells the
/// player.
void onDepotExpanded(GameWorld&, NetPackage& package) {
    // Closed for both outcomes, before either message is shown.
    closeNetWait();
    if (package.succeeded())
        showError(kDepotExpanded);
    else
        showRefusal(package);
}

/// The item pop-up that asked answers result 2 (a use to be confirmed) from its own copy of the reply; the
/// world warns only of results 0 and 1.
void onItemUsed(GameWorld&, NetPackage& package) {
    closeNetWait();
    package.skip(sizeof(uint32_t) + sizeof(uint16_t));
    // The six bytes skipped above come before the text and have to be passed over to reach it.
    const std::string warning = package.popString();
    if (!package.truncated() && package.getResult() <= kLastWarnedUse)
        showError(warning);
}

void onItemSound(GameWorld&, NetPackage& package) {
    const uint32_t soundId = package.popU32();
    if (package.truncated())
        return;
    engine::log("item sound=%d", int(soundId));
    // An id of 0 is logged but plays nothing.
    if (soundId != 0)
        SoundController::getInstance(true)->playOggEffect(qv::stringFormat("item{0%d}", soundId), false);
}

} // namespace

RouteTable questRoutes() {
    // The badge ids all lead to onBackLog, so a new badge needs a row here as well as handling in
    // setBackLogData. The array is static so that it outlives the call.
    static constexpr Route kRoutes[] = {
        {msg::TaskListReply, onTaskList},
        {msg::MissionsChanged, onMissionsChanged},
        {msg::MissionCompleted, onMissionCompleted},
        {msg::ChangeProfession, onChangeProfession},

        {msg::BackLogCounterA, onBackLog},
        {msg::BackLogCounterB, onBackLog},
        {msg::BackLogCounterC, onBackLog},
        {msg::BackLogCounterD, onBackLog},
        {msg::BackLogCounterE, onBackLog},
        {msg::BackLogCounterF, onBackLog},
        {msg::BackLogCounterG, onBackLog},
        {msg::BackLogCounterH, onBackLog},
        {msg::BackLogCounterI, onBackLog},
        {msg::BackLogCounterJ, onBackLog},
        {msg::BackLogCounterK, onBackLog},
        {msg::BackLogCounterL, onBackLog},
        {msg::BackLogCounterM, onBackLog},
        {msg::BackLogCounterN, onBackLog},
        {msg::BackLogCounterO, onBackLog},
        {msg::BackLogCounterP, onBackLog},
        {msg::BackLogCounterQ, onBackLog},
        {msg::BackLogCounterR, onBackLog},
        {msg::BackLogCounterS, onBackLog},
        {msg::BackLogCounterT, onBackLog},
        {msg::BackLogCounterU, onBackLog},
        {msg::BackLogCounterV, onBackLog},
        {msg::BackLogCounterW, onBackLog},
        {msg::BackLogMarkB, onBackLog},
        {msg::BackLogMarkC, onBackLog},
        {msg::BackLogMarkD, onBackLog},
        {msg::BackLogCaravan, onBackLog},
        {msg::BackLogMysteryShop, onBackLog},

        {msg::GetEquipPackReply, onEquipment},
        {msg::EquipmentChanged, onEquipmentChanged},
        {msg::EquipDisplayChanged, onEquipDisplayChanged},
        {msg::DurabilityWarning, onDurability},
        {msg::BetterEquipment, onBetterEquipment},
        {msg::ParticleEffectChanged, onParticleEffect},
        {msg::ReqEquipDetailCacheReply, onEquipmentDetails},
        {msg::ReqItemCacheReply, onItemDetail},
        {msg::AddDepotReply, onDepotExpanded},
        {msg::UseItemAnswer, onItemUsed},
        {msg::ItemSound, onItemSound},
    };
    return kRoutes;
}

} // namespace quivane
