/*
 * Compares the codecs with published vectors and with values worked out by hand, then checks the
 * conversion between UTF-8 and code points and the reader of comma-separated values. Buffers for
 * the pointer forms are sized by the length functions, so those must agree exactly with what the
 * codec writes. Broken input mostly yields a replacement, an empty result or a false return, and a
 * failed read leaves the caller's output as it was.
 */
#include "quivanelab/core/StringConvert.h"
#include "quivanelab/core/codec/Base64.h"
#include "quivanelab/core/codec/Md5.h"
#include "quivanelab/core/codec/Rsa.h"
#include "quivanelab/core/io/TextReader.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Base64, AgreesWithRfc4648) {
    const std::pair<std::string, std::string> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {"\0\xFB\xFF"s, "APv/"}};
    for (const auto& [bytes, text] : vectors) {
        // One element is added for the terminator and the rest comes from the length function.
        // Comparing the whole vector with the text plus '\0' therefore shows that the length is
        // exact and that no 'x' is left over.
        std::vector<char> encoded(base64_enc_len(bytes.size()) + 1, 'x');
        std::vector<char> decoded(base64_dec_len(text.data(), text.size()) + 1, 'x');
        EXPECT_EQ(base64_encode(encoded.data(), bytes.data(), bytes.size()), std::ssize(text));
        EXPECT_EQ(base64_decode(decoded.data(), text.data(), text.size()), std::ssize(bytes));
        EXPECT_EQ(std::string(encoded.begin(), encoded.end()), text + '\0');
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes + '\0');
    }
    // A line break is skipped, but padding ends the text: the group after "Yg==" is not decoded.
    EXPECT_EQ(base64Decode("Zm9v\nYg==Zm9v"), "foob");
}

TEST(Base64, DecodedLengthCoversWhatADecodeOfBadPaddingWrites) {
    // Counting the padding off the bytes would size these short of what decoding writes.
    for (const std::string text : {"Zm9==", "Zm9v===", "====", "Zg==="}) {
        std::vector<char> decoded(base64_dec_len(text.data(), text.size()) + 1, 'x');
        const std::string bytes = base64Decode(text);
        // Checked before the pointer form runs, because a buffer that is too short would be
        // written past its end there.
        ASSERT_EQ(decoded.size(), bytes.size() + 1) << text;
        EXPECT_EQ(base64_decode(decoded.data(), text.data(), text.size()), std::ssize(bytes));
    }
}

TEST(Md5, AgreesWithRfc1321) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [message, digest] : vectors) {
        EXPECT_EQ(getMd5WithString(message), digest);
        EXPECT_EQ(CMD5(digest).ToString(), digest);
    }
    // The sum is a bitwise exclusive or: 0ff0 with ffff gives f00f.
    EXPECT_EQ(CMD5("0ff0") + CMD5("ffff"), CMD5("f00f"));
    // Digests compare by the letters they were given, so upper and lower case differ.
    EXPECT_NE(CMD5("D41D8CD98F00B204E9800998ECF8427E"), CMD5("d41d8cd98f00b204e9800998ecf8427e"));
}

TEST(Md5, DigestsFiles) {
    const test::TempFolder folder;
    const std::string content(2500, 'x');
    test::writeFile(folder.path() / "file", content);
    EXPECT_EQ(getMd5WithFilePath(folder.path() / "file"), getMd5WithString(content));
    EXPECT_EQ(getMd5WithFilePath(folder.path() / "missing"), "");
    EXPECT_EQ(getMd5WithFilePath(folder.path()), "");
}

TEST(Rsa, EncryptsEachByteIntoAWordWhoseProductsWrapAt32Bits) {
    // 65 to the 17th modulo 3233 is 2790, or 0x0AE6, stored low byte first as E6 0A 00 00. The
    // length of 2 takes in the literal's terminator, and that 0 encrypts to a word of zeros.
    EXPECT_EQ(rsaEncrypt(17, 3233, "A", 2), "\xE6\x0A\0\0\0\0\0\0"s);
    // 200 to the fifth is 2172420466 modulo 4294967291; its last product wraps first, which gives 2172420096.
    EXPECT_EQ(rsaEncrypt(5, 4294967291u, "\xC8", 1), "\x00\x80\x7C\x81"s);
    EXPECT_EQ(rsaEncrypt(17, 0, "A", 1), "") << "no modulus to reduce by";
}

TEST(StringConvert, RoundTripsAndReplacesWhatIsBroken) {
    // These are the first and last code points around each change of length. 0x200000 lies beyond
    // Unicode and takes the old five-byte form, which has to survive the round trip.
    const std::u32string everyLength = U"\x7F\x80\x7FF\x800\xFFFF\x10000\x200000";
    EXPECT_EQ(StringConvert::wsToUTF8(everyLength).size(), 1u + 2 + 2 + 3 + 3 + 4 + 5);
    EXPECT_EQ(StringConvert::utf8StreamToWS(StringConvert::wsToUTF8Stream(everyLength)), everyLength);
    // 0x4000000 needs six bytes. 0x80000000 does not fit into the 31 bits that six bytes carry, so
    // it becomes a question mark.
    EXPECT_EQ(StringConvert::wsToUTF8(U"\x1F600\x4000000\x80000000"),
              "\xF0\x9F\x98\x80\xFC\x84\x80\x80\x80\x80?");

    // A sequence broken off by "Z" gives one question mark and the Z is still read. A stray lead
    // byte right before a whole character disappears without a mark.
    const std::pair<const char*, std::u32string> broken[] = {
        {"\xE4\xB8Z", U"?Z"}, {"\x80", U"?"}, {"\xE4\xC3\xA9", U"é"}, {"\xE4\xFF", U"?"}, {"Z\xE4", U"Z?"}};
    for (const auto& [text, codePoints] : broken)
        EXPECT_EQ(StringConvert::utf8ToWS(text), codePoints);

    // The first three bytes of a stream are taken as its byte-order mark, whatever they hold.
    EXPECT_EQ(StringConvert::utf8StreamToWS("xyzA") + StringConvert::utf8StreamToWS("\xEF\xBB\xBF"), U"A");

    EXPECT_EQ(StringConvert::narrow(StringConvert::widen("abc", "C"), "C"), "abc");
    // A locale that is not known gives empty text.
    EXPECT_EQ(StringConvert::widen("abc", "no such locale"), L"");
}

TEST(TextReader, ReadsNothingBeforeTheText) {
    TextReader reader("abc");
    std::string out = "kept";
    EXPECT_FALSE(reader.readLen(-1, &out));
    // Moves the position before the text. Reads fail there and leave the output untouched until
    // setPosition brings it back.
    reader.skip(-2);
    EXPECT_FALSE(reader.read(&out));
    EXPECT_EQ(out, "kept");
    reader.setPosition(1);
    // Asking for more than is left succeeds with the rest; at the very end a read fails.
    EXPECT_TRUE(reader.readLen(10, &out));
    EXPECT_EQ(out, "bc");
    EXPECT_FALSE(reader.read(&out));
}

TEST(TextDeserialize, ReadsValuesStringsAndLists) {
    // A string is its length, a comma and that many characters, so "3,a,c" holds a comma of its
    // own. The empty field reads as 0, "x" as -1, and 257 keeps its low byte, 1. The count of two
    // thousand million must not reserve memory or loop that often: the list ends with the text,
    // and the length of 9 takes the one character left.
    TextReader reader("3,a,c,0,,,x,257,2,T,f,2000000000,2,ab,9,c");
    EXPECT_EQ(TextDeserialize::getString(reader), "a,c");
    EXPECT_EQ(TextDeserialize::getString(reader), "");
    EXPECT_EQ(TextDeserialize::getInt(reader), 0);
    EXPECT_EQ(TextDeserialize::getInt(reader), -1);
    EXPECT_EQ(TextDeserialize::getByte(reader), 1);
    EXPECT_THAT(TextDeserialize::getBooleans(reader), ElementsAre(true, false));
    EXPECT_THAT(TextDeserialize::getStrings(reader), ElementsAre("ab", "c"));
    EXPECT_EQ(reader.remain(), 0);
}

} // namespace
} // namespace qv
