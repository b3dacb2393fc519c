// The on-line gift as it is played: the HUD's icon opens its steps, the current one is claimed, and the next
// one counts down in the open screen until it can be claimed too.

#include "Classes/reward/online/OnLineBigReward.h"

#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// The helpers look up the screen and its views anew on each call, so they follow whichever screen
// is open then. layout() and step() use screen() without testing it, so a test opens the screen
// first.
class OnlineGift : public InGame {
protected:
    OnLineBigReward* screen() const { return OnLineBigReward::getInstance(); }
    LayoutView layout() const { return LayoutView(screen()->getSurface()); }
    // Slots count from 1 while steps() and the toggles' tags count from 0: step(1) looks inside
    // "u1" and belongs to steps().at(0).
    LayoutView step(int number) const { return layout().inside("u" + std::to_string(number)); }
    static uint32_t colourOf(const LayoutView& view, const std::string& label) {
        // The mask drops the alpha byte, so an opaque yellow of 0xFFFFFF00 compares equal to
        // 0xFFFF00.
        return view.get<qv_uiedit::UELabel>(label)->getTextColor().toARGB() & 0xFFFFFF;
    }
    void openFromTheIcon() {
        ASSERT_TRUE(isShown("lb2"));
        tap("lb2");
        waitForReplies();
        ASSERT_TRUE(screen());
    }
};

TEST(OnlineGiftCountdown, ShowsHoursOnlyFromAnHourOn) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. An hour exactly already gets the hours; 125 is 2 * 60 + 5 and
    // goes without them.
    EXPECT_EQ(OnLineBigReward::countdownText(3725), "01:02:05");
    EXPECT_EQ(OnLineBigReward::countdownText(3600), "01:00:00");
    EXPECT_EQ(OnLineBigReward::countdownText(125), "02:05");
    EXPECT_EQ(OnLineBigReward::countdownText(0), "00:00");
}

TEST_F(OnlineGift, AGiftThatIsReadyShowsItsIconAfterTheLoginRewardHasGone) {
    push(Packet(0x531E));
    ASSERT_TRUE(isShown("dl"));
    MailRepair::getInstance()->setLoginRewardOver();
    ASSERT_FALSE(isShown("dl"));
    // The first byte is the gift's state: 1 makes the current step claimable at once, while 0
    // makes it count down, as in the packet with 60 and 60 further down.
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    EXPECT_TRUE(isShown("lb2"));
}

TEST_F(OnlineGift, TheReadyStepIsClaimedAndTheNextCountsDownUntilItCanBeClaimed) {
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    openFromTheIcon();
    ASSERT_EQ(screen()->steps().size(), 4u);
    EXPECT_TRUE(step(1).isChecked("bbtt1"));
    EXPECT_TRUE(step(1).isVisible("qd"));
    EXPECT_FALSE(step(1).isVisible("qd1"));
    EXPECT_EQ(step(1).textOf("wpm"), "Mana DraughtX20");
    // Its item cell shows the count too.
    const ItemShow* cell = nullptr;
    for (engine::Node* child : step(1).get("1")->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(cell->getData()->count, 20);
    EXPECT_EQ(step(3).textOf("wpm"), "Lucky Charm") << "a single item shows no count";
    EXPECT_FALSE(step(2).isVisible("sy"));
    EXPECT_FALSE(step(2).isVisible("sy1")) << "an upcoming step shows no time";
    EXPECT_FALSE(step(2).isVisible("qd"));
    EXPECT_EQ(colourOf(step(2), "zxsj"), 0xFFFF00u) << "captions are yellow";
    saveScreenshot("online_gift");

    tap(*step(1).get("qd"));
    // next() takes the claim out of what the server has received. Otherwise the later check that a
    // press on the waiting button sends no 0x530D would find this one.
    EXPECT_EQ(server.next(0x530D).type, 0x530D);
    waitForReplies();
    EXPECT_EQ(screen()->giftState(), OnLineBigReward::kCounting);
    EXPECT_TRUE(server.received(0x530B)) << "the steps are fetched again";
    // The taken step shows in the screen's own components, the next one counts the server's minute down.
    EXPECT_FALSE(layout().isVisible("u1"));
    EXPECT_EQ(layout().textOf("zxsj"), "Taken");
    EXPECT_EQ(layout().textOf("wpm"), "Mana DraughtX20");
    EXPECT_TRUE(isShown("lb2")) << "the next gift is announced";
    EXPECT_EQ(step(2).textOf("sy1"), "01:00");
    EXPECT_TRUE(step(2).isVisible("sy")) << "its clock, hidden while it was upcoming";
    EXPECT_TRUE(step(2).isVisible("qd1"));
    // The extra 0.2 second puts the reading between two ticks: five of the sixty seconds are gone
    // and the sixth is not, which gives 00:55 without hanging on a single frame.
    runFor(5.2);
    EXPECT_EQ(step(2).textOf("sy1"), "00:55");
    EXPECT_TRUE(step(2).isVisible("sy1")) << "the ticking time shows, though the step's upcoming look hid it";

    tap(*step(2).get("qd1"));
    EXPECT_FALSE(server.received(0x530D)) << "nothing to claim yet";
    // Together with the 5.2 seconds before, 61.2 seconds have gone by, so the minute has run out.
    // The claim button must take the countdown's place without the test pushing a packet.
    runFor(56);
    EXPECT_TRUE(step(2).isVisible("qd"));
    EXPECT_FALSE(step(2).isVisible("qd1"));
    EXPECT_FALSE(step(2).isVisible("sy"));
    EXPECT_EQ(step(2).textOf("sy1"), "");
    tap(*step(2).get("qd"));
    waitForReplies();
    EXPECT_FALSE(layout().isVisible("u2"));
    // The screen's own components are numbered by position from 0, with no number for the first:
    // the first step fills "wpm", the second "wpm1" and the third "wpm2".
    EXPECT_EQ(layout().textOf("wpm1"), "Spirit HerbX3");
    EXPECT_EQ(step(3).textOf("sy1"), "05:00");
}

// A claimable current step shows no clock and no time, whatever its slot's layout holds.
TEST_F(OnlineGift, AClaimableStepDrawsItsClaimWithoutClockOrTime) {
    // The slot's file is changed before the screen opens, so that the slots start with 12:34. A
    // text that the layout itself supplies tells a time that was cleared from one that was merely
    // hidden.
    setInFile("beibao/ui_zaixianlibao_step.gui.xml", "sy1", "text", "12:34");
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    openFromTheIcon();
    ASSERT_EQ(screen()->steps().at(0).state, _RewardItemInfo::kCurrent);
    EXPECT_TRUE(step(1).isVisible("qd"));
    EXPECT_FALSE(step(1).isVisible("sy"));
    EXPECT_EQ(step(1).textOf("sy1"), "");
    EXPECT_EQ(step(2).textOf("sy1"), "12:34") << "an upcoming step's time is hidden, not cleared";
    EXPECT_FALSE(step(2).isVisible("sy1"));
}

TEST_F(OnlineGift, ARefusedClaimKeepsTheGiftAndAGrantedOneEndsItUntilTheNextIsAnnounced) {
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    openFromTheIcon();
    // Takes out the request that opening the screen made, so that the 0x530B checks below speak of
    // a second fetch: none after the refusal, one after the grant.
    server.next(0x530B);
    server.replyTo(0x530D, Packet::refusal(0x530E, "The gift is not ready yet."));
    tap(*step(1).get("qd"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The gift is not ready yet.");
    EXPECT_TRUE(step(1).isVisible("qd"));
    EXPECT_TRUE(isShown("lb2"));
    EXPECT_FALSE(server.received(0x530B));

    // A grant that the server follows with no new gift: the icon goes until one is announced.
    server.replyTo(0x530D, Packet(0x530E));
    tap(*step(1).get("qd"));
    waitForReplies();
    EXPECT_FALSE(isShown("lb2"));
    EXPECT_EQ(screen()->giftState(), OnLineBigReward::kCounting);
    EXPECT_TRUE(server.received(0x530B)) << "the steps are fetched again";
    push(Packet(0x5309).u8(0).u32(60).u32(60));
    EXPECT_TRUE(isShown("lb2"));
}

TEST_F(OnlineGift, EachCurrentStepIsClaimedAndAStepWithoutASlotIsSkipped) {
    Packet list(0x530C);
    list.u16(6);
    // State 2 is a current step, 0 an upcoming one and 1 a taken one. The current ones stand at
    // positions 0, 3 and 5, so one press on the first slot's button must send three claims.
    const uint8_t states[] = {2, 0, 1, 2, 0, 2};
    // The count written above has to match the number of states. In each entry 704 is the item
    // that becomes the canvas's tag, and the 4 before the strings is the kind kept as its user
    // value.
    for (uint8_t state : states)
        list.u32(704).u32(5).u8(3).u16(1).u8(4).string("Spirit herb").string("Soon").u8(state);
    server.replyTo(0x530B, list);
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    openFromTheIcon();
    EXPECT_EQ(layout().textOf("zxsj2"), "Soon") << "position 2 fills the screen's own components";
    EXPECT_EQ(colourOf(layout(), "zxsj2"), 0xFFFF00u);
    EXPECT_EQ(layout().textOf("wpm2"), "Spirit herb");
    EXPECT_FALSE(layout().isVisible("u3"));
    // Each step's toggle carries its position, each reward canvas its item.
    EXPECT_EQ(step(1).get("bbtt1")->getTag(), 0);
    EXPECT_EQ(step(2).get("bbtt1")->getTag(), 1);
    EXPECT_FALSE(step(1).get("bbtt1")->isEnable()) << "a step's toggle only marks it";
    EXPECT_FALSE(step(2).get("bbtt1")->isEnable());
    EXPECT_EQ(step(2).get("1")->getTag(), 704);
    EXPECT_EQ(step(2).get("1")->getUserValue(), 4) << "and its kind";
    EXPECT_EQ(layout().get("3")->getTag(), 704);
    EXPECT_EQ(layout().get("3")->getUserValue(), 4);

    tap(*step(1).get("qd"));
    EXPECT_EQ(server.next(0x530D).type, 0x530D);
    EXPECT_EQ(server.next(0x530D).type, 0x530D);
    EXPECT_EQ(server.next(0x530D).type, 0x530D) << "one claim for each current step";
}

TEST_F(OnlineGift, TheStepsAreWaitedForAndARefusedListLeavesThemAsTheyWere) {
    // No packet answers the request, so the wait stays up. That is why the icon is tapped directly
    // here and two frames are run, instead of waiting for replies.
    server.replyTo(0x530B, std::vector<Packet>{});
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    tap("lb2");
    runFrames(2);
    ASSERT_TRUE(screen());
    EXPECT_TRUE(server.received(0x530B));
    EXPECT_TRUE(netWaitShown()) << "until the steps come";
    push(Packet(0x530C).u16(1).u32(704).u32(5).u8(3).u16(1).u8(4).string("Spirit herb").string("Soon").u8(2));
    waitForReplies();
    EXPECT_FALSE(netWaitShown());
    ASSERT_EQ(screen()->steps().size(), 1u);

    push(Packet::refusal(0x530C, "The gifts are being counted."));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The gifts are being counted.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(screen()->steps().size(), 1u);
    EXPECT_TRUE(step(1).isVisible("qd"));
}

// A state that is neither counting nor claimable gives the current step neither look, and no countdown.
TEST_F(OnlineGift, AGiftStateOfNeitherKindLeavesTheCurrentStepWithoutClaimOrCountdown) {
    // State 2 is neither counting nor claimable. Ninety seconds would read 01:30 if a countdown
    // began, which is the text ruled out below; the direct call of setShowTime2 then must find no
    // step to write to.
    openScreen(OnLineBigReward::node(2, 90));
    waitForReplies();
    ASSERT_TRUE(screen());
    ASSERT_EQ(screen()->steps().at(0).state, _RewardItemInfo::kCurrent);
    EXPECT_TRUE(step(1).isChecked("bbtt1"));
    EXPECT_FALSE(step(1).isVisible("qd"));
    EXPECT_FALSE(step(1).isVisible("qd1"));
    EXPECT_NE(step(1).textOf("sy1"), "01:30");
    screen()->setShowTime2("01:29");
    EXPECT_NE(step(1).textOf("sy1"), "01:29") << "no step counts down";
}

TEST_F(OnlineGift, AStepsRewardShowsTheItemOfItsCanvasWhilePositionsPastTheListShowNothing) {
    Packet list(0x530C);
    // Three entries come first and a single one later, so positions 1 and 2 lose their entries
    // while their canvases keep what was drawn. The items differ, 6001 and then 201, so a detail
    // opened for the wrong position would show.
    list.u16(3);
    list.u32(6001).u32(5).u8(3).u16(1).u8(4).string("Gold Coin").string("Soon").u8(0);
    list.u32(201).u32(5).u8(3).u16(1).u8(2).string("Healing Draught").string("Later").u8(0);
    list.u32(201).u32(5).u8(3).u16(1).u8(2).string("Healing Draught").string("Taken").u8(1);
    server.replyTo(0x530B, list);
    push(Packet(0x5309).u8(1).u32(0).u32(0));
    openFromTheIcon();
    push(Packet(0x530C).u16(1).u32(6001).u32(5).u8(3).u16(1).u8(4).string("Gold Coin").string("Soon").u8(0));
    waitForReplies();
    const auto cellIn = [](engine::Node* canvas) {
        for (engine::Node* child : canvas->getChildren())
            if (auto* cell = dynamic_cast<ItemShow*>(child))
                return cell;
        // The lambda's return type is deduced, so both returns need the same type; a bare nullptr
        // would have a type of its own.
        return static_cast<ItemShow*>(nullptr);
    };
    // The third position is past the shorter list: its canvas keeps its cell, and a tap on it opens nothing.
    ItemShow* past = cellIn(layout().get("3"));
    ASSERT_NE(past, nullptr);
    const uint64_t sent = server.traffic().packetsSent;
    tap(*past);
    runFrames(2);
    EXPECT_EQ(server.traffic().packetsSent, sent);
    EXPECT_FALSE(showsText("Restores 300 HP when drunk."));

    // Each slot's canvas is named "1": the second slot's shows the item that its canvas still carries.
    ItemShow* cell = cellIn(step(2).get("1"));
    ASSERT_NE(cell, nullptr);
    tap(*cell);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(server.traffic().packetsSent, sent + 1) << "the detail asks for the item the cell shows";
    EXPECT_TRUE(showsText("Restores 300 HP when drunk."));
}

} // namespace
} // namespace test
