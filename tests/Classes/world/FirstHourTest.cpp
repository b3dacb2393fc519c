// A new player's first hour, played as a player plays it: by touches alone, against the stand-in servers.
// The traveller gives up the hero of the account, makes a role of their own and follows the guide through
// the first missions: the walk to the grocer and a sale there, the slimes of the fields and the hand-ins
// with their levels, the gold of the letter of welcome, the moonpetal for the grocer, which brings level 5,
// and a guild that takes the newcomer. Then the tower's first floor and the first dungeon, each fought
// to its end and left again, with what they pay. After each stretch the client's view of the role is the
// server's.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/reward/UnderCityCard.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/role/CreateRolesScene.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/RoleViews.h"

#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Role.h"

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
constexpr uint32_t kMoonpetalTea = 29;
/// The first of the guilds, which takes a newcomer of any level at once.
constexpr char kGuild[] = "Oakmen";
constexpr char kFirstFloor[] = "Hall of Dust";
/// What the first floor pays, besides a Fate Shard.
constexpr int64_t kFirstFloorExp = 100;
constexpr int64_t kFirstFloorGold = 50;
constexpr uint32_t kFateShard = 9311;
constexpr char kFirstDungeon[] = "Mossy Cellar";
/// What a run of the crypt pays.
constexpr int64_t kDungeonExp = 600;
constexpr int64_t kDungeonGold = 400;
constexpr char kFirstCardPrize[] = "Moonstone";
constexpr char kOgreChiefStory[] =
    "Only the seasoned dare to face the ogre chief of the fields. Come back when you are ready.";

class FirstHour : public AtLogin {
protected:
    static const User& hero() { return *GameWorld::current()->getUser(); }
    static UserData& userData() { return *MainController::userData; }

    /// The whole view: figures, purses, bag, worn items and missions.
    void expectAgreement(const char* stretch) {
        waitForReplies();
        runFor(0.5);
        EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty())
            << "after " << stretch;
    }

    /// Taps a button of a window once the window has opened far enough to take it.
    void tapWhenOpen(const char* button) {
        ASSERT_TRUE(waitFor(button));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(button));
    }
    /// The ogre chief's offer comes with each new mission: not yet.
    void turnDownTheOgreChief() {
        ASSERT_TRUE(waitForText(kOgreChiefStory));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
    }
    /// Follows the task line onto the next map.
    void walkAlongTheLine(const char* mission, const char* where) {
        ASSERT_TRUE(tapText(mission));
        ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }, 60)) << "the line leads " << where;
        ASSERT_TRUE(runUntil([] { return GameWorld::current() != nullptr; }));
        waitForReplies();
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
        fill("kuang", "Tamsin");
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

    /// The sale made, the player closes the shop and Tilda's menu, and the guide shows how to hand the
    /// finished mission in, which pays a level's worth of experience.
    void handInTheFirstMission() {
        for (int screens = 0; screens < 2; ++screens) {
            ASSERT_TRUE(tap("close"));
            runFor(0.5);
        }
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
        turnDownTheOgreChief();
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
        turnDownTheOgreChief();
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
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(handIn));
        tapWhenOpen("js");
        waitForReplies();
        runFor(2);
        saveScreenshot("first-hour-level-five");
        EXPECT_EQ(hero().getLevel(), kLevelAtTheGuild);
        EXPECT_EQ(countOf(clientView(*this).bag, kMoonpetalTea), 1);
        expectAgreement("handing the moonpetal in");
        turnDownTheOgreChief();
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
        EXPECT_EQ(userData().getMoney(), goldBefore + kFirstFloorGold);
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
        ASSERT_TRUE(runUntil([this] { return confirmText() == "Leave the dungeon now?"; }, 3));
        confirm();
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        runFor(2);
        saveScreenshot("first-hour-back-from-the-tower");
        ASSERT_NO_FATAL_FAILURE(stopFighting());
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
        ASSERT_TRUE(waitForText("Crypt Ghoul slain: 0/4"));
        saveScreenshot("first-hour-crypt");
        const int64_t goldBefore = userData().getMoney();
        ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return showsText("Slay 4 ghouls (complete)"); }, 90));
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
        EXPECT_TRUE(showsText(kFirstCardPrize));
        EXPECT_EQ(countOf(clientView(*this).bag, prize), countOf(before.bag, prize) + 1)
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
        EXPECT_EQ(confirmText(), "Leave the dungeon now?");
        confirm();
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        runFor(2);
        saveScreenshot("first-hour-back-from-the-crypt");
        ASSERT_NO_FATAL_FAILURE(stopFighting());
        expectAgreement("leaving the Mossy Cellar");
    }
};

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
}

} // namespace
} // namespace test
