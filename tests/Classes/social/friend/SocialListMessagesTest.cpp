// The social list replies read from the stand-in server's packets.

#include "Classes/social/friend/SocialListMessages.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Appends the fields both list kinds share, in wire order, and returns the same packet, so a
// friend row can chain its extra block while a blacklist row ends here. The vip value goes out as
// one byte, so keep it below 256.
Packet& playerRow(Packet& packet, uint32_t roleId, std::string_view name, uint32_t vip) {
    return packet.u32(roleId)
        .u8(2)
        .string(name)
        .u8(1)
        .u8(3)
        .u16(0xFFFE)
        .string("x")
        .u8(9)
        .string("Town")
        .u32(25)
        .u8(vip);
}

TEST(SocialListMessages, FriendRowsCarryTheIntimacyBlockAndBlacklistRowsDoNot) {
    // The header is a list kind byte and a 16-bit row count. Kind 0 makes each row carry the extra
    // block; kind 1 leaves it out.
    Packet friends = Packet(0xD005).u8(0).u16(2);
    // The block is shown flag, level, current value, next value and hall flag. Nothing on the wire
    // names a field, so this order has to match the order of reading.
    playerRow(friends, 7, "Mira", 3).u8(1).u16(4).u32(50).u32(200).u8(0);
    playerRow(friends, 8, "Oren", 0).u8(0).u16(0).u32(0).u32(0).u8(1);
    PlayerListResponse friendList;
    ASSERT_TRUE(readsWhole(friendList, friends));
    EXPECT_EQ(friendList.count, 2);
    ASSERT_EQ(friendList.records.size(), 2U);
    const ROLE_INFO& mira = friendList.records[0];
    EXPECT_EQ(mira.roleId, 7U);
    EXPECT_EQ(mira.nation, 2);
    EXPECT_EQ(mira.name, "Mira");
    EXPECT_TRUE(mira.isOnline());
    EXPECT_EQ(mira.profession, 3);
    // Read as a signed 16-bit number, 0xFFFE would be -2; the check holds only if the level stays
    // 65534.
    EXPECT_EQ(mira.level, 0xFFFE);
    EXPECT_EQ(mira.reservedText, "x");
    EXPECT_EQ(mira.reservedByte, 9);
    EXPECT_EQ(mira.infoText, "Town");
    EXPECT_EQ(mira.offlineHours, 25U);
    EXPECT_EQ(mira.vipLevel, 3U);
    EXPECT_EQ(mira.intimacyShown, 1);
    EXPECT_EQ(mira.intimacyLevel, 4U);
    EXPECT_EQ(mira.intimacy, 50U);
    EXPECT_EQ(mira.intimacyNext, 200U);
    EXPECT_EQ(mira.hallFlag, 0);
    // The second name comes out right only if the first row used up exactly its own bytes.
    EXPECT_EQ(friendList.records[1].name, "Oren");
    EXPECT_EQ(friendList.records[1].intimacyShown, 0);
    EXPECT_EQ(friendList.records[1].hallFlag, 1);

    Packet blacklist = Packet(0xD005).u8(1).u16(2);
    // No block follows these rows. A reader that expected one would take 12 bytes (1 + 2 + 4 + 4 +
    // 1) from the next row.
    playerRow(blacklist, 7, "Mira", 3);
    playerRow(blacklist, 8, "Oren", 1);
    PlayerListResponse blocked;
    ASSERT_TRUE(readsWhole(blocked, blacklist));
    EXPECT_EQ(blocked.listKind, 1);
    EXPECT_THAT(blocked.records, ElementsAre(Field(&ROLE_INFO::roleId, 7U), Field(&ROLE_INFO::roleId, 8U)));
    // The blacklist never sends this field, so it must keep its zero default.
    EXPECT_EQ(blocked.records[0].intimacyNext, 0U);
}

TEST(SocialListMessages, EmptyNegativeAndShortListsGiveNoRows) {
    Packet oneFriend = Packet(0xD005).u8(0).u16(1);
    playerRow(oneFriend, 7, "Mira", 3).u8(1).u16(4).u32(50).u32(200).u8(1);
    // The count 0x8000 is -32768 as a signed 16-bit number, so it ends the list without reading on
    // and nothing counts as truncated. A count of 500 with no body does run out of data.
    const struct {
        Packet packet;
        bool truncated;
    } cases[] = {
        {Packet(0xD005).u8(0).u16(0), false},
        {Packet(0xD005).u8(0).u16(0x8000), false},
        {cutShort(oneFriend), true},
        {Packet(0xD005).u8(1).u16(500), true},
    };
    for (const auto& each : cases) {
        PlayerListResponse list;
        const auto package = received(each.packet);
        // Reads the package directly, because the truncated flag is asked of that same package
        // afterwards.
        list.read(*package);
        EXPECT_THAT(list.records, IsEmpty());
        EXPECT_EQ(package->truncated(), each.truncated);
    }
}

TEST(SocialListMessages, EnemyRowsHaveTheirTimeAndNoFriendFields) {
    // Enemy packets have no kind byte and a 32-bit count. Their rows put profession and level
    // before the online byte and the name, so playerRow cannot build them.
    const Packet foes = Packet(0xD062)
                            .u32(2)
                            .u32(7)
                            .u8(3)
                            .u16(40)
                            .u8(1)
                            .string("Mira")
                            .string("Killed you")
                            .u32(0xFFFFFFFF)
                            .u32(8)
                            .u8(1)
                            .u16(12)
                            .u8(0)
                            .string("Oren")
                            .string("")
                            .u32(3600);
    FoeListResponse list;
    ASSERT_TRUE(readsWhole(list, foes));
    ASSERT_EQ(list.records.size(), 2U);
    const ROLE_INFO& mira = list.records[0];
    EXPECT_EQ(mira.roleId, 7U);
    EXPECT_EQ(mira.profession, 3);
    EXPECT_EQ(mira.level, 40);
    EXPECT_TRUE(mira.isOnline());
    EXPECT_EQ(mira.name, "Mira");
    EXPECT_EQ(mira.infoText, "Killed you");
    // The time is signed: 0xFFFFFFFF arrives as -1, while the second row's 3600 is unchanged.
    EXPECT_EQ(mira.foeSeconds, -1);
    // Enemy rows share ROLE_INFO with the other lists, so whatever they do not send has to stay
    // zero.
    EXPECT_EQ(mira.offlineHours, 0U);
    EXPECT_EQ(mira.intimacyShown, 0);
    EXPECT_EQ(mira.vipLevel, 0U);
    EXPECT_EQ(list.records[1].foeSeconds, 3600);

    // A count of 2^31 or more reads as negative: an empty list, where a short body is cut off.
    const struct {
        Packet packet;
        bool truncated;
    } cases[] = {{cutShort(foes), true}, {Packet(0xD062).u32(0x80000000), false}};
    for (const auto& each : cases) {
        FoeListResponse none;
        const auto package = received(each.packet);
        none.read(*package);
        // The cut packet still announces two rows, yet the list must end up empty instead of
        // holding part of them.
        EXPECT_THAT(none.records, IsEmpty());
        EXPECT_EQ(package->truncated(), each.truncated);
    }
}

} // namespace
} // namespace test
