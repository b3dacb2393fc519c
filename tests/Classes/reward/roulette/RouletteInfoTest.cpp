// One reward of the roulette, read from literal bodies.

#include "Classes/reward/roulette/RouletteInfo.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// Each number tests a width: the icon's 0xFFFF must widen to 65535, and the count 0x1234 has two
// different bytes, so that 0x34 can come from the low one alone.
const Packet kReward = Packet(0x6D01).u32(0xFFFFFFFF).u16(0xFFFF).u8(5).u16(0x1234).string("Lucky charm");

// The count still takes two bytes of the body though one is kept; reading a single byte would
// shift the name after it and break the last comparison.
TEST(RouletteInfo, ARewardKeepsTheLowByteOfItsCount) {
    const auto package = received(kReward);
    const RouletteInfo reward = RouletteInfo::read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(reward.rewardId, 0xFFFFFFFFu);
    EXPECT_EQ(reward.iconId, 0xFFFFu) << "widened without a sign";
    EXPECT_EQ(reward.quality, 5);
    EXPECT_EQ(reward.count, 0x34);
    EXPECT_EQ(reward.name, "Lucky charm");

    EXPECT_THAT(cutsTaken(kReward, [](NetPackage& body) { RouletteInfo::read(body); }), IsEmpty());
}

} // namespace
} // namespace test
