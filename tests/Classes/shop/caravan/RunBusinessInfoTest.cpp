// A look at another's caravan: what the reply shows, when the rob button is offered, and the time left to
// rob it.

#include "Classes/shop/caravan/RunBusinessInfo.h"

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/unit/player/User.h"
#include "engine/scene/Scheduler.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

Packet look(uint8_t state, uint8_t percent, uint32_t seconds) {
    return Packet(0xD081)
        .u8(state)
        .u8(11)
        .string("Brenna")
        .string("Corwin")
        .string("850/900")
        .u8(percent)
        .u32(seconds)
        .u32(1200);
}

class CaravanLook : public InGame {
protected:
    RunBusinessInfo* open(const Packet& reply, int roleId = 2001, int type = 1) {
        server.replyTo(0x6A08, reply);
        auto* screen = RunBusinessInfo::node(roleId, type);
        openScreen(screen);
        waitForReplies();
        return screen;
    }

    /// The text colour of the visible label of that name, as 0xRRGGBB; -1 without one.
    int64_t colourOf(const std::string& name) const {
        const auto widget = find(name);
        const auto* label = widget ? dynamic_cast<qv_uiedit::UELabel*>(widget->node) : nullptr;
        return label && label->getLabel() ? int64_t(label->getLabel()->getColor().rgb()) : -1;
    }
};

TEST_F(CaravanLook, TheRobButtonNeedsShareTimeAndNoGuard) {
    struct Case {
        uint8_t state;
        uint8_t percent;
        uint32_t seconds;
        bool offered;
        const char* share;
        int64_t shareColour;
        const char* time;
        int64_t timeColour;
    };
    const Case cases[] = {
        {0, 71, 300, true, "71%", 0x00FF00, "5m", 0x00FF00},
        {0, 70, 300, false, "< 70%, too little to rob", 0xFF0000, "5m", 0x00FF00},
        {1, 90, 3600, false, "90%, guarded just now", 0xFF0000, "1h0m", 0x00FF00},
        {0, 90, 299, false, "90%", 0x00FF00, "< 5m, too little to rob", 0xFF0000},
        {0, 90, 59, false, "90%", 0x00FF00, "< 1m, too little to rob", 0xFF0000},
    };
    // The time left shows, wherever its layout hides it, and the rob button hides where the file shows it.
    setVisibleInFile("paoshang/paoshang1.gui.xml", "3", false);
    setVisibleInFile("paoshang/paoshang1.gui.xml", "ksps", true);
    for (const Case& each : cases) {
        RunBusinessInfo* screen = open(look(each.state, each.percent, each.seconds));
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(isShown("ksps"), each.offered) << int(each.percent) << " " << each.seconds;
        EXPECT_EQ(textOf("4"), each.share);
        EXPECT_EQ(textOf("3"), each.time);
        EXPECT_EQ(colourOf("4"), each.shareColour);
        EXPECT_EQ(colourOf("3"), each.timeColour) << each.seconds;
        if (each.offered)
            saveScreenshot("caravan_look");
        screen->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(CaravanLook, TheOwnersNameTakesTheCaravansColourAndTheEscortAndHealthAreGreen) {
    const struct {
        int type;
        int64_t colour;
    } cases[] = {{0, 0x3D84DC}, {1, 0xFF00FF}, {2, 0xF19C9F}, {3, 0xEB6100}, {7, 0xEB6100}};
    for (const auto& each : cases) {
        RunBusinessInfo* screen = open(look(0, 90, 900), 2001, each.type);
        EXPECT_EQ(textOf("jsm"), "Brenna");
        EXPECT_EQ(colourOf("jsm"), each.colour) << each.type;
        EXPECT_EQ(colourOf("1"), 0x00FF00);
        EXPECT_EQ(colourOf("2"), 0x00FF00);
        EXPECT_EQ(colourOf("5"), 0x00FF00);
        screen->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(CaravanLook, TheOwnCaravanCannotBeRobbedAndTheTimeRunsOut) {
    setVisibleInFile("paoshang/paoshang1.gui.xml", "ksps", true);
    RunBusinessInfo* screen = open(look(0, 90, 2), int(user().getRoleId()), 7);
    EXPECT_FALSE(isShown("ksps"));
    EXPECT_EQ(colourOf("jsm"), 0xFFFFFF) << "the own name is white, whatever the caravan";
    runFor(2.5);
    EXPECT_EQ(screen->secondsLeft(), 0u);
    EXPECT_FALSE(isShown("3"));
}

// A tick takes off the time that passed since the last, whole seconds only: a long frame takes off more.
TEST_F(CaravanLook, ALongFrameTakesItsWholeTimeOffTheCountdown) {
    RunBusinessInfo* screen = open(look(0, 90, 900));
    ASSERT_EQ(screen->secondsLeft(), 900u);
    // One frame of 2.5 s, a moment after the answer: a tick of some 2.6 s.
    engine::Scheduler::instance().tick(2.5f);
    EXPECT_EQ(screen->secondsLeft(), 897u);
}

// The longest time that the wire holds is a long time to rob in, not none.
TEST_F(CaravanLook, TheLongestTimeOfTheWireIsTimeToRobIn) {
    RunBusinessInfo* screen = open(look(0, 90, 0xFFFFFFFF));
    EXPECT_EQ(screen->secondsLeft(), 0xFFFFFFFFu);
    EXPECT_EQ(textOf("3"), "596523h14m");
    EXPECT_TRUE(isShown("ksps"));
}

// A look whose question got no answer in time has nothing to show: it goes, and does not come back empty when
// a later look over the track closes; the later look takes its own answer and stays past the wait.
TEST_F(CaravanLook, ALookLeftUnansweredGoesAndALaterOneShowsItsOwnCaravan) {
    server.handle(0x6A08, [](sample::Realm&, sample::Request&) {});
    const engine::Ref<RunBusinessInfo> unanswered(RunBusinessInfo::node(2001, 1));
    openScreen(unanswered.get());
    waitForReplies();
    runFor(21);
    ASSERT_FALSE(isNetWaiting());
    EXPECT_TRUE(unanswered->getClosed());
    EXPECT_FALSE(unanswered->isVisible());

    RunBusinessInfo* later = open(look(0, 90, 900), 2002, 2);
    EXPECT_TRUE(later->isVisible());
    EXPECT_EQ(colourOf("jsm"), 0xF19C9F) << "the colour of the later look's own caravan";
    runFor(21);
    EXPECT_FALSE(later->getClosed());
    later->setClosedEvent();
    runFrames(2);
    for (const RunBusinessInfo* each : findAll<RunBusinessInfo>())
        EXPECT_FALSE(each->isVisible());
}

// Once a look has its answer, another answer of the type, or a refusal, is not about its caravan: the look
// keeps what it shows, its rob button and its place.
TEST_F(CaravanLook, ALookThatHasItsAnswerTakesNoOther) {
    RunBusinessInfo* screen = open(look(0, 90, 900));
    ASSERT_TRUE(isShown("ksps"));
    push(Packet(0xD081).u8(1).u8(12).string("Dara").string("").string("10/900").u8(40).u32(100).u32(7));
    push(Packet::refusal(0xD081, "That caravan has arrived."));
    runFrames(2);
    EXPECT_FALSE(screen->getClosed());
    EXPECT_EQ(textOf("jsm"), "Brenna");
    EXPECT_EQ(textOf("4"), "90%");
    EXPECT_GT(screen->secondsLeft(), 800u) << "the time of its own caravan, counted down";
    EXPECT_TRUE(isShown("ksps"));
}

TEST_F(CaravanLook, TheLookStaysHiddenUntilItsAnswerAndThenShowsTheOwnersPortrait) {
    auto* screen = RunBusinessInfo::node(2001, 1);
    openScreen(screen);
    EXPECT_FALSE(screen->isVisible()) << "nothing to show before the answer";
    EXPECT_TRUE(isNetWaiting());
    server.replyTo(0x6A08, look(0, 90, 900));
    waitForReplies();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(isNetWaiting());
    qv::UICompoment* portrait = LayoutView(screen->getSurface()).get("zytb");
    ASSERT_TRUE(portrait);
    std::vector<engine::Sprite*> pictures;
    for (engine::Node* child : portrait->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child))
            pictures.push_back(sprite);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_THAT(pictures[0]->getTexture()->getPath(), testing::HasSubstr("big_picture/bui/pro/11.png"));
    EXPECT_LT(pictures[0]->getScaleY(), 0);
    const engine::Size room = portrait->getContentSize();
    EXPECT_EQ(pictures[0]->getPosition(), engine::Point(room.width / 2, room.height / 2));
}

TEST_F(CaravanLook, ATakenUpRobberyLeavesTheLookOpen) {
    RunBusinessInfo* screen = open(look(0, 90, 900));
    // The robbery waits for its answer.
    server.handle(0xD083, [](sample::Realm&, sample::Request&) {});
    tap("ksps");
    waitForReplies();
    EXPECT_TRUE(isNetWaiting());
    push(Packet(0xD084));
    EXPECT_FALSE(isNetWaiting());

    server.replyTo(0xD083, Packet(0xD084));
    tap("ksps");
    waitForReplies();
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(warningLine(), "");
    runFrames(2);
    EXPECT_FALSE(screen->getClosed());
    EXPECT_TRUE(isShown("ksps"));
}

TEST_F(CaravanLook, ARobberyIsAskedAndARefusedLookCloses) {
    open(look(0, 90, 900));
    server.replyTo(0xD083, Packet::refusal(0xD084, "The guards drive you off."));
    tap("ksps");
    waitForReplies();
    EXPECT_EQ(server.next(0xD083).u32(), 2001u);
    EXPECT_EQ(warningLine(), "The guards drive you off.");
    ASSERT_NE(findNode<RunBusinessInfo>(), nullptr);
    findNode<RunBusinessInfo>()->setClosedEvent();
    runFrames(2);

    open(Packet::refusal(0xD081, "That caravan has arrived."));
    EXPECT_EQ(warningLine(), "That caravan has arrived.");
    EXPECT_FALSE(isNetWaiting());
    runFrames(2);
    EXPECT_TRUE(findNode<RunBusinessInfo>() == nullptr || findNode<RunBusinessInfo>()->getClosed());
}

TEST_F(CaravanLook, ACartOnTheTrackOpensTheLookAtItsCaravan) {
    openScreen(RunBusiness::node());
    waitForReplies();
    ASSERT_TRUE(tap("mss1"));
    waitForReplies();
    EXPECT_TRUE(server.received(0x6A08));
    EXPECT_NE(findNode<RunBusinessInfo>(), nullptr);
}

} // namespace
} // namespace test
