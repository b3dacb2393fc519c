/*
 * Checks the byte-order helpers and the streams that read numbers, strings and arrays from a
 * buffer or a standard stream. withEachStream runs one check over both kinds, so they have to
 * behave alike. A read that finds too few bytes gives zero or leaves the output alone and marks
 * the stream as truncated; that mark stays set, so the success of a later read has to be judged by
 * its own result.
 */
#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/core/io/DataInputStream.h"
#include "quivanelab/core/io/IODeserialize.h"

#include <gmock/gmock.h>

#include <sstream>

namespace qv {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using Little = LittleIODeserialize;

/// Runs the same checks over a buffer and over a standard stream.
void withEachStream(std::string_view bytes, const std::function<void(InputStream*)>& check) {
    ByteArrayInputStream buffer(asBytes(bytes));
    check(&buffer);
    // Declared ahead of the stream that is given its address, so it is destroyed after it.
    std::istringstream standard{std::string(bytes)};
    FileInputStream file(&standard);
    check(&file);
}

TEST(ByteOrder, PutsTheLowByteFirst) {
    std::array<uint8_t, 8> bytes{};
    const uint16_t values[] = {0x0102, 0x8004};
    ConvertU32ToBytes(0x12345678, bytes.data());
    ConvertArrayToBytes(values, 2, 2, &bytes[4]);
    // A size of 3 writes nothing: otherwise the first bytes would no longer be 78 56 34.
    ConvertValueToBytes(values, 3, bytes.data());
    EXPECT_THAT(bytes, ElementsAre(0x78, 0x56, 0x34, 0x12, 0x02, 0x01, 0x04, 0x80));
    EXPECT_EQ(ConvertBytesToU64(bytes.data()), 0x8004010212345678u);
    EXPECT_EQ(ConvertBytesToU16(&bytes[1]), 0x3456);
}

TEST(IODeserialize, ReadsBothByteOrders) {
    // The string has a length of 5 and stops at the zero after "ab", yet all five bytes are used
    // up, or the array behind it would start in the wrong place. The array's count takes four
    // bytes, and its values are added behind the 7 already there.
    withEachStream("\xFE\xFF\0\0\x80\x3F\x3F\x80\0\0\5\0ab\0cd\2\0\0\0\1\0\2\0"sv, [](InputStream* in) {
        EXPECT_EQ(Little::getS16(in), -2);
        EXPECT_EQ(Little::getFloat(in), 1.0f);
        EXPECT_EQ(BigIODeserialize::getFloat(in), 1.0f);
        EXPECT_EQ(Little::getString(in), "ab");
        std::vector<uint16_t> values{7};
        EXPECT_TRUE(Little::getU16Array(in, values));
        EXPECT_THAT(values, ElementsAre(7, 1, 2));
        EXPECT_FALSE(in->truncated());
        EXPECT_EQ(in->read(), -1);
    });
}

TEST(IODeserialize, ShortDataGivesNothingAndMarksTheStream) {
    withEachStream("\1\2\3", [](InputStream* in) {
        EXPECT_EQ(Little::getU32(in), 0u);
        EXPECT_TRUE(in->truncated());
    });
    // A count beyond the bytes left, an item cut short, and a count cut short itself.
    for (const auto bytes : {"\xFF\xFF\xFF\xFFxyz"sv, "\2\0\0\0\1\0a\x09\0b"sv, "\1\0"sv}) {
        withEachStream(bytes, [](InputStream* in) {
            std::vector<std::string> texts{"kept"};
            // The second sample holds a whole "a" before the broken item. That "a" must not reach
            // the output either: an array is added completely or not at all.
            EXPECT_FALSE(Little::getStringArray(in, texts));
            EXPECT_THAT(texts, ElementsAre("kept"));
        });
    }
    // A short read earlier in the stream does not cost a later array whose own bytes are whole.
    ByteArrayInputStream in(asBytes("\1\0\0\0\2\0hi"sv));
    std::vector<std::string> texts;
    // Two of the eight bytes are left here, too few for a four-byte number.
    in.position(6);
    EXPECT_EQ(Little::getU32(&in), 0u);
    in.position(0);
    EXPECT_TRUE(Little::getStringArray(&in, texts));
    EXPECT_THAT(texts, ElementsAre("hi"));
    EXPECT_TRUE(in.truncated());
}

TEST(InputStream, ABlockReadCountsOnlyTheBytesThereWere) {
    withEachStream("abcdef"sv, [](InputStream* in) {
        char buffer[20] = {};
        EXPECT_EQ(in->read(buffer, 20), 6);
        EXPECT_EQ(std::string_view(buffer), "abcdef");
        EXPECT_TRUE(in->truncated());
    });
}

TEST(ByteArrayInputStream, NeverLeavesItsBuffer) {
    ByteArrayInputStream in(asBytes("0123456789"));
    char buffer[20];
    EXPECT_EQ(in.position(4), 4);
    // Moving from 4 by 6 lands exactly on the end. The result is -1, but the position does become
    // 10, and the stream does not count as truncated.
    EXPECT_EQ(in.skip(6), -1);
    EXPECT_EQ(in.position(), 10);
    EXPECT_FALSE(in.truncated());
    in.position(4);
    EXPECT_EQ(in.read(buffer, 20), 6);
    // Added to the position of 10, the first distance would overflow an int and the second would
    // end below zero. The reads that follow must find no byte.
    for (const int distance : {INT32_MAX, -11}) {
        EXPECT_EQ(in.skip(distance), -1);
        EXPECT_EQ(in.read(buffer, 1), 0);
    }
}

TEST(DataInputStream, ReadsHighByteFirst) {
    DataInputStream in(FileData::copyOf(asBytes("\xFF\xFE\0\0\0\1\0\0\0\2\0\2hi"sv)));
    EXPECT_EQ(in.readShort(), -2);
    // The high half comes first: 1 * 2^32 + 2.
    EXPECT_EQ(in.readLong(), 0x100000002);
    EXPECT_EQ(in.readUTF(), "hi");
    EXPECT_EQ(in.postion(), in.length());
    // Past the end a read gives 0.
    EXPECT_EQ(in.readInt(), 0);
}

} // namespace
} // namespace qv
