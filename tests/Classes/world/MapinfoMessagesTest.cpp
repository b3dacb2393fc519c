// What the server tells of one map for the world map, read from literal bodies, and the rule by which an
// NPC's functions give its icon on the map and in the list.

#include "Classes/world/worldmap/MapinfoMessages.h"
#include "Classes/world/worldmap/WorldMap.h"

#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// An NPC and a monster, then one transfer point, with values that show the width and sign of each field.
const Packet kTwoElementsAndAGate = Packet(0x3B01)
                                        .u16(2)
                                        .u32(0xFFFFFFF0)
                                        .u8(0)
                                        .u32(0x10000000)
                                        .u16(0)
                                        .string("Tilda")
                                        .u8(25)
                                        .u8(19)
                                        .u32(7)
                                        .u8(1)
                                        .u32(0)
                                        .u16(0xFFFF)
                                        .string("Bog Toad")
                                        .u8(250)
                                        .u8(200)
                                        .u16(1)
                                        .u8(57)
                                        .u8(22)
                                        .string("Windmere")
                                        .u16(0x0140)
                                        .u16(0x00C8)
                                        .u8(0xFF)
                                        .u16(0xFFFE);

TEST(MapinfoMessages, TheReplyListsTheElementsThenTheTransferPointsAndARefusalItsTextAlone) {
    MapinfoResponse reply(true);
    ASSERT_TRUE(readsWhole(reply, kTwoElementsAndAGate));
    EXPECT_EQ(reply.elementCount, 2);
    EXPECT_EQ(reply.transferCount, 1);
    ASSERT_EQ(reply.elements.size(), 3u);

    const MapinfoElement& npc = reply.elements[0];
    EXPECT_EQ(npc.id, 0xFFFFFFF0u);
    EXPECT_EQ(npc.kind, MapinfoElement::kNpc);
    EXPECT_EQ(npc.functions, 0x10000000u);
    EXPECT_EQ(npc.name, "Tilda");
    EXPECT_EQ(npc.x, 25);
    EXPECT_EQ(npc.y, 19);

    const MapinfoElement& monster = reply.elements[1];
    EXPECT_EQ(monster.kind, MapinfoElement::kMonster);
    EXPECT_EQ(monster.level, 0xFFFF);
    EXPECT_EQ(monster.x, 250) << "a tile is an unsigned byte";
    EXPECT_EQ(monster.y, 200);

    const MapinfoElement& gate = reply.elements[2];
    EXPECT_EQ(gate.kind, MapinfoElement::kTransfer);
    EXPECT_EQ(gate.name, "Windmere");
    EXPECT_EQ(gate.x, 57);
    EXPECT_EQ(gate.y, 22);
    EXPECT_EQ(gate.id, 0u);
    EXPECT_EQ(gate.functions, 0u);
    EXPECT_EQ(gate.level, 0);

    EXPECT_EQ(reply.width, 320);
    EXPECT_EQ(reply.height, 200);
    EXPECT_EQ(reply.noPk, 0xFF);
    EXPECT_EQ(reply.returnTripCost, 0xFFFE);

    // Each reading starts its counts from 0, so a refusal read into a reply counts nothing.
    reply.success = false;
    ASSERT_TRUE(readsWhole(reply, Packet::refusal(0x3B01, "The cartographer is out.")));
    EXPECT_EQ(reply.GetErrorMsg(), "The cartographer is out.");
    EXPECT_EQ(reply.elementCount, 0);
    EXPECT_EQ(reply.transferCount, 0);
    MapinfoResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x3B01, "The cartographer is out.")));
    EXPECT_THAT(refused.elements, IsEmpty());

    EXPECT_THAT(cutsTaken(kTwoElementsAndAGate,
                          [](NetPackage& body) {
                              MapinfoResponse cut(true);
                              cut.read(body);
                              EXPECT_THAT(cut.elements, IsEmpty());
                          }),
                IsEmpty());
}

// Flags 0 to 21 are bits 28 down to 7, flag 22 is bit 0, 23 bit 4 and 24 bit 5; the lowest flag that is set
// alone decides the icon.
TEST(MapinfoMessages, AnNpcsIconIsThatOfItsLowestFunctionFlag) {
    struct Case {
        uint32_t functions;
        std::vector<int> flags;
        int icon;
    };
    const Case cases[] = {
        {0, {}, WorldMap::kNoIcon},
        {1u << 28, {0}, WorldMap::kNoIcon},
        {1u << 26, {2}, 26},
        {1u << 25, {3}, 25},
        {1u << 24, {4}, 21},
        {1u << 21, {7}, 20},
        {1u << 19, {9}, 23},
        {1u << 17, {11}, 72},
        {1u << 13, {15}, 24},
        {1u << 11, {17}, 20},
        {1u << 7, {21}, WorldMap::kNoIcon},
        {1u << 0, {22}, WorldMap::kNoIcon},
        {1u << 4, {23}, WorldMap::kTransferIcon},
        {1u << 5, {24}, WorldMap::kTransferIcon},
        // Bits that no flag names count for nothing.
        {(1u << 31) | (1u << 6) | (1u << 1), {}, WorldMap::kNoIcon},
        {(1u << 29) | (1u << 6) | (1u << 3) | (1u << 1), {}, WorldMap::kNoIcon},
        // The lowest flag decides, even when it has no icon and a later one has.
        {(1u << 28) | (1u << 26), {0, 2}, WorldMap::kNoIcon},
        {(1u << 26) | (1u << 4), {2, 23}, 26},
        {(1u << 0) | (1u << 4), {22, 23}, WorldMap::kNoIcon},
        {(1u << 5) | (1u << 0) | (1u << 13), {15, 22, 24}, 24},
    };
    for (const Case& each : cases) {
        const MapinfoElement npc{.functions = each.functions};
        EXPECT_EQ(WorldMap::AnyFlag(npc), each.flags) << std::hex << each.functions;
        EXPECT_EQ(WorldMap::npcIcon(npc), each.icon) << std::hex << each.functions;
    }
}

} // namespace
} // namespace test
