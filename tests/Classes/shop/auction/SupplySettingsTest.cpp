// The purchase-order board's settings, read from literal bodies.

#include "Classes/shop/auction/SupplySettings.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes the whole body in wire order: fee percent, order limit, category count, then for each
// category an id, a name, its counted levels and its counted types, each type an id with a name.
// Both tests build on it.
Packet twoCategories() {
    Packet settings(0x4022);
    settings.u8(5).u8(255).u8(2);
    settings.u8(0).string("0 Weapons").u8(2).string("10").string("20").u8(2);
    // The ids 3 and 9 differ from the positions 0 and 1, so a lookup that returned the position
    // would fail below.
    settings.u8(3).string("3 Swords").u8(9).string("9 Staves");
    settings.u8(0xFF).string("1 Gems").u8(0).u8(0);
    return settings;
}

TEST(SupplySettings, TheRatesComeBeforeTheCategoriesWithTheirGradesAndTypes) {
    const auto package = received(twoCategories());
    const SupplySettings settings = SupplySettings::read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(settings.feePercent, 5);
    EXPECT_EQ(settings.mostOwnOrders, 255);
    ASSERT_EQ(settings.categories.size(), 2u);
    const auto& weapons = settings.categories[0];
    EXPECT_EQ(weapons.name, "0 Weapons");
    EXPECT_THAT(weapons.levels, ElementsAre("10", "20"));
    ASSERT_EQ(weapons.types.size(), 2u);
    EXPECT_EQ(weapons.types[1].name, "9 Staves");
    EXPECT_THAT(settings.categories[1].levels, IsEmpty());
    EXPECT_THAT(settings.categories[1].types, IsEmpty());

    EXPECT_EQ(settings.categoryId(1), 0xFF);
    // A missing entry answers 0, which is also the real id of the first category, so the id alone
    // does not tell a caller that nothing was there.
    EXPECT_EQ(settings.categoryId(2), 0) << "past the end";
    EXPECT_EQ(settings.typeId(0, 1), 9);
    EXPECT_EQ(settings.typeId(0, 2), 0);
    // Category 1 exists but holds no types, while category 5 does not exist at all; both must
    // answer 0.
    EXPECT_EQ(settings.typeId(1, 0), 0);
    EXPECT_EQ(settings.typeId(5, 0), 0);
}

TEST(SupplySettings, ACutBodyOrACountBeyondItIsMarkedShort) {
    EXPECT_THAT(cutsTaken(twoCategories(), [](NetPackage& body) { SupplySettings::read(body); }), IsEmpty());
    // In each row one count claims 255 entries while the bytes behind it run out far sooner.
    const struct {
        const char* what;
        Packet body;
    } tooMany[] = {
        {"categories", Packet(0x4022).u8(1).u8(1).u8(255).u8(0).string("").u8(0).u8(0)},
        {"grades", Packet(0x4022).u8(1).u8(1).u8(1).u8(0).string("").u8(255).string("1").u8(0)},
        {"types", Packet(0x4022).u8(1).u8(1).u8(1).u8(0).string("").u8(0).u8(255).u8(1).string("A")},
    };
    for (const auto& [what, body] : tooMany) {
        const auto package = received(body);
        SupplySettings::read(*package);
        EXPECT_TRUE(package->truncated()) << what;
    }
}

} // namespace
} // namespace test
