// The activity quiz's question set, read from literal bodies.

#include "Classes/instance/quiz/ActivityAnswerMessages.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;
using Option = ActivityAnswerResponse::ActivityAnswerOption;

TEST(ActivityAnswerMessages, TheSetIsReadWholeAndAShortOneChangesNothing) {
    Packet set(0x6201);
    // The head runs: two plain bytes, the start-at-once byte, the two texts, the countdown and the
    // answer time as bytes, the experience for a right and for a missed question, then the number
    // of questions, here 2.
    set.u8(7).u8(8).u8(1).string("Join?").string("unused").u8(3).u8(12).u32(40).u32(5).u8(2);
    // A question is its text, a count of options, and for each option a text followed by its kind
    // byte.
    set.string("First?").u8(2).string("Yes").u8(1).string("Pass").u8(2);
    // A question without options is a valid one and still takes its place in the list.
    set.string("Empty").u8(0);
    ActivityAnswerResponse read;
    ASSERT_TRUE(readsWhole(read, set));
    EXPECT_EQ(read.startAtOnce, 1);
    EXPECT_EQ(read.confirmText, "Join?");
    EXPECT_EQ(read.countdown, 3);
    EXPECT_EQ(read.answerTime, 12);
    EXPECT_EQ(read.rightExp, 40u);
    EXPECT_EQ(read.missedExp, 5u);
    ASSERT_EQ(read.programs.size(), 2u);
    EXPECT_EQ(read.programs[0].options[1].text, "Pass");
    EXPECT_EQ(read.programs[0].options[1].kind, ActivityAnswerResponse::ActivityAnswerOption::kMissed);
    EXPECT_TRUE(read.programs[1].options.empty());

    // A count larger than what follows leaves the set as it was.
    EXPECT_FALSE(readsWhole(read, cutShort(set)));
    EXPECT_EQ(read.programs.size(), 2u);
    // The count promises 200 questions and one text follows. The empty texts of this head would
    // replace "Join?" if the fields were stored as they were read.
    EXPECT_FALSE(readsWhole(
        read, Packet(0x6201).u8(0).u8(0).u8(0).string("").string("").u8(0).u8(0).u32(0).u32(0).u8(200).string(
                  "Only one")));
    EXPECT_EQ(read.confirmText, "Join?");

    // So does a set cut anywhere.
    EXPECT_THAT(cutsTaken(set, [&](NetPackage& body) { read.read(body); }), IsEmpty());
    EXPECT_EQ(read.secondText, "unused");
    EXPECT_EQ(read.programs.size(), 2u);
}

/// The head of a set with the largest values of its fields, and `questions` as its count.
Packet head(uint8_t questions) {
    return Packet(0x6201)
        .u8(0xFF)
        .u8(0xFF)
        .u8(0xFF)
        .string("Start?")
        .string("")
        .u8(255)
        .u8(255)
        .u32(0xFFFFFFFF)
        .u32(0xFFFFFFFF)
        .u8(questions);
}

// The counts are single bytes, so 255 is the most that questions, or options in one question, can
// reach. A loop counter or size of a narrower or signed kind would fail at that edge.
TEST(ActivityAnswerMessages, CountsReachTheirLargestByteAndNothingFollowsACountOfZero) {
    ActivityAnswerResponse none;
    ASSERT_TRUE(readsWhole(none, head(0)));
    EXPECT_EQ(none.firstByte, 0xFF);
    EXPECT_EQ(none.secondByte, 0xFF);
    EXPECT_EQ(none.countdown, 255);
    EXPECT_EQ(none.answerTime, 255);
    EXPECT_EQ(none.rightExp, 0xFFFFFFFFu);
    EXPECT_EQ(none.missedExp, 0xFFFFFFFFu);
    EXPECT_THAT(none.programs, IsEmpty());

    // Only the first question gets 255 options. The other 254 have none, which tests both limits
    // with a short body.
    Packet full = head(255);
    full.string("").u8(255);
    // The kinds go round 0, 1, 2. The last option has index 254, and 254 % 3 is 2, the kind
    // expected below.
    for (int option = 0; option < 255; ++option)
        full.string("").u8(option % 3);
    for (int question = 1; question < 255; ++question)
        full.string("").u8(0);
    ActivityAnswerResponse largest;
    ASSERT_TRUE(readsWhole(largest, full));
    ASSERT_EQ(largest.programs.size(), 255u);
    ASSERT_EQ(largest.programs[0].options.size(), 255u);
    EXPECT_EQ(largest.programs[0].options[254].kind, Option::kMissed);
    EXPECT_THAT(largest.programs[254].options, IsEmpty());
}

} // namespace
} // namespace test
