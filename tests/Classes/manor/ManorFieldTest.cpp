// The fields of the manor: when they ask for their crops' states, what time taken off does, and a friend's
// field that is watered whatever its state.

#include "Classes/manor/ManorSeed.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/manor/view/Manor.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/manor/ManorScreen.h"

#include <optional>

namespace quivane {
namespace {

/// The field ids of the crop-state requests sent so far.
std::vector<int> stateRequests(sample::GameServer& server) {
    std::vector<int> fields;
    while (server.received(0x6309))
        fields.push_back(server.next(0x6309).u8());
    return fields;
}

TEST_F(ManorScreen, AFieldAsksForItsCropsStatesOnceAtHalfAndOnceWhenRipe) {
    using testing::ElementsAre;
    using testing::IsEmpty;

    // Loaded ripe, and loaded half grown: neither asks for what it knows.
    EXPECT_TRUE(own(1)->matureReported());
    EXPECT_TRUE(own(2)->halfGrownReported());
    EXPECT_FALSE(own(3)->halfGrownReported());
    runFor(2);
    EXPECT_THAT(stateRequests(server), IsEmpty());

    // The game's reward takes 1300 s off the rose, once its text has risen.
    push(test::Packet(0xD073).u8(2).u8(3).u32(1300).u8(4).u32(0));
    EXPECT_TRUE(showsText("-21min 40s"));
    EXPECT_GT(own(3)->getSeed()->getLeavGrownTime(), 2900);
    runFor(2.5);
    waitForReplies();
    EXPECT_LT(own(3)->getSeed()->getLeavGrownTime(), 1800);
    EXPECT_THAT(stateRequests(server), ElementsAre(3));

    // Two reductions whose texts rise at once each take their own time off.
    const float before = own(3)->getSeed()->getLeavGrownTime();
    push(test::Packet(0xD073).u8(1).u8(3).u32(300));
    runFor(1);
    push(test::Packet(0xD073).u8(1).u8(3).u32(60));
    runFor(2.5);
    EXPECT_NEAR(own(3)->getSeed()->getLeavGrownTime(), before - 360 - 3.5f, 2);

    // A crop planted where one was harvested asks again.
    tap("t1");
    waitForReplies();
    tap("t1");
    waitForReplies();
    ASSERT_NE(ManorSeedSelect::getInstance(), nullptr);
    tap(*ManorSeedSelect::getInstance()->getSeedByTag(0));
    waitForReplies();
    tapMenuButton(0);
    waitForReplies();
    EXPECT_TRUE(own(1)->hasCroped());
    EXPECT_FALSE(own(1)->matureReported());
    EXPECT_FALSE(own(1)->halfGrownReported());
    EXPECT_NEAR(own(1)->getSeed()->getLeavGrownTime(), 600, 2);
    EXPECT_THAT(textOf("w11"), testing::StartsWith("0:"));
}

TEST_F(ManorScreen, AFriendsFieldIsWateredInEveryState) {
    visit("Brenna");
    for (const char* field : {"t3", "t4"}) {
        tap(field);
        waitForReplies();
        EXPECT_TRUE(server.received(0x630E)) << field;
        server.forgetRequests();
    }
    EXPECT_EQ(warningLine(), "These fields need no water now.");
}

TEST_F(ManorScreen, TwoWateringsOfOneFieldEachTellWhatTheyDid) {
    visit("Brenna");
    friends(1)->setWateringAnimeData(120, 11, 0);
    runFrames(2);
    friends(1)->setWateringAnimeData(300, 11, 0);
    EXPECT_TRUE(runUntil([this] { return showsText("-2min") && showsText("-5min"); }, 3));
}

TEST_F(ManorScreen, WithoutItsWateringAnimationAFriendsFieldStillShowsWhatTheWateringDid) {
    loseFile("zhuangyuan.xml");
    visit("Brenna");
    ASSERT_TRUE(friends(1)->needHelp());
    tap("t1");
    waitForReplies();
    EXPECT_FALSE(friends(1)->needHelp());
    EXPECT_TRUE(runUntil([this] { return showsText("-5min"); }, 3));
}

TEST_F(ManorScreen, AFieldButtonTouchesTheFieldOfItsOwnUserTagOnly) {
    auto* button = LayoutView(manor().getSurface()).find("t4");
    ASSERT_NE(button, nullptr);
    button->setUEUserTag(5);
    tap("t4");
    runFrames(2);
    EXPECT_EQ(ManorSeedSelect::getInstance(), nullptr);
    button->setUEUserTag(4);
    tap("t4");
    waitForReplies();
    EXPECT_NE(ManorSeedSelect::getInstance(), nullptr);
}

// The score label and the fields lie in canvases of their own: the flight ends under the label as the screen
// shows it, wherever the two canvases stand.
TEST_F(ManorScreen, AFlyingScoreEndsJustUnderTheScoreLabel) {
    const LayoutView layout(manor().getSurface());
    auto* score = layout.find("xxxs");
    ASSERT_NE(score, nullptr);
    ASSERT_NE(score->getParent(), layout.find("zhuangyuan "));
    const engine::Point aim = score->convertToWorldSpace({20, score->getContentSize().height + 10});
    for (const uint8_t id : {1, 7}) {
        ManorFieldSelf* field = own(id);
        ASSERT_NE(field, nullptr) << int(id);
        std::optional<engine::Point> end;
        field->showMoveNode("+7", 0xffffff00, 20, [&end](engine::Node* label) {
            end = label->getParent()->convertToWorldSpace(label->getPosition());
            label->removeFromParent();
        });
        ASSERT_TRUE(runUntil([&end] { return end.has_value(); }, 2)) << int(id);
        EXPECT_NEAR(end->x, aim.x, 1) << int(id);
        EXPECT_NEAR(end->y, aim.y, 1) << int(id);
    }
}

} // namespace
} // namespace quivane
