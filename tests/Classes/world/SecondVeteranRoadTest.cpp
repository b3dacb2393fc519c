// The veteran's second road through the later game, played as a player plays it: by touches alone, against
// the stand-in servers. Brannoc clears a floor of the tower and, his card reward closed and the way out put
// off, is taken out by its countdown; then runs his guild's dungeon on the auto-fight, which fights the
// guardians and passes the bound spirit by, whose questions then come by themselves, and strikes the lord
// that they wake.
// After each stretch the client's view of the role is the server's, no item has come without its template's
// details, and the stand-in has answered every request that has an answer.
//
// Each stretch is a member of the fixture that starts wherever the last one left the hero, in the town, and
// leaves him there again; a new stretch is appended to the fixture and to the road's list at the bottom.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/instance/quiz/UnderCitySacrificeUI.h"
#include "Classes/shop/caravan/RunBusinessResult.h"
#include "Classes/shop/caravan/RunBusinessUI.h"
#include "Classes/unit/UnitSprite.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/PlayedRoad.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
/// The tower's first floor of the page that opens, and its picture.
constexpr char kFloor[] = "Stair of Rain";
constexpr char kFloorPicture[] = "kuang1";
/// What the floor pays in gold, and the extra reward of the day's first floor.
constexpr int64_t kFloorGold = 300;
constexpr int64_t kExtraGold = 200;
/// The card reward's two phases and the delay that the way out adds to them, and a little more.
constexpr double kRewardAndExitDelay = 45;
/// The first guild of the list, which takes a hero at once, and the guild dungeon open at the hour.
constexpr char kFirstGuild[] = "Oakmen";
constexpr char kGuildDungeon[] = "Night Grove";
/// The guild dungeon's guardians, its bound spirit and its lord, by their numbers on its map.
constexpr uint32_t kGuardianNumbers[] = {1, 2, 3};
constexpr uint32_t kSpiritNumber = 4;
constexpr uint32_t kLordNumber = 5;
/// Game seconds from the last guardian's fall to the spirit's first question, on the auto-fight.
constexpr double kSpiritCalls = 6;
/// Game seconds that the auto-fight may take over a guardian or the lord.
constexpr double kLongestFight = 120;
/// What a caravan with an escort brings home, and the seconds of the first road, which it takes.
constexpr int64_t kEscortedCaravanGold = 960;
constexpr double kSaltRoad = 60;

class SecondVeteranRoad : public PlayedRoad {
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

    bool stands(const sample::Id& id) const {
        const auto* fighter = unit<UnitSprite>(id);
        return fighter && !fighter->isDead();
    }

    /// From the main menu into a floor of the tower, whose extra rewards the hero reads first; its guardians
    /// then fall to the auto-fight, the score shows, and the floor pays, with the gold that the day's first
    /// floor brings besides.
    void clearATowerFloor(const char* floor, const char* picture) {
        RoadWalker(*this).openMainMenu();
        ASSERT_TRUE(tap("6")) << "the tower";
        ASSERT_TRUE(waitForText(floor)) << "the tower shows " << floor;
        tapWhenOpen("b1");
        ASSERT_TRUE(waitForText("Clear a floor today: 200 gold.")) << "the extra rewards";
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("close"));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap(picture)) << floor << "'s picture";
        tapWhenOpen("lq");
        ASSERT_TRUE(waitForConfirm()) << "the entry to " << floor;
        confirm();
        waitForMap();
        ASSERT_EQ(roleMap(), sample::kTowerFloorMap) << floor;
        const int64_t goldBefore = userData().getMoney();
        ASSERT_NO_FATAL_FAILURE(events_.fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return findNode<UnderCityResult>() != nullptr; }, 150))
            << "the guardians of " << floor << " fall, and the score shows";
        ASSERT_TRUE(
            runUntil([&] { return userData().getMoney() >= goldBefore + kFloorGold + kExtraGold; }, 5));
        runFor(2);
        EXPECT_EQ(userData().getMoney(), goldBefore + kFloorGold + kExtraGold)
            << floor << " pays, and the day's first floor pays its extra gold";
        expectAgreement(floor);
    }

    /// A tower floor cleared, its card reward closed with a free turn left, and the way out put off: the
    /// line counts down, and at its end the server takes the hero back to the town, his hunt ended. Gives the
    /// gold that he has as the line counts down.
    void leaveATowerFloorByItsCountdown(int64_t& goldOnLeaving) {
        ASSERT_NO_FATAL_FAILURE(clearATowerFloor(kFloor, kFloorPicture));
        ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10)) << "the card reward";
        runFor(kWindowOpening);
        EXPECT_EQ(findNode<RunBusinessResult>(), nullptr) << "the caravan's return waits for the town";
        ASSERT_TRUE(tap("close"));
        ASSERT_TRUE(waitForConfirm()) << "a free turn is left";
        confirm();
        ASSERT_TRUE(runUntil([this] { return confirmText() == "Leave now and go back?"; }, 3));
        cancel();
        ASSERT_TRUE(runUntil([this] { return showsText("Leaving the dungeon in"); }, 2))
            << "the way out counts down";
        saveScreenshot("second-veteran-tower-countdown");
        goldOnLeaving = userData().getMoney();
        EXPECT_EQ(findNode<RunBusinessResult>(), nullptr) << "nor over the way out";
        ASSERT_TRUE(runUntil([this] { return roleMap() == sample::kTown; }, kRewardAndExitDelay))
            << "the countdown ends, and the hero is taken out";
        waitForMap();
        runFor(2);
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
        EXPECT_FALSE(userData().isOnHook()) << "the hunt ends with the floor";
        EXPECT_TRUE(confirmText().empty()) << "no question is left open: " << confirmText();
        EXPECT_FALSE(showsText("Leaving the dungeon in")) << "the countdown line goes with the floor";
        expectAgreement("the tower floor's countdown");
    }

    /// The tower's news may have come up over the town: read, it is closed.
    void closeTheTowerNews() {
        if (showsText("Tower news")) {
            ASSERT_TRUE(tap("close"));
            runFor(kWindowOpening);
        }
    }

    /// The first of the guild's members online, other than the hero.
    std::string aGuildmate() {
        std::string mate;
        server.with([&](sample::Realm& realm) {
            const sample::Guild* guild = realm.state<sample::Guilds>().own(realm);
            for (const sample::GuildMember& member :
                 guild ? sample::membersOf(realm, *guild) : std::vector<sample::GuildMember>{}) {
                if (mate.empty() && member.online && member.name != realm.state<sample::Role>().name)
                    mate = member.name;
            }
        });
        return mate;
    }

    /// From the caravans' track to the start, where a guildmate is asked to ride along and is named as the
    /// escort; the caravan sets out on the first road, and the HUD counts its time.
    void sendACaravanWithAnEscort(std::string& escort) {
        if (!inAGuild()) {
            ASSERT_NO_FATAL_FAILURE(joinAGuild());
        }
        escort = aGuildmate();
        ASSERT_FALSE(escort.empty());
        ASSERT_NO_FATAL_FAILURE(events_.openTheCaravanTrack());
        tapWhenOpen("ksps");
        ASSERT_TRUE(runUntil([] { return RunBusinessUI::getInstance() != nullptr; })) << "the start";
        waitForReplies();
        tapWhenOpen("yqhs");
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText(escort)) << "the member list names " << escort;
        runFor(kWindowOpening);
        saveScreenshot("second-veteran-caravan-member");
        ASSERT_TRUE(tap("pindao")) << "the member's menu asks him to ride along";
        waitForReplies();
        runFor(kWindowOpening);
        EXPECT_FALSE(isShown("whs")) << "no longer none";
        EXPECT_TRUE(showsText(escort)) << "the escort is named";
        EXPECT_EQ(RunBusinessUI::getInstance()->escort(), escort);
        saveScreenshot("second-veteran-caravan-escort");
        ASSERT_TRUE(tap("ksps"));
        waitForReplies();
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        runFor(2);
        EXPECT_TRUE(showsText("0m58s") || showsText("0m57s")) << "the HUD counts the caravan's time";
        saveScreenshot("second-veteran-caravan-on-the-road");
        expectAgreement("the caravan's start");
    }

    /// Back in the town after the caravan's time, its return is told, with its escort, and pays: the hero has
    /// the gold that he had on leaving the tower, and what the caravan brought.
    void welcomeTheCaravanHome(const std::string& escort, int64_t goldBefore) {
        ASSERT_TRUE(runUntil([this] { return findNode<RunBusinessResult>() != nullptr; }, kSaltRoad))
            << "the caravan's return";
        runFor(kWindowOpening);
        saveScreenshot("second-veteran-caravan-home");
        EXPECT_TRUE(showsText("With " + escort + " beside it, your caravan brought 960 gold."));
        EXPECT_EQ(userData().getMoney(), goldBefore + kEscortedCaravanGold) << "the gold comes with the box";
        ASSERT_TRUE(tap("b4"));
        waitForReplies();
        runFor(2);
        EXPECT_EQ(findNode<RunBusinessResult>(), nullptr);
        // Nothing answers the leave: the player waits its wait out.
        ASSERT_TRUE(runUntil([] { return !isNetWaiting(); }, 21));
        expectAgreement("the caravan's return");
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

    /// From the HUD's dungeons into the guild's dungeon open at the hour.
    void enterTheGuildDungeon() {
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
    }

    /// The spirit's questions, each answered by its first answer, which is right. Nothing fights the hero
    /// meanwhile: the spirit is offered at, not fought.
    void answerTheSpirit() {
        for (const char* answer : {"a", "b", "c"}) {
            ASSERT_TRUE(runUntil([] { return UnderCitySacrificeUI::getInstance() != nullptr; }))
                << "the spirit's question";
            runFor(kWindowOpening);
            EXPECT_FALSE(showsText("You are under attack!")) << "over the question " << answer;
            tap(*LayoutView(UnderCitySacrificeUI::getInstance()->getSurface()).inside(answer).get("dati"));
            waitForReplies();
            runFor(2);
        }
    }

    /// The dungeon's menu on the HUD offers the way out as its last row, which leads back to the town.
    void leaveByTheDungeonMenu() {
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
    }

    /// The guild's dungeon on the auto-fight alone: it fights the guardians down and passes the spirit by,
    /// whose questions then come without an offering; the hero answers them, and the lord that they wake
    /// falls to the auto-fight too. The run pays, and the dungeon's menu leads back to the town.
    void runTheGuildDungeonOnTheAutoFight() {
        ASSERT_NO_FATAL_FAILURE(enterTheGuildDungeon());
        saveScreenshot("second-veteran-guild-dungeon");
        ASSERT_NO_FATAL_FAILURE(events_.fightOnItsOwn());
        const auto down = [this](uint32_t number) {
            return !stands(sample::makeId(sample::kMonsterUnit, number));
        };
        ASSERT_TRUE(runUntil([&] { return std::ranges::all_of(kGuardianNumbers, down); }, 3 * kLongestFight))
            << "the guardians fall to the auto-fight";
        EXPECT_TRUE(waitForText("The guardians are down, and the Bound Spirit asks its questions."))
            << "the last guardian's fall says what comes next";
        saveScreenshot("second-veteran-guild-dungeon-guardians");
        expectAgreement("the guild dungeon's guardians");

        const sample::Id spirit = sample::makeId(sample::kMonsterUnit, kSpiritNumber);
        ASSERT_TRUE(stands(spirit)) << "the spirit waits for the offering";
        ASSERT_TRUE(runUntil([] { return UnderCitySacrificeUI::getInstance() != nullptr; }, kSpiritCalls))
            << "the spirit asks by itself, as the auto-fight passes it by";
        saveScreenshot("second-veteran-guild-dungeon-spirit-asks");
        ASSERT_NO_FATAL_FAILURE(answerTheSpirit());
        const int64_t goldBefore = userData().getMoney();
        const sample::Id lord = sample::makeId(sample::kMonsterUnit, kLordNumber);
        ASSERT_TRUE(runUntil([&] { return stands(lord); }, 5)) << "the lord wakes";
        EXPECT_TRUE(runUntil([&] { return unit(spirit) == nullptr; }, 5)) << "the freed spirit goes";
        saveScreenshot("second-veteran-guild-dungeon-lord");
        ASSERT_TRUE(userData().isOnHook()) << "the auto-fight goes on";
        ASSERT_TRUE(runUntil([&] { return !stands(lord); }, kLongestFight))
            << "the lord falls to the auto-fight";
        ASSERT_TRUE(runUntil([&] { return userData().getMoney() > goldBefore; }, 10)) << "the clearing pays";
        saveScreenshot("second-veteran-guild-dungeon-cleared");
        expectAgreement("clearing the guild dungeon");

        ASSERT_NO_FATAL_FAILURE(leaveByTheDungeonMenu());
        expectAgreement("leaving the guild dungeon");
    }
};

TEST_F(SecondVeteranRoad, BrannocPlaysOnAndItsFiguresStayTheRecords) {
    ASSERT_NO_FATAL_FAILURE(enterAsThePedlar());
    std::string escort;
    ASSERT_NO_FATAL_FAILURE(sendACaravanWithAnEscort(escort));
    int64_t gold = 0;
    ASSERT_NO_FATAL_FAILURE(leaveATowerFloorByItsCountdown(gold));
    ASSERT_NO_FATAL_FAILURE(welcomeTheCaravanHome(escort, gold));
    ASSERT_NO_FATAL_FAILURE(closeTheTowerNews());
    ASSERT_NO_FATAL_FAILURE(runTheGuildDungeonOnTheAutoFight());
}

} // namespace
} // namespace test
