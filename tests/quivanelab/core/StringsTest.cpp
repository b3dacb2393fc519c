/*
 * Pins down how the string helpers treat ordinary and awkward input: two formatters, splitting,
 * replacing, searching, number parsing and the random ranges. stringFormat picks arguments by
 * index and lets the type of the argument win over the conversion, while printfNumbers hands out
 * integers in order. Both leave what they cannot fill as it was written, so a faulty text shows up
 * on screen instead of failing. Most tests are tables of input and expected result, where a new
 * case is one more row.
 */
#include "quivanelab/core/Strings.h"
#include "quivanelab/core/Random.h"

#include <gmock/gmock.h>

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Texts = std::initializer_list<std::pair<std::string, std::string>>;

void expectTexts(Texts rows) {
    for (const auto& [actual, expected] : rows)
        EXPECT_EQ(actual, expected);
}

TEST(StringFormat, FillsPlaceholdersByIndex) {
    enum class Quality : uint8_t { Rare = 3 };
    // A bare "{%d}" takes the next argument, and text after a conversion is kept, as in "3 pts".
    // Inserted text is not searched again: an argument of "{1%d}" comes out as it is. The scoped
    // enum prints its underlying number, and the two %c bytes join into one UTF-8 character.
    expectTexts({
        {stringFormat("{2%d}-{0%d}-{1%d}", 1, 2, 3), "3-1-2"},
        {stringFormat("a}{%d}", 5), "a}5"},
        {stringFormat("{0%s}:{1%d}", std::string("a|b"), 4), "a|b:4"},
        {stringFormat("x{0%s}y", ""), "xy"},
        {stringFormat("{0%02d}+{0%x}", 7), "07+07"},
        {stringFormat("{0%.2f} {1%-3s}|{2%4.1s}", 1.5f, "a", "bc"), "1.50 a  |   b"},
        {stringFormat("{0%x} {1%u} {2%d} {3%hhd}", -1, -1, int64_t{1} << 40, 255),
         "ffffffff 4294967295 1099511627776 -1"},
        {stringFormat("{0%c}{1%c}{2%d pts}", 0xC2, 0xA0, Quality::Rare), "\u00A03 pts"},
        {stringFormat("{0%s}{1%d}", "{1%d}", true), "{1%d}1"},
        {stringFormat("{0%s}", Format<char, 1024>("%X", 0xFFu)), "FF"},
        {stringFormat("{0%s}", std::string(5000, 'x')), std::string(5000, 'x')},
    });
}

TEST(StringFormat, LeavesWhatIsNoSafePlaceholder) {
    // One argument is passed, so the indices 1 and -1 have nothing to show. A star would need a
    // second argument for the width, and %n would write to memory instead of printing.
    for (const char* pattern : {"100%d", "{x%d}", "{abc}", "{0%}", "{0%5.2f%%}", "{a{0%d}}", "{0%d", "{1%d}",
                                "{-1%d}", "{0%n}", "{0%hhn}", "{0%*d}", "{0%2$s}", "{0%p}"})
        EXPECT_EQ(stringFormat(pattern, 7), pattern);
}

TEST(StringFormat, NeverMisreadsAnArgument) {
    // With %d, -2.9 loses its fraction, 1e300 fits no integer and becomes 0, and UINT64_MAX keeps
    // its unsigned value. A null text prints as nothing.
    expectTexts({
        {stringFormat("{0%s} {1%s}", 42, 0.5), "42 0.5"},
        {stringFormat("{0%d} {1%f}", "Ann", "Bo"), "Ann Bo"},
        {stringFormat("{0%d} {1%.1f} {2%d}", -2.9, -3, 1e300), "-2 -3.0 0"},
        {stringFormat("{0%d} {1%lld}", UINT64_MAX, -5), "18446744073709551615 -5"},
        {stringFormat("{1%s}[{2%s}]", 1, "only", static_cast<const char*>(nullptr)), "only[]"},
    });
    // An absurd width is cut to what a 1024-character buffer holds besides its terminator.
    EXPECT_EQ(stringFormat("{0%99999999999d}", 1).size(), 1023u);
}

// A translated text written as a printf format takes the numbers in order; whatever else it holds stays text,
// and nothing is read beyond the numbers.
TEST(PrintfNumbers, FillsTheIntegerConversionsInOrderAndLeavesTheRestAsWritten) {
    // A conversion that is left as text uses up no number: "%s then %d" still gives 3 to the %d.
    // Braces mean nothing here, so "{0%d}" with 4 becomes "{04}".
    const struct {
        const char* format;
        std::initializer_list<int64_t> numbers;
        const char* filled;
    } cases[] = {
        {"Quiz over: %d right answers, %d experience.",
         {4, 200},
         "Quiz over: 4 right answers, 200 experience."},
        {"%03d|%-4i|%+d|%x|%X|%o|%u", {7, 8, -9, 255, 255, 8, -1}, "007|8   |-9|ff|FF|10|4294967295"},
        {"%hhd and %ld and %lld", {1, 2, 3}, "1 and 2 and 3"},
        {"%d%% done", {50}, "50% done"},
        {"%d and %d and %d", {1, 2}, "1 and 2 and %d"},
        {"%s %n %p %f %*d %c", {1, 2}, "%s %n %p %f %*d %c"},
        {"%s then %d", {3}, "%s then 3"},
        {"100% sure, %d", {5}, "100% sure, 5"},
        {"%1000d|%.1000d|%5", {1, 2}, "%1000d|%.1000d|%5"},
        {"{0%d} right", {4}, "{04} right"},
        {"no conversion", {1}, "no conversion"},
        {"trailing %", {}, "trailing %"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(printfNumbers(test.format, test.numbers), test.filled) << test.format;
    // The widest field that is accepted; "%1000d" in the table stays text.
    EXPECT_EQ(printfNumbers("%999d", {1}).size(), 999u);
}

TEST(StringFormat, FixedBuffersCutLongOutput) {
    const std::string longText(2000, 'x');
    std::string target = "a";
    EXPECT_EQ(Format("%s", longText.c_str()).str().size(), 1023u);
    EXPECT_EQ(AddFormatValueToString(target, "%s", longText.c_str()).size(), 1000u);
}

TEST(Strings, Split) {
    EXPECT_THAT(stringSplit("a,,b,", ","), ElementsAre("a", "", "b"));
    // The limit counts cuts, not pieces: one cut gives two pieces, and the second keeps its
    // separator.
    EXPECT_THAT(stringSplit("a::b::c", "::", 1), ElementsAre("a", "b::c"));
    EXPECT_THAT(stringSplit("", ","), IsEmpty());
    EXPECT_THAT(stringSplit("ab", ""), ElementsAre("ab"));
    // The first tab has spaces after it and stays inside its piece; the last one has none after it
    // and cuts.
    EXPECT_THAT(stringSplitBlank("a\tb  c\td", 9), ElementsAre("a\tb", "", "c", "d"));
    EXPECT_THAT(stringSplitBlank("a  b c ", 2), ElementsAre("a", "b c"));

    std::map<std::string, std::string> properties;
    // The result counts all six lines, not the pairs stored. Lines with no key, no value or a
    // second separator are passed over, and the later "a" replaces the earlier one.
    EXPECT_EQ(stringToProperties(properties, " a : 1\r\nb:\nc:1:2\n:3\nplain\na:4", ":"), 6);
    EXPECT_THAT(properties, ElementsAre(Pair("a", "4")));
}

TEST(Strings, CutAndChange) {
    // The replacement goes on behind what it inserted, otherwise "a" to "aa" would never end. The
    // case rows use the characters right beside the letters in ASCII, such as ` and {, to catch a
    // range that is off by one.
    expectTexts({
        {stringReplace("aaa", "a", "b", 2), "bba"},
        {stringReplace("aa", "a", "aa"), "aaaa"},
        {stringReplace("aa", "", "b"), "aa"},
        {stringTrim("\t a b\r\n"), "a b"},
        {stringTrim(" \n"), ""},
        {stringTrimNumber("v-1.5kg"), "-1.5"},
        {stringToUpperCase("az{`é"), "AZ{`é"},
        {stringToLowerCase("AZ[@É"), "az[@É"},
        {subString("abcd", 1, 3), "bc"},
        {subString("abcd", 9), ""},
    });
}

TEST(Strings, FindRegionsAndKeys) {
    int start = -1;
    int end = -1;
    // An end mark ahead of the start mark makes the search fail, although "<b>" follows.
    EXPECT_FALSE(stringFindRegionFIFO(">a<b>", "<", ">", &start, &end));
    EXPECT_TRUE(stringFindRegionFIFO("a<b>c>", "<", ">", &start, &end));
    // The end is one past the closing mark: 3 + 1 for the first ">", and 5 + 1 when the last one
    // is taken below.
    EXPECT_EQ(std::pair(start, end), std::pair(1, 4));
    EXPECT_TRUE(stringFindRegionFILO("a<b>c>", "<", ">", &start, &end));
    EXPECT_EQ(end, 6);

    std::string value;
    // The separator has to follow the key directly. The overload without one returns the rest
    // untrimmed.
    EXPECT_EQ(stringGetKeyValue("Rev : 12", "Rev", ":", &value), -1);
    EXPECT_EQ(stringGetKeyValue("Rev: 12 ", "Rev", ":", &value), 4);
    EXPECT_EQ(value, "12");
    EXPECT_TRUE(stringGetKeyValue("Rev: 12 ", "Rev", &value));
    EXPECT_EQ(value, ": 12 ");
}

TEST(Strings, ReadNumbers) {
    // Empty text is 0 and text that is no integer is -1. A number too large keeps its low 32 bits:
    // 4294967298 is 2^32 + 2.
    const std::pair<const char*, int32_t> integers[] = {
        {"-7", -7}, {"", 0},    {"abc", -1},       {"+1", -1},
        {"1 ", -1}, {"1-2", 8}, {"4294967298", 2}, {"-2147483648", INT32_MIN}};
    for (const auto& [text, value] : integers)
        EXPECT_EQ(stringToInt(text), value) << text;

    const std::pair<const char*, double> reals[] = {
        {"3", 3}, {"3.", 0}, {"-1.5", -1.5}, {"-0.5", -0.5}, {".25", 0.25}, {"1.5.9", 1.5}, {"1.5e3", 0}};
    for (const auto& [text, value] : reals)
        EXPECT_DOUBLE_EQ(stringToDouble(text), value) << text;

    EXPECT_EQ(stringHexToU32("0xFf"), 255u);
    EXPECT_EQ(stringHexToU32("0XFF"), 0u);
    EXPECT_EQ(stringHexToU32("123456789a"), 0x3456789Au);
    uint64_t wide = 0;
    EXPECT_TRUE(stringToU64("18446744073709551615", &wide));
    EXPECT_FALSE(stringToU64("-1", &wide));
    // A failed conversion leaves the output alone.
    EXPECT_EQ(wide, UINT64_MAX);
}

TEST(Random, StaysBelowItsUpperEnd) {
    EXPECT_EQ(getRandomI(4, 4), 4);
    for (int i = 0; i < 100; ++i) {
        EXPECT_THAT(getRandomI(-1, 1), testing::AnyOf(-1, 0));
        // Neighbouring floats, so that half of all draws would round up.
        EXPECT_EQ(getRandomF(16777216.f, 16777218.f), 16777216.f);
    }
}

} // namespace
} // namespace qv
