// The messages of guild names, activities, dungeons and their results, and the notice lines.

#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/DailyNotic.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/challenge/ChallengeShow.h"
#include "Classes/instance/dungeon/UnderCityScoreResponse.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/result/UnderCityStarUI.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/instance/hero/PKRobotResult.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/activity.h"
#include "Classes/net/messages/chat.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/guild.h"
#include "Classes/pay/SdkWeiBo.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/social/weibo/WeiboUI.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

// Handles guild names, activities, votes, dungeon and tower results, countdowns and notice lines.
// The handlers read their fields in wire order, then open a screen, show a text, or store the
// values in the user data or the world's notes. The dungeon and kick votes come as pairs of
// messages: the question opens a box under a `PopUpEvent`, and the closing message shuts the boxes
// of that event. Dungeon and tower scores share one timer in the notes. Handlers that end the net
// wait do so before they can return.
constexpr TextId kKickedFromTeam{TextFile::Warning, 100};

constexpr int kDungeonClearedEffect = 5;
constexpr uint8_t kCleared = 1;
constexpr int kActivityButton = 1;
// Fractions of the used screen size, not pixels: on a screen of 960 by 640 the countdown is placed
// at 480, 128.
constexpr float kCountdownX = 0.5f;
constexpr float kCountdownY = 0.2f;
constexpr int kTaskPanelTag = MainUI::kSidePanelTag;

// Gives another player's guild name to the stored record and to the figure in the world. The two
// are looked up separately, so one may be missing while the other still takes the name. A message
// about the local player is ignored.
void onGuildName(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    const std::string name = package.popString();
    if (package.truncated() || roleId == world.getUser()->getRoleId())
        return;
    if (PlayerInfo* info = world.getPlayerModeByRoleId(roleId))
        info->guildName = name;
    if (Player* player = world.getPlayerFromRoleId(roleId)) {
        player->setLegionName(name);
        // Whether the name is visible follows the player's own setting, so it is applied again
        // after the new name.
        player->setShowName(GameSetData::getInstance()->isPlayerInfo());
    }
}

void onActivities(GameWorld&, NetPackage& package) {
    // Ends the wait of the request that led here, whatever the answer. The wait started further
    // down is a new one, for the pages of the screen.
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    const uint8_t first = package.popU8();
    const uint8_t second = package.popU8();
    // A screen that is already open is kept, and the two bytes just read are dropped.
    if (package.truncated() || CHuoDong::getInstance())
        return;
    // The activities screen asks for its pages as it opens; the wait lasts until they come. A refusal, a
    // screen already open and a screen that could not be made ask for nothing, so they start no wait: it
    // would hold the player for its twenty seconds with no answer on the way.
    CHuoDong* screen = CHuoDong::node(first, second);
    if (!screen)
        return;
    showNetWait();
    openScreen(screen);
}

// The activity id and the flag are stored even when there is no HUD; only the mark on the activity
// button depends on one.
void onActivityStarted(GameWorld& world, NetPackage& package) {
    package.skip(1);
    const int32_t activityId = package.popI32();
    if (package.truncated())
        return;
    world.notes().activityId = activityId;
    userData().setHuodongInfo(true);
    if (MainUI* hud = MainUI::getInstance())
        hud->createQuanQuanByParentTag(kActivityButton);
}

void onMicroblogShared(GameWorld&, NetPackage& package) {
    // The wait ends for a failed share too, which then returns without a text.
    closeNetWait();
    if (!package.succeeded())
        return;
    const std::string answer = package.popString();
    if (package.truncated())
        return;
    // A successful reply still carries a text for the player, and `showError` is the call that
    // displays it.
    showError(answer);
    // The confirmation is about the text that was posted: a newer invitation's text is not shared yet.
    WeiboUI* screen = WeiboUI::getIntance();
    if (screen && screen->currentText() == SdkWeiBo::getInstance()->postedText)
        screen->setNewContent();
}

// The id is read before the status is tested, and the screen opens only for a successful status
// with a complete body.
void onDailyNotice(GameWorld&, NetPackage& package) {
    const uint32_t noticeId = package.popU32();
    if (package.succeeded() && !package.truncated())
        openScreen(DailyNotic::create(int32_t(noticeId)));
}

// Asks the player about entering a dungeon and starts the countdown on the box. The box is opened
// under `PopUpEvent::DungeonStart`, which is how `onDungeonVoteClosed` finds it again; changing
// the event in one place would leave the box open.
void onDungeonQuestion(GameWorld& world, NetPackage& package) {
    const int32_t dungeon = package.popI32();
    const int32_t seconds = package.popI32();
    const std::string question = package.popString();
    if (!package.succeeded() || package.truncated())
        return;
    PopUpUI* box =
        route::ask(world, {"enterui", "canceluc", 2, PopUpEvent::DungeonStart, dungeon, dungeon}, question);
    route::countDown(box, float(seconds), &world, false);
}

// Closes by event, so the caller needs no pointer to the box. Without a `PopUpNode` there is
// nothing to close.
void closeBoxesOf(PopUpEvent event) {
    if (PopUpNode* holder = PopUpNode::getInstance())
        holder->closeEvent(event);
}

// The boxes close on success as well as on refusal, because the vote is over in both cases.
void onDungeonVoteClosed(GameWorld&, NetPackage& package) {
    showRefusal(package);
    closeBoxesOf(PopUpEvent::DungeonStart);
}

void onDungeonReward(GameWorld&, NetPackage& package) {
    auto record = engine::makeRef<UnderCityRewardResponse>();
    record->read(package);
    // The stack is tested before the screen is made, so no reward screen is created without a
    // place to put it.
    MenuManage* stack = mainScreenStack();
    if (package.truncated() || !stack)
        return;
    // It takes the place of the run's result, or opens on top.
    UnderCityReward* screen = UnderCityReward::node(record);
    if (!screen)
        return;
    // The new screen itself is the key by which the stack looks for a controller to replace. Null
    // means there is none, and the reward goes on top.
    if (MenuController* result = stack->getControllerByObject(screen))
        stack->replaceMenuController(screen, result);
    else
        stack->setMenuController(screen);
    // Runs after both branches, when the screen is already on the stack.
    screen->initUI();
}

// Here a successful status is itself the news that the player was removed, so it shows the fixed
// warning; any other status shows the refusal.
void onKickedFromTeam(GameWorld&, NetPackage& package) {
    if (package.succeeded())
        return showError(kKickedFromTeam);
    showRefusal(package);
}

// Two role ids lead the body, and a player who is either of them is not asked. Both must be read
// before the question, since the fields follow each other on the wire.
void onKickVote(GameWorld& world, NetPackage& package) {
    const uint32_t self = world.getUser()->getRoleId();
    if (package.popU32() == self)
        return;
    if (package.popU32() == self)
        return;
    const std::string question = package.popString();
    const int32_t seconds = package.popI32();
    if (package.truncated())
        return;
    // The event must match the one in `onKickVoteClosed`, which closes this box when the vote
    // ends.
    route::countDown(route::ask(world, {"kickout_ok", "kickout_no", 1, PopUpEvent::KickedOut}, question),
                     float(seconds));
}

// As with the dungeon vote, the box goes away whether or not the reply is a refusal.
void onKickVoteClosed(GameWorld&, NetPackage& package) {
    showRefusal(package);
    closeBoxesOf(PopUpEvent::KickedOut);
}

// Asks the player to answer a friend's call. The caller's id is passed along with the question,
// twice, so that the box has it when a button is pressed.
void onFriendCall(GameWorld& world, NetPackage& package) {
    const int32_t caller = package.popI32();
    const int32_t seconds = package.popI32();
    const std::string question = package.popString();
    if (package.truncated())
        return;
    route::countDown(route::ask(world,
                                {"callfriend_ok", "callfriend_no", 2, PopUpEvent::FriendCall, caller, caller},
                                question),
                     float(seconds));
}

// Reads a score of either kind and turns a short body into null, so callers test the pointer
// instead of the package. `ofTower` is handed to the record before it reads.
engine::Ref<UnderCityScoreResponse> readScore(NetPackage& package, bool ofTower) {
    auto score = engine::makeRef<UnderCityScoreResponse>(ofTower);
    score->read(package);
    return package.truncated() ? nullptr : score;
}

// Without a current `EffectCartoon` the effect is skipped, and the caller goes on to store its
// result.
void playClearedEffect() {
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(kDungeonClearedEffect);
}

// Takes one of two ways by the kind of map. Outside a dungeon the result screen opens at once;
// inside, the score is kept in the world's notes, and an outcome of 1 plays the cleared effect
// first.
void onDungeonScore(GameWorld& world, NetPackage& package) {
    const uint8_t outcome = package.popU8();
    const auto score = readScore(package, false);
    if (!score)
        return;
    if (userData().mapKind != MapKind::Dungeon)
        return openScreen(UnderCityResult::node(score, UnderCityResult::kDungeon));
    if (outcome == kCleared)
        playClearedEffect();
    world.notes().dungeonResult = score;
    // Result and timer are set together, so a new result does not inherit the time counted for an
    // earlier one.
    world.notes().resultTimer = 0;
}

// Plays the effect for every message of this kind, before the score is read, so it does not depend
// on a complete record.
void onTowerScore(GameWorld& world, NetPackage& package) {
    package.skip(1);
    playClearedEffect();
    // A short record leaves the earlier one waiting.
    if (auto score = readScore(package, true)) {
        world.notes().towerResult = std::move(score);
        // This is the same timer that `onDungeonScore` resets, so the two kinds of result do not
        // have separate clocks.
        world.notes().resultTimer = 0;
    }
}

// The arrival of the message is all that counts; its body is not read.
void onInTowerOfFate(GameWorld& world, NetPackage&) {
    world.notes().inTowerOfFate = true;
}

void onCountdownStart(GameWorld& world, NetPackage& package) {
    int32_t correction = 0;
    // `std::exchange` reads the flag and clears it in one step, so a request for a correction
    // serves a single countdown. With 10 in the body and a correction of 3, the countdown starts
    // at 7; without the flag it starts at 10.
    if (std::exchange(world.notes().countdownCorrection, false))
        correction = int32_t(UserData::getCurrentTime() - userData().loadStartTime);
    const uint8_t seconds = package.popU8();
    // The duel's start ends the wait for it, also when its countdown cannot be read.
    closeNetWait();
    if (package.truncated())
        return;
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    if (GameMenu* menu = GameMenu::current())
        menu->creatrCountDown(seconds - correction, int32_t(screen.width * kCountdownX),
                              int32_t(screen.height * kCountdownY));
    // The screens close even when there is no `GameMenu` to show the countdown.
    closeScreens();
}

// The end uses the same call as the start, with zero seconds in place of a duration.
void onCountdownEnd(GameWorld&, NetPackage&) {
    if (GameMenu* menu = GameMenu::current())
        menu->creatrCountDown(0, 0, 0);
}

// The wait ends before the body is read, so a truncated result also frees the player, though it
// opens no screen.
void onRobotDuelResult(GameWorld&, NetPackage& package) {
    closeNetWait();
    PKRobotResultResponse response;
    response.read(package);
    if (package.truncated())
        return;
    // The response is moved into the new screen and must not be used after this line.
    if (MenuManage* stack = mainScreenStack())
        stack->setMenuController(PKRobotResult::node(std::move(response)), false);
}

// The test for whether notices may show comes first; when they may not, the body is left unread.
void onRewardNotice(GameWorld&, NetPackage& package) {
    if (!route::obtainedNoticesMayShow())
        return;
    package.skip(sizeof(uint32_t));
    const std::string words = package.popString();
    if (!package.truncated())
        route::showObtained(ItemObtain::itemObtainWith("", 1, ItemObtain::kChallenge, words, 0), 0);
}

// The user data takes in the body first, because the displays refreshed below are given no data of
// their own. An open `ChallengeShow` takes the update alone; otherwise the HUD panel does.
void onChallengeMissions(GameWorld&, NetPackage& package) {
    userData().challengeMissionProcess(package);
    if (ChallengeShow* display = ChallengeShow::getInstance())
        return display->listUpdate(true);
    // Only while the HUD's side panel is the task and team panel, not another panel in its place.
    MainUI* hud = MainUI::getInstance();
    if (auto* panel = hud ? hud->getChildByTag<TouchTaskTeam>(kTaskPanelTag) : nullptr)
        panel->setChallenge();
}

void onMessageCountdown(GameWorld&, NetPackage& package) {
    const uint16_t seconds = package.popU16();
    const std::string message = package.popString();
    if (package.truncated())
        return;
    // The message is one string that holds both the title and the words, so it is parted before it
    // is shown.
    const auto [title, words] = route::splitAtBreak(message);
    if (GameScene* scene = GameScene::getInstance())
        scene->createGameMessCountdown()->showCountdown(title, seconds, words);
}

void onDungeonStars(GameWorld&, NetPackage& package) {
    const uint8_t stars = package.popU8();
    if (!package.truncated())
        openScreen(UnderCityStarUI::create(stars));
}

void onTowerRevives(GameWorld&, NetPackage& package) {
    const uint8_t left = package.popU8();
    const uint8_t maximum = package.popU8();
    if (!package.succeeded() || package.truncated())
        return;
    // The counts are stored before the column is looked up, so they are kept even when no
    // `MailRepair` exists to show them.
    userData().setLeftReviveCount(left);
    userData().setMaxReviveCount(maximum);
    if (MailRepair* column = MailRepair::getInstance())
        column->showTOFReviveCount(left, maximum);
    userData().setShowLiftCount(true);
}

void onDungeonTicks(GameWorld&, NetPackage& package) {
    const int32_t ticks = package.popI32();
    if (package.succeeded() && !package.truncated())
        userData().setCurUndercityTickCount(ticks, true);
}

} // namespace

// Shows one warning line, coloured by its kind: 0 is yellow, 1 to 3 are red, and 4 or more is
// dropped. It stands outside the unnamed namespace, so it can be linked to from other source
// files.
void onNoticeLine(GameWorld&, NetPackage& package) {
    constexpr uint8_t kLastWarning = 3;
    const uint8_t kind = package.popU8();
    package.skip(sizeof(uint16_t));
    const std::string line = package.popString();
    if (package.truncated() || kind > kLastWarning)
        return;
    showWarning(line, kind == 0 ? rgb::kYellow : rgb::kRed);
}

RouteTable dungeonRoutes() {
    // Several messages share `route::onBodyText`, so a change to that helper reaches all of them.
    // The array is static and outlives the call that returns it.
    static constexpr Route kRoutes[] = {
        {msg::GuildRefusal, route::onRefusal},
        {msg::GuildNameOfPlayer, onGuildName},
        {msg::GetHuoDongListOfHudReply, onActivities},
        {msg::ActivityStarted, onActivityStarted},
        {msg::WeiboConfirmReply, onMicroblogShared},
        {msg::ReqKoreaCommentReply, onDailyNotice},

        {msg::DungeonEntryQuestion, onDungeonQuestion},
        {msg::EnterUnderCityVoteReply, onDungeonVoteClosed},
        {msg::UnderCityTurnOver, onDungeonReward},
        {msg::KickoutUCTeamReply, onKickedFromTeam},
        {msg::KickVote, onKickVote},
        {msg::KickoutUCTeamVoteReply, onKickVoteClosed},
        {msg::FriendCall, onFriendCall},
        {msg::CallFriendAnswerReply, route::onBodyText},
        {msg::DungeonRefusal, route::onBodyText},
        {msg::ExitPKRobotReply, route::onBodyText},
        {msg::DungeonScore, onDungeonScore},
        {msg::SecondDungeonScore, onTowerScore},
        {msg::InTowerOfFate, onInTowerOfFate},
        {msg::CountdownStart, onCountdownStart},
        {msg::CountdownEnd, onCountdownEnd},
        {msg::RobotDuelResult, onRobotDuelResult},
        {msg::ReqShareYJFBGiftReply, onRewardNotice},
        {msg::ChallengeMissionList, onChallengeMissions},
        {msg::MessageCountdown, onMessageCountdown},
        {msg::DungeonStars, onDungeonStars},
        {msg::DungeonNotice, route::onBodyText},
        {msg::TowerRevives, onTowerRevives},
        {msg::UndercityTimeCountUp, onDungeonTicks},
        {msg::NoticeLine, onNoticeLine},
    };
    return kRoutes;
}

} // namespace quivane
