/*
 * Checks how text with codes in angle brackets is cut into pieces that carry a text, a colour and
 * link numbers, and how a number is read out of free text. Each parse is written out as one
 * string, so that a table row holds the whole expected result.
 */
#include "Classes/app/widget/LinkCodes.h"
#include "Classes/app/widget/TextShowParse.h"

#include "quivanelab/core/StringFormat.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

/// Each piece as [text colour], with its kind, id, icon, type and value unless they are all 0.
std::string describe(std::string_view coded) {
    std::string all;
    for (const TEXT_LINK& piece : parseLinkCodes(coded, 0xFFFFFF)) {
        const std::string numbers = qv::stringFormat(" {0%d},{1%d},{2%d},{3%d},{4%d}", piece.lt, piece.id,
                                                     piece.icon, piece.type, piece.value);
        all += qv::stringFormat("[{0%s} {1%x}{2%s}]", piece.text, piece.color,
                                numbers == " 0,0,0,0,0" ? "" : numbers);
    }
    return all;
}

// In `<items=7|1201|3|2|1|s>` the id is 7, the icon 1201, the colour 3, the value 2 and the type
// 1. With fewer fields the numbers stay 0 and the colour stays the default, ffffff.
TEST(LinkCodes, SplitTextIntoPieces) {
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=0xff0000|b>c", "[a ffffff][b ff0000][c ffffff]"},
        {"<color=255|x<br>y>", "[x ff][\n ffffff][y ff]"},
        {"x<BR>y", "[x ffffff][BR ffffff][y ffffff]"},
        {"<COLOR=0XFF|t><color=0x1g|u>", "[t ff][u 0]"},
        {"<id=1005|Sword>", "[Sword ffffff 0,1005,0,0,0]"},
        {"<id=3|6|Sword>", "[Sword cc0000 0,6,0,3,0]"},
        {"<color=0xff0000|a<id=5|b>c>", "[a ff0000][b ffffff 0,5,0,0,0][c ff0000]"},
        {"<money=500|g><exp=7|x><coupons=2|c>",
         "[g ffffff 1,0,0,0,500][x ffffff 2,0,0,0,7][c ffffff 4,0,0,0,2]"},
        {"<money=500|>", ""},
        {"a<money=500|>b", "[a ffffff][b ffffff]"},
        {"<items=7|1201|3|2|1|s>", "[s 3 3,7,1201,1,2]"},
        {"<items=7|1201|s>", "[s ffffff 3,7,1201,0,0]"},
        {"<itemicon=9|money|m>", "[m ffffff 1,0,9,0,0]"},
        {"a<b a|b", "[a<b a|b ffffff]"},
        {">a<<color=1|b>", "[>a< ffffff][b 1]"},
        {"é<color=1|é>😀<br>", "[é ffffff][é 1][😀 ffffff][\n ffffff]"},
    };
    for (const auto& [coded, pieces] : cases)
        EXPECT_EQ(describe(coded), pieces) << coded;
}

// After the mark, the digits must be hexadecimal to the end, so `0x1g` gives 0, and `0xffffffff`
// wraps to -1. A decimal number stops at the first other letter.
TEST(LinkCodes, NumbersAreHexadecimalAfterTheirMarkElseDecimal) {
    const std::pair<const char*, int32_t> cases[] = {
        {"0XFF", 255}, {"0xAb", 171},      {"a 0x1f", 31}, {"0X1f0x2", 0}, {"0x1g", 0},
        {"0x", 0},     {"0xffffffff", -1}, {" -12x", -12}, {"x12", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TextShowParse::stringGetInt(text), number) << text;
}

TEST(LinkCodes, NestingBeyondTheLimitIsShownAsText) {
    constexpr size_t kDepth = 30'000;
    // Each bracket beyond the limit stays in the text, on both sides of the x: a limit of 100
    // would leave 2 * 29900 + 1 letters.
    const auto pieces = parseLinkCodes(std::string(kDepth, '<') + "x" + std::string(kDepth, '>'), 0);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text.size(), 2 * (kDepth - kMaxLinkCodeDepth) + 1);
}

} // namespace
} // namespace quivane
