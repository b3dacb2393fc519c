// The arena's replies, read from literal bodies.

#include "Classes/instance/pvp/PvpArenaMessages.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

/// A fight's end in wire order: the sixth figures and changes first, the names and professions late.
const Packet kFightResult = Packet(0x5C26)
                                .u8(3)
                                .u32(60)
                                .u32(0xFFFFFFF1)
                                .u32(61)
                                .u32(15)
                                .string("Corwin")
                                .u32(50)
                                .u32(51)
                                .u32(40)
                                .u32(41)
                                .u32(30)
                                .u32(0xFFFFFFFF)
                                .u32(185)
                                .string("Brenna")
                                .u32(0x10D)
                                .u32(20)
                                .u32(12)
                                .u32(21);

TEST(PvpArenaMessages, TheQueueAndTheFightStateReadTheirNumbers) {
    PVPResponseToQueueUp queue;
    // The largest 32-bit value must come back as the unsigned 4294967295, not as -1.
    ASSERT_TRUE(readsWhole(queue, Packet(0x5C20).u32(0xFFFFFFFF)));
    EXPECT_EQ(queue.waitSeconds, 0xFFFFFFFFu);

    PVPNotifyToFightState state;
    ASSERT_TRUE(readsWhole(state, Packet(0x5C25).u8(PVPNotifyToFightState::kFighting).u32(299)));
    EXPECT_EQ(state.state, PVPNotifyToFightState::kFighting);
    EXPECT_EQ(state.seconds, 299u);

    // Each message is also read from shortened bodies. The list holds the cuts that a read
    // accepted, so an empty one means that every field is needed.
    EXPECT_THAT(cutsTaken(Packet(0x5C20).u32(1), [](NetPackage& body) { PVPResponseToQueueUp().read(body); }),
                IsEmpty());
    EXPECT_THAT(
        cutsTaken(Packet(0x5C25).u8(1).u32(9), [](NetPackage& body) { PVPNotifyToFightState().read(body); }),
        IsEmpty());
}

// In the sample the figures of side A end in 0 and most of side B's in 1, such as 60 and 61 for
// the sixth pair, so a swapped pair fails here. B's name comes on the wire before A's.
TEST(PvpArenaMessages, AFightResultPutsEachFigureOnItsSide) {
    PVPNotifyToFightResult result;
    ASSERT_TRUE(readsWhole(result, kFightResult));
    EXPECT_EQ(result.outcome, 3);
    EXPECT_EQ(result.nameA, "Brenna");
    // 0x10D is 256 + 13, so the mask leaves 13. Only the low byte of this field is checked.
    EXPECT_EQ(result.professionA & 0xFF, 13u);
    EXPECT_EQ(result.numberA2, 20u);
    EXPECT_EQ(result.numberA3, 30u);
    EXPECT_EQ(result.numberA4, 40u);
    EXPECT_EQ(result.numberA5, 50u);
    EXPECT_EQ(result.numberA6, 60u);
    // The wire holds 0xFFFFFFF1, which is 2^32 - 15 and so reads as -15 in a signed field.
    EXPECT_EQ(result.changeA, -15) << "a change is signed";
    EXPECT_EQ(result.nameB, "Corwin");
    EXPECT_EQ(result.professionB, 12u);
    EXPECT_EQ(result.numberB2, 21u);
    // Unlike the changes, the figures are unsigned: the same kind of bit pattern stays a large
    // number here.
    EXPECT_EQ(result.numberB3, 0xFFFFFFFFu);
    EXPECT_EQ(result.numberB4, 41u);
    EXPECT_EQ(result.numberB5, 51u);
    EXPECT_EQ(result.numberB6, 61u);
    EXPECT_EQ(result.changeB, 15);
    EXPECT_EQ(result.fightSeconds, 185u);

    // The cut bodies are read into the result that is already filled, not into a new one, so a
    // read that stored fields before it failed would show in the checks below.
    EXPECT_THAT(cutsTaken(kFightResult, [&](NetPackage& body) { result.read(body); }), IsEmpty());
    EXPECT_EQ(result.nameA, "Brenna") << "a cut result leaves the one before";
    // This is the last field on the wire, while the name above lies in the middle.
    EXPECT_EQ(result.numberB2, 21u);
}

} // namespace
} // namespace test
