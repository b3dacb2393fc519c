// The battles of a veteran's road, played as a player plays them: by touches alone, against the stand-in
// servers. The pedlar's hero, Brannoc, joins a guild and fights its battle at the ford to a result, which
// stands over the field and whose win moves the guilds that lead the battle's panel; then he plays the snow
// battle to a result whose players' scores add up to each side's total. Another day he fights the world boss
// to his fall and leaves the den by its warden for the town, where the den no longer holds him and the boss,
// fallen today, cannot be joined again. After each stretch the client's view of the role is the server's, no
// item has come without its template's details, and the stand-in has answered every request that has an
// answer.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/instance/board/LBPages.h"
#include "Classes/instance/board/LeaderBoardContainer.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/snow/SnowBattleResultUI.h"
#include "Classes/legion/battle/LegionBattleInfo.h"
#include "Classes/legion/battle/LegionBattleResult.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/GuildBattle.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/PlayedRoad.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
/// Game seconds that the guild battle may take on the auto-fight.
constexpr double kLongestBattle = 150;
/// The guilds that the battle's panel names as its leaders.
constexpr int kLeadersShown = 3;
/// The snow battle's prizes of a win.
constexpr uint32_t kSnowCrown = 7901;
constexpr uint32_t kFrostGem = 7902;
/// The world boss's den: its warden, by his template, and the boss's name.
constexpr uint32_t kDenWarden = 141;
constexpr char kWorldBoss[] = "Gorrum";

/// The hall's world boss asked to be joined at his hours, whether or not the den opens.
const ScreenRow kHallsWorldBoss[] = {
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    {"WorldBossInfoUI",
     fromScreen("CHuoDong", "shiduan huadong^ [World boss] but1"),
     "fengyinzhijian/ui_sjbossi.gui.xml",
     nullptr,
     {},
     sample::skipToTheWorldBoss},
    {"RankMainUI", fromScreen("CHuoDong", "[Activity ranking] but1 [Boss hunt]"),
     "huodong/ui_hdph_kuang.gui.xml"},
};
/// Tobias, who keeps the leader boards.
constexpr uint32_t kChronicler = 131;

using Leaders = std::vector<std::pair<std::string, std::string>>;

class VeteranBattles : public PlayedRoad {
protected:
    EventRoads events_{*this};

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

    /// The leading guilds with their points, as the stand-in's standings have them.
    Leaders recordedLeaders() {
        Leaders leaders;
        server.with([&](sample::Realm& realm) {
            for (const sample::BattleEntry& guild : sample::battleGuilds(realm)) {
                if (leaders.size() < size_t(kLeadersShown))
                    leaders.emplace_back(guild.name, std::to_string(guild.value));
            }
        });
        return leaders;
    }

    /// The leading guilds that the open panel shows.
    Leaders shownLeaders() {
        Leaders leaders;
        for (int place = 1; place <= kLeadersShown; ++place)
            leaders.emplace_back(textOf("tx" + std::to_string(place)), textOf("t" + std::to_string(place)));
        return leaders;
    }

    uint32_t recordedMerit() {
        uint32_t merit = 0;
        server.with([&](sample::Realm& realm) { merit = realm.state<sample::BattleRecord>().merit; });
        return merit;
    }

    /// Brannoc's guild at the ford: the sworn of the guild that leads the panel are fought down on the
    /// auto-fight; the result stands over the field with the points that the record gained, and its way out
    /// leads back to the town, where the panel that opens again names Brannoc's guild among its leaders.
    void fightTheGuildBattle() {
        ASSERT_NO_FATAL_FAILURE(events_.joinTheFirstGuild());
        expectAgreement("joining a guild");
        const Leaders before = recordedLeaders();
        const uint32_t meritBefore = recordedMerit();
        ASSERT_NO_FATAL_FAILURE(events_.reachTheGuildBattle());
        ASSERT_TRUE(runUntil([this] { return !findAll<Monster>().empty(); }, 5)) << "the sworn at the ford";
        for (const Monster* sworn : findAll<Monster>()) {
            EXPECT_EQ(sworn->getMonsterName(), before.front().first + " Sworn") << "the leading guild's";
            EXPECT_NEAR(sworn->getLevel(), GameWorld::current()->getUser()->getLevel(), 5);
        }
        saveScreenshot("veteran-guild-battle-field");

        ASSERT_NO_FATAL_FAILURE(events_.fightOnItsOwn());
        ASSERT_TRUE(runUntil([this] { return findNode<LegionBattleResult>() != nullptr; }, kLongestBattle))
            << "the sworn fall, and the result shows";
        runFor(kWindowOpening);
        saveScreenshot("veteran-guild-battle-result");
        EXPECT_TRUE(GameWorld::current()->isVisible()) << "the result stands over the field";
        const uint32_t won = recordedMerit() - meritBefore;
        EXPECT_GT(won, 0u);
        EXPECT_EQ(textOf("tx1"), std::to_string(won)) << "the points that the record gained";
        expectAgreement("the guild battle");

        tapWhenOpen("but1");
        waitForMap();
        EXPECT_EQ(roleMap(), sample::kTown);
        ASSERT_TRUE(runUntil([this] { return findNode<LegionBattleInfo>() != nullptr; }, 10))
            << "the panel opens again on leaving the field";
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("veteran-guild-battle-panel-after");
        const Leaders after = recordedLeaders();
        EXPECT_EQ(shownLeaders(), after);
        EXPECT_NE(after, before) << "the win moves the leaders";
        std::string guild;
        server.with([&](sample::Realm& realm) { guild = realm.state<sample::Role>().guildName; });
        EXPECT_TRUE(std::ranges::any_of(after, [&](const auto& leader) { return leader.first == guild; }))
            << guild << " is among the leaders";
        EXPECT_TRUE(showsText(std::to_string(won) + " points") || showsText("A streak of"))
            << "the panel lists the battle among the hero's own";
        const Leaders panel = shownLeaders();
        const auto onThePanel = std::ranges::find(panel, guild, &Leaders::value_type::first);
        ASSERT_NE(onThePanel, panel.end());
        const std::string panelPoints = onThePanel->second;
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        expectAgreement("leaving the guild battle");
        ASSERT_NO_FATAL_FAILURE(readTheGuildBoard(guild, panelPoints));
    }

    /// At the chronicler's, the guild leader board gives the guild the points that the battle's panel gave
    /// it, and its place.
    void readTheGuildBoard(const std::string& guild, const std::string& points) {
        const std::vector<Widget> rows = RoadWalker(*this).openNpcMenu(kChronicler);
        const auto boards = std::ranges::find(rows, std::string("Leader boards"), &Widget::text);
        ASSERT_NE(boards, rows.end()) << "the chronicler's leader boards";
        tap(boards->rect.centre());
        ASSERT_TRUE(waitFor("juntuan")) << "the leader boards";
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("juntuan"));
        waitForReplies();
        runFrames(3);
        const auto* open = findNode<LeaderBoardContainer>();
        ASSERT_TRUE(open && open->legionPage());
        const RankingRows& board = open->legionPage()->rows();
        bool listed = false;
        for (size_t index = 0; index < board.size(); ++index) {
            if (board.row(index).textOf("2") != guild)
                continue;
            listed = true;
            EXPECT_EQ(board.row(index).textOf("5"), points) << "the board's points are the panel's";
            EXPECT_TRUE(showsText("Your rank: " + std::to_string(index + 1))) << "the guild's place";
        }
        EXPECT_TRUE(listed) << guild << " stands on the guild board";
        saveScreenshot("veteran-guild-board-after-battle");
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
    }

    /// A figure of the result's, as a number.
    static uint32_t scoreOf(const LayoutView& result, int label) {
        return uint32_t(std::stoul(result.textOf(std::to_string(label))));
    }

    /// The snow battle from the activity hall, fought on the auto-fight: each side's total on the panel is
    /// what the result's two players of that side scored, and the prizes of the win are in the bag.
    void playTheSnowBattleToItsTotals() {
        const RoleView before = clientView(*this);
        ASSERT_NO_FATAL_FAILURE(events_.playTheSnowBattle());
        const auto* screen = findNode<SnowBattleResultUI>();
        ASSERT_NE(screen, nullptr);
        const LayoutView result(screen->getSurface());
        saveScreenshot("veteran-snow-battle-totals");
        // The player's side comes first, two players to a side: scores "5" and "6", then "7" and "8".
        EXPECT_EQ(textOf("text0"), "Your side: " + std::to_string(scoreOf(result, 5) + scoreOf(result, 6)));
        EXPECT_EQ(textOf("text1"), "Other side: " + std::to_string(scoreOf(result, 7) + scoreOf(result, 8)));
        EXPECT_EQ(result.textOf("1"), "Brannoc:");
        EXPECT_TRUE(result.isVisible("zhankuang")) << "a win";
        const RoleView after = clientView(*this);
        EXPECT_EQ(countOf(after.bag, kSnowCrown), countOf(before.bag, kSnowCrown) + 1);
        EXPECT_EQ(countOf(after.bag, kFrostGem), countOf(before.bag, kFrostGem) + 3);
        expectAgreement("the snow battle");
        ASSERT_NO_FATAL_FAILURE(events_.leaveTheSnowBattle());
        expectAgreement("leaving the snow battle");
    }

    static UserData& userData() { return *MainController::userData; }

    /// The world boss from the activity hall, fought on the auto-fight to his fall, which is told with the
    /// way out: the den's warden, whose menu leads back to the town. There the den holds the hero no more:
    /// the dungeons open, and the hall's world boss, fallen today, is counted as done and refused with the
    /// reason.
    void fightTheWorldBossAndLeaveTheDen() {
        ASSERT_NO_FATAL_FAILURE(events_.playTheWorldBoss());
        EXPECT_TRUE(waitForText("Gorrum has fallen: the spoils are shared. Warden Holt shows the way out."));
        saveScreenshot("veteran-world-boss-fallen");
        expectAgreement("the world boss");

        const sample::Id warden = sample::makeId(sample::kNpcUnit, kDenWarden);
        ASSERT_NE(unit(warden), nullptr) << "the warden stands in the den";
        // The first tap takes him as the target, the second walks up to him and talks.
        tapUnit(warden);
        tapUnit(warden);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, 20)) << "the warden's menu";
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("veteran-world-boss-warden");
        ASSERT_TRUE(tapText("Leave this place"));
        ASSERT_TRUE(waitForConfirm()) << "leaving asks first";
        EXPECT_EQ(confirmText(), "Leave this battle? Your reward so far is kept.");
        confirm();
        waitForMap();
        runFor(2);
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
        EXPECT_FALSE(userData().getWorldBossFlag());
        EXPECT_FALSE(userData().isOnHook()) << "the hunt ends with the den";
        expectAgreement("leaving the den");

        RoadWalker(*this).tapHudIcon("dungeons");
        waitForReplies();
        EXPECT_TRUE(runUntil([this] { return findNode<UndercityUI>() != nullptr; }, 5))
            << "the dungeons open: " << warningLine();
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");

        RoadWalker(*this).follow(kHallsWorldBoss, kHallsWorldBoss[1]);
        waitForReplies();
        EXPECT_THAT(warningLine(), testing::HasSubstr(std::string(kWorldBoss) + " has fallen today"));
        EXPECT_TRUE(showsText("1/1")) << "the hall counts the day's hunt as done";
        runFor(2);
        EXPECT_EQ(roleMap(), sample::kTown) << "a second join is refused";
        saveScreenshot("veteran-world-boss-second-join");
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
        expectAgreement("the world boss asked again");

        RoadWalker(*this).follow(kHallsWorldBoss, kHallsWorldBoss[2]);
        waitForReplies();
        runFor(kWindowOpening);
        saveScreenshot("veteran-world-boss-hunt-ranking");
        EXPECT_TRUE(showsText("3000")) << "the boss hunt's ranking lists the fight";
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
    }

    /// Into the den, where the hero falls before the boss does: the revive pop-up's way out of the den
    /// takes him back to the town, risen.
    void fallInTheDenAndLeaveFromTheRevivePopUp() {
        RoadWalker(*this).follow(kHallsWorldBoss, kHallsWorldBoss[1]);
        waitForMap();
        ASSERT_EQ(userData().mapKind, MapKind::WorldBoss);
        runFor(2);
        server.with([](sample::Realm& realm) {
            sample::hurtRole(realm, realm.state<sample::Role>().maxHp, {.name = kWorldBoss});
        });
        ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }, 5)) << "the revive pop-up";
        runFor(kWindowOpening);
        saveScreenshot("veteran-world-boss-fallen-hero");
        EXPECT_FALSE(isShown("b1")) << "no rising in the town from the den";
        ASSERT_TRUE(tap("b3"));
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "Leave this battle? Your reward so far is kept.");
        confirm();
        waitForMap();
        runFor(2);
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_FALSE(userData().getWorldBossFlag());
        EXPECT_EQ(KillPopup::getInstance(), nullptr);
        EXPECT_GT(GameWorld::current()->getUser()->getHP(), 0u) << "risen on the way out";
        expectAgreement("leaving the den from the revive pop-up");
    }
};

TEST_F(VeteranBattles, BrannocFallsInTheDenAndLeavesItFromTheRevivePopUp) {
    ASSERT_NO_FATAL_FAILURE(enterAsThePedlar());
    ASSERT_NO_FATAL_FAILURE(fallInTheDenAndLeaveFromTheRevivePopUp());
}

TEST_F(VeteranBattles, BrannocFightsTheWorldBossToHisFallAndLeavesTheDenByItsWarden) {
    ASSERT_NO_FATAL_FAILURE(enterAsThePedlar());
    ASSERT_NO_FATAL_FAILURE(fightTheWorldBossAndLeaveTheDen());
}

TEST_F(VeteranBattles, BrannocFightsTheGuildBattleAndTheSnowBattleAndTheirFiguresStayTheRecords) {
    ASSERT_NO_FATAL_FAILURE(enterAsThePedlar());
    ASSERT_NO_FATAL_FAILURE(fightTheGuildBattle());
    ASSERT_NO_FATAL_FAILURE(playTheSnowBattleToItsTotals());
}

} // namespace
} // namespace test
