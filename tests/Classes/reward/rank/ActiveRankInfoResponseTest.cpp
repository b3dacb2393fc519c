// One page of the activity rankings, read from literal bodies.

#include "Classes/reward/rank/ActiveRankInfoResponse.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// The body is the own rank, a 16-bit row count, then for each row its rank, name, value, country
// and text. The country 0x102 has a bit above its low byte, so 0x102 & 0xFF gives 2; the second
// row has empty strings between its numbers.
const Packet kTwoRows = Packet(0xD0B1)
                            .u32(0xFFFFFFFF)
                            .u16(2)
                            .u32(1)
                            .string("Brenna")
                            .u32(0xFFFFFFFF)
                            .u32(0x102)
                            .string("Dawn Watch")
                            .u32(0xFFFFFFFF)
                            .string("")
                            .u32(0)
                            .u32(3)
                            .string("");

/// `count` ranked rows, of which the body holds `held` of the smallest: three numbers and two empty names.
Packet smallestRows(uint16_t count, int held) {
    // `count` is written as it is given and not checked against `held`, so that a page can claim
    // more rows than it carries.
    Packet page(0xD0B1);
    page.u32(0).u16(count);
    for (int row = 0; row < held; ++row)
        page.u32(row + 1).string("").u32(0).u32(0).string("");
    return page;
}

TEST(ActiveRankInfoResponse, TheOwnRankComesBeforeTheRows) {
    ActiveRankInfoResponse page;
    ASSERT_TRUE(readsWhole(page, kTwoRows));
    EXPECT_EQ(page.ownRank, 0xFFFFFFFFu);
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0].rank, 1u);
    EXPECT_EQ(page.rows[0].name, "Brenna");
    EXPECT_EQ(page.rows[0].value, 0xFFFFFFFFu);
    EXPECT_EQ(page.rows[0].country & 0xFF, 2u) << "the nation is the low byte";
    EXPECT_EQ(page.rows[0].text, "Dawn Watch");
    EXPECT_EQ(page.rows[1].rank, 0xFFFFFFFFu);
    EXPECT_EQ(page.rows[1].country, 3u);

    ActiveRankInfoResponse unranked;
    ASSERT_TRUE(readsWhole(unranked, Packet(0xD0B1).u32(0).u16(0)));
    EXPECT_EQ(unranked.ownRank, 0u);
    EXPECT_THAT(unranked.rows, IsEmpty());

    // Three rows of the least possible size under a count of 3 must pass: a check of the count
    // against the body's length may not assume that names take up space.
    ActiveRankInfoResponse smallest;
    ASSERT_TRUE(readsWhole(smallest, smallestRows(3, 3)));
    EXPECT_EQ(smallest.rows.size(), 3u);
}

TEST(ActiveRankInfoResponse, ACutPageOrACountBeyondItsBodyGivesNoRows) {
    EXPECT_THAT(cutsTaken(kTwoRows,
                          [](NetPackage& body) {
                              // A fresh page for each cut, so that no rows can be left over from
                              // an earlier one.
                              ActiveRankInfoResponse page;
                              page.read(body);
                              EXPECT_THAT(page.rows, IsEmpty());
                          }),
                IsEmpty());
    // With three rows held, 4 is the nearest count too high and 0xFFFF the greatest that the field
    // can hold. The three whole rows are dropped as well: a page is taken entire or not at all.
    for (const uint16_t count : {4, 0xFFFF}) {
        ActiveRankInfoResponse page;
        const auto package = received(smallestRows(count, 3));
        page.read(*package);
        EXPECT_TRUE(package->truncated()) << count;
        EXPECT_THAT(page.rows, IsEmpty()) << count;
    }
}

} // namespace
} // namespace test
