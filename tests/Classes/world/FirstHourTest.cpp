// A new player's first hour, played as a player plays it: by touches alone, against the stand-in servers.
// The traveller gives up the hero of the account, makes a role of their own and follows the guide through
// the first missions: the walk to the grocer and a sale there, the slimes of the fields and the hand-ins
// with their levels, the gold of the letter of welcome, the moonpetal for the grocer, which brings level 5,
// and a guild that takes the newcomer. Then the tower's first floor and the first dungeon, each fought
// to its end on the auto-fight alone and left again, with what they pay; the grocer buys the first clear's
// charm for its price. The story leads on: the wolves of the fields, the tower's second floor, a duty of the
// day's board from level 10 and the raiders' camp, whose pay brings level 15; below it the nation's channel
// refuses the hero's line. After each stretch the client's view of the role is the server's, and no item has
// come without its template's details.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/reward/UnderCityCard.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/role/CreateRolesScene.h"
#include "Classes/pet/collection/PetCardUI.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/PlayedRoad.h"
#include "tests/support/game/RoleViews.h"
#include "tests/support/game/ScreenRoads.h"

#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/TowerConstellations.h"
#include "sample/server/modules/World.h"

#include <cmath>

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kReturnScroll = 1701;
constexpr int64_t kStartingGold = 100;
constexpr int64_t kScrollPrice = 40;
constexpr int64_t kFirstMissionGold = 100;
constexpr int64_t kWelcomeGold = 100;
/// The newcomer's level once the moonpetal is handed in, as it joins the guild.
constexpr int kLevelAtTheGuild = 5;
/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;

constexpr char kFirstMission[] = "Supplies for the road";
constexpr char kSlimeMission[] = "Slimes in the fields";
constexpr char kMoonpetalMission[] = "Moonpetals for Tilda";
constexpr uint32_t kMoonpetalTea = 205;
/// The first of the guilds, which takes a newcomer of any level at once.
constexpr char kGuild[] = "Oakmen";
constexpr char kFirstFloor[] = "Hall of Dust";
constexpr char kSecondFloor[] = "Hall of Bells";
/// What the first floor pays, besides a Fate Shard.
constexpr int64_t kFirstFloorExp = 100;
constexpr int64_t kFirstFloorGold = 50;
/// What the tower pays besides for the day's first floor.
constexpr int64_t kFirstFloorOfTheDay = 200;
constexpr uint32_t kFateShard = 9311;
constexpr char kFirstDungeon[] = "Mossy Cellar";
/// What its first clear adds to the bag.
constexpr uint32_t kMossCharm = 9501;
/// What a run of the crypt pays.
constexpr int64_t kDungeonExp = 600;
constexpr int64_t kDungeonGold = 400;
/// The mission that the moonpetal brings, which the first dungeon's clearing meets.
constexpr char kCellarMission[] = "The cellar below";
/// The story on from the cellar to level 15, each mission opening at its level.
constexpr char kWolvesMission[] = "Wolves of Windmere";
constexpr char kTowerMission[] = "The tower of fate";
constexpr char kBoardMission[] = "The day's board";
constexpr char kRaidersMission[] = "The raiders' camp";
constexpr char kWarlocksMission[] = "The bone warlocks";
const sample::Id kTilda = sample::makeId(sample::kNpcUnit, 102);
const sample::Id kOrrin = sample::makeId(sample::kNpcUnit, 104);
const sample::Id kElder = sample::makeId(sample::kNpcUnit, 101);
const sample::Id kArenaMaster = sample::makeId(sample::kNpcUnit, 113);
/// The moonpetal of the fields, a few steps from where Orrin sends the hero.
const sample::Id kFieldMoonpetal = sample::makeId(sample::kGatherableUnit, 2);
/// Seconds in which a moonpetal is picked and grows again.
constexpr double kMoonpetalRound = 14;
/// How far beside the hero a unit still shows on the screen, in pixels, and how many tiles a walk back
/// along the road takes at once so that it ends on the screen.
constexpr float kInSight = 300;
constexpr int kStepTiles = 8;
constexpr float kTilePixels = 32;
/// The fields' wolf, which comes back after each fall, and where it roams.
const sample::Id kFieldWolf = sample::makeId(sample::kMonsterUnit, 3);
/// Where Orrin's travellers come into the fields.
constexpr sample::Tile kFieldsRoad{9, 22};
constexpr sample::Tile kWolfRange{18, 21};
/// The daily mission's line on the task panel, which leads to the day's board.
constexpr char kDailyBoardLine[] = "[Daily] Board duties";
/// The cards of the day's board, in its order.
enum BoardCard : int {
    kSlimesCard,
    kMoonpetalsCard,
    kCaptainCard,
    kDuelCard,
    kWolvesCard,
    kRaidersCard,
    kCellarCard,
    kFloorCard,
    kSaleCard,
};
constexpr const char* kDuties[] = {
    "Clear 5 Pond Slimes",     "Pick 3 moonpetals for Tilda", "Talk to Captain Rook",
    "Win a duel in the arena", "Drive off 3 Grey Wolves",     "Defeat 2 Goblin Raiders",
    "Clear the Mossy Cellar",  "Climb a floor of the tower",  "Sell an item to Tilda",
};
constexpr char kThirdFloor[] = "kuang2";
constexpr char kStoryToldWords[] = "Your tale here is told.";
/// From this level the day's board takes the role, and from the next the nation hears it.
constexpr int kBoardLevel = 10;
constexpr int kNationLevel = 15;
/// How far the hero's chest and head stand above its feet, in pixels.
constexpr float kHeroChest = 24;
constexpr float kHeroHead = 48;
constexpr char kPetCardsWord[] = "A pet card calls its pet to fight beside you. Summon brings new cards.";
constexpr char kNationLine[] = "Greetings from Greenhollow!";

class FirstHour : public PlayedRoad {
protected:
    /// What the first card of the first run of the cellar gave.
    uint32_t firstCardPrize_ = 0;

    static const User& hero() { return *GameWorld::current()->getUser(); }
    static UserData& userData() { return *MainController::userData; }

    /// The hero stands where the player sees it, clear of the task panel over the map's left side.
    void expectHeroInSight(const std::string& where) {
        TouchTaskTeam* panel = TouchTaskTeam::getInstance();
        if (!panel || panel->getCurState() != TouchTaskTeam::kUnfolded)
            return;
        std::vector<Widget> box = visibleWidgets(*panel);
        // The panel's root spans the screen, and draws nothing.
        std::erase_if(box, [](const Widget& widget) { return widget.kind == "UEPRoot"; });
        const engine::Point feet = onScreen(hero().getPosition());
        for (const float up : {0.0f, kHeroChest, kHeroHead}) {
            const engine::Point point = feet - engine::Point{0, up};
            EXPECT_TRUE(
                std::ranges::none_of(box, [&](const Widget& part) { return part.rect.contains(point); }))
                << "the panel hides the hero " << where;
        }
    }

    /// Taps a button of a window once the window has opened far enough to take it.
    void tapWhenOpen(const char* button) {
        ASSERT_TRUE(waitFor(button));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(button));
    }
    /// Follows the task line onto the next map.
    void walkAlongTheLine(const char* mission, const char* where) {
        ASSERT_TRUE(tapText(mission));
        ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }, 60)) << "the line leads " << where;
        ASSERT_TRUE(runUntil([] { return GameWorld::current() != nullptr; }));
        waitForReplies();
        expectHeroInSight(std::string("as the line leads ") + where);
    }

    /// Starts the auto-fight from the HUD, unless it is on already: the button opens the settings, whose
    /// Start starts it.
    void fightOnItsOwn() {
        if (userData().isOnHook())
            return;
        RoadWalker(*this).tapHudIcon("auto-fight");
        ASSERT_TRUE(waitFor("kqgj"));
        EXPECT_EQ(textOf("textbox1"), "50") << "a newcomer drinks its healing draughts below half its HP";
        tapWhenOpen("kqgj");
        ASSERT_TRUE(runUntil([] { return userData().isOnHook(); }, 5));
    }

    /// The HUD's stop button ends the fighting.
    void stopFighting() {
        tap(*MainUI::getInstance()->getMenuButton(MainUI::kStopFightButton));
        ASSERT_TRUE(runUntil([] { return !userData().isOnHook(); }, 5));
    }

    /// From the start of the application to a role of the player's own in the town.
    void makeOwnRole(int profession = 1) {
        start(kOverHttp);
        logIn();
        tapServer(0);
        ASSERT_TRUE(waitFor("shanchujiaose")) << "the account's hero waits in the role list";
        tap("shanchujiaose");
        fill("sr", "Seren");
        tap("button1");
        waitForReplies();
        ASSERT_TRUE(waitFor("suiji")) << "with the last hero gone, creation opens";
        runFor(2);
        // The carousel opens on a profession of its own choosing; the arrows turn it.
        auto& creation = *LoginScene::screen<CreateRolesScene>(LoginScene::kRoleCreation);
        for (int steps = 0; steps < 8 && creation.getPro() != profession; ++steps) {
            tap("button2");
            runFor(0.5);
        }
        ASSERT_EQ(creation.getPro(), profession);
        fill("kuang", "Marisol");
        ASSERT_TRUE(tapText("Create"));
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }, 60));
        runFor(1);
        EXPECT_EQ(hero().getLevel(), 1);
        expectAgreement("entering the world");
    }

    /// The guide points at the first mission; its window takes it on, and the line walks the hero to Tilda,
    /// who takes the report.
    void takeTheFirstMissionToTilda() {
        ASSERT_TRUE(waitForText("Your first mission. Tap it to see what it asks."));
        ASSERT_TRUE(tapText(kFirstMission));
        tapWhenOpen("js");
        expectAgreement("taking the first mission on");

        ASSERT_TRUE(waitForText("Tap the mission again, and you walk to Tilda."));
        saveScreenshot("first-hour-walk");
        ASSERT_TRUE(tapText(kFirstMission));
        ASSERT_TRUE(waitForText("Ask Tilda what she sells."));
        expectHeroInSight("by Tilda");
        saveScreenshot("first-hour-tilda");
        expectAgreement("the walk to Tilda");
    }

    /// The guide goes on to her shop, where a Return Scroll is sold.
    void sellAScrollToTilda() {
        ASSERT_TRUE(tapText("Buy and sell"));
        ASSERT_TRUE(waitForText("Here is your Return Scroll. Tap it."));
        saveScreenshot("first-hour-shop");
        const int16_t scrollSlot = userData().getPacksack()->getItemByTempId(kReturnScroll)->slot;
        tap(*Packsack::getInstance()->getItemShow(scrollSlot));
        ASSERT_TRUE(waitForText("Tilda buys what you do not need. Tap Sell."));
        saveScreenshot("first-hour-sell");
        tapWhenOpen("but1");
        ASSERT_TRUE(waitForText(
            "Choose how many to sell, or close the pad to keep them. Tilda is here whenever you need her."));
        runFor(kWindowOpening);
        saveScreenshot("first-hour-pad");
        for (const char* key : {"del", "1", "enter"})
            ASSERT_TRUE(tap(key));
        waitForReplies();
        EXPECT_EQ(userData().getMoney(), kStartingGold + kScrollPrice);
        expectAgreement("the sale to Tilda");
    }

    /// The sale made, the player leaves the shop by the back key, which closes it and Tilda's menu together
    /// and the lesson with them: its next words do not come. A closed lesson takes its step up again when the
    /// game is next entered, so by the settings' way back to the roles and in again the guide shows how to
    /// hand the finished mission in, which pays a level's worth of experience.
    void handInTheFirstMission() {
        pressBack();
        runFor(kWindowOpening);
        EXPECT_FALSE(showsText("Buy and sell")) << "Tilda's menu closes with her shop";
        EXPECT_EQ(NewPlayerHelper::getInstance(), nullptr) << "the back key ends the lesson";
        runFor(2);
        EXPECT_FALSE(showsText("The mission is done. Tap it to hand it in."));

        ASSERT_TRUE(tap("nk2"));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("10"));
        tapWhenOpen("qh");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        ASSERT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); })) << "the roles";
        tapWhenOpen("jinruyouxi");
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }, 60));
        waitForReplies();
        ASSERT_TRUE(waitForText("The mission is done. Tap it to hand it in."));
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(kFirstMission));
        ASSERT_TRUE(waitFor("js"));
        runFor(kWindowOpening);
        saveScreenshot("first-hour-hand-in");
        ASSERT_TRUE(tap("js"));
        waitForReplies();
        runFor(2);
        saveScreenshot("first-hour-reward");
        EXPECT_EQ(hero().getLevel(), 2);
        EXPECT_EQ(userData().getMoney(), kStartingGold + kScrollPrice + kFirstMissionGold);
        expectAgreement("handing the first mission in");
    }

    /// The next mission leads out to the fields, where the hero fights on its own until the slimes it names
    /// are cleared.
    void clearTheSlimes() {
        tapWhenOpen("js");
        waitForReplies();
        runFor(kWindowOpening);
        EXPECT_FALSE(showsText("The ogre chief")) << "no offer that a newcomer cannot take";
        walkAlongTheLine(kSlimeMission, "out of the town");
        runFor(2);
        saveScreenshot("first-hour-fields");
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return showsText("Pond Slimes cleared 3/3"); }, 120));
        saveScreenshot("first-hour-fight");
        // Enough for now: the stop button ends the fighting.
        ASSERT_NO_FATAL_FAILURE(stopFighting());
        expectAgreement("the fight in the fields");
    }

    /// The cleared line leads back to the elder, whose menu names the mission; its row opens the window
    /// that hands it in.
    void handInTheSlimes() {
        runFor(1);
        walkAlongTheLine(kSlimeMission, "back to the town");
        const std::string handIn = std::string(kSlimeMission) + " (to hand in)";
        ASSERT_TRUE(waitForText(handIn));
        saveScreenshot("first-hour-elder");
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(handIn));
        tapWhenOpen("js");
        waitForReplies();
        runFor(2);
        saveScreenshot("first-hour-slimes-reward");
        EXPECT_GE(hero().getLevel(), 3) << "400 experience make two levels of a level-2 hero";
        expectAgreement("handing the slimes in");

        // The next mission comes at once; it is taken on, for later.
        ASSERT_TRUE(waitForText("Moonpetals for Tilda"));
        tapWhenOpen("js");
        waitForReplies();
        runFor(kWindowOpening);
    }

    /// A letter of welcome waits with a little gold.
    void takeTheWelcomeGold() {
        ASSERT_TRUE(isShown("youjian")) << "the HUD tells of unread mail";
        const int64_t goldBefore = userData().getMoney();
        ASSERT_TRUE(tap("youjian"));
        ASSERT_TRUE(waitForText("Welcome to Greenhollow"));
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("first-hour-mail");
        ASSERT_TRUE(tap("extraction"));
        waitForReplies();
        ASSERT_TRUE(waitForConfirm()) << "taken, the mail asks to be deleted";
        cancel();
        EXPECT_EQ(userData().getMoney(), goldBefore + kWelcomeGold);
        expectAgreement("taking the welcome letter's gold");
    }

    /// The moonpetal grows by the town's south wall: the line walks the hero to it, who picks it on arrival,
    /// and then to Tilda, whose menu takes it. Its experience makes level 5, from which the tower's first
    /// floor and the dungeons open.
    void bringTildaHerMoonpetal() {
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(kMoonpetalMission));
        ASSERT_TRUE(runUntil([this] { return showsText("Moonpetals picked 1/1"); }, 40));
        saveScreenshot("first-hour-moonpetal");
        expectAgreement("picking the moonpetal");

        ASSERT_TRUE(tapText(kMoonpetalMission));
        const std::string handIn = std::string(kMoonpetalMission) + " (to hand in)";
        ASSERT_TRUE(waitForText(handIn)) << "the line leads on to Tilda";
        expectHeroInSight("by Tilda, with the moonpetal");
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(handIn));
        tapWhenOpen("js");
        waitForReplies();
        runFor(2);
        saveScreenshot("first-hour-level-five");
        EXPECT_EQ(hero().getLevel(), kLevelAtTheGuild);
        EXPECT_EQ(countOf(clientView(*this).bag, kMoonpetalTea), 1);
        expectAgreement("handing the moonpetal in");

        // The story goes on below the town: the next mission is taken on for the dungeon.
        ASSERT_TRUE(waitForText(kCellarMission));
        tapWhenOpen("js");
        waitForReplies();
        runFor(kWindowOpening);
        expectAgreement("taking the cellar's mission on");
    }

    /// The mission's line walks the hero to whom it is reported, on whatever map; the menu's row opens the
    /// window that hands it in. The mission that follows, when the level opens it, is offered at once and
    /// taken on.
    void handIn(const char* mission, const char* next = nullptr) {
        runFor(kWindowOpening);
        ASSERT_TRUE(tapMission(mission));
        const std::string handIn = std::string(mission) + " (to hand in)";
        ASSERT_TRUE(runUntil([&] { return showsText(handIn); }, 90)) << "the line leads to the hand-in";
        waitForReplies();
        expectHeroInSight("at the hand-in of " + std::string(mission));
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(handIn));
        tapWhenOpen("js");
        waitForReplies();
        runFor(2);
        expectAgreement(handIn.c_str());
        if (!next)
            return;
        ASSERT_TRUE(waitForText(next)) << "the story goes on";
        tapWhenOpen("js");
        waitForReplies();
        runFor(kWindowOpening);
    }

    /// Taps the mission's line, unfolding the task panel first when a screen has folded it.
    [[nodiscard]] bool tapMission(const char* mission) {
        if (!showsText(mission) && showsText("Missions")) {
            tapText("Missions");
            runFor(kWindowOpening);
        }
        return tapText(mission);
    }

    /// Whether a mission's counter on the task list reads so, as its line does, folded or not.
    static bool counterReads(const std::string& text) {
        const TaskListNotifify* list = userData().getTaskList(false);
        if (!list)
            return false;
        return std::ranges::any_of(list->missions, [&](const auto& mission) {
            return std::ranges::any_of(mission->conditions,
                                       [&](const auto& each) { return each.text == text; });
        });
    }

    /// Fights on its own where the mission's line leads, until its counter is full.
    void fightAlongTheLine(const char* mission, const std::string& counted, const char* shot) {
        ASSERT_TRUE(tapMission(mission));
        ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }, 60)) << "the line leads out of the town";
        ASSERT_TRUE(runUntil([] { return GameWorld::current() != nullptr; }));
        waitForReplies();
        runFor(1);
        expectHeroInSight("where the line leads for " + counted);
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([&] { return counterReads(counted); }, 180)) << counted;
        saveScreenshot(shot);
        ASSERT_NO_FATAL_FAILURE(stopFighting());
        expectAgreement(counted.c_str());
    }

    /// Back in town the elder takes the cellar's mission; by the well the grocer buys the moss charm of the
    /// first clear for the price of its kind.
    void sellTheFirstClearsCharm() {
        ASSERT_NO_FATAL_FAILURE(handIn(kCellarMission, kWolvesMission));
        // The day's climb, met on the tower's first floor, waits to be handed in: after the accept its
        // window opens, and its button hands it in.
        ASSERT_TRUE(waitForText("Climb the tower"));
        tapWhenOpen("js");
        // A day's mission handed in opens the day's board, which says that it waits for a higher level.
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "The day's board takes you from level 10.");
        confirm();
        expectAgreement("handing the day's climb in");
        const int64_t goldBefore = userData().getMoney();
        // She stands a few steps from the elder: the first tap takes aim, the second talks.
        tapUnit(kTilda);
        tapUnit(kTilda);
        ASSERT_TRUE(runUntil([this] { return showsText("Buy and sell"); }, 20)) << "Tilda's menu";
        expectHeroInSight("by Tilda's stall");
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Buy and sell"));
        waitForReplies();
        runFor(kWindowOpening);
        const auto* charm = userData().getPacksack()->getItemByTempId(kMossCharm);
        ASSERT_NE(charm, nullptr);
        tap(*Packsack::getInstance()->getItemShow(charm->slot));
        // One of a kind asks no count: Sell sells it.
        tapWhenOpen("but1");
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("first-hour-sell-charm");
        EXPECT_EQ(userData().getMoney(), goldBefore + sample::itemTemplate(kMossCharm)->price)
            << "the charm sells for its price";
        EXPECT_EQ(countOf(clientView(*this).bag, kMossCharm), 0);
        for (int screens = 0; screens < 2; ++screens) {
            ASSERT_TRUE(tap("close"));
            runFor(0.5);
        }
        expectAgreement("selling the charm");
    }

    /// The wolves of the fields, fought on the hero's own; the elder pays for them.
    void driveOffTheWolves() {
        ASSERT_NO_FATAL_FAILURE(
            fightAlongTheLine(kWolvesMission, "Grey Wolves driven off 2/2", "first-hour-wolves"));
        ASSERT_NO_FATAL_FAILURE(handIn(kWolvesMission, kTowerMission));
    }

    /// The story's tower mission opens the tower from its line; the second floor, which the first's clearing
    /// has unsealed, is fought to its end on the hero's own and left by the card reward's buttons.
    void climbTheSecondFloor() {
        ASSERT_TRUE(tapMission(kTowerMission));
        ASSERT_TRUE(waitForText(kSecondFloor)) << "the line opens the tower";
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("kuang1")) << "the second floor's picture";
        tapWhenOpen("lq");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kTowerFloorMap);
        const int64_t goldBefore = userData().getMoney();
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return findNode<UnderCityResult>() != nullptr; }, 150))
            << "the floor's guardians fall to the auto-fight, and the score shows";
        runFrames(2);
        saveScreenshot("first-hour-second-floor-score");
        EXPECT_GT(userData().getMoney(), goldBefore) << "the floor pays";
        expectAgreement("clearing the tower's second floor");

        ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(waitForConfirm()) << "a free turn is left";
        confirm();
        ASSERT_TRUE(runUntil([this] { return confirmText() == "Leave now and go back?"; }, 3));
        confirm();
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        runFor(2);
        EXPECT_FALSE(userData().isOnHook()) << "the hunt ends with the floor";
        std::optional<std::string> starNews = "unasked";
        server.with([&starNews](sample::Realm& realm) { starNews = sample::starNews(realm); });
        EXPECT_EQ(starNews, std::nullopt) << "a newcomer has no star dust to light the Ram's first star with";
        EXPECT_FALSE(showsText("The Ram's third star can be lit now.")) << "nor the demo hero's stars";
        expectAgreement("leaving the second floor");
        ASSERT_NO_FATAL_FAILURE(handIn(kTowerMission, kBoardMission));
        EXPECT_GE(hero().getLevel(), kBoardLevel);
    }

    /// The story's board mission opens the day's board from its line, where a duty is taken; Orrin sends the
    /// hero out to the fields for a little gold, where the duty's slimes fall to the auto-fight.
    void doADutyOfTheBoard() {
        ASSERT_TRUE(tapMission(kDailyBoardLine));
        ASSERT_TRUE(waitFor("bt0")) << "the daily line opens the day's board";
        runFor(kWindowOpening);
        saveScreenshot("first-hour-board");
        EXPECT_EQ(hero().getLevel(), kBoardLevel) << "the duty is taken as the board first takes the role";
        EXPECT_FALSE(showsText("Finished!")) << "a new role's board has no card done";
        const DailyTaskUI* board = DailyTaskUI::getInstance(false);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->tasks().size(), 9u);
        EXPECT_TRUE(std::ranges::all_of(board->tasks(), [](const DailyTaskInfo& card) {
            return card.state == DailyTaskInfo::kOpen;
        })) << "every card is on offer";
        ASSERT_TRUE(tap("bt0"));
        waitForReplies();
        tapWhenOpen("button1");
        waitForReplies();
        runFor(kWindowOpening);
        expectAgreement("taking a duty of the board");

        tapUnit(kOrrin);
        tapUnit(kOrrin);
        ASSERT_TRUE(runUntil([this] { return showsText("Teleport"); }, 20)) << "Orrin's menu";
        expectHeroInSight("by Orrin");
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Teleport"));
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Windmere Lv.5"));
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kField);
        runFor(1);
        expectHeroInSight("where Orrin sends it");
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([] { return counterReads("Duty of the board done 1/1"); }, 180))
            << "the duty's slimes fall";
        saveScreenshot("first-hour-duty-done");
        ASSERT_NO_FATAL_FAILURE(stopFighting());
        EXPECT_TRUE(waitForDutyDone(kSlimesCard));
        expectAgreement("doing the board's duty");
        // The daily mission's line now hands it in, which opens the day's board again: the raiders of the
        // camp ahead are a duty of it.
        ASSERT_TRUE(tapMission(kDailyBoardLine));
        ASSERT_TRUE(waitForText("Duty of the board done 1/1"));
        tapWhenOpen("js");
        ASSERT_TRUE(waitFor("bt0")) << "the daily mission's hand-in opens the board";
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_NO_FATAL_FAILURE(takeDutyOfTheBoard(kRaidersCard, kSlimesCard));
        expectAgreement("handing the daily mission in");
        ASSERT_NO_FATAL_FAILURE(handIn(kBoardMission, kRaidersMission));
    }

    /// Whether the stand-in has told the player that the duty of that card is done.
    [[nodiscard]] bool waitForDutyDone(int card, double seconds = 10) {
        return runUntil(
            [&] { return chatHolds(std::string("Duty of the board done: ") + kDuties[card] + "."); },
            seconds);
    }
    /// Whether the chat holds a line of the system's with those words.
    static bool chatHolds(const std::string& words) {
        return std::ranges::any_of(ChatData::getInstance()->getMessage(), [&](const CHAT_MESSAGE* line) {
            return line->channel == CHAT_CHANNEL_SYSTEM && line->content.find(words) != std::string::npos;
        });
    }

    /// The day's board from the home panel of the main menu, where the player finds it once the mission
    /// lines that lead to it are handed in.
    void openTheBoardAtHome() {
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("5")) << "the home panel";
        tapWhenOpen("myzt");
        ASSERT_TRUE(waitFor("bt0")) << "the home panel opens the day's board";
        waitForReplies();
        runFor(kWindowOpening);
    }

    /// Takes the duty of that card from the board at home, where the card of the duty done before it shows
    /// its reward; the accept closes the board, and the player the home panel and the menu.
    void takeDutyAtHome(int card, int doneBefore) {
        ASSERT_NO_FATAL_FAILURE(openTheBoardAtHome());
        ASSERT_NO_FATAL_FAILURE(takeDutyOfTheBoard(card, doneBefore));
        ASSERT_TRUE(tap("close")) << "the home panel";
        runFor(0.5);
        ASSERT_TRUE(tap("close")) << "the main menu";
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance() == nullptr; }, 3));
        runFor(kWindowOpening);
        expectAgreement(kDuties[card]);
    }

    /// Takes the duty of that card from the open board, on which the card of the duty done before it shows
    /// its reward. The accept closes the board.
    void takeDutyOfTheBoard(int card, int doneBefore) {
        const DailyTaskUI* board = DailyTaskUI::getInstance(false);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->tasks().size(), std::size(kDuties));
        EXPECT_EQ(board->tasks()[size_t(doneBefore)].state, DailyTaskInfo::kRevealed)
            << kDuties[doneBefore] << " is done";
        ASSERT_EQ(board->tasks()[size_t(card)].state, DailyTaskInfo::kOpen) << kDuties[card];
        ASSERT_TRUE(tap("bt" + std::to_string(card)));
        waitForReplies();
        tapWhenOpen("button1");
        waitForReplies();
        ASSERT_TRUE(runUntil([] { return DailyTaskUI::getInstance(false) == nullptr; }, 3))
            << "taking a duty closes the board";
        runFor(kWindowOpening);
    }

    /// Opens the chat from the HUD, chooses the nation's channel and says the line there.
    void sayOnTheNationChannel(const std::string& words) {
        RoadWalker(*this).tapHudIcon("chat");
        ASSERT_TRUE(runUntil([] { return ChatRoomUI::getInstance() != nullptr; }, 5));
        runFor(kWindowOpening);
        bool chosen = false;
        for (int channel = 0; channel < 6 && !chosen; ++channel) {
            const std::string button = "channel" + std::to_string(channel);
            if (isShown(button))
                chosen = tap(button);
        }
        ASSERT_TRUE(chosen) << "the channel's button";
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("pindao1")) << "the nation's channel";
        runFrames(2);
        ASSERT_EQ(ChatRoomUI::getInstance()->sendChannel(), ChatRoomUI::kNation);
        ASSERT_TRUE(tap("chatbox"));
        type(words + "\n");
        runFrames(2);
        ASSERT_TRUE(tap("speak"));
        waitForReplies();
        runFor(0.5);
    }
    static bool nationHeard(const std::string& words) {
        return std::ranges::any_of(ChatData::getInstance()->getMessage(), [&](const CHAT_MESSAGE* line) {
            return line->channel == CHAT_CHANNEL_NATION && line->content.find(words) != std::string::npos;
        });
    }

    /// The raiders' camp in the fields, fought on the hero's own; below level 15 the nation does not hear the
    /// hero yet. The captain at the gate pays for the camp.
    void breakTheRaidersCamp() {
        ASSERT_NO_FATAL_FAILURE(
            fightAlongTheLine(kRaidersMission, "Goblin Raiders defeated 3/3", "first-hour-raiders"));
        EXPECT_TRUE(waitForDutyDone(kRaidersCard)) << "the camp's raiders count for the board too";
        ASSERT_LT(hero().getLevel(), kNationLevel);
        ASSERT_NO_FATAL_FAILURE(sayOnTheNationChannel("Is anyone there?"));
        EXPECT_EQ(warningLine(), "Your level is too low for this channel.");
        saveScreenshot("first-hour-nation-refused");
        EXPECT_FALSE(nationHeard("Is anyone there?"));
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        // The captain takes the camp's report, and a word with him is a duty of the board.
        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kCaptainCard, kRaidersCard));
        ASSERT_NO_FATAL_FAILURE(handIn(kRaidersMission));
        EXPECT_TRUE(waitForDutyDone(kCaptainCard));
    }

    /// Whether the guide's skip button is on the screen, where a touch reaches it.
    static bool skipInReach() {
        const NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        const ui::ImageButton* skip = guide ? guide->getSkipButton() : nullptr;
        if (!skip || !skip->isRunning())
            return false;
        for (const engine::Node* node = skip; node; node = node->getParent()) {
            if (!node->isVisible())
                return false;
        }
        const engine::Point centre = viewRect(*skip).centre();
        return centre.x > 0 && centre.x < 800 && centre.y > 0 && centre.y < 480;
    }

    /// Level 15 opens the lesson of the pets, which holds the touches till it ends, its skip at hand at each
    /// step: the portrait, the pets' button, and a word on the cards, which a new role has none of yet and
    /// which a touch ends. The warlocks' mission, offered as the camp was handed in, waits on the task panel
    /// and is taken on after it.
    void followThePetsLesson() {
        EXPECT_EQ(hero().getLevel(), kNationLevel) << "the camp's pay brings level 15";
        ASSERT_TRUE(waitForText("Tap your portrait to open the menu."));
        EXPECT_TRUE(skipInReach());
        saveScreenshot("first-hour-pets-lesson");
        ASSERT_TRUE(tap("nk2"));
        ASSERT_TRUE(waitForText("Your pets live behind this button."));
        EXPECT_TRUE(skipInReach());
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("3"));
        ASSERT_TRUE(waitForText(kPetCardsWord));
        EXPECT_TRUE(skipInReach());
        EXPECT_TRUE(showsText("Touch to go on."));
        saveScreenshot("first-hour-pets-word");
        tap(engine::Point{400, 300});
        ASSERT_TRUE(runUntil([] { return NewPlayerHelper::getInstance() == nullptr; }, 5))
            << "the lesson ends";
        runFor(kWindowOpening);
        // The player closes the cards and the menu. The offer's window closed as the lesson took the touches,
        // where its Accept would have waited dimmed; the offer waits on the task panel.
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(runUntil([] { return PetCardUI::getInstance(true) == nullptr; }, 3));
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance() == nullptr; }, 3));
        runFor(kWindowOpening);
        EXPECT_FALSE(isShown("js")) << "no window waits beneath the lesson";
        ASSERT_TRUE(tapText(kWarlocksMission)) << "the offer waits on the task panel";
        // Taken on, the mission walks the hero out to the ruin in the fields.
        tapWhenOpen("js");
        ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }, 60)) << "the line leads out of the town";
        ASSERT_TRUE(runUntil([] { return GameWorld::current() != nullptr; }));
        waitForReplies();
        EXPECT_EQ(roleMap(), sample::kField);
        expectAgreement("taking the warlocks' mission on");
    }

    /// From 15 the nation hears the hero: the stand-in passes the line on to the channel, where the chat
    /// shows it.
    void speakToTheNation() {
        ASSERT_NO_FATAL_FAILURE(sayOnTheNationChannel(kNationLine));
        saveScreenshot("first-hour-nation");
        EXPECT_TRUE(nationHeard(kNationLine));
        EXPECT_TRUE(showsText(kNationLine)) << "the chat shows the line";
        EXPECT_EQ(warningLine(), "");
        ASSERT_TRUE(tap("close"));
        expectAgreement("speaking to the nation");
    }

    /// The warlocks fall by the ruin, and the elder takes their report: the story is told, and the stand-in
    /// says where the hero goes on, as the elder does when asked again.
    void tellTheStoryToItsEnd() {
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([] { return counterReads("Bone Warlocks defeated 2/2"); }, 180));
        ASSERT_NO_FATAL_FAILURE(stopFighting());
        expectAgreement("the bone warlocks");
        ASSERT_NO_FATAL_FAILURE(handIn(kWarlocksMission));
        EXPECT_TRUE(runUntil([] { return chatHolds(kStoryToldWords); }, 5))
            << "the story's end says where the hero goes on";
        saveScreenshot("first-hour-story-told");
        runFor(kWindowOpening);
        tapUnit(kElder);
        tapUnit(kElder);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, 20)) << "the elder's menu";
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("first-hour-elder-after-the-story");
        EXPECT_TRUE(showsText(sample::kStoryToldWords)) << "the elder says where the hero goes on";
        EXPECT_FALSE(showsText("Welcome to Greenhollow, traveller.")) << "nor greets the hero as a stranger";
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        expectAgreement("the story's end");
    }

    /// Leaves a floor or a dungeon by the card reward's close and the boxes that it asks, back on that map.
    void leaveByTheCards(uint16_t backTo) {
        ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("close"));
        for (int box = 0; box < 2; ++box) {
            ASSERT_TRUE(runUntil([this] { return !confirmText().empty(); }, 3)) << "the way out asks first";
            const bool leaves = confirmText().rfind("Leave", 0) == 0;
            confirm();
            if (leaves)
                break;
        }
        waitForMap();
        EXPECT_EQ(roleMap(), backTo);
        runFor(2);
    }

    /// Picks moonpetals until the duty of the board has its three. Once the hero gathers, it goes on by
    /// itself to the nearest material, the moonpetal again as it grows or the wheat and the ore beyond it:
    /// the player taps the moonpetal while the hero is after something else, and walks back to the road by it
    /// when the hero has gone too far to see it.
    void pickTheMoonpetals() {
        for (double spent = 0; spent < 8 * kMoonpetalRound && !waitForDutyDone(kMoonpetalsCard, 0);
             spent += 0.5) {
            const Unit* petal = unit(kFieldMoonpetal);
            if (petal && petal->isVisible() && hero().getAim() != petal) {
                ASSERT_NO_FATAL_FAILURE(walkBackAlongTheRoad(petal->getPosition().x));
                tapUnit(kFieldMoonpetal);
            }
            runFor(0.5);
        }
    }

    /// Walks the hero back west along the road, a few steps at a time on a tile that the screen shows, until
    /// that place of the map is in sight. The gathering that a moonpetal begins goes on with whatever grows
    /// near, so the hero may stand far east of where the player left it.
    void walkBackAlongTheRoad(float mapX) {
        const auto apart = [&] { return hero().getPosition().x - mapX; };
        for (int steps = 0; steps < 4 && apart() > kInSight; ++steps) {
            const auto heroTile = uint16_t(hero().getPosition().x / kTilePixels);
            tapTile({uint16_t(std::max(int(kFieldsRoad.x), heroTile - kStepTiles)), kFieldsRoad.y});
            runFor(3);
        }
        ASSERT_LE(std::abs(apart()), kInSight) << "back along the road";
    }

    /// The rest of the day's board, each duty taken at home and done as a player does it: a sale to Tilda, a
    /// duel won in the arena, the moonpetals and the wolf of the fields, a floor of the tower and the Mossy
    /// Cellar again. Then every card shows its reward.
    void doTheRestOfTheBoard() {
        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kSaleCard, kCaptainCard));
        tapUnit(kTilda);
        tapUnit(kTilda);
        ASSERT_TRUE(runUntil([this] { return showsText("Buy and sell"); }, 20)) << "Tilda's menu";
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Buy and sell"));
        waitForReplies();
        runFor(kWindowOpening);
        const auto* tea = userData().getPacksack()->getItemByTempId(kMoonpetalTea);
        ASSERT_NE(tea, nullptr);
        tap(*Packsack::getInstance()->getItemShow(tea->slot));
        tapWhenOpen("but1");
        waitForReplies();
        EXPECT_TRUE(waitForDutyDone(kSaleCard)) << "the tea sold to Tilda";
        for (int screens = 0; screens < 2; ++screens) {
            ASSERT_TRUE(tap("close"));
            runFor(0.5);
        }
        expectAgreement("the sale of the board");

        // The arena master stands across the square; the auto-fight beats the rival that he matches.
        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kDuelCard, kSaleCard));
        tapTile({34, 21});
        runFor(4);
        tapUnit(kArenaMaster);
        tapUnit(kArenaMaster);
        ASSERT_TRUE(
            runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }, 20))
            << "the arena master's menu";
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Arena"));
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Fight one against one"));
        waitForReplies();
        runFrames(2);
        confirm();
        ASSERT_TRUE(runUntil([this] { return confirmText().find("rival") != std::string::npos; }, 5));
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kArenaMap);
        // The first tap on the rival takes aim, and each one after it strikes.
        sample::Id rival{};
        server.with([&rival](sample::Realm& realm) {
            const auto& players = realm.state<sample::World>().regions[sample::kArenaMap].players;
            if (!players.empty())
                rival = players.front().id();
        });
        for (double spent = 0; spent < 120 && !waitForDutyDone(kDuelCard, 0); spent += 0.5) {
            if (!confirmText().empty())
                confirm(); // Striking a player ends the hero's protection.
            if (unit(rival) && hero().getHP() > 0)
                tapUnit(rival);
            runFor(0.5);
        }
        ASSERT_TRUE(waitForDutyDone(kDuelCard)) << "the rival falls to the hero's blows";
        ASSERT_TRUE(runUntil([this] { return isShown("b1"); }, 10)) << "the duel's result";
        runFor(kWindowOpening);
        saveScreenshot("first-hour-duel");
        ASSERT_TRUE(tap("b1"));
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        runFor(2);
        expectAgreement("the duel of the board");

        // Orrin sends the hero to the fields, where a moonpetal grows by the road and the wolf roams.
        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kMoonpetalsCard, kDuelCard));
        tapUnit(kOrrin);
        tapUnit(kOrrin);
        ASSERT_TRUE(runUntil([this] { return showsText("Teleport"); }, 20)) << "Orrin's menu";
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Teleport"));
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Windmere Lv.5"));
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kField);
        runFor(1);
        ASSERT_NO_FATAL_FAILURE(pickTheMoonpetals());
        EXPECT_TRUE(waitForDutyDone(kMoonpetalsCard)) << "three moonpetals picked";
        expectAgreement("the moonpetals of the board");

        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kWolvesCard, kMoonpetalsCard));
        ASSERT_NO_FATAL_FAILURE(walkBackAlongTheRoad(float(kWolfRange.x) * kTilePixels));
        tapTile(kWolfRange);
        runFor(4);
        // The wolf comes back after each fall; the hero strikes it by taps wherever it stands.
        for (double spent = 0; spent < 300 && !waitForDutyDone(kWolvesCard, 0); spent += 0.5) {
            const Unit* wolf = unit(kFieldWolf);
            if (wolf && wolf->isVisible() && hero().getHP() > 0)
                tapUnit(kFieldWolf);
            runFor(0.5);
        }
        ASSERT_TRUE(waitForDutyDone(kWolvesCard)) << "the wolf falls three times";
        // Back to the road, out of the way of the wolf that comes again.
        tapTile(kFieldsRoad);
        runFor(6);
        expectAgreement("the wolves of the board");

        // The tower's third floor, which the second's clearing has unsealed.
        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kFloorCard, kWolvesCard));
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("6"));
        ASSERT_TRUE(waitFor(kThirdFloor));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(kThirdFloor));
        tapWhenOpen("lq");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kTowerFloorMap);
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(waitForDutyDone(kFloorCard, 150)) << "the floor is climbed";
        ASSERT_NO_FATAL_FAILURE(leaveByTheCards(sample::kField));
        // The third floor wakes a soul stone place, of which the tower's news tells; the player reads it
        // and closes it.
        if (runUntil([this] { return showsText("Tower news"); }, 3)) {
            runFor(kWindowOpening);
            ASSERT_TRUE(tap("close"));
            runFor(0.5);
        }
        expectAgreement("the floor of the board");

        ASSERT_NO_FATAL_FAILURE(takeDutyAtHome(kCellarCard, kFloorCard));
        RoadWalker(*this).tapHudIcon("dungeons");
        ASSERT_TRUE(waitForText(kFirstDungeon));
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(kFirstDungeon)) << "its row";
        tapWhenOpen("button2");
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), std::string("Enter ") + kFirstDungeon + "?");
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kCryptMap);
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(waitForDutyDone(kCellarCard, 150)) << "the cellar is cleared";
        // The cards are dealt anew for each run: the first holds another prize than it did the first time.
        ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10));
        runFor(kWindowOpening);
        tap(*UnderCityReward::instance()->card(0));
        waitForReplies();
        runFor(1);
        EXPECT_NE(UnderCityReward::instance()->card(0)->getId(), firstCardPrize_);
        ASSERT_NO_FATAL_FAILURE(leaveByTheCards(sample::kField));
        expectAgreement("the cellar of the board");

        // Every card of the day's board is done, each by what the hero did.
        ASSERT_NO_FATAL_FAILURE(openTheBoardAtHome());
        saveScreenshot("first-hour-board-done");
        const DailyTaskUI* board = DailyTaskUI::getInstance(false);
        ASSERT_NE(board, nullptr);
        EXPECT_TRUE(std::ranges::all_of(board->tasks(), [](const DailyTaskInfo& card) {
            return card.state == DailyTaskInfo::kRevealed;
        })) << "every duty is done, and none for diamonds";
        for (const char* screen : {"the board", "the home panel", "the main menu"}) {
            ASSERT_TRUE(tap("close")) << screen;
            runFor(0.5);
        }
        expectAgreement("the whole of the board");
    }

    /// From the HUD's main menu to the list of guilds, where the player asks to join the first.
    void joinAGuild() {
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("9"));
        ASSERT_TRUE(waitForConfirm()) << "a role of no guild is asked whether it looks for one";
        confirm();
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("first-hour-guilds");
        ASSERT_TRUE(tapText(kGuild));
        tapWhenOpen("sqjr");
        ASSERT_TRUE(waitForText("Recruit")) << "the guild's page opens on the new member's place";
        EXPECT_TRUE(showsText("61/70"));
        saveScreenshot("first-hour-joined");
        std::string recordedGuild;
        server.with([&](sample::Realm& realm) { recordedGuild = realm.state<sample::Role>().guildName; });
        EXPECT_EQ(recordedGuild, kGuild);
        ASSERT_TRUE(tap("close"));
        EXPECT_TRUE(waitForText("You have joined Oakmen.")) << "the HUD's ticker tells it";
        expectAgreement("joining the guild");
    }

    /// From the main menu to the tower, whose first floor is open to a newcomer. Its guardians come in three
    /// waves, which the hero fights on its own; the score tells what the floor paid, and the card reward that
    /// follows it offers the way back.
    void clearTheTowersFirstFloor() {
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("6"));
        ASSERT_TRUE(waitForText(kFirstFloor));
        runFor(kWindowOpening);
        saveScreenshot("first-hour-tower");
        ASSERT_TRUE(tap("kuang")) << "the first floor's picture";
        tapWhenOpen("lq");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kTowerFloorMap);
        ASSERT_TRUE(waitForText("Wave 1 of 3: Tower Sentinels come."));
        expectHeroInSight("at the tower's entry");
        const int64_t goldBefore = userData().getMoney();
        const uint32_t expBefore = hero().getExp();
        const int shardsBefore = countOf(clientView(*this).bag, kFateShard);
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return showsText("Wave 3 of 3: Floor Warden comes."); }, 60));
        saveScreenshot("first-hour-tower-fight");
        ASSERT_TRUE(runUntil([this] { return findNode<UnderCityResult>() != nullptr; }, 60))
            << "the warden falls, and the score shows";
        runFrames(2);
        saveScreenshot("first-hour-tower-score");
        EXPECT_EQ(textOf("tx1"), "5") << "guardians slain";
        EXPECT_EQ(textOf("tx16"), std::to_string(kFirstFloorExp));
        EXPECT_EQ(textOf("tx17"), std::to_string(kFirstFloorGold));
        EXPECT_EQ(userData().getMoney(), goldBefore + kFirstFloorGold + kFirstFloorOfTheDay);
        EXPECT_EQ(hero().getExp(), expBefore + kFirstFloorExp);
        EXPECT_EQ(countOf(clientView(*this).bag, kFateShard), shardsBefore + 1);
        expectAgreement("clearing the tower's first floor");

        // The card reward follows, and its close offers the way out.
        ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10))
            << "the cards follow the score";
        runFor(kWindowOpening);
        saveScreenshot("first-hour-tower-cards");
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(waitForConfirm()) << "a free turn is left, and the player is asked first";
        confirm();
        ASSERT_TRUE(runUntil([this] { return confirmText() == "Leave now and go back?"; }, 3));
        confirm();
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        runFor(2);
        saveScreenshot("first-hour-back-from-the-tower");
        EXPECT_FALSE(userData().isOnHook()) << "the hunt ends with the floor";
        EXPECT_FALSE(showsText("Tower news")) << "a newcomer has neither soul stones nor stars to hear of";
        EXPECT_THAT(userData().tofContents, testing::IsEmpty());
        expectAgreement("leaving the tower");
    }

    /// The HUD's dungeon button lists the dungeons, of which the first, the Mossy Cellar, is for a newcomer.
    /// Its goals name the monsters of the crypt, which the hero fights on its own; once they are met the
    /// score tells what the run paid, and a free card of the reward gives its prize.
    void clearTheMossyCellar() {
        RoadWalker(*this).tapHudIcon("dungeons");
        ASSERT_TRUE(waitForText(kFirstDungeon));
        runFor(kWindowOpening);
        saveScreenshot("first-hour-dungeons");
        tapWhenOpen("button2");
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), std::string("Enter ") + kFirstDungeon + "?");
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kCryptMap);
        ASSERT_TRUE(waitForText("Moss Slime slain: 0/4"));
        expectHeroInSight("at the dungeon's entry");
        saveScreenshot("first-hour-crypt");
        const int64_t goldBefore = userData().getMoney();
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return showsText("Slay 4 slimes (complete)"); }, 90));
        saveScreenshot("first-hour-crypt-fight");
        ASSERT_TRUE(runUntil([this] { return findNode<UnderCityResult>() != nullptr; }, 60))
            << "the warden falls, and the score shows";
        runFrames(2);
        saveScreenshot("first-hour-crypt-score");
        EXPECT_EQ(textOf("tx1"), "5") << "monsters slain";
        EXPECT_EQ(textOf("tx16"), std::to_string(kDungeonExp));
        EXPECT_EQ(textOf("tx17"), std::to_string(kDungeonGold));
        EXPECT_EQ(userData().getMoney(), goldBefore + kDungeonGold);
        EXPECT_EQ(hero().getLevel(), kLevelAtTheGuild + 1) << "the run's experience makes a level";
        EXPECT_EQ(countOf(clientView(*this).bag, kMossCharm), 1) << "the first clear's reward is in the bag";
        bool cellarMet = false;
        server.with([&](sample::Realm& realm) {
            const sample::QuestMission* cellar =
                realm.state<sample::Quests>().find(sample::kFirstStoryMission);
            cellarMet = cellar && cellar->countReached();
        });
        EXPECT_TRUE(cellarMet) << "the clearing meets the cellar's mission, which the elder takes";
        expectAgreement("clearing the Mossy Cellar");

        ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10))
            << "the cards follow the score";
        runFor(kWindowOpening);
        const RoleView before = clientView(*this);
        tap(*UnderCityReward::instance()->card(0));
        waitForReplies();
        runFor(1);
        saveScreenshot("first-hour-crypt-card");
        const uint32_t prize = UnderCityReward::instance()->card(0)->getId();
        firstCardPrize_ = prize;
        ASSERT_NE(sample::itemTemplate(prize), nullptr);
        EXPECT_TRUE(showsText(sample::itemTemplate(prize)->name)) << "the card names its prize";
        EXPECT_EQ(countOf(clientView(*this).bag, prize),
                  countOf(before.bag, prize) + UnderCityReward::instance()->card(0)->record()->card.count)
            << "the card's prize is in the bag";
        expectAgreement("turning a card");
        runFor(3);
        int faceDown = 0;
        for (int index = 0; index < 12; ++index)
            faceDown += UnderCityReward::instance()->card(index)->canUse() ? 1 : 0;
        EXPECT_EQ(faceDown, 11) << "in a solo run nobody else turns a card";

        // Enough of the cards: closing them offers the way out.
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "Leave now and go back?");
        confirm();
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        runFor(2);
        saveScreenshot("first-hour-back-from-the-crypt");
        EXPECT_FALSE(userData().isOnHook()) << "the hunt ends with the dungeon";
        expectAgreement("leaving the Mossy Cellar");
    }
};

// Skipping ends the lesson, but only until the task list changes: the bag's first look finishes "Tidy pack",
// and the new list starts the lesson of the mission still on offer again.
TEST_F(FirstHour, ASkippedLessonComesBackWithTheNextTaskListWhileItsMissionIsOnOffer) {
    ASSERT_NO_FATAL_FAILURE(makeOwnRole());
    ASSERT_TRUE(waitForText("Your first mission. Tap it to see what it asks."));
    ASSERT_TRUE(skipInReach());
    tap(*NewPlayerHelper::getInstance()->getSkipButton());
    ASSERT_TRUE(waitForText("Skip this lesson?"));
    tapWhenOpen("msgbox_leftbtn");
    ASSERT_TRUE(runUntil([] { return NewPlayerHelper::getInstance() == nullptr; }, 5)) << "the lesson ends";
    EXPECT_FALSE(showsText("Your first mission. Tap it to see what it asks."));

    ASSERT_TRUE(tap("nk2"));
    runFor(kWindowOpening);
    ASSERT_TRUE(tap("1"));
    ASSERT_TRUE(waitFor("skillbutton")) << "the hero's window opens";
    waitForReplies();
    runFor(3);
    const TaskListNotifyMission* tidy = userData().getTaskList(false)->getMissionFromId(1040);
    ASSERT_TRUE(tidy);
    EXPECT_TRUE(tidy->canHandIn()) << "the look through the bag finishes the mission";
    EXPECT_TRUE(NewPlayerHelper::getInstance()) << "the lesson of the mission on offer starts again";
    EXPECT_TRUE(waitForText("Your first mission. Tap it to see what it asks."));
    saveScreenshot("first-hour-skipped-lesson");
}

TEST_F(FirstHour, ANewPlayerFollowsTheGuideThroughTheirFirstHour) {
    ASSERT_NO_FATAL_FAILURE(makeOwnRole());
    ASSERT_NO_FATAL_FAILURE(takeTheFirstMissionToTilda());
    ASSERT_NO_FATAL_FAILURE(sellAScrollToTilda());
    ASSERT_NO_FATAL_FAILURE(handInTheFirstMission());
    ASSERT_NO_FATAL_FAILURE(clearTheSlimes());
    ASSERT_NO_FATAL_FAILURE(handInTheSlimes());
    ASSERT_NO_FATAL_FAILURE(takeTheWelcomeGold());
    ASSERT_NO_FATAL_FAILURE(bringTildaHerMoonpetal());
    ASSERT_NO_FATAL_FAILURE(joinAGuild());
    ASSERT_NO_FATAL_FAILURE(clearTheTowersFirstFloor());
    ASSERT_NO_FATAL_FAILURE(clearTheMossyCellar());
    ASSERT_NO_FATAL_FAILURE(sellTheFirstClearsCharm());
    ASSERT_NO_FATAL_FAILURE(driveOffTheWolves());
    ASSERT_NO_FATAL_FAILURE(climbTheSecondFloor());
    ASSERT_NO_FATAL_FAILURE(doADutyOfTheBoard());
    ASSERT_NO_FATAL_FAILURE(breakTheRaidersCamp());
    ASSERT_NO_FATAL_FAILURE(followThePetsLesson());
    ASSERT_NO_FATAL_FAILURE(speakToTheNation());
    ASSERT_NO_FATAL_FAILURE(tellTheStoryToItsEnd());
    ASSERT_NO_FATAL_FAILURE(doTheRestOfTheBoard());
}

} // namespace
} // namespace test
