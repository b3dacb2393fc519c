// The shapes that the guild's replies share, read from literal bodies.

#include "Classes/legion/LegionResponse.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

using TextReply = LegionTextResponse<0x3807>;
using MessageReply = LegionMessageResponse<0x3869>;

// Reads literal packets into two reply templates, one bound to type 0x3807 and one to 0x3869. The
// result goes in through the constructor and is not taken from the body. Built with true, the text
// reply consumes nothing and keeps an empty text; built with false, it reads one string as the
// refusal. The message reply reads its string in both cases.
TEST(LegionResponse, ARefusalIsTheServersTextAloneAndASuccessOfTextOnlyReadsNothing) {
    TextReply joined(true);
    EXPECT_TRUE(readsWhole(joined, Packet(0x3807)));
    EXPECT_TRUE(joined.isSuccess());
    EXPECT_EQ(joined.GetErrorMsg(), "");
    EXPECT_EQ(joined.getType(), 0x3807);

    TextReply refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x3807, "The guild is full")));
    EXPECT_FALSE(refused.isSuccess());
    EXPECT_EQ(refused.GetErrorMsg(), "The guild is full");

    // A message reply carries its text whatever the result.
    for (const bool success : {true, false}) {
        MessageReply approved(success);
        ASSERT_TRUE(readsWhole(approved, Packet(0x3869, success ? 0 : 1).string("Three applicants joined")));
        EXPECT_EQ(approved.GetMsg(), "Three applicants joined") << success;
    }
}

TEST(LegionResponse, ACutTextIsMarkedShort) {
    // An empty list from cutsTaken is the passing result. The reply is built inside the lambda, so
    // no text from one read is left for the next.
    EXPECT_THAT(
        cutsTaken(Packet::refusal(0x3807, "Full"), [](NetPackage& body) { TextReply(false).read(body); }),
        IsEmpty());
    EXPECT_THAT(
        cutsTaken(Packet(0x3869).string("Done"), [](NetPackage& body) { MessageReply(true).read(body); }),
        IsEmpty());
}

} // namespace
} // namespace test
