// The endless trial shop's replies, read from literal bodies.

#include "Classes/instance/trial/ETDrugMessages.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// A list of two rows, written field by field in the order the reader expects: stones, count, then
// each row. The numbers 3000000000 and 0xFFFFFFFF do not fit a signed 32-bit integer, so a signed
// read would show. The second row has empty strings, which must not shift the fields after them.
Packet twoGoods() {
    Packet list(0x6C57);
    list.u32(3000000000u).u32(2);
    list.u32(0xFFFFFFFF).u32(14).string("Healing draught").u32(1).string("Level 3").string("Heals");
    list.string("+10%").u32(300).u8(0);
    list.u32(2).u32(15).string("").u32(0).string("").string("").string("").u32(0xFFFFFFFF).u8(2);
    return list;
}

// The constructor's flag selects the body to read: true for the goods, false for a refusal, which
// holds its text and no rows.
TEST(ETDrugMessages, TheListReadsTheStonesAndEachRowAndARefusalItsTextAlone) {
    ETDrugResponse list(true);
    ASSERT_TRUE(readsWhole(list, twoGoods()));
    EXPECT_EQ(list.getMaterial(), 3000000000u) << "unsigned";
    ASSERT_EQ(list.items.size(), 2u);
    const _drugItem& draught = list.items[0];
    EXPECT_EQ(draught.id, 0xFFFFFFFFu);
    EXPECT_EQ(draught.iconId, 14u);
    EXPECT_EQ(draught.title, "Healing draught");
    EXPECT_EQ(draught.active, 1u);
    EXPECT_EQ(draught.subtitle, "Level 3");
    EXPECT_EQ(draught.detail, "Heals");
    EXPECT_EQ(draught.detailNote, "+10%");
    EXPECT_EQ(draught.upgradeCost, 300u);
    EXPECT_EQ(draught.state, 0);
    EXPECT_EQ(list.items[1].active, 0u) << "greyed";
    EXPECT_EQ(list.items[1].upgradeCost, 0xFFFFFFFFu);
    EXPECT_EQ(list.items[1].state, 2) << "at its top level";

    ETDrugResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x6C57, "The shop is shut")));
    EXPECT_EQ(refused.GetErrorMsg(), "The shop is shut");
    EXPECT_THAT(refused.items, IsEmpty());

    ETDrugUpdateResponse upgraded(true);
    EXPECT_TRUE(readsWhole(upgraded, Packet(0x6C59)));
    ETDrugUpdateResponse notNow(false);
    ASSERT_TRUE(readsWhole(notNow, Packet::refusal(0x6C59, "Not enough stones")));
    EXPECT_EQ(notNow.GetErrorMsg(), "Not enough stones");
}

TEST(ETDrugMessages, ACutListOrACountBeyondItsBodyKeepsTheListBefore) {
    const Packet list = twoGoods();
    ETDrugResponse shop(true);
    ASSERT_TRUE(readsWhole(shop, list));
    EXPECT_THAT(cutsTaken(list, [&](NetPackage& body) { shop.read(body); }), IsEmpty());
    // The count claims 0xFFFFFFFF rows, but two numbers follow it. Reading has to stop at the end
    // of the body and keep nothing: even the 5 stones, which were read in full, must not replace
    // the 3000000000 held before.
    const auto endless = received(Packet(0x6C57).u32(5).u32(0xFFFFFFFF).u32(1).u32(1));
    shop.read(*endless);
    EXPECT_TRUE(endless->truncated());
    EXPECT_EQ(shop.getMaterial(), 3000000000u);
    EXPECT_EQ(shop.items.size(), 2u);

    // Each cut is read by a new response, so nothing read from one body can carry over to the
    // next.
    EXPECT_THAT(cutsTaken(Packet::refusal(0x6C59, "No"),
                          [](NetPackage& body) { ETDrugUpdateResponse(false).read(body); }),
                IsEmpty());
}

} // namespace
} // namespace test
