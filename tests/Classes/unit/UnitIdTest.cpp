/*
 * Checks how a UnitId is built from bytes or from a number, and which kinds count as sprites and
 * as players.
 */
#include "Classes/unit/UnitId.h"

#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

TEST(UnitId, TakesItsKindFromBytesButNotFromANumber) {
    // Bytes are read lowest first, so both ids hold the same number. The last byte, 3, becomes the
    // kind here, while the number leaves it at 0.
    const UnitId fromBytes(test::hex("0201000000000003").data());
    const UnitId fromNumber(uint64_t{0x0300'0000'0000'0102});
    EXPECT_TRUE(fromBytes.isPlayer());
    EXPECT_EQ(fromNumber.getType(), 0);
    // The kinds differ, 3 against 0, so equality rests on the number alone.
    EXPECT_TRUE(fromBytes.equalsId(&fromNumber));
    EXPECT_FALSE(fromBytes.equalsId(nullptr));
    EXPECT_EQ(UnitId(test::hex("00000000000000ee").data()).getType(), UnitId::kTouchMarker);
    // A negative 32-bit number is widened without its sign, so the upper half stays zero.
    EXPECT_EQ(UnitId(int32_t{-1}).toNumber(), 0xFFFF'FFFFu);
}

TEST(UnitId, KnowsWhichKindsFight) {
    std::vector<int> sprites;
    std::vector<int> players;
    UnitId id;
    for (int16_t kind = 0; kind < 256; ++kind) {
        id.setType(kind);
        if (id.isSprite())
            sprites.push_back(kind);
        if (id.isPlayer())
            players.push_back(kind);
    }
    EXPECT_EQ(sprites, (std::vector{1, 2, 3, 17, 25}));
    EXPECT_EQ(players, (std::vector{3, 17}));
    // The kind is 255 by now, but the number is still 0, and that makes the id null.
    EXPECT_TRUE(id.isNull());
}

} // namespace
} // namespace quivane
