// The teleporter's replies, read from literal bodies.

#include "Classes/quest/npc/NpcTransferMessages.h"

#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// Reads hand-built replies of the teleporter and checks the fields that come out. The flag given
// to a response says whether the server accepted: true reads the normal body, false only the
// refusal's text. A list (0x5001) is a count followed by id, name, cost and level for each
// destination, while an accepted transfer (0x5003) has no body. This packet serves both the plain
// reading and the cut ones.
const Packet kTwoDestinations = Packet(0x5001)
                                    .u32(2)
                                    .u32(0xFFFFFFFF)
                                    .string("Old Harbour")
                                    .u32(0xFFFFFFFF)
                                    .u32(0)
                                    .u32(3)
                                    .string("Frost Pass")
                                    .u32(250)
                                    .u32(40);

TEST(NpcTransferMessages, TheListReadsEachDestinationAndARefusalItsTextAlone) {
    NpcTransferListResponse list(true);
    ASSERT_TRUE(readsWhole(list, kTwoDestinations));
    ASSERT_EQ(list.destinations.size(), 2u);
    EXPECT_EQ(list.destinations[0].id, -1) << "the id is signed, as the request sends it";
    EXPECT_EQ(list.destinations[0].name, "Old Harbour");
    // The same bits as the id above, yet unsigned here: the id reads as -1 and the cost as
    // 4294967295.
    EXPECT_EQ(list.destinations[0].cost, 0xFFFFFFFFu);
    EXPECT_EQ(list.destinations[0].level, 0u);
    EXPECT_EQ(list.destinations[1].id, 3);
    EXPECT_EQ(list.destinations[1].cost, 250u);
    EXPECT_EQ(list.destinations[1].level, 40u);

    NpcTransferListResponse empty(true);
    ASSERT_TRUE(readsWhole(empty, Packet(0x5001).u32(0)));
    EXPECT_THAT(empty.destinations, IsEmpty());

    NpcTransferListResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x5001, "The pass is closed")));
    EXPECT_EQ(refused.GetErrorMsg(), "The pass is closed");
    EXPECT_THAT(refused.destinations, IsEmpty());

    NpcTransferResponse taken(true);
    EXPECT_TRUE(readsWhole(taken, Packet(0x5003)));
    EXPECT_EQ(taken.GetErrorMsg(), "");
    NpcTransferResponse kept(false);
    ASSERT_TRUE(readsWhole(kept, Packet::refusal(0x5003, "Not enough gold")));
    EXPECT_EQ(kept.GetErrorMsg(), "Not enough gold");
}

TEST(NpcTransferMessages, ACutListOrACountBeyondItsBodyGivesNoDestinations) {
    // Each shortened body must be refused and leave no destinations at all. A cut inside "Frost
    // Pass" still has "Old Harbour" complete, but that one must not be kept either.
    EXPECT_THAT(cutsTaken(kTwoDestinations,
                          [](NetPackage& body) {
                              NpcTransferListResponse list(true);
                              list.read(body);
                              EXPECT_THAT(list.destinations, IsEmpty());
                          }),
                IsEmpty());
    EXPECT_THAT(cutsTaken(Packet::refusal(0x5003, "No"),
                          [](NetPackage& body) { NpcTransferResponse(false).read(body); }),
                IsEmpty());

    NpcTransferListResponse endless(true);
    // The count claims 4294967295 destinations and the body holds one, so the reader has to stop
    // where the body ends and not trust the count.
    const auto package = received(Packet(0x5001).u32(0xFFFFFFFF).u32(1).string("A").u32(1).u32(1));
    endless.read(*package);
    EXPECT_TRUE(package->truncated());
    // The one destination that was complete is dropped along with the rest.
    EXPECT_THAT(endless.destinations, IsEmpty());
}

} // namespace
} // namespace test
