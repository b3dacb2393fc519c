// The mount records as the server's bytes give them.

#include "Classes/avatar/mount/MountsInfo.h"
#include "tests/support/Hex.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::fromHex;
using sample::Packet;

// The record is read field by field with no names or offsets on the wire, so one field of the
// wrong width shifts all that follow it. The checks below go in the order of the record, and the
// first that fails points to the field where the reading went astray.
TEST(MountsInfo, ReadsAListRecordInWireOrder) {
    const Packet packet = Packet(0x6002).bytes(
        fromHex("0201000000000000 0300 4f6e65 45 3903 0200 f8ff 37 01 00 64000000 c8000000 0900 03"
                "0100 0200 0300 0400 0a00 1400 1e00 2800 ffffffff 05"));
    const auto package = received(packet);
    const MountsInfo mount = MountsInfo::read(*package);
    // Both checks are needed: a reader that takes too much sets the truncated flag, and one that
    // takes too little leaves bytes over.
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(mount.id, 0x102u);
    EXPECT_EQ(mount.name, "One");
    EXPECT_EQ(mount.iconId, 825);
    EXPECT_EQ(mount.horseId, 2);
    // The offset is a signed 16-bit value: the same two bytes read as unsigned would give 65528.
    EXPECT_EQ(mount.riderOffset, -8);
    EXPECT_EQ(mount.level, 55);
    EXPECT_TRUE(mount.rides());
    EXPECT_EQ(mount.seen, 0);
    EXPECT_EQ(mount.exp, 100);
    EXPECT_EQ(mount.nextExp, 200);
    EXPECT_EQ(mount.extra, 9);
    EXPECT_EQ(mount.quality, 3);
    EXPECT_EQ(mount.attr, (std::array<uint16_t, 4>{1, 2, 3, 4}));
    // The eight words after the quality are two runs of four, first the values and then their
    // bonuses, not pairs of value and bonus.
    EXPECT_EQ(mount.attrBonus, (std::array<uint16_t, 4>{10, 20, 30, 40}));
    EXPECT_EQ(mount.power, -1);
    EXPECT_EQ(mount.maxQuality, 5);
}

// A notice is read into a MountsInfo of its own, in which the fields it doesn't carry keep their
// defaults. takeChange must therefore copy field by field: assigning the whole record would wipe
// the name, the icon and the riding state.
TEST(MountsInfo, ANoticeChangesOnlyTheValuesThatItCarries) {
    // Each field that a notice lacks starts with a value other than zero here, so that a copy of
    // too many fields shows in the last checks.
    MountsInfo mount{.id = 7,
                     .name = "Ash",
                     .iconId = 801,
                     .horseId = 1,
                     .riderOffset = 8,
                     .level = 3,
                     .riding = 1,
                     .seen = 1,
                     .extra = 4,
                     .maxQuality = 5};
    // After the id come level, experience, experience needed, four values, four bonuses, power and
    // quality, the same order that MountScreens::changed writes.
    const auto package = received(Packet(0x6011).bytes(fromHex(
        "0700000000000000 04 0a000000 2c010000 0100 0200 0300 0400 0500 0600 0700 0800 e8030000 02")));
    const MountsInfo change = MountsInfo::readChange(*package);
    ASSERT_EQ(package->remaining(), 0u);
    mount.takeChange(change);
    EXPECT_EQ(mount.level, 4);
    EXPECT_EQ(mount.exp, 10);
    EXPECT_EQ(mount.nextExp, 300);
    EXPECT_EQ(mount.attr, (std::array<uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(mount.attrBonus, (std::array<uint16_t, 4>{5, 6, 7, 8}));
    EXPECT_EQ(mount.power, 1000);
    EXPECT_EQ(mount.quality, 2);
    EXPECT_EQ(mount.name, "Ash");
    EXPECT_EQ(std::tie(mount.iconId, mount.horseId, mount.riderOffset, mount.riding, mount.seen, mount.extra,
                       mount.maxQuality),
              std::make_tuple(uint16_t{801}, uint16_t{1}, int16_t{8}, uint8_t{1}, uint8_t{1}, uint16_t{4},
                              uint8_t{5}));
}

TEST(MountsFoster, TheInfoLeavesTheVipPriceAndFlagAtZero) {
    Packet info(0x6008);
    // The leading count says how many pairs of name and value follow. The three numbers and the
    // flag after them are read only once all the pairs are.
    info.u8(2).string("Strength").u16(40).string("Agility").u16(400).u32(400).u32(500).u32(20).u8(1);
    const auto package = received(info);
    const CMountsFoster foster = CMountsFoster::read(*package);
    ASSERT_EQ(package->remaining(), 0u);
    EXPECT_EQ(foster.count, 2);
    EXPECT_EQ(foster.names, (std::vector<std::string>{"Strength", "Agility"}));
    EXPECT_EQ(foster.values, (std::vector<uint16_t>{40, 400}));
    EXPECT_EQ(std::tie(foster.maxValue, foster.moneyCost, foster.superCost),
              std::make_tuple(400u, 500u, 20u));
    EXPECT_EQ(foster.superOpen, 1);
    EXPECT_EQ(foster.vipCost, 0u);
    EXPECT_EQ(foster.vipOpen, 0);

    // The count promises 200 pairs and the body holds one. The result is of no interest: the
    // reader must end and leave the package marked as truncated.
    const auto huge = received(Packet(0x6008).u8(200).string("Strength").u16(1));
    CMountsFoster::read(*huge);
    EXPECT_TRUE(huge->truncated()) << "a count that the body cannot hold";
}

TEST(MountsFoster, AnOutcomeAddsEachChangeInSixteenBitsAndKeepsWhatTheBarsShow) {
    Packet result(0x600A);
    // A fall travels as its 16-bit two's complement, so -4 goes out as 65532 and must be read back
    // as signed.
    result.u8(4).string("a").u16(10).u16(5).string("b").u16(10).u16(0).string("c").u16(10).u16(-4);
    result.string("d").u16(65535).u16(2);
    const auto package = received(result);
    const auto update = CMountsFosterUpdate::read(*package, {7, 8, 9, 10});
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(update.count, 4);
    EXPECT_EQ(update.names, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(update.values, (std::vector<uint16_t>{10, 10, 10, 65535}));
    EXPECT_EQ(update.changes, (std::vector<int16_t>{5, 0, -4, 2}));
    // The sum wraps at 16 bits although it is kept as an int: 65535 + 2 = 65537, which leaves 1.
    // The values that the bars show come from the caller, not from the packet.
    EXPECT_EQ(update.newValues, (std::vector<int>{15, 10, 6, 1}));
    EXPECT_EQ(update.shownValues, (std::vector<int>{7, 8, 9, 10}));
}

TEST(InheritQuote, IsReadWholeInArrivalOrder) {
    Packet quote(0x6018);
    // The count is 32 bits wide. Each entry is a mode byte, money, diamonds, four signed changes
    // and the text of the question.
    quote.u32(2);
    quote.u8(1).u32(2000).u32(0).u16(5).u16(-3).u16(0).u16(1).string("Half?");
    quote.u8(2).u32(3000).u32(50).u16(8).u16(-5).u16(0).u16(2).string("Most?");
    const auto package = received(quote);
    const auto entries = readInheritQuote(*package);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Half?");
    EXPECT_EQ(entries[0].change, (std::array<int16_t, 4>{5, -3, 0, 1}));
    EXPECT_EQ(std::tie(entries[0].money, entries[0].diamond), std::make_tuple(2000, 0));
    EXPECT_EQ(std::tie(entries[1].money, entries[1].diamond), std::make_tuple(3000, 50));

    // A quote that is cut short gives an empty list, not the entries that could still be read, so
    // a caller need only check for emptiness.
    EXPECT_TRUE(readInheritQuote(*received(cutShort(quote))).empty()) << "a short quote gives none";
}

TEST(MountsEvolve, ReadsTheMaterialsSideBySide) {
    Packet info(0x601A);
    info.u64(9).u8(2).u8(3).u32(5000).u32(70).u32(2);
    // Each material is written as item id, owned, needed, quality and icon. They are read into
    // parallel vectors, so one index means the same material in all five: index 0 is item 38 with
    // 6 owned of 5 needed.
    info.u32(38).u32(6).u32(5).u8(3).u32(838).u32(34).u32(1).u32(3).u8(4).u32(834);
    const auto package = received(info);
    const auto evolve = _MOUNTS_EVOLVE::read(*package);
    ASSERT_EQ(package->remaining(), 0u);
    EXPECT_EQ(evolve.id, 9u);
    EXPECT_EQ(std::tie(evolve.qualityBefore, evolve.qualityAfter), std::make_tuple(uint8_t{2}, uint8_t{3}));
    EXPECT_EQ(evolve.itemIds, (std::vector<uint32_t>{38, 34}));
    EXPECT_EQ(evolve.owned, (std::vector<uint32_t>{6, 1}));
    EXPECT_EQ(evolve.needed, (std::vector<uint32_t>{5, 3}));
    EXPECT_EQ(evolve.itemQualities, (std::vector<uint8_t>{3, 4}));
    EXPECT_EQ(evolve.itemIcons, (std::vector<uint32_t>{838, 834}));
    EXPECT_EQ(std::tie(evolve.goldCost, evolve.diamondCost, evolve.materialCount),
              std::make_tuple(5000u, 70u, 2u));

    // With a count of 100000 and no material behind it, the vectors must stay empty instead of
    // being filled with zeros.
    const auto huge = received(Packet(0x601A).u64(9).u8(2).u8(3).u32(0).u32(0).u32(100000));
    EXPECT_TRUE(_MOUNTS_EVOLVE::read(*huge).itemIds.empty());
    EXPECT_TRUE(huge->truncated());
}

} // namespace
} // namespace test
