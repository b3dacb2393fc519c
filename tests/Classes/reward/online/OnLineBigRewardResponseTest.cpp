// The on-line time gift's steps, read from literal bodies.

#include "Classes/reward/online/OnLineBigRewardResponse.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// Builds lists of gift steps as literal 0x530C bodies and checks that a list is taken either whole
// or not at all. A body is a u16 count followed by the steps, each with a template id, an icon id,
// quality, count, kind, name, caption and state. This one puts values at the edge of their types,
// such as a template id of 0xFFFFFFFF that must stay unsigned and a count of 0xFFFF that must
// become -1.
Packet twoSteps() {
    Packet list(0x530C);
    list.u16(2);
    list.u32(0xFFFFFFFF).u32(55).u8(5).u16(0xFFFF).u8(3).string("Elixir").string("After 10 minutes");
    list.u8(_RewardItemInfo::kCurrent);
    list.u32(61).u32(0).u8(0).u16(0x7FFF).u8(0).string("").string("").u8(_RewardItemInfo::kOwnComponents);
    return list;
}

TEST(OnLineBigRewardResponse, EachStepIsReadWithItsItemCaptionAndState) {
    OnLineBigRewardResponse reply(true);
    ASSERT_TRUE(readsWhole(reply, twoSteps()));
    EXPECT_EQ(reply.count, 2);
    ASSERT_EQ(reply.steps.size(), 2u);
    const _RewardItemInfo& elixir = reply.steps[0];
    EXPECT_EQ(elixir.templateId, 0xFFFFFFFFu);
    EXPECT_EQ(elixir.iconId, 55u);
    EXPECT_EQ(elixir.quality, 5);
    EXPECT_EQ(elixir.count, -1) << "the count is signed";
    EXPECT_EQ(elixir.kind, 3);
    EXPECT_EQ(elixir.name, "Elixir");
    EXPECT_EQ(elixir.caption, "After 10 minutes");
    EXPECT_EQ(elixir.state, _RewardItemInfo::kCurrent);
    // The largest positive 16-bit count, the counterpart of the -1 in the first step.
    EXPECT_EQ(reply.steps[1].count, 0x7FFF);
    EXPECT_EQ(reply.steps[1].state, _RewardItemInfo::kOwnComponents);

    OnLineBigRewardResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x530C, "Come back later")));
    EXPECT_EQ(refused.GetErrorMsg(), "Come back later");
    EXPECT_EQ(refused.count, 0);
    EXPECT_THAT(refused.steps, IsEmpty());
}

TEST(OnLineBigRewardResponse, ACutListOrACountBeyondItsBodyGivesNoSteps) {
    // A cut inside the second step leaves the first one complete, and still both the count and the
    // list must come out empty.
    EXPECT_THAT(cutsTaken(twoSteps(),
                          [](NetPackage& body) {
                              OnLineBigRewardResponse reply(true);
                              reply.read(body);
                              EXPECT_EQ(reply.count, 0);
                              EXPECT_THAT(reply.steps, IsEmpty());
                          }),
                IsEmpty());

    // The smallest step has two empty texts: three of them take their count exactly, and no more.
    const auto smallest = [](uint16_t count) {
        Packet list(0x530C);
        list.u16(count);
        // Three steps are written whatever the count says, so smallest(3) matches its body and
        // smallest(4) promises one step too many.
        for (int step = 0; step < 3; ++step)
            list.u32(step).u32(0).u8(0).u16(1).u8(0).string("").string("").u8(0);
        return list;
    };
    OnLineBigRewardResponse three(true);
    ASSERT_TRUE(readsWhole(three, smallest(3)));
    EXPECT_EQ(three.count, 3);
    OnLineBigRewardResponse four(true);
    const auto package = received(smallest(4));
    four.read(*package);
    EXPECT_TRUE(package->truncated());
    // The three complete steps are dropped too, so a caller does not see a shortened list.
    EXPECT_THAT(four.steps, IsEmpty());
}

} // namespace
} // namespace test
