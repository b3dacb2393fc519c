// The recruit rewards' messages against the stand-in server's own writer.

#include "Classes/social/recruit/RecruitMessages.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Writes state and claim replies with the server's packet writer and reads them back through the
// response classes. reward() appends one reward in wire order and returns the packet, so calls can
// be chained; the count written before the rewards has to match the number of calls. The flag
// given to a response's constructor selects what it reads, true for a success body and false for a
// refusal's text.
Packet& reward(Packet& packet, uint16_t needed, uint8_t state) {
    return packet.u16(needed).u32(0x00010203).u8(4).u32(700).string("Gem").u16(2).u8(state);
}

TEST(RecruitMessages, TheStateReadsTheCodeCountsAndRewards) {
    Packet state(0x4C4B);
    state.string("AB12").u16(30).u16(3).u16(2);
    reward(state, 1, _RecruitReward::kClaimed);
    reward(state, 5, _RecruitReward::kNotEarned);
    RecruitResponse response(true);
    ASSERT_TRUE(readsWhole(response, state));
    EXPECT_EQ(response.getOwnCode(), "AB12");
    EXPECT_EQ(response.getSuccLevel(), 30);
    EXPECT_EQ(response.getCurrRecruitNum(), 3);
    EXPECT_EQ(response.getItemNums(), 2);
    ASSERT_EQ(response.rewards().size(), 2u);
    const _RecruitReward& first = response.rewards()[0];
    EXPECT_EQ(first.neededNum, 1);
    EXPECT_EQ(first.iconId, 0x0203); // The icon travels in 32 bits but is a 16-bit id.
    EXPECT_EQ(first.quality, 4);
    EXPECT_EQ(first.templateId, 700u);
    EXPECT_EQ(first.itemName, "Gem");
    EXPECT_EQ(first.itemCount, 2);
    EXPECT_EQ(first.state, _RecruitReward::kClaimed);
    EXPECT_EQ(response.rewards()[1].neededNum, 5);

    // More rewards than the bytes hold: none at all.
    Packet cut(0x4C4B);
    // Forty rewards are announced and one follows. That complete one is dropped too, and
    // getItemNums answers 0 and not the announced 40.
    cut.string("AB12").u16(30).u16(3).u16(40);
    reward(cut, 1, 0);
    RecruitResponse short_(true);
    // The package is kept at hand so that its truncated flag can be checked after the read.
    const auto package = received(cut);
    short_.read(*package);
    EXPECT_TRUE(package->truncated());
    EXPECT_TRUE(short_.rewards().empty());
    EXPECT_EQ(short_.getItemNums(), 0);
}

TEST(RecruitMessages, RefusalsHoldOnlyTheServersText) {
    RecruitResponse state(false);
    ASSERT_TRUE(readsWhole(state, Packet::refusal(0x4C4B, "Later")));
    EXPECT_EQ(state.GetErrorMsg(), "Later");
    EXPECT_TRUE(state.getOwnCode().empty());

    GetRecruitRewardResponse claimed(true);
    // A successful claim has an empty body, so the reply doesn't say which reward it was for.
    ASSERT_TRUE(readsWhole(claimed, Packet(0x4C4D)));
    EXPECT_TRUE(claimed.GetErrorMsg().empty());
    GetRecruitRewardResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x4C4D, "Not yet")));
    EXPECT_EQ(refused.GetErrorMsg(), "Not yet");
}

} // namespace
} // namespace test
