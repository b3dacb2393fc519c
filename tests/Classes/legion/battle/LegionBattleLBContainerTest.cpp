// The guild battle's rankings, against the stand-in server's.

#include "Classes/legion/battle/LegionBattleLBContainer.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/legion/battle/LegionBattleNpc.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Medals.h"

#include <cmath>

namespace test {
namespace {

using namespace quivane;

// Drives the guild battle's ranking window with scripted replies and checks the rows, tabs and
// own-rank line that result. Request 0xD093 is answered by 0xD094 for the fighters, and 0xD095 by
// 0xD096 for the guilds. A reply has to be scripted before openWindow, because opening already
// asks for the fighters; visit then taps a tab and waits for what that brings. Replies pushed
// without a request exercise the same window, and the last test reaches it through the herald in
// the town.
uint32_t colorOf(const LayoutView& row, const std::string& label) {
    return row.get<qv_uiedit::UELabel>(label)->getLabel()->getColor().rgb();
}

/// A ranking of `rows` fighters with the player at `ownRank`.
Packet fighters(int rows, int32_t ownRank) {
    // The body is the own rank, the row count, then for each row a name, a profession number, a
    // country number and a figure. Figures fall from 999, so place 4 carries 1000 - 4 = 996, which
    // the tests look for.
    Packet reply(0xD094);
    reply.u32(uint32_t(ownRank)).u32(uint32_t(rows));
    for (int place = 1; place <= rows; ++place)
        reply.string("Fighter " + std::to_string(place)).string("11").string("1").u32(uint32_t(1000 - place));
    return reply;
}

// The leading 0 is the own rank and makes the window say that the guild is not ranked yet. The
// second text of a row, such as Corwin, is expected in column 3, while the fighters' second text
// appears there as a profession name.
const Packet kGuilds = Packet(0xD096)
                           .u32(0)
                           .u32(2)
                           .string("Iron Wolves")
                           .string("Corwin")
                           .string("2")
                           .u32(1280)
                           .string("Dawn Watch")
                           .string("Dara")
                           .string("1")
                           .u32(1175);

class GuildBattleRankings : public OnBareStage {
protected:
    LegionBattleLBContainer* window = nullptr;

    // Returns void because ASSERT_TRUE leaves the function with a plain return. The window pointer
    // is null until this has run.
    void openWindow() {
        // The profession names are read once the texts are mounted, as the login does.
        PublicConst::getInstance()->init();
        window = open(LegionBattleLBContainer::create());
        ASSERT_TRUE(window);
        waitForReplies();
        runFrames(1);
    }

    void visit(const std::string& tab) {
        tap(tab);
        waitForReplies();
        runFrames(1);
    }
};

TEST_F(GuildBattleRankings, EachRankingIsAskedForOnceAndMarksThePlayer) {
    server.replyTo(0xD093, fighters(12, 6));
    server.replyTo(0xD095, kGuilds);
    openWindow();
    // Takes the first request off the server's record, so that the checks at the end of the test
    // can only find a repeated one.
    EXPECT_TRUE(server.next(0xD093).type);
    LegionBattleLeaderBoard* people = window->page(kLegionLBPerson);
    ASSERT_TRUE(people);
    const RankingRows& rows = people->rows();
    ASSERT_EQ(rows.size(), 12u);
    // Ranks count from one and rows from zero: rank 6 is row 5.
    EXPECT_EQ(rows.ownRow(), rows.row(5).root());
    for (const char* column : {"1", "2", "3", "4", "5"})
        EXPECT_EQ(colorOf(rows.row(5), column), ranking::kOwnColor) << column;
    EXPECT_EQ(rows.row(3).textOf("1"), "4");
    const PublicConst& names = *PublicConst::getInstance();
    // Pins the lookup to a real word first. Without it the next comparison would also hold if the
    // name were missing on both sides.
    ASSERT_EQ(names.getRecommendProfession(11), "Rogue");
    EXPECT_EQ(rows.row(3).textOf("3"), names.getRecommendProfession(11)) << "the fighter's profession";
    EXPECT_EQ(rows.row(3).textOf("4"), names.getCountry(1));
    EXPECT_EQ(rows.row(3).textOf("5"), "996");
    EXPECT_EQ(colorOf(rows.row(3), "1"), ranking::kPlaceColor);
    EXPECT_EQ(colorOf(rows.row(3), "2"), ranking::kTextColor);
    EXPECT_TRUE(showsText("Your rank:\u00a06"));
    saveScreenshot("guild_battle_fighters");
    // Each row is a copy tagged with its index, from where the template stands down, on whole pixels.
    const LayoutView page(people->getSurface());
    // The first three places wear their medals in place of their numbers.
    for (const int place : {1, 2, 3})
        expectMedalBesideThePlace(rows.row(size_t(place - 1)), place + 19, page.inside("1").textOf("1"));
    // Index 3 is place 4, the first one that shows its number with no medal.
    EXPECT_EQ(medalOf(rows.row(3)), nullptr);
    const engine::Point start = page.get("1")->getPosition();
    const float height = page.sizeOf("1").height;
    // The start is cut to a whole pixel before the row's offset is added, and the sum is cut
    // again. With a start of 10.6 and a height of 30.5, row 1 stands at trunc(10 + 30.5) = 40;
    // cutting just once at the end would give 41.
    for (size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows.row(index).root()->getTag(), int(index));
        EXPECT_EQ(
            rows.row(index).root()->getPosition(),
            (engine::Point{std::trunc(start.x), std::trunc(std::trunc(start.y) + float(index) * height)}))
            << index;
    }

    visit("juntuan");
    EXPECT_TRUE(server.next(0xD095).type);
    // The fighters' page is hidden, not destroyed, which is why its pointer can still be asked
    // here.
    EXPECT_FALSE(people->isVisible());
    EXPECT_TRUE(showsText("Your guild's rank:\u00a0not ranked yet"));
    EXPECT_FALSE(isShown("LBMyNode"));
    EXPECT_EQ(window->page(kLegionLBLegion)->rows().row(0).textOf("3"), "Corwin")
        << "the guilds' second text";
    saveScreenshot("guild_battle_guilds");

    // Going back and forth once more must send nothing, since both pages already have their rows.
    visit("shili");
    visit("juntuan");
    EXPECT_FALSE(server.received(0xD093));
    EXPECT_FALSE(server.received(0xD095));
}

// A tab flips when it is touched: the window keeps the tab of the page shown down, its own touch included,
// and the other up, and lays each page over its own components.
TEST_F(GuildBattleRankings, TheTabOfThePageShownStaysDownAndThePagesLieOverTheWindow) {
    server.replyTo(0xD093, fighters(3, 2));
    server.replyTo(0xD095, kGuilds);
    openWindow();
    const LayoutView tabs(window->getSurface());
    // The pair holds the checked state of shili first and of juntuan second, the order in which
    // the expected values below are written.
    const auto down = [&] { return std::pair(tabs.isChecked("shili"), tabs.isChecked("juntuan")); };
    EXPECT_EQ(down(), std::pair(true, false));
    // The tab juntuan comes twice in a row on purpose: its second touch lands on a tab that is
    // already down and must not raise it.
    for (const auto& [tab, shown] :
         {std::pair("juntuan", std::pair(false, true)), std::pair("juntuan", std::pair(false, true)),
          std::pair("shili", std::pair(true, false))}) {
        visit(tab);
        EXPECT_EQ(down(), shown) << tab;
    }
    // Both pages exist by now because the loop above has visited both tabs; a page is null until
    // its tab is first shown.
    for (const _LEGIONLBTYPE kind : {kLegionLBPerson, kLegionLBLegion}) {
        ASSERT_TRUE(window->page(kind));
        EXPECT_EQ(window->page(kind)->getParent(), window);
        EXPECT_EQ(window->page(kind)->getZOrder(), 100) << kind;
    }
}

TEST_F(GuildBattleRankings, TheOwnRankLineStandsByItsEmptyHeightAndIsAlwaysUnderlined) {
    server.replyTo(0xD093, fighters(3, 2));
    server.replyTo(0xD095, kGuilds);
    openWindow();
    // The line is placed before it has its words.
    const engine::Ref<engine::LabelTTF> empty(engine::LabelTTF::create("", "song", 22));
    // The two pages cover both colours of the line: the fighters' reply ranks the player second,
    // which gives green, and the guilds' reply has rank 0, which gives white.
    for (const auto& [kind, color] :
         {std::pair(kLegionLBPerson, 0x00FF00u), std::pair(kLegionLBLegion, 0xFFFFFFu)}) {
        if (kind == kLegionLBLegion)
            visit("juntuan");
        const engine::LabelTTF* words = window->page(kind)->line().words();
        ASSERT_TRUE(words);
        const float room = words->getParent()->getContentSize().height;
        // The filled and the empty label must differ in height, or the next check could not tell
        // which of the two the line was placed by.
        ASSERT_NE(words->getContentSize().height, empty->getContentSize().height);
        EXPECT_FLOAT_EQ(words->getPositionY(), (room - empty->getContentSize().height) / 2);
        // Over a strip twice the label's width that takes the line's tap.
        const engine::Node* strip = nullptr;
        for (const engine::Node* child : words->getParent()->getChildren())
            strip = dynamic_cast<const ui::UEPCanvas*>(child) ? child : strip;
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->getContentSize(),
                  (engine::Size{2 * words->getParent()->getContentSize().width, room}));
        EXPECT_EQ(strip->getZOrder(), 1);
        EXPECT_EQ(words->getZOrder(), 2);
        EXPECT_EQ(words->getColor().rgb(), color);
        // The underline is a width paired with a colour, and holds nothing when the label has
        // none. A guild without a rank must have one as well.
        const auto underline = words->getUnderLine();
        ASSERT_TRUE(underline) << "ranked or not";
        EXPECT_EQ(underline->second.rgb(), color);
        EXPECT_FLOAT_EQ(underline->first, words->getContentSize().width) << "under the whole text";
    }
}

TEST_F(GuildBattleRankings, EachRankingWaitsForItsAnswer) {
    // An empty list of packets makes the server stay silent, so the wait for an answer remains on
    // the screen.
    server.replyTo(0xD093, std::vector<Packet>{});
    server.replyTo(0xD095, std::vector<Packet>{});
    openWindow();
    EXPECT_TRUE(netWaitShown()) << "the fighters";
    // The fighters' wait has to run out first. Otherwise the wait seen after the tap on the
    // guilds' tab could still be the old one.
    runFor(21);
    ASSERT_FALSE(netWaitShown()) << "the wait ran out";
    tap("juntuan");
    EXPECT_TRUE(server.received(0xD095));
    EXPECT_TRUE(netWaitShown()) << "the guilds";
}

TEST_F(GuildBattleRankings, WithoutTheBoardsTextsARankingHasRowsButNoLine) {
    // The file is taken away before the window opens. The rows come from the reply and survive its
    // loss, while the line needs the texts and is left out together with its node.
    loseFile("legion.ini");
    server.replyTo(0xD093, fighters(3, 2));
    openWindow();
    const LegionBattleLeaderBoard* people = window->page(kLegionLBPerson);
    ASSERT_TRUE(people);
    EXPECT_EQ(people->rows().size(), 3u);
    EXPECT_EQ(people->line().words(), nullptr);
    EXPECT_FALSE(isShown("LBMyNode"));
}

TEST_F(GuildBattleRankings, ARefusedRankingIsAskedForAgain) {
    server.replyTo(0xD093, Packet::refusal(0xD094, "The battle has not begun."));
    openWindow();
    EXPECT_EQ(warningLine(), "The battle has not begun.");
    // The refusal leaves the page in place with no rows, and a page in that state asks again when
    // its tab is next touched.
    EXPECT_EQ(window->page(kLegionLBPerson)->rows().size(), 0u);
    server.replyTo(0xD093, fighters(12, 6));
    visit("juntuan");
    // Forgets the requests sent so far, so that the 0xD093 found below must come from the return
    // to the fighters' tab.
    server.forgetRequests();
    visit("shili");
    EXPECT_TRUE(server.received(0xD093));
    EXPECT_EQ(window->page(kLegionLBPerson)->rows().size(), 12u);
}

TEST_F(GuildBattleRankings, ARankingCutShortKeepsTheRowsShown) {
    server.replyTo(0xD093, fighters(3, 2));
    openWindow();
    const LegionBattleLeaderBoard* people = window->page(kLegionLBPerson);
    ASSERT_TRUE(people);
    ASSERT_EQ(people->rows().size(), 3u);
    // A ranking of three fighters whose rows never come.
    push(Packet(0xD094).u32(1).u32(3));
    EXPECT_EQ(people->rows().size(), 3u);
    EXPECT_TRUE(isShown("LBMyNode")) << "the line still leads to the player's row";
}

TEST_F(GuildBattleRankings, ARankingThatCameBeforeItsPageIsShownOnIt) {
    server.replyTo(0xD093, fighters(3, 2));
    openWindow();
    // Nobody asked for this reply: the guilds' tab has not been touched, so there is no page yet
    // to show it on and the window has to hold it.
    push(kGuilds);
    EXPECT_EQ(window->page(kLegionLBLegion), nullptr);
    server.forgetRequests();
    visit("juntuan");
    EXPECT_FALSE(server.received(0xD095)) << "the window holds its rows";
    ASSERT_NE(window->page(kLegionLBLegion), nullptr);
    const RankingRows& rows = window->page(kLegionLBLegion)->rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.row(1).textOf("2"), "Dawn Watch");
    EXPECT_TRUE(showsText("Your guild's rank:\u00a0not ranked yet"));
}

TEST_F(GuildBattleRankings, PlacesKeepTheirFullWidth) {
    // Three hundred rows go past what one byte can count. A place cut to eight bits would turn 257
    // into 1, giving that row a medal and, with the own rank at 1, the player's colour too.
    server.replyTo(0xD093, fighters(300, 1));
    openWindow();
    const RankingRows& rows = window->page(kLegionLBPerson)->rows();
    ASSERT_EQ(rows.size(), 300u);
    EXPECT_EQ(rows.row(255).textOf("1"), "256");
    EXPECT_EQ(rows.row(256).textOf("1"), "257") << "no medal past the first three";
    EXPECT_EQ(colorOf(rows.row(256), "2"), ranking::kTextColor) << "not the player's";
    EXPECT_EQ(rows.ownRow(), rows.row(0).root());

    // The line brings the player's row into view.
    push(fighters(50, 30));
    // Row 30 of 50 is expected to lie outside the view at first, so a tap on the line must change
    // the scroll position. The second after the tap leaves time for the movement.
    const float top = rows.scrollView()->getViewPortRect().y;
    tap("LBMyNode");
    runFor(1);
    EXPECT_NE(rows.scrollView()->getViewPortRect().y, top);

    // Ranked beyond the rows: the line is green, but there is no row to go to.
    push(fighters(50, 57));
    EXPECT_TRUE(showsText("Your rank:\u00a057"));
    // Rank 57 among 50 rows matches no row, so ownRow is null and the tap below must leave the
    // view where it is.
    EXPECT_FALSE(rows.ownRow());
    const float before = rows.scrollView()->getViewPortRect().y;
    tap("LBMyNode");
    runFor(1);
    EXPECT_EQ(rows.scrollView()->getViewPortRect().y, before);
}

/// Beside the herald of the guild battle, in the town.
class GuildBattleHerald : public InGame {
protected:
    void prepare(sample::Realm& realm) override { placeRole(realm, sample::kTown, {46, 22}); }
};

TEST_F(GuildBattleHerald, OpensTheRankings) {
    const sample::Id herald = sample::makeId(sample::kNpcUnit, 112);
    waitForReplies();
    tapUnit(herald);
    tapUnit(herald);
    // The menu and its list are built over several frames, so both are tested for null until they
    // are there.
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(tapText("Guild battle"));
    runFrames(2);
    ASSERT_TRUE(tapText("Battle rankings"));
    waitForReplies();
    runFrames(2);
    auto* window = findNode<LegionBattleLBContainer>();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->page(kLegionLBPerson));
    EXPECT_GT(window->page(kLegionLBPerson)->rows().size(), 0u);
    // On the game menu's own chain, over the herald's dialog, which stays open beneath it.
    EXPECT_EQ(window->getControllerMenuManage(), mainScreenStack());
    auto* dialog = findNode<LegionBattleNpc>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getClosed());
    EXPECT_NE(dialog->getControllerMenuManage(), mainScreenStack()) << "the NPC menu's own chain";
    saveScreenshot("guild_battle_rankings_from_herald");
}

} // namespace
} // namespace test
