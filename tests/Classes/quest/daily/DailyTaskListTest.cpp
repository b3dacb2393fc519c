// The daily task board's list, read from literal bodies.

#include "Classes/quest/daily/DailyTaskList.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

/// Ten cards, one more than the board has slots for, then two chests, one reward line and the marks.
Packet tenCards() {
    Packet list(0x2721);
    list.u16(10);
    // 0xFFFFFFFE has its top bit set, so read as a signed 32-bit value it is -2.
    list.u8(3).u8(DailyTaskInfo::kFaceDown).u8(2).u32(0xFFFFFFFE).string("Wolf pelt");
    // The card's number is also its type and value, so a type of 9 in tasks[9] shows that the
    // tenth card kept its place.
    for (uint8_t card = 1; card < 10; ++card)
        list.u8(card).u8(DailyTaskInfo::kOpen).u8(0).u32(card).string("Gold");
    list.u16(2).u8(4).u32(1).string("Small chest").u8(1).u32(0x7FFFFFFF).string("");
    list.u16(1).u8(0).u32(0).string("Finish all ten for a chest");
    return list.u8(1).u8(3);
}

TEST(DailyTaskList, CardsChestsAndLinesAreReadWithTheMarksAfterThem) {
    DailyTaskList board;
    const auto package = received(tenCards());
    ASSERT_TRUE(board.read(*package));
    // Nothing left over means that the two marks were read as the last bytes, after the three
    // counted lists.
    EXPECT_EQ(package->remaining(), 0u);
    ASSERT_EQ(board.tasks.size(), 10u) << "cards beyond the slots are kept";
    const DailyTaskInfo& first = board.tasks[0];
    EXPECT_EQ(first.type, 3);
    EXPECT_EQ(first.state, DailyTaskInfo::kFaceDown);
    EXPECT_EQ(first.award.kind, 2);
    EXPECT_EQ(first.award.value, -2) << "the award value is signed";
    EXPECT_EQ(first.award.name, "Wolf pelt");
    EXPECT_EQ(board.tasks[9].type, 9);
    ASSERT_EQ(board.chests.size(), 2u);
    EXPECT_EQ(board.chests[0].kind, 4);
    EXPECT_EQ(board.chests[0].name, "Small chest");
    EXPECT_EQ(board.chests[1].value, 0x7FFFFFFF);
    ASSERT_EQ(board.rewardTexts.size(), 1u);
    EXPECT_EQ(board.rewardTexts[0].name, "Finish all ten for a chest");
    EXPECT_EQ(board.finishFlag, 1);
    EXPECT_EQ(board.stage, 3);

    // Three zero counts still make a whole list: the read succeeds with no cards, whereas a cut
    // list fails.
    DailyTaskList empty;
    ASSERT_TRUE(empty.read(*received(Packet(0x2721).u16(0).u16(0).u16(0).u8(0).u8(0))));
    EXPECT_THAT(empty.tasks, IsEmpty());
}

TEST(DailyTaskList, ACutListIsRefusedAndKeepsTheBoardBefore) {
    const Packet list = tenCards();
    DailyTaskList board;
    ASSERT_TRUE(board.read(*received(list)));
    // One board takes the cuts in turn and must still hold the first full read afterwards;
    // clearing it or appending to it before a read is known to be whole would change the sizes
    // below.
    EXPECT_THAT(cutsTaken(list, [&](NetPackage& body) { EXPECT_FALSE(board.read(body)); }), IsEmpty());
    EXPECT_EQ(board.tasks.size(), 10u);
    EXPECT_EQ(board.chests.size(), 2u);
    EXPECT_EQ(board.stage, 3);
}

} // namespace
} // namespace test
