// The recruit rewards as they are played: the code, level and count, the strip of rewards by state, claiming.

#include "Classes/social/recruit/RecruitUI.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/ItemShow.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

// Plays the recruit screen against scripted replies and reads the result from its layout. A reply
// is set with replyTo before the action that asks for it, push sends a packet that nobody asked
// for, and waitForReplies has to run before the outcome is checked. A claim sends only the needed
// number and its success reply is empty, so the screen itself must remember which reward was
// claimed; many of the tests are about when that memory holds and when it ends. state() builds the
// list packet, and the Recruits fixture finds the rows and their visible buttons.
Packet state(std::initializer_list<std::pair<uint16_t, uint8_t>> rewards) {
    Packet packet(0x4C4B);
    packet.string("AL-7Q42").u16(30).u16(3).u16(rewards.size());
    // Counts up from 9101 so that each reward has a template of its own, even where two share a
    // needed number.
    uint32_t templateId = 9101;
    for (const auto& [needed, rewardState] : rewards)
        packet.u16(needed).u32(3).u8(2).u32(templateId++).string("Moonstone").u16(2).u8(rewardState);
    return packet;
}

class Recruits : public OnBareStage {
protected:
    // The reply is set first because the screen asks for its state on opening, without a tap.
    void openWith(const Packet& reply) {
        server.replyTo(0x4C4A, reply);
        screen = open(RecruitUI::node());
        waitForReplies();
    }
    LayoutView view() const { return LayoutView(screen->getSurface()); }
    /// Row 0 is the template; the others are the strip's copies, tagged from 2.
    LayoutView row(int index) const {
        if (index == 0)
            return view().inside("1");
        // Row 1 is the copy tagged 2 and row 2 the one tagged 3. Where no copy has the tag, the
        // view tests false, which is how the tests see that a row is gone.
        return LayoutView(view().scrollView("nk1")->getComponentByTag(index + 1));
    }
    // Answers with every visible one of the three, so comparing with a single name also proves
    // that the other two are hidden. State 1 shows qd, which can be tapped to claim, 0 shows qd1
    // and 2 shows ylq.
    std::vector<std::string> shownButtons(int index) const {
        std::vector<std::string> shown;
        for (const char* name : {"qd", "qd1", "ylq"})
            if (row(index).isVisible(name))
                shown.emplace_back(name);
        return shown;
    }

    RecruitUI* screen = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(Recruits, ShowsTheCodeAndEachRewardByItsState) {
    openWith(state({{1, 2}, {3, 1}, {5, 0}}));
    EXPECT_TRUE(isEmptyRequest(server.next(0x4C4A)));
    EXPECT_FALSE(server.received(0x4C4A)) << "asked once";
    EXPECT_EQ(view().textOf("mjjj2"), "AL-7Q42");
    EXPECT_EQ(view().textOf("djms"), "30");
    EXPECT_EQ(view().textOf("rs11"), "3");
    EXPECT_EQ(shownButtons(0), Names{"ylq"});
    EXPECT_EQ(shownButtons(1), Names{"qd"});
    EXPECT_EQ(shownButtons(2), Names{"qd1"});
    EXPECT_EQ(row(1).textOf("ts1"), "3");
    EXPECT_EQ(row(2).textOf("jlms"), "Moonstonex2");
    const auto colourOf = [](const LayoutView& view, const char* name) {
        return view.get<qv_uiedit::UELabel>(name)->getLabel()->getColor();
    };
    EXPECT_EQ(colourOf(view(), "mjjj2"), engine::Color3::fromRgb(0x00ff00));
    EXPECT_EQ(colourOf(view(), "djms"), engine::Color3::fromRgb(0xff0000));
    EXPECT_EQ(colourOf(view(), "rs11"), engine::Color3::fromRgb(0xff0000));
    EXPECT_EQ(colourOf(row(2), "ts1"), engine::Color3::fromRgb(0xffff00));
    // Each icon canvas carries its reward's template and shows its icon, count and quality.
    EXPECT_EQ(row(2).get("1")->getTag(), 9103);
    const ItemShow* cell = nullptr;
    // The icon is looked up by its type among the canvas's children.
    for (const auto& child : row(2).get("1")->getChildren())
        if (auto* found = dynamic_cast<const ItemShow*>(child))
            cell = found;
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(cell->getData()->iconId, 3);
    EXPECT_EQ(cell->getData()->count, 2);
    EXPECT_EQ(cell->getData()->quality, 2);
    saveScreenshot("recruit_rewards");

    // Every row, the template too, stands at (w + 20) × i on the template's line, wherever the template was.
    row(0).root()->setPositionX(8);
    push(state({{1, 2}, {3, 1}, {5, 0}}));
    waitForReplies();
    const float width = row(0).root()->getContentSize().width;
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(row(index).root()->getPositionX(), (width + 20) * float(index)) << index;
        EXPECT_EQ(row(index).root()->getPositionY(), row(0).root()->getPositionY()) << index;
    }
}

TEST_F(Recruits, TheTemplateWaitsHiddenForTheList) {
    // An empty set of replies makes the server stay silent, which holds the screen in its state
    // before the first list.
    server.replyTo(0x4C4A, std::vector<Packet>{});
    screen = open(RecruitUI::node());
    EXPECT_TRUE(server.next(0x4C4A).type);
    EXPECT_FALSE(view().isVisible("1")) << "no list has come";
}

TEST_F(Recruits, AListThatComesAgainLeavesNoRowOfTheLastPastItsOwn) {
    openWith(state({{1, 1}, {3, 1}, {5, 1}}));
    // One reward replaces three: the template is filled again, and both copies have to go.
    push(state({{7, 0}}));
    waitForReplies();
    EXPECT_EQ(row(0).textOf("ts1"), "7");
    EXPECT_FALSE(row(1)) << "the shorter list";
    EXPECT_FALSE(row(2));

    // The template belongs to the layout and remains there, so with no rewards it is hidden.
    push(state({}));
    waitForReplies();
    EXPECT_FALSE(view().isVisible("1")) << "an empty list";
}

TEST_F(Recruits, AClaimMarksItsOwnRowAndARefusalLeavesTheButton) {
    openWith(state({{1, 1}, {3, 1}, {5, 1}}));
    // Row 0 can be claimed, so it would change here if a success without a claim fell back to the
    // first row.
    push(Packet(0x4C4D));
    waitForReplies();
    EXPECT_EQ(shownButtons(0), Names{"qd"}) << "a reply to no claim marks no row";

    server.replyTo(0x4C4C, Packet::refusal(0x4C4D, "Not yet."));
    tap(*row(2).get("qd"));
    EXPECT_EQ(server.next(0x4C4C).body, fromHex("05000000"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Not yet.");
    EXPECT_EQ(shownButtons(2), Names{"qd"});
    // A refusal has to clear the remembered claim. Otherwise this success would mark row 2,
    // although the server granted nothing.
    push(Packet(0x4C4D));
    waitForReplies();
    EXPECT_EQ(shownButtons(2), Names{"qd"}) << "the refused claim has ended: a success unasked marks nothing";

    server.replyTo(0x4C4C, Packet(0x4C4D));
    tap(*row(2).get("qd"));
    EXPECT_EQ(server.next(0x4C4C).body, fromHex("05000000"));
    waitForReplies();
    EXPECT_EQ(shownButtons(2), Names{"ylq"}) << "the third reward is the copy tagged 3";
    EXPECT_EQ(shownButtons(0), Names{"qd"});

    // The template's button claims just as a copy's does, here with its own needed number, 1.
    tap(*row(0).get("qd"));
    EXPECT_EQ(server.next(0x4C4C).body, fromHex("01000000"));
    waitForReplies();
    EXPECT_EQ(shownButtons(0), Names{"ylq"});
}

TEST_F(Recruits, AClaimMarksTheRewardItAskedForAfterAListMovedIt) {
    openWith(state({{1, 1}, {3, 1}, {5, 1}}));
    // Each claim's answer is the one that the test sends, once the list has moved.
    server.replyTo(0x4C4C, std::vector<Packet>{});
    tap(*row(2).get("qd"));
    EXPECT_EQ(server.next(0x4C4C).body, fromHex("05000000"));
    // The list is reordered while the claim is open: the reward needing 5 moves from row 2 to row
    // 0, and the one needing 3 takes its place. Remembering only the row would mark the wrong
    // reward.
    push(state({{5, 1}, {1, 1}, {3, 1}}));
    waitForReplies();
    push(Packet(0x4C4D));
    waitForReplies();
    EXPECT_EQ(shownButtons(0), Names{"ylq"}) << "the reward of five recruits, now first";
    EXPECT_EQ(shownButtons(2), Names{"qd"}) << "the reward of three, now where the claimed one stood";

    // Row 1 now holds the reward needing 1. The next list has no such reward, so the success that
    // follows must change nothing.
    tap(*row(1).get("qd"));
    EXPECT_EQ(server.next(0x4C4C).body, fromHex("01000000"));
    push(state({{3, 1}}));
    waitForReplies();
    push(Packet(0x4C4D));
    waitForReplies();
    EXPECT_EQ(shownButtons(0), Names{"qd"}) << "a list without the claimed reward has nothing to mark";
}

// Both rewards send the same body, 03000000, so the needed number alone can't tell them apart. Row
// 1 is tapped because a search by that number from the start would stop at row 0.
TEST_F(Recruits, OfTwoRewardsOfOneNeedTheTappedOneIsMarked) {
    openWith(state({{3, 1}, {3, 1}}));
    server.replyTo(0x4C4C, Packet(0x4C4D));
    tap(*row(1).get("qd"));
    EXPECT_EQ(server.next(0x4C4C).body, fromHex("03000000"));
    waitForReplies();
    EXPECT_EQ(shownButtons(1), Names{"ylq"});
    EXPECT_EQ(shownButtons(0), Names{"qd"});
}

TEST_F(Recruits, AStateWithoutRewardsOrARefusalShowsNothingOfIt) {
    openWith(state({}));
    // The packet does carry "AL-7Q42", but a state without rewards is not shown at all, so the
    // layout's "-" remains.
    EXPECT_EQ(view().textOf("mjjj2"), "-");
    EXPECT_FALSE(view().isVisible("1"));

    // A second screen is opened to meet the refusal, since the state is asked for on opening.
    server.replyTo(0x4C4A, Packet::refusal(0x4C4B, "The recruit service is resting."));
    RecruitUI* second = open(RecruitUI::node());
    waitForReplies();
    EXPECT_EQ(warningLine(), "The recruit service is resting.");
    EXPECT_EQ(LayoutView(second->getSurface()).textOf("mjjj2"), "-");
}

TEST_F(Recruits, TheInstanceIsTheNewestScreenUntilThatOneGoes) {
    engine::Ref<RecruitUI> first = RecruitUI::node();
    engine::Ref<RecruitUI> second = RecruitUI::node();
    EXPECT_EQ(RecruitUI::getInstance(), second.get());
    // The older screen goes first. Its end may clear the instance only if the instance is still
    // itself, or the newer screen would be lost to getInstance.
    first.reset();
    runFrames(1);
    EXPECT_EQ(RecruitUI::getInstance(), second.get()) << "the older one's end leaves the newer one";
    second.reset();
    runFrames(1);
    EXPECT_EQ(RecruitUI::getInstance(), nullptr);
}

TEST_F(Recruits, TheStandInServerLetsTheClaimableRewardBeClaimedOnce) {
    screen = open(RecruitUI::node());
    waitForReplies();
    ASSERT_EQ(shownButtons(1), Names{"qd"});
    tap(*row(1).get("qd"));
    waitForReplies();
    EXPECT_EQ(shownButtons(1), Names{"ylq"});
    // Row 0 is already claimed. Its claimed mark is tapped and then its icon canvas, after which
    // the item's name is on show.
    tap(*row(0).get("ylq"));
    tap(*row(0).get("1"));
    waitForReplies();
    EXPECT_TRUE(showsText("Healing Draught"));
}

/// The screen over the world, on a window of the layouts' own size without an offset.
class RecruitsOverTheWorld : public InGame {};

TEST_F(RecruitsOverTheWorld, TheScreenDimsAndHidesTheWorldUntilItCloses) {
    // Visible beforehand, so that the hidden world further down is the screen's doing.
    ASSERT_TRUE(world().isVisible());
    quivane::openScreen(RecruitUI::node());
    waitForReplies();
    ASSERT_NE(RecruitUI::getInstance(), nullptr);
    ASSERT_NE(RecruitUI::getInstance()->getSurface(), nullptr);
    EXPECT_TRUE(RecruitUI::getInstance()->getSurface()->getIsBackBlack());
    EXPECT_FALSE(world().isVisible());
    ASSERT_TRUE(tap("close"));
    // Closing is given two frames to finish before the instance and the world are checked.
    runFrames(2);
    EXPECT_EQ(RecruitUI::getInstance(), nullptr);
    EXPECT_TRUE(world().isVisible());
}

} // namespace
} // namespace test
