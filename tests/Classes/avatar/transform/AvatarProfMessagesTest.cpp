/*
 * Checks how the two profession replies read a counted list when the count fits the body, is zero
 * or negative, or promises too much. The first reply is a count and its professions; the second
 * pairs each profession with a one-byte mark and closes with a price.
 */
#include "Classes/avatar/transform/AvatarProfMessages.h"

#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

TEST(AvatarProfMessages, TheOfferedProfessionsFollowTheirCount) {
    struct Case {
        uint32_t count;
        bool whole;
        std::vector<int> professions;
    };
    // The body holds 3 and 7 whatever the count says. Counts of 0 and 0x80000000 leave both
    // unread, and 3 runs past the end, so only 2 reads whole.
    for (const auto& [count, whole, professions] :
         {Case{2, true, {3, 7}}, Case{0, false, {}}, Case{3, false, {3, 7}}, Case{0x80000000u, false, {}}}) {
        AvatarProfResponse reply;
        EXPECT_EQ(readsWhole(reply, Packet(0x7303).u32(count).u32(3).u32(7)), whole) << count;
        // The size is the count as sent, not the number of professions read: a count of 3 gives 3
        // beside two entries.
        EXPECT_EQ(reply.getSize(), static_cast<int>(count));
        EXPECT_EQ(reply.getProfs(), professions) << count;
    }
}

TEST(AvatarProfMessages, TheChangeListPairsEachProfessionWithItsMarkAndEndsWithThePrice) {
    AvatarProfChangeResponse reply;
    ASSERT_TRUE(readsWhole(reply, Packet(0x730F).u32(2).u32(4).u8(0).u32(9).u8(1).u32(300)));
    EXPECT_EQ(reply.getProfs(), (std::vector<int>{4, 9}));
    EXPECT_EQ(reply.getSelcteType(), (std::vector<unsigned char>{0, 1}));
    EXPECT_EQ(reply.getNeedDia(), 300);

    // Without entries, and with a negative count, the price stands where the list would begin.
    for (const uint32_t count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
        // The same reply is read again, so empty lists here also show that the earlier entries 4
        // and 9 are dropped.
        ASSERT_TRUE(readsWhole(reply, Packet(0x730F).u32(count).u32(120))) << count;
        EXPECT_EQ(reply.getSize(), static_cast<int>(count));
        EXPECT_TRUE(reply.getProfs().empty()) << count;
        EXPECT_TRUE(reply.getSelcteType().empty()) << count;
        EXPECT_EQ(reply.getNeedDia(), 120) << count;
    }

    // A count that the body cannot hold reads as far as the body goes.
    for (const uint32_t count : {1000u, 0x7FFFFFFFu}) {
        // After the pair 4 and 1, the price 300 is taken for a second profession. Its mark and the
        // price then lie past the end and come out as 0, and no third pair is added.
        EXPECT_FALSE(readsWhole(reply, Packet(0x730F).u32(count).u32(4).u8(1).u32(300))) << count;
        EXPECT_EQ(reply.getProfs(), (std::vector<int>{4, 300})) << count;
        EXPECT_EQ(reply.getSelcteType(), (std::vector<unsigned char>{1, 0})) << count;
        EXPECT_EQ(reply.getNeedDia(), 0) << count;
    }
}

} // namespace
} // namespace test
