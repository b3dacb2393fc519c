// The roulette as it is played: the wheel arrives, a spin runs round it and slows down onto the server's
// sector, and only then do the won item, the last wins and the counters show.

#include "Classes/reward/roulette/RouletteUI.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/npc/CouponWarning.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/LayoutOwn.h"

#include <cstdlib>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// A spin that wins `sector`, with `wins` won rewards after it.
Packet spinResult(int sector, int wins = 1) {
    // The body is the sector, the number of wins, the wins themselves in the field order of
    // `RouletteInfo`, and then the counters. The 16-bit 7 is what the tests later look for in
    // `tx1`.
    Packet packet(0x6D03);
    packet.u8(sector).u8(wins);
    for (int n = 0; n < wins; ++n)
        packet.u32(801).u16(20).u8(1).u16(2).string("Healing draught");
    return packet.u16(7).u8(0).u32(55);
}

// Walks the tree depth first, a label's own text before the texts below it, so a caller finds a
// word however deeply the notice nests it.
std::vector<std::string> labelsOf(const engine::Node& node) {
    std::vector<std::string> words;
    for (engine::Node* child : node.getChildren()) {
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
            words.push_back(label->getString());
        for (std::string& word : labelsOf(*child))
            words.push_back(std::move(word));
    }
    return words;
}

// Opens the wheel with mode 0 and waits for its reply before each test, so the tests start from an
// idle wheel with its marker on sector 1.
class Roulette : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // A fixed seed makes whatever draws from this generator repeat from run to run.
        srand48(7);
        openScreen(RouletteUI::node(0));
        waitForReplies();
        ASSERT_TRUE(roulette());
    }
    // Looked up anew on each call, so it gives null once the screen has closed; several tests rely
    // on that instead of keeping a pointer.
    RouletteUI* roulette() const { return findNode<RouletteUI>(); }
    LayoutView layout() const { return LayoutView(roulette()->getSurface()); }
    bool holdsACell(const std::string& canvas) const { return layout().get(canvas)->getChildrenCount() > 0; }
    engine::Point markerAt() const { return roulette()->marker()->getPosition(); }
    // Adds half the canvas's size to its position, which is where the marker is expected to stand
    // on that sector.
    engine::Point centreOfSector(int sector) const {
        const auto* canvas = layout().get(std::to_string(sector));
        return canvas->getPosition() + canvas->getContentSize().centre();
    }
    /// Spins, and counts the sectors that the marker advances by and the frames until it stops.
    std::pair<int, int> spin(const Packet& result) {
        // The reply must be in place before the tap, which sends the request. A spin that does not
        // start within the wait returns {0, 0}, so a caller's check of the advances fails.
        server.replyTo(0x6D02, result);
        tap("anniu");
        if (!runUntil([&] { return roulette()->spinning(); }, 5))
            return {0, 0};
        int advances = 0;
        int frames = 0;
        int sector = roulette()->currentSector();
        // The limit of 900 frames ends the loop for a spin that does not stop. The sector is
        // compared after each single frame, so that no step is missed at the fastest pace, two
        // frames to a sector.
        while (roulette()->spinning() && frames < 30 * 30) {
            runFrames(1);
            ++frames;
            if (roulette()->currentSector() != sector) {
                sector = roulette()->currentSector();
                ++advances;
            }
        }
        return {advances, frames};
    }
};

// This is the state before any spin: twenty filled sectors, an empty list of wins and an uncovered
// spin button. The filled sector 20 takes touches, while the empty `a1` does not.
TEST_F(Roulette, TheWheelShowsItsSectorsTheLastWinsAndTheCounters) {
    EXPECT_EQ(server.next(0x6D00).body, Packet(0).u8(0).body);
    EXPECT_EQ(roulette()->wheel().size(), 20u);
    for (int sector = 1; sector <= 20; ++sector)
        EXPECT_TRUE(holdsACell(std::to_string(sector))) << sector;
    EXPECT_FALSE(holdsACell("a1")) << "nothing won yet";
    EXPECT_EQ(layout().textOf("tx2"), "1");
    EXPECT_FALSE(layout().isVisible("anniu1"));
    EXPECT_EQ(markerAt(), centreOfSector(1));
    EXPECT_EQ(roulette()->marker()->getTag(), 345);
    EXPECT_EQ(roulette()->marker()->getParent(), layout().get("nk1"));
    EXPECT_FALSE(world().isVisible()) << "the wheel covers the town";
    EXPECT_TRUE(roulette()->isTouchMark("20"));
    EXPECT_FALSE(roulette()->isTouchMark("a1"));
    saveScreenshot("roulette");
}

TEST_F(Roulette, ASpinRunsRoundAndSlowsDownOntoTheServersSector) {
    auto* notices = GameMenu::current()->getShowItemLayer();
    const size_t noticesBefore = notices->getChildrenCount();
    // The notices already there are remembered, so that the new one can be told apart by its
    // pointer without assuming where it is inserted.
    std::vector<engine::Node*> earlier;
    for (engine::Node* child : notices->getChildren())
        earlier.push_back(child);

    // From sector 1 to 10: nine sectors, then three full laps.
    const auto [advances, frames] = spin(spinResult(10));
    // 9 + 3 * 20 = 69 advances. The bounds of 180 and 300 frames below allow an average of about
    // 2.6 to 4.3 frames to a sector.
    EXPECT_EQ(advances, 69);
    EXPECT_GT(frames, 6 * 30);
    EXPECT_LT(frames, 10 * 30);
    EXPECT_EQ(roulette()->currentSector(), 10);
    EXPECT_EQ(markerAt(), centreOfSector(10));
    EXPECT_FALSE(layout().isVisible("anniu1"));
    EXPECT_TRUE(holdsACell("a1"));
    EXPECT_EQ(layout().textOf("tx1"), "7");
    ASSERT_EQ(notices->getChildrenCount(), noticesBefore + 1) << "the won item is announced";
    const ItemObtain* notice = nullptr;
    for (engine::Node* child : notices->getChildren())
        if (std::ranges::find(earlier, child) == earlier.end())
            notice = dynamic_cast<const ItemObtain*>(child);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->getUserValue(), GainNotice::kItem) << "as a bag item's notice";
    EXPECT_FALSE(notice->getItemId()) << "and with nothing of the bag to open";
    // The wheel's list counts from 0, so sector 10 is entry 9. Its name must differ from both
    // neighbours', or a notice for the sector beside it would pass unseen.
    const auto& wheel = roulette()->wheel();
    ASSERT_NE(wheel[9].name, wheel[8].name);
    ASSERT_NE(wheel[9].name, wheel[10].name);
    EXPECT_THAT(labelsOf(*notice), testing::Contains(wheel[9].name)) << "the reward of sector 10";
    saveScreenshot("roulette_won");

    // A second spin starts where the first stopped; the same sector takes a lap more.
    EXPECT_EQ(spin(spinResult(10)).first, 80);
    // Across the top of the wheel: 13 sectors and three laps.
    EXPECT_EQ(spin(spinResult(3)).first, 73);
    EXPECT_EQ(roulette()->currentSector(), 3);
}

TEST_F(Roulette, TheMarkerSpeedsUpByTheFastRowAndSlowsDownOverTheSevenSectorsBeforeTheWinner) {
    // Sectors in the order that the marker reaches them, with the frames that it stays on each.
    std::vector<std::pair<int, int>> stays;
    server.replyTo(0x6D02, spinResult(3));
    tap("anniu");
    ASSERT_TRUE(runUntil([&] { return roulette()->spinning(); }, 5));
    // The sector is noted before the frame runs, so each entry's count is the number of frames
    // that the marker was seen there, and the sector that ends the spin gets no entry.
    for (int frame = 0; roulette()->spinning() && frame < 30 * 30; ++frame) {
        const int sector = roulette()->currentSector();
        if (stays.empty() || stays.back().first != sector)
            stays.push_back({sector, 0});
        ++stays.back().second;
        runFrames(1);
    }
    ASSERT_FALSE(roulette()->spinning());
    // Sector 1, where it stood, then the 62 advances to sector 3 of which the last ends the spin.
    ASSERT_EQ(stays.size(), 62u);
    // The first sector reached may have been entered before the count began.
    const std::vector<std::pair<int, int>> speedingUp(stays.begin() + 2, stays.begin() + 9);
    EXPECT_EQ(speedingUp,
              (std::vector<std::pair<int, int>>{{3, 10}, {4, 9}, {5, 8}, {6, 5}, {7, 3}, {8, 2}, {9, 2}}));
    // Across the top of the wheel the slowing down goes on, and the step from 20 to 1 keeps the speed.
    const std::vector<std::pair<int, int>> slowingDown(stays.end() - 7, stays.end());
    // The three patterns share sectors 16 to 18 and differ after them. For instance, `slowing(14,
    // 18, 20)` lasts 2 + 2 + 4 + 14 + 18 + 20 + 20 = 80 frames over the seven sectors.
    const auto slowing = [](int on19, int on20, int onOneAndTwo) {
        return std::vector<std::pair<int, int>>{{16, 2},    {17, 2},          {18, 4},         {19, on19},
                                                {20, on20}, {1, onOneAndTwo}, {2, onOneAndTwo}};
    };
    EXPECT_THAT(slowingDown, testing::AnyOf(slowing(14, 18, 20), slowing(17, 18, 20), slowing(10, 14, 19)));
    EXPECT_EQ(roulette()->currentSector(), 3);
}

TEST_F(Roulette, DuringASpinOnlyCloseIsHeard) {
    server.replyTo(0x6D02, spinResult(10));
    tap("anniu");
    ASSERT_TRUE(runUntil([&] { return roulette()->spinning(); }, 5));
    // Takes the spin's own request off the record, so that the check for 0x6D02 below can find
    // just a second one.
    EXPECT_EQ(server.next(0x6D02).type, 0x6D02);
    EXPECT_TRUE(layout().isVisible("anniu1"));
    tap("5");
    tap("anniu1");
    runFrames(2);
    EXPECT_FALSE(server.received(0x6D04));
    EXPECT_FALSE(server.received(0x6D02));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(roulette());
}

// The cover `anniu1` goes up with the tap, before any answer. It is an answer that takes it away,
// even a refusal; time running out does not.
TEST_F(Roulette, ASpinThatGetsNoAnswerLeavesTheSpinButtonCovered) {
    server.replyTo(0x6D02, std::vector<Packet>{});
    tap("anniu");
    EXPECT_TRUE(layout().isVisible("anniu1"));
    runFor(21);
    EXPECT_FALSE(roulette()->spinning());
    EXPECT_TRUE(layout().isVisible("anniu1"));
}

TEST_F(Roulette, ASpinResultDuringASpinTurnsItOntoTheNewSector) {
    server.replyTo(0x6D02, spinResult(10));
    tap("anniu");
    ASSERT_TRUE(runUntil([&] { return roulette()->spinning(); }, 5));
    // One that cannot be won changes nothing of the spin.
    push(spinResult(21));
    EXPECT_EQ(roulette()->winningSector(), 10);
    EXPECT_TRUE(layout().isVisible("anniu1"));
    // A valid result replaces the target and the wins together: the marker ends on 4 with three
    // wins, not on 10 with one.
    push(spinResult(4, 3));
    EXPECT_EQ(roulette()->winningSector(), 4);
    EXPECT_TRUE(roulette()->spinning());
    ASSERT_TRUE(runUntil([&] { return !roulette()->spinning(); }, 20));
    EXPECT_EQ(roulette()->currentSector(), 4);
    EXPECT_EQ(roulette()->obtained().size(), 3u) << "the wins of the later result";
    EXPECT_TRUE(holdsACell("a3"));
}

// A sector's right to win depends on the twenty places of the wheel, not on how many rewards have
// come: with six rewards, sector 8 still turns the marker and fills the list of wins.
TEST_F(Roulette, ASectorWithoutARewardIsWonButAnnouncesNothing) {
    Packet wheel(0x6D01);
    wheel.u8(5);
    for (uint32_t id = 801; id <= 805; ++id)
        wheel.u32(id).u16(20).u8(1).u16(2).string("Healing draught");
    server.replyTo(0x6D00, wheel.u8(0).u16(7).u8(1).u32(55));
    // The fixture's full wheel has to close first, because rewards are added to an open wheel and
    // not exchanged.
    tap("close");
    runFrames(2);
    openScreen(RouletteUI::node(0));
    waitForReplies();
    ASSERT_TRUE(roulette());
    ASSERT_EQ(roulette()->wheel().size(), 5u);
    EXPECT_FALSE(holdsACell("6"));
    // A later wheel adds its rewards after those of the first.
    push(
        Packet(0x6D01).u8(1).u32(906).u16(20).u8(1).u16(2).string("Mana draught").u8(0).u16(7).u8(1).u32(55));
    ASSERT_EQ(roulette()->wheel().size(), 6u);
    EXPECT_EQ(layout().get("1")->getTag(), 801);
    EXPECT_EQ(layout().get("6")->getTag(), 906);
    EXPECT_TRUE(holdsACell("6"));
    auto* notices = GameMenu::current()->getShowItemLayer();
    const size_t before = notices->getChildrenCount();
    // Shows that the spin really ran; otherwise an unchanged number of notices would prove
    // nothing.
    EXPECT_GT(spin(spinResult(8)).first, 0);
    EXPECT_EQ(roulette()->currentSector(), 8);
    EXPECT_EQ(notices->getChildrenCount(), before);
    EXPECT_TRUE(holdsACell("a1")) << "the wins still show";
}

// Opens no wheel of its own, for tests that must first set up the layout, the mode or the hub.
class RouletteAlone : public InGame {};

TEST_F(RouletteAlone, ClosingTheWheelClosesTheRewardHubThatLedToIt) {
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    waitForReplies();
    ASSERT_TRUE(GetRewardMainUI::getInstance());
    openScreen(RouletteUI::node(0));
    waitForReplies();
    ASSERT_TRUE(findNode<RouletteUI>());
    tap("close");
    runFrames(2);
    EXPECT_FALSE(findNode<RouletteUI>());
    EXPECT_FALSE(GetRewardMainUI::getInstance());
}

TEST_F(RouletteAlone, TheWheelUncoversItsSpinButtonWhateverItsLayoutShows) {
    // Set before the screen opens, so that the visibility seen below has to come from the wheel's
    // own code and not from its layout.
    useContraryLayouts(Contrary::On);
    openScreen(RouletteUI::node(0));
    waitForReplies();
    const RouletteUI* roulette = findNode<RouletteUI>();
    ASSERT_TRUE(roulette);
    const LayoutView layout(roulette->getSurface());
    EXPECT_FALSE(layout.isVisible("anniu1"));
    EXPECT_TRUE(layout.isVisible("anniu"));
    const auto* first = layout.get("1");
    EXPECT_EQ(roulette->marker()->getPosition(), first->getPosition() + first->getContentSize().centre());
}

// The mode, here 2, is sent with the wheel's request and again with the spin's, so the screen has
// to keep it between them.
TEST_F(RouletteAlone, TheWheelAndItsSpinsAskWithTheModeItWasOpenedWith) {
    openScreen(RouletteUI::node(2));
    waitForReplies();
    ASSERT_TRUE(findNode<RouletteUI>());
    EXPECT_EQ(server.next(0x6D00).body, Packet(0).u8(2).body);
    server.replyTo(0x6D02, std::vector<Packet>{});
    tap("anniu");
    EXPECT_EQ(server.next(0x6D02).body, Packet(0).u8(2).body);
    EXPECT_TRUE(isNetWaiting());
}

// The wait must end together with the screen, or the game would stay blocked with nothing left to
// show.
TEST_F(RouletteAlone, AWheelWithoutItsLayoutClosesTheScreen) {
    loseFile("zhuanpan/ui_zhuanpan.gui.xml");
    openScreen(RouletteUI::node(0));
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(findNode<RouletteUI>());
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(Roulette, AWonRewardOpensItsDetail) {
    // A won reward's canvas carries its own reward.
    spin(spinResult(2));
    ASSERT_TRUE(roulette()->isTouchMark("a1"));
    // The canvas's tag is the reward's id, and the detail request sends that same number as 32
    // bits.
    const int won = layout().get("a1")->getTag();
    tap("a1");
    EXPECT_EQ(server.next(0x6D04).body, Packet(0).u32(uint32_t(won)).body);
}

TEST_F(Roulette, ASectorOfTheWheelOpensItsDetail) {
    EXPECT_EQ(layout().get("5")->getTag(), 805) << "a sector's canvas carries its reward";
    tap("5");
    EXPECT_EQ(server.next(0x6D04).body, Packet(0).u32(805).body);
}

TEST_F(Roulette, RefusedSpinsAndSectorsThatCannotBeWonLeaveTheWheelIdle) {
    // The two values just outside the sectors 1 to 20. Each pass also needs the button uncovered
    // by the one before, since it taps it again.
    for (int sector : {0, 21}) {
        server.replyTo(0x6D02, spinResult(sector));
        tap("anniu");
        waitForReplies();
        runFrames(2);
        EXPECT_FALSE(roulette()->spinning()) << sector;
        EXPECT_FALSE(layout().isVisible("anniu1")) << sector;
        EXPECT_THAT(logged(), HasSubstr("sector " + std::to_string(sector) + " cannot be won"));
    }

    // This refusal, built with 3, brings up the coupon reminder as a child of the wheel in
    // addition to its message.
    server.replyTo(0x6D02, Packet(0x6D03, 3).string("You need 20 coupons for a spin."));
    tap("anniu");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You need 20 coupons for a spin.");
    EXPECT_FALSE(layout().isVisible("anniu1"));
    CouponWarning* reminder = findNode<CouponWarning>();
    ASSERT_TRUE(reminder) << "the coupon reminder";
    EXPECT_EQ(reminder->getParent(), roulette());
    ASSERT_TRUE(layoutsOwn(*reminder, "shilit1"));
    EXPECT_FALSE(layoutsOwn(*reminder, "shilit1")->isVisible()) << "in its shortage form";
}

// The list has ten places. Eleven wins are more than it takes, and what follows depends on the
// message: a spin result has already cleared the old wins, whereas a wheel leaves them.
TEST_F(Roulette, TenWinsFillTheListAndElevenEmptyItAfterASpinButLeaveItAfterAWheel) {
    spin(spinResult(2, 10));
    for (int n = 1; n <= 10; ++n)
        EXPECT_TRUE(holdsACell("a" + std::to_string(n))) << n;
    EXPECT_TRUE(roulette()->isTouchMark("a10"));
    Packet eleven(0x6D03);
    eleven.u8(4).u8(11);
    for (int n = 0; n < 11; ++n)
        eleven.u32(801).u16(20).u8(1).u16(2).string("Healing draught");
    // The body carries 99 where the counter stands, so a `tx1` still at 7 shows that reading
    // stopped at the list.
    spin(eleven.u16(99).u8(0).u32(55));
    EXPECT_FALSE(holdsACell("a1")) << "a spin's list replaces the last";
    EXPECT_EQ(layout().textOf("tx1"), "7") << "the counters after the list are not read";
    // Fills the list again, so that there are wins which the wheel below could wrongly remove.
    spin(spinResult(2, 10));

    Packet wheel(0x6D01);
    wheel.u8(1).u32(901).u16(20).u8(1).u16(2).string("Healing draught");
    wheel.u8(11).u32(801).u16(20).u8(1).u16(2).string("Healing draught");
    push(wheel);
    EXPECT_EQ(roulette()->wheel().size(), 20u) << "a full wheel takes no more sectors";
    EXPECT_EQ(layout().get("1")->getTag(), 801);
    EXPECT_TRUE(holdsACell("2"));
    EXPECT_TRUE(holdsACell("a10")) << "the wins stay";
    EXPECT_EQ(layout().textOf("tx1"), "7") << "and so do the counters";
}

// The fixture has already opened a wheel, so finding none afterwards means that neither that one
// nor the refused one is left.
TEST_F(Roulette, ARefusedWheelClosesTheScreen) {
    server.replyTo(0x6D00, Packet::refusal(0x6D01, "The roulette is closed today."));
    openScreen(RouletteUI::node(0));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The roulette is closed today.");
    EXPECT_FALSE(roulette());
}

} // namespace
} // namespace test
