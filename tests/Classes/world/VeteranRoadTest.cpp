// A veteran's road through the later game, played as a player plays it: by touches alone, against the
// stand-in servers. The pedlar's hero, Brannoc, takes a caravan to its settlement and dismisses it, robs
// another's cart, climbs three floors of the tower, wins a fight in the arena on the auto-fight and a duel in
// the hall of heroes, whose bar, ranking and defence record then read the same points, runs his guild's
// dungeon to its lord, plays the snow battle and the endless trial with their rewards in the bag, reaches the
// guild battle from its herald, claims and opens a VIP gift bag, and awakens his weapon, whose gain counts in
// his figures. After each stretch the client's view of the role is the server's, no item has come without its
// template's details, and the stand-in has answered every request that has an answer.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/avatar/sheet/PersonalAttribute.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/instance/hero/PKRobotResult.h"
#include "Classes/instance/pvp/PvpArenaStateFollow.h"
#include "Classes/instance/quiz/UnderCitySacrificeUI.h"
#include "Classes/legion/battle/LegionBattleInfo.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/caravan/RunBusinessResult.h"
#include "Classes/unit/UnitSprite.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/HeroHall.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/ForgeRoads.h"
#include "tests/support/game/PlayedRoad.h"
#include "tests/support/game/RoleViews.h"
#include "tests/support/game/ScreenRoads.h"

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
/// Game seconds that a caravan's run takes, and a little more.
constexpr double kCaravanRun = 65;
/// The arena master and the battle herald in the town.
constexpr uint32_t kArenaMaster = 113;
constexpr uint32_t kBattleHerald = 112;
/// The floors of the tower's second group that the veteran climbs, one after the other, by their pictures.
constexpr struct {
    const char* name;
    const char* picture;
} kFloors[] = {{"Stair of Rain", "kuang1"}, {"Stair of Frost", "kuang2"}, {"Stair of Hail", "kuang3"}};
/// The first guild of the list, which takes a hero at once, and the guild dungeon open at the hour.
constexpr char kFirstGuild[] = "Oakmen";
constexpr char kGuildDungeon[] = "Night Grove";
/// The guild dungeon's bound spirit and its lord, by their numbers on its map.
constexpr uint32_t kSpiritNumber = 4;
constexpr uint32_t kLordNumber = 5;
/// The snow battle's prizes.
constexpr uint32_t kSnowCrown = 7901;
constexpr uint32_t kFrostGem = 7902;
/// The health that the first step of an awakening adds.
constexpr uint32_t kAwakenedHealth = 40;
/// The VIP screen's row of the veteran's gift bag.
constexpr int kVipGiftBagRow = 1;
/// What a duel won in the hall of heroes brings, and the points of the title above the veteran's.
constexpr uint32_t kPointsAWin = 12;
constexpr char kGrandChampionsPoints[] = "/1950";

class VeteranRoad : public PlayedRoad {
protected:
    EventRoads events_{*this};

    static UserData& userData() { return *MainController::userData; }

    /// Taps a button of a window once the window has opened far enough to take it.
    void tapWhenOpen(const char* button) {
        ASSERT_TRUE(waitFor(button)) << button;
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(button)) << button;
    }

    /// From the start of the application to Brannoc in the town.
    void enterAsThePedlar() {
        start(kOverHttp);
        logIn("pedlar", "saltroad4");
        tapServer(0);
        ASSERT_TRUE(waitFor("jinruyouxi")) << "the role list";
        tap("jinruyouxi");
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }, 60));
        waitForReplies();
        runFor(2);
        ASSERT_EQ(GameWorld::current()->getUser()->getPlayerName(), "Brannoc");
        expectAgreement("entering the world");
    }

    /// The caravans' track from the homeland: the start sends the role's caravan on its road, whose end the
    /// settlement shows; dismissed, it leaves the run, and the track shows the role free to start again.
    void runACaravanToItsSettlement() {
        ASSERT_NO_FATAL_FAILURE(events_.openTheCaravanTrack());
        ASSERT_NE(RunBusiness::getInstance(), nullptr);
        const int64_t goldBefore = userData().getMoney();
        ASSERT_TRUE(tap("ksps")) << "the track's start";
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("ksps")) << "the start's own button";
        waitForReplies();
        ASSERT_EQ(RunBusiness::getInstance()->checkIsRunNow(), 1) << "the caravan is on its road";
        ASSERT_TRUE(runUntil([this] { return findNode<RunBusinessResult>() != nullptr; }, kCaravanRun))
            << "the caravan reaches its settlement";
        runFor(kWindowOpening);
        saveScreenshot("veteran-caravan-settlement");
        EXPECT_GT(userData().getMoney(), goldBefore) << "the caravan brings its goods home";
        tapWhenOpen("b4");
        waitForReplies();
        runFor(kWindowOpening);
        EXPECT_EQ(findNode<RunBusinessResult>(), nullptr) << "the settlement is dismissed";
        EXPECT_FALSE(showsText("did not answer")) << "the leave is answered";
        expectAgreement("the caravan's run");
    }

    /// On the track again, another's cart is robbed: its guards are fought on the road, and the gold of
    /// its goods reaches the purse.
    void robACart() {
        if (!RunBusiness::getInstance()) {
            ASSERT_NO_FATAL_FAILURE(events_.openTheCaravanTrack());
        }
        const int64_t goldBefore = userData().getMoney();
        ASSERT_NO_FATAL_FAILURE(events_.robTheCaravanOf("Brenna"));
        saveScreenshot("veteran-robbed");
        EXPECT_GT(userData().getMoney(), goldBefore) << "the robbed goods pay";
        EXPECT_TRUE(showsText("Brannoc robbed Brenna's caravan")) << "the track's news";
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        expectAgreement("robbing a cart");
    }

    /// From the main menu to the tower, whose floor of that picture is fought to its end on the auto-fight
    /// and left by the card reward's way out.
    void climbAFloor(const char* floor, const char* picture) {
        // The tower's news may have come up over the town: read, it is closed.
        if (showsText("Tower news")) {
            ASSERT_TRUE(tap("close"));
            runFor(kWindowOpening);
        }
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("6"));
        ASSERT_TRUE(waitForText(floor)) << "the tower shows " << floor;
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(picture)) << floor << "'s picture";
        tapWhenOpen("lq");
        ASSERT_TRUE(waitForConfirm()) << "the entry to " << floor;
        confirm();
        // Past the free entries a second question asks for the fee.
        runFor(kWindowOpening);
        if (!confirmText().empty())
            confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kTowerFloorMap) << floor;
        const int64_t goldBefore = userData().getMoney();
        ASSERT_NO_FATAL_FAILURE(events_.fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return findNode<UnderCityResult>() != nullptr; }, 150))
            << "the guardians of " << floor << " fall, and the score shows";
        runFrames(2);
        EXPECT_GT(userData().getMoney(), goldBefore) << floor << " pays";
        expectAgreement(floor);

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
        expectAgreement((std::string("leaving ") + floor).c_str());
    }

    uint32_t recordedArenaScore() {
        uint32_t score = 0;
        server.with([&](sample::Realm& realm) { score = realm.state<sample::Role>().arenaScore; });
        return score;
    }

    /// At the arena master, a fight one against one: the match offered is taken, and the rival, whom the
    /// auto-fight leaves alone, is fought down by hand in the ring. The result's score is the record's, and
    /// the way out leads back to the town.
    void winAnArenaFight() {
        const uint32_t scoreBefore = recordedArenaScore();
        RoadWalker(*this).talkTo(kArenaMaster);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Arena"));
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Fight one against one"));
        waitForReplies();
        runFor(kWindowOpening);
        if (!confirmText().empty())
            confirm();
        ASSERT_TRUE(runUntil([this] { return confirmText().find("rival") != std::string::npos; }, 10))
            << "a rival is found";
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kArenaMap);
        ASSERT_NO_FATAL_FAILURE(events_.fightOnItsOwn());
        const auto resultShows = [] {
            const PvpArenaStateFollow* panel = PvpArenaStateFollow::getInstance();
            const engine::Node* window =
                panel ? panel->getChildByTag(PvpArenaStateFollow::kResultTag) : nullptr;
            return window && window->isVisible();
        };
        events_.fightTheRivalsByHand(resultShows, 120);
        ASSERT_TRUE(resultShows()) << "the rival falls to the hero's blows";
        runFrames(2);
        saveScreenshot("veteran-arena-result");
        EXPECT_TRUE(isShown("zhankuang")) << "a victory";
        EXPECT_EQ(recordedArenaScore(), scoreBefore + 12);
        EXPECT_EQ(textOf("d6"), std::to_string(recordedArenaScore())) << "the result's score is the record's";
        expectAgreement("the arena's fight");
        tapWhenOpen("b1");
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        ASSERT_TRUE(runUntil([] { return !userData().isOnHook(); }, 5)) << "the hunt ends with the ring";
        expectAgreement("leaving the arena");
    }

    uint32_t recordedHallPoints() {
        uint32_t points = 0;
        server.with([&](sample::Realm& realm) { points = sample::heroPoints(realm); });
        return points;
    }

    std::string recordedHallTitle() {
        std::string title;
        server.with([&](sample::Realm& realm) { title = sample::heroTitle(realm); });
        return title;
    }

    /// The hall's tabs each show the role's own points and title as the record has them: the challenge's
    /// bar, the ranking's and the defence record's own lines.
    void expectTheHallsPoints(uint32_t points, const char* when) {
        const std::string shown = std::to_string(points);
        EXPECT_EQ(textOf("jingyan2"), shown + kGrandChampionsPoints) << "the bar " << when;
        EXPECT_EQ(textOf("junxian"), recordedHallTitle()) << "the title " << when;
        ASSERT_TRUE(tap("paihang"));
        waitForReplies();
        EXPECT_EQ(textOf("tx2"), shown) << "the ranking " << when;
        EXPECT_EQ(textOf("tx1"), recordedHallTitle()) << "the ranking's title " << when;
        ASSERT_TRUE(tap("fangshou"));
        waitForReplies();
        EXPECT_EQ(textOf("tx2"), shown) << "the defence record " << when;
        ASSERT_TRUE(tap("tiaozhan"));
        waitForReplies();
    }

    /// From the homeland to the hall of heroes, where a robot of the first row is dueled for a fee and
    /// fought down by hand, the auto-fight hunting monsters only; the result's points are the record's, and
    /// the hall that opens again after the duel shows them on its bar, its ranking and its defence record.
    void duelInTheHallOfHeroes() {
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("5")) << "the homeland";
        tapWhenOpen("yld");
        ASSERT_TRUE(runUntil([this] { return findNode<PKRobotManage>() != nullptr; }));
        waitForReplies();
        runFor(kWindowOpening);
        const uint32_t before = recordedHallPoints();
        ASSERT_NO_FATAL_FAILURE(expectTheHallsPoints(before, "before the duel"));
        saveScreenshot("veteran-hall");

        ASSERT_TRUE(tap("zy")) << "the first robot of the first row";
        tapWhenOpen("qd");
        waitForReplies();
        ASSERT_TRUE(waitForConfirm()) << "no free duel is left, and the fee is asked";
        confirm();
        waitForMap();
        EXPECT_EQ(userData().mapKind, MapKind::RobotHall);
        // The countdown closes the hall; then the robot is fought.
        ASSERT_TRUE(runUntil([this] { return findNode<PKRobotManage>() == nullptr; }, 10))
            << "the countdown closes the hall";
        ASSERT_NO_FATAL_FAILURE(events_.fightOnItsOwn());
        events_.fightTheRivalsByHand([] { return PKRobotResult::getInstance() != nullptr; }, 120);
        ASSERT_NE(PKRobotResult::getInstance(), nullptr) << "the robot falls, and the duel's result shows";
        runFor(kWindowOpening);
        saveScreenshot("veteran-hall-result");
        EXPECT_EQ(recordedHallPoints(), before + kPointsAWin);
        EXPECT_EQ(textOf("jf1"), std::to_string(recordedHallPoints()));
        EXPECT_EQ(textOf("jf2"), "up 12");
        expectAgreement("the duel");

        tapWhenOpen("b4");
        waitForMap();
        ASSERT_TRUE(runUntil([this] { return findNode<PKRobotManage>() != nullptr; }, 10))
            << "the hall opens again after the duel map";
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_NO_FATAL_FAILURE(expectTheHallsPoints(recordedHallPoints(), "after the duel"));
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        expectAgreement("leaving the hall of heroes");
    }

    bool inAGuild() {
        bool member = false;
        server.with([&](sample::Realm& realm) { member = !realm.state<sample::Role>().guildName.empty(); });
        return member;
    }

    /// A hero of no guild asks to join the first of the list, which takes any hero at once.
    void joinAGuild() {
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("9"));
        ASSERT_TRUE(waitForConfirm()) << "a role of no guild is asked whether it looks for one";
        confirm();
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(kFirstGuild));
        tapWhenOpen("sqjr");
        waitForReplies();
        ASSERT_TRUE(inAGuild());
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        expectAgreement("joining a guild");
    }

    /// The guild's dungeon from the HUD's dungeons: its guardians fall to the auto-fight, the bound spirit
    /// takes the offering and asks its questions, whose answers wake the lord, who falls too; the run pays,
    /// and the dungeon's menu leads back to the town.
    void runTheGuildDungeon() {
        if (!inAGuild()) {
            ASSERT_NO_FATAL_FAILURE(joinAGuild());
        }
        RoadWalker(*this).tapHudIcon("dungeons");
        waitForReplies();
        tapWhenOpen("jtfb");
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(kGuildDungeon)) << "open from 9:05";
        tapWhenOpen("button2a");
        waitForMap();
        ASSERT_EQ(userData().mapKind, MapKind::LegionDungeon);
        saveScreenshot("veteran-guild-dungeon");
        // Here each guardian is aimed at and struck with the action button; the second road leaves them to
        // the auto-fight.
        for (const uint32_t number : {1u, 2u, 3u})
            ASSERT_NO_FATAL_FAILURE(strikeDown(sample::makeId(sample::kMonsterUnit, number)));
        saveScreenshot("veteran-guild-dungeon-guardians");
        expectAgreement("the guild dungeon's guardians");

        const sample::Id spirit = sample::makeId(sample::kMonsterUnit, kSpiritNumber);
        tapUnit(spirit);
        tapUnit(spirit);
        waitForReplies();
        for (const char* answer : {"a", "b", "c"}) {
            ASSERT_TRUE(runUntil([] { return UnderCitySacrificeUI::getInstance() != nullptr; }))
                << "the spirit's question";
            runFor(kWindowOpening);
            tap(*LayoutView(UnderCitySacrificeUI::getInstance()->getSurface()).inside(answer).get("dati"));
            waitForReplies();
            runFor(2);
        }
        const int64_t goldBefore = userData().getMoney();
        const sample::Id lord = sample::makeId(sample::kMonsterUnit, kLordNumber);
        ASSERT_TRUE(runUntil([&] { return unit(lord) != nullptr; }, 5)) << "the lord wakes";
        ASSERT_NO_FATAL_FAILURE(strikeDown(lord));
        ASSERT_TRUE(runUntil([&] { return userData().getMoney() > goldBefore; }, 10)) << "the clearing pays";
        saveScreenshot("veteran-guild-dungeon-cleared");
        expectAgreement("clearing the guild dungeon");

        tap(*MainUI::getInstance()->getMenuButton(MainUI::kDungeonButton));
        ASSERT_TRUE(runUntil([&] { return findNode<FunctionMenu>() != nullptr; }));
        runFor(kWindowOpening);
        const size_t last = findNode<FunctionMenu>()->items().size() - 1;
        bool left = false;
        for (const auto* component : findAll<qv_uiedit::UEComponent>()) {
            if (!left && component->getName() == "pindao" && size_t(component->getTag()) == last &&
                component->isVisible()) {
                tap(*component);
                left = true;
            }
        }
        ASSERT_TRUE(left) << "the dungeon's menu offers the way out";
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        expectAgreement("leaving the guild dungeon");
    }

    /// The snow battle from the activity hall, fought on the auto-fight: its prizes are in the bag as the
    /// result lists them, and its button leads back.
    void playTheSnowBattle() {
        const RoleView before = clientView(*this);
        ASSERT_NO_FATAL_FAILURE(events_.playTheSnowBattle());
        saveScreenshot("veteran-snow-battle");
        EXPECT_TRUE(showsText("Snow Crown"));
        EXPECT_TRUE(showsText("Frost GemX3"));
        const RoleView after = clientView(*this);
        EXPECT_EQ(countOf(after.bag, kSnowCrown), countOf(before.bag, kSnowCrown) + 1);
        EXPECT_EQ(countOf(after.bag, kFrostGem), countOf(before.bag, kFrostGem) + 3);
        expectAgreement("the snow battle");
        ASSERT_NO_FATAL_FAILURE(events_.leaveTheSnowBattle());
        expectAgreement("leaving the snow battle");
    }

    /// The endless trial from the activity hall, fought on the auto-fight until the run ends: at least a
    /// floor is cleared, whose experience the record and the client agree on, and its button leads back.
    void playTheEndlessTrial() {
        ASSERT_NO_FATAL_FAILURE(events_.playTheEndlessTrial());
        saveScreenshot("veteran-endless-trial");
        EXPECT_GE(std::stoi(textOf("2")), 1) << "floors cleared";
        ASSERT_NO_FATAL_FAILURE(events_.leaveTheEndlessTrial());
        expectAgreement("leaving the endless trial");
    }

    /// The town's battle herald, whose guild battle row leads to the battle's panel, where the hero's guild
    /// may join.
    void reachTheGuildBattle() {
        RoadWalker(*this).talkTo(kBattleHerald);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }))
            << "the herald's menu";
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Guild battle"));
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("How goes the battle?")) << "the herald's dialog";
        waitForReplies();
        ASSERT_TRUE(runUntil([this] { return findNode<LegionBattleInfo>() != nullptr; }))
            << "the battle's panel";
        runFor(kWindowOpening);
        saveScreenshot("veteran-guild-battle");
        EXPECT_TRUE(isShown("jl") || isShown("jl1")) << "the panel offers to join";
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        expectAgreement("the guild battle's panel");
    }

    /// The VIP screen's gift bag of the hero's level, claimed and opened from the bag.
    void claimAndOpenAVipGiftBag() {
        ASSERT_TRUE(claimAndOpenVipGiftBag(*this, kVipGiftBagRow));
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        expectAgreement("the VIP gift bag");
    }

    uint32_t recordedMaxHp() { return recordedView(server).figures.maxHp; }

    /// The worn weapon awakened at the forge: the first step's health shows on the weapon's detail, and
    /// counts in the record's and the sheet's HP.
    void awakenTheWeapon() {
        const uint32_t maxHpBefore = recordedMaxHp();
        ASSERT_TRUE(awakenWornWeapon(*this));
        waitForReplies();
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        expectAgreement("awakening the weapon");
        EXPECT_EQ(recordedMaxHp(), maxHpBefore + kAwakenedHealth);

        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("1")) << "the bag";
        waitForReplies();
        tapWhenOpen("itemshow6");
        ASSERT_TRUE(waitForText("Health + 40")) << "the weapon's detail shows the awakening";
        saveScreenshot("veteran-awakened-weapon");
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("1")) << "the bag";
        waitForReplies();
        tapWhenOpen("rolebutton");
        waitForReplies();
        ASSERT_TRUE(runUntil([this] { return findNode<PersonalAttribute>() != nullptr; }, 3)) << "the sheet";
        runFor(kWindowOpening);
        const std::string hp = textOf("rolehp");
        EXPECT_EQ(hp.substr(hp.find('/') + 1), std::to_string(recordedMaxHp())) << "the sheet's HP: " << hp;
        EXPECT_EQ(textOf("jjjf"), std::to_string(recordedArenaScore())) << "the sheet's arena points";
        EXPECT_EQ(textOf("jxz"), "Rank: " + recordedHallTitle()) << "the sheet's rank is the hall's title";
        saveScreenshot("veteran-awakened-sheet");
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        expectAgreement("reading the awakened weapon");
    }

    bool stands(const sample::Id& id) const {
        const auto* fighter = unit<UnitSprite>(id);
        return fighter && !fighter->isDead();
    }
    /// Aims at the monster and strikes it with the action button until it falls.
    void strikeDown(const sample::Id& id) {
        ASSERT_TRUE(runUntil([&] { return stands(id); }, 5)) << "the monster is there to fight";
        tapUnit(id);
        const RightPad* pad = findNode<RightPad>();
        const engine::Node* action = pad ? pad->getChildByTag(RightPad::kOkButtonTag) : nullptr;
        ASSERT_NE(action, nullptr) << "the HUD's action button";
        for (double spent = 0; stands(id) && spent < 90; spent += 0.5) {
            tap(*action);
            runFor(0.5);
        }
        ASSERT_FALSE(stands(id)) << "the monster falls to the action button";
    }
};

TEST_F(VeteranRoad, BrannocPlaysTheLaterGameAndItsFiguresStayTheRecords) {
    ASSERT_NO_FATAL_FAILURE(enterAsThePedlar());
    ASSERT_NO_FATAL_FAILURE(runACaravanToItsSettlement());
    ASSERT_NO_FATAL_FAILURE(robACart());
    for (const auto& [floor, picture] : kFloors)
        ASSERT_NO_FATAL_FAILURE(climbAFloor(floor, picture));
    ASSERT_NO_FATAL_FAILURE(winAnArenaFight());
    ASSERT_NO_FATAL_FAILURE(duelInTheHallOfHeroes());
    ASSERT_NO_FATAL_FAILURE(runTheGuildDungeon());
    ASSERT_NO_FATAL_FAILURE(playTheSnowBattle());
    ASSERT_NO_FATAL_FAILURE(playTheEndlessTrial());
    ASSERT_NO_FATAL_FAILURE(reachTheGuildBattle());
    ASSERT_NO_FATAL_FAILURE(claimAndOpenAVipGiftBag());
    ASSERT_NO_FATAL_FAILURE(awakenTheWeapon());
}

} // namespace
} // namespace test
