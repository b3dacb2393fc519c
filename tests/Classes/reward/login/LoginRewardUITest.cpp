// The login rewards as they are played: the HUD's icon opens them, the day that waits is claimed and stays
// claimed, and the strip, the list and the refusals follow the server.

#include "Classes/reward/login/LoginRewardUI.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/NetPackage.h"
#include "Classes/reward/login/LoginRewardInfo.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

/// `days` reward days of one item each, the `claimable`-th (from 1) claimable.
Packet loginList(uint32_t loginDays, int days, int claimable = 0) {
    Packet packet(0x5320);
    packet.u32(loginDays).u32(days);
    for (int day = 1; day <= days; ++day)
        packet.u32(day).u32(1).u32(701).u16(2).u32(3).u8(1).u8(2).u8(day == claimable ? 1 : 0);
    return packet;
}

class LoginRewards : public InGame {
protected:
    LoginRewardUI* screen() const { return LoginRewardUI::getLoginRewardInstance(); }
    LayoutView layout() const { return LayoutView(screen()->getSurface()); }
    /// Row 0 is the template itself; the others carry 100 plus their index.
    LayoutView row(int index) const {
        if (index == 0)
            return layout().inside("lj1");
        return LayoutView(layout().scrollView("k2")->getComponentByTag(100 + index));
    }
    void openFromTheIcon() {
        push(Packet(0x531E));
        ASSERT_TRUE(isShown("dl"));
        tap("dl");
        waitForReplies();
        ASSERT_TRUE(screen());
        ASSERT_TRUE(screen()->isVisible());
    }
};

TEST_F(LoginRewards, TheIconOpensTheListAndTheWaitingDayIsClaimedOnce) {
    openFromTheIcon();
    EXPECT_FALSE(netWaitShown()) << "the list ends the icon's wait";
    EXPECT_EQ(screen()->rowCount(), 7);
    EXPECT_TRUE(layout().isVisible("12"));
    EXPECT_TRUE(layout().isVisible("22"));
    EXPECT_TRUE(layout().isVisible("33"));
    EXPECT_FALSE(layout().isVisible("32"));
    EXPECT_FALSE(layout().isVisible("42"));
    EXPECT_TRUE(row(2).isVisible("l3"));
    EXPECT_TRUE(row(2).isVisible("b3")) << "the third day has three rewards";
    EXPECT_FALSE(row(2).isVisible("b4"));
    EXPECT_FALSE(row(0).isVisible("lq"));
    ASSERT_TRUE(row(2).isVisible("lq"));
    saveScreenshot("login_rewards");

    tap(*row(2).get("AwardItem"));
    EXPECT_EQ(server.next(0x5321).body, Packet(0).u32(3).body);
    EXPECT_FALSE(netWaitShown()) << "a claim waits for nothing";
    waitForReplies();
    EXPECT_FALSE(row(2).isVisible("lq"));
    EXPECT_TRUE(row(2).isVisible("bj"));
    EXPECT_TRUE(isShown("dl")) << "until the screen closes";

    tap("close");
    runFrames(2);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(isShown("dl"));
    EXPECT_FALSE(userData().getLoginReward());

    // The server keeps the claim.
    push(Packet(0x531E));
    tap("dl");
    waitForReplies();
    for (int index = 0; index < screen()->rowCount(); ++index)
        EXPECT_FALSE(row(index).isVisible("lq")) << index;
    tap("close");
    runFrames(2);
    EXPECT_TRUE(isShown("dl")) << "nothing was claimed this time";
}

TEST_F(LoginRewards, ADayThatWaitsAgainAfterAClaimKeepsTheIcon) {
    openFromTheIcon();
    tap(*row(2).get("AwardItem"));
    waitForReplies();
    ASSERT_TRUE(row(2).isVisible("bj"));
    server.replyTo(0x531F, loginList(4, 7, 4));
    push(Packet(0x531E));
    waitForReplies();
    ASSERT_TRUE(row(3).isVisible("AwardItem"));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(screen());
    EXPECT_TRUE(isShown("dl"));
}

TEST_F(LoginRewards, EachClaimButtonAsksForItsOwnDay) {
    openFromTheIcon();
    Packet twoWaiting(0x5320);
    twoWaiting.u32(3).u32(3);
    for (const uint32_t day : {11u, 12u, 13u})
        twoWaiting.u32(day).u32(1).u32(701).u16(2).u32(3).u8(1).u8(2).u8(day == 12 ? 0 : 1);
    server.replyTo(0x531F, twoWaiting);
    push(Packet(0x531E));
    waitForReplies();
    server.replyTo(0x5321, Packet(0x5322));
    tap(*row(0).get("AwardItem"));
    EXPECT_EQ(server.next(0x5321).body, Packet(0).u32(11).body);
    waitForReplies();
    EXPECT_FALSE(row(0).isVisible("AwardItem")) << "the claimed day turns to its mark";
    EXPECT_TRUE(row(0).isVisible("bj"));
    EXPECT_TRUE(row(2).isVisible("AwardItem")) << "the other waiting day keeps its button";
    EXPECT_FALSE(row(2).isVisible("bj"));

    // A claim that got no answer in the time a reply takes is not the one that a later answer is about.
    server.replyTo(0x5321, std::vector<Packet>{});
    tap(*row(2).get("AwardItem"));
    runFor(21);
    push(Packet(0x5322));
    runFor(1);
    EXPECT_TRUE(row(2).isVisible("AwardItem"));
    EXPECT_FALSE(row(2).isVisible("bj"));
}

TEST_F(LoginRewards, TheFirstDaysRenamedButtonGoesWithTheNextListAndCellsShowTheirItems) {
    openFromTheIcon();
    server.replyTo(0x531F, loginList(1, 2, 1));
    push(Packet(0x531E));
    waitForReplies();
    ASSERT_TRUE(row(0).isVisible("AwardItem"));
    // Each reward's cell: its icon, count and quality, in the middle of its canvas.
    const engine::Node* canvas = row(1).get("b1");
    const ItemShow* cell = nullptr;
    for (engine::Node* child : canvas->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(cell->getData()->iconId, 3);
    EXPECT_EQ(cell->getData()->count, 2);
    EXPECT_EQ(cell->getData()->quality, 1);
    EXPECT_EQ(cell->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(cell->getPosition(),
              engine::Point(canvas->getContentSize().width / 2, canvas->getContentSize().height / 2));

    // The first row outlives the drawing, renamed button and all: a list in which its day waits no more
    // hides that button.
    server.replyTo(0x531F, loginList(2, 2));
    push(Packet(0x531E));
    waitForReplies();
    EXPECT_FALSE(row(0).isVisible("AwardItem"));
    EXPECT_FALSE(row(0).isVisible("lq"));
}

TEST_F(LoginRewards, TheDayListScrollsOnlyUpAndDownOverALayoutWhosePanesScrollBothWays) {
    useContraryLayouts(Contrary::On);
    openFromTheIcon();
    qv::UIScrollView* list = layout().scrollView("k2");
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->isEnableScrollX());
}

TEST_F(LoginRewards, TheScreenStaysHiddenUntilItsListComes) {
    server.replyTo(0x531F, std::vector<Packet>{});
    push(Packet(0x531E));
    tap("dl");
    runFrames(5);
    ASSERT_TRUE(screen());
    EXPECT_FALSE(screen()->isVisible());
}

TEST_F(LoginRewards, ARewardOpensTheDetailOfItsOwnItem) {
    openFromTheIcon();
    // Each cell's action data is its reward's place in its day.
    for (int day : {0, 2}) {
        for (int slot = 1; slot <= day + 1; ++slot) {
            const ItemShow* cell = nullptr;
            for (engine::Node* child : row(day).get(numbered("b", slot))->getChildren())
                cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
            ASSERT_TRUE(cell) << day << " " << slot;
            EXPECT_EQ(cell->getEventActionTag(), slot - 1) << day << " " << slot;
        }
    }
    tap(*row(2).get("b2"));
    // The third day's second reward: a healing draught, a consumable.
    EXPECT_EQ(server.next(0x5306).body, Packet(0).u32(201).u32(2).body);
    waitForReplies();
    EXPECT_TRUE(showsText("Healing Draught"));
}

TEST_F(LoginRewards, ARewardWhoseCanvasIsMissingLeavesTheNextRewardItsOwn) {
    openFromTheIcon();
    row(0).rename("b3", "gone");
    Packet fourRewards(0x5320);
    fourRewards.u32(1).u32(1).u32(1).u32(4);
    for (const uint32_t reward : {701u, 702u, 703u, 201u})
        fourRewards.u32(reward).u16(1).u32(3).u8(1).u8(2);
    fourRewards.u8(0);
    server.replyTo(0x531F, fourRewards);
    push(Packet(0x531E));
    waitForReplies();
    ASSERT_TRUE(row(0).isVisible("b4"));
    tap(*row(0).get("b4"));
    EXPECT_EQ(server.next(0x5306).body, Packet(0).u32(201).u32(2).body);
    waitForReplies();
}

TEST_F(LoginRewards, TheStripMarksThePassedDaysAndTodayAndTheListLooksAtToday) {
    const struct {
        uint32_t loginDays;
        std::vector<std::string> shown;
    } cases[] = {
        {0, {}},
        {3, {"12", "22", "33"}},
        {8, {"12", "22", "32", "42", "52", "62", "72"}},
    };
    openFromTheIcon();
    for (const auto& each : cases) {
        server.replyTo(0x531F, loginList(each.loginDays, 10));
        push(Packet(0x531E));
        waitForReplies();
        for (int day = 1; day <= 7; ++day) {
            for (const char* mark : {"2", "3"}) {
                const std::string name = std::to_string(day) + mark;
                const bool expected = std::ranges::find(each.shown, name) != each.shown.end();
                EXPECT_EQ(layout().isVisible(name), expected) << each.loginDays << " " << name;
            }
        }
    }
    EXPECT_EQ(screen()->rowCount(), 10);
    // From the seventh day on, the list ends its view with the seventh row, not with the last.
    const engine::Rect pane = viewRect(*layout().get("k2"));
    const engine::Rect seventh = viewRect(*row(6).root());
    EXPECT_NEAR(seventh.maxY(), pane.maxY(), 1);
}

TEST_F(LoginRewards, ASecondListReplacesTheRowsOfTheFirst) {
    openFromTheIcon();
    // What the layout shows of itself stays: a strip mark and a reward canvas that no list has touched.
    layout().show("72");
    row(0).show("b4");
    server.replyTo(0x531F, loginList(1, 2));
    push(Packet(0x531E));
    waitForReplies();
    EXPECT_EQ(screen()->rowCount(), 2);
    EXPECT_TRUE(row(1));
    EXPECT_FALSE(LayoutView(layout().scrollView("k2")->getComponentByTag(102)));
    EXPECT_TRUE(layout().isVisible("13"));
    for (const char* earlier : {"12", "22", "33"})
        EXPECT_FALSE(layout().isVisible(earlier)) << "the first list's mark " << earlier << " is taken back";
    EXPECT_TRUE(layout().isVisible("72"));
    EXPECT_FALSE(row(0).isVisible("b2")) << "the first row's second canvas is emptied and hidden";
    EXPECT_FALSE(row(0).isVisible("b3"));
    EXPECT_TRUE(row(0).isVisible("b4"));
    EXPECT_FALSE(row(0).isVisible("lq")) << "no day is claimable";

    // A list without days leaves nothing of the last one's first day.
    server.replyTo(0x531F, loginList(2, 0));
    push(Packet(0x531E));
    waitForReplies();
    EXPECT_EQ(screen()->rowCount(), 0);
    EXPECT_FALSE(layout().isVisible("lj1"));

    // The server's word that a reward was given changes nothing on the page but the wait, and the icon goes
    // with it.
    showNetWait();
    push(Packet(0x5322));
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(layout().isVisible("lj1"));
    EXPECT_FALSE(screen()->rewardWaiting());
    tap("close");
    runFrames(2);
    EXPECT_FALSE(isShown("dl"));
}

TEST_F(LoginRewards, ARefusedListClosesTheScreenAndARefusedClaimAsksAgain) {
    openFromTheIcon();
    server.replyTo(0x5321, Packet::refusal(0x5322, "Come back tomorrow."));
    tap(*row(2).get("AwardItem"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Come back tomorrow.");
    EXPECT_TRUE(server.received(0x531F)) << "the list is fetched again";
    EXPECT_TRUE(row(2).isVisible("lq"));

    server.replyTo(0x531F, Packet::refusal(0x5320, "The rewards are being counted."));
    push(Packet(0x531E));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The rewards are being counted.");
    EXPECT_FALSE(screen());
    EXPECT_TRUE(isShown("dl"));
}

TEST_F(LoginRewards, WithoutItsLayoutTheIconOpensNothingAndLeavesNoWait) {
    loseFile("lingjiang/ui_denglujiangli.gui.xml");
    push(Packet(0x531E));
    tap("dl");
    runFrames(2);
    EXPECT_FALSE(screen());
    EXPECT_FALSE(isNetWaiting());
    EXPECT_FALSE(server.received(0x531F));
}

TEST(LoginRewardInfo, ARewardCountThatTheBodyCannotHoldEndsTheReading) {
    // One day whose reward count would never end a 16-bit loop.
    const Packet body = Packet(0x5320).u32(3).u32(1).u32(7).u32(0xFFFFFFFF).u32(701);
    const auto package = NetPackage::packWithBody(0x5320, body.body);
    LoginRewardInfoResponse info;
    info.days.resize(2);
    info.read(*package);
    EXPECT_TRUE(package->truncated());
    EXPECT_TRUE(info.days.empty());
}

} // namespace
} // namespace test
