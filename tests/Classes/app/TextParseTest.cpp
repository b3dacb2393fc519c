/*
 * Checks how numbered text files are read. The fixture writes an asset, reads it into a table or
 * looks texts up through it, and releases the shared tables after each test, since a loaded file
 * stays in memory. The loading tips have a reader of their own, which groups lines by number and
 * takes a string.
 */
#include "Classes/app/TextParse.h"

#include "Classes/app/LoadingScene.h"
#include "Classes/app/Text.h"
#include "tests/support/FrameworkTest.h"

namespace quivane {
namespace {

class TextTables : public test::FrameworkFileTest {
protected:
    ~TextTables() override { TextParse::release(); }
};

TEST_F(TextTables, ReadsEveryShapeOfLine) {
    // An id keeps its first text unless that was empty: 5 becomes late, 6 stays early. The first
    // "=" splits a line, so 7 holds a=b. A lone carriage return ends a line too, and a name that
    // is no number counts as 0.
    host.writeAsset("download.txt", std::string("\xEF\xBB\xBF"
                                                "1=first\r\n"
                                                "5=\n5=late\n"
                                                "6=early\n6=late\n"
                                                "7=a=b\n"
                                                "8=caf\xC3\xA9 9=x\n"
                                                "no entry\n"
                                                "name=zero\n"
                                                "10=old\r11= mac \r"
                                                "12=\n"
                                                "13=last"));
    TextParse::Table table;
    TextParse::readFile("res://download.txt", table);
    EXPECT_EQ(table, (TextParse::Table{{0, "zero"},
                                       {1, "first"},
                                       {5, "late"},
                                       {6, "early"},
                                       {7, "a=b"},
                                       {8, "caf\xC3\xA9 9=x"},
                                       {10, "old"},
                                       {11, " mac "},
                                       {12, ""},
                                       {13, "last"}}));
    // A "=" after a byte of 0x80 or above on its line goes to the file's first id, which here has no text.
    TextParse::Table afterWide;
    host.writeAsset("download.txt", std::string("1=\n2=caf\xC3\xA9 x=y\n"));
    TextParse::readFile("res://download.txt", afterWide);
    EXPECT_EQ(afterWide, (TextParse::Table{{1, "y"}, {2, "caf\xC3\xA9 x=y"}}));
    // The id is taken after the line end at index 3: the digits at 4 and 5 give 12, not the 4 of
    // the line before.
    EXPECT_EQ(TextParse::getId("4=a\n12=b", 0, 5), 12);
    EXPECT_EQ(TextParse::getString("7=ab\rcd", 2, 7), "ab");
    // With no line end before `end`, the text runs on to the end of the buffer.
    EXPECT_EQ(TextParse::getString("7=ab\ncd", 2, 3), "ab\ncd");
}

TEST_F(TextTables, AFileIsReadOnceUntilReleased) {
    constexpr TextId kGreeting{TextFile::Download, 3};
    // This lookup comes before the file is written, and its empty result is remembered as well, so
    // the new text stays unseen until release.
    EXPECT_EQ(text(kGreeting), "not found string index=9 , pos=3");
    host.writeAsset("download.txt", std::string("3={1%s} has {0%d}"));
    EXPECT_FALSE(hasText(kGreeting));
    TextParse::release();
    // The number in braces picks the argument, counted from 0: {1%s} takes Ann and {0%d} takes 4.
    EXPECT_EQ(text(kGreeting, 4, "Ann"), "Ann has 4");
    EXPECT_EQ(TextParse::getString(23, 1), "not found string index=23 , pos=1");
    EXPECT_EQ(TextParse::getString(-1, 1), "not found string index=-1 , pos=1");
}

TEST(LoadingTips, OnlyTheFirstRunOfAGroupCounts) {
    using Tips = LoadingScene::Tips;
    // Tips keep their line ends. Neighbouring lines of one group add up, as for 0 in the second
    // case, but a later run such as 1=again is dropped. A second number on a line opens its own
    // group too: 12 gets "high".
    const struct {
        std::string_view file;
        Tips tips;
    } cases[] = {
        {"\xEF\xBB\xBF"
         "1=one\n2=two\r\n1=again\nsee=page\n3=level 12=high",
         {{0, {}}, {1, {"one\n"}}, {2, {"two\r\n"}}, {3, {"level 12=high"}}, {12, {"high"}}}},
        {"=first\n0=second\n4=four", {{0, {"first\n", "second\n"}}, {4, {"four"}}}},
        {"no entry\n", {{0, {}}}},
        {"", {}},
    };
    for (const auto& [file, tips] : cases)
        EXPECT_EQ(LoadingScene::readTips(file), tips) << file;
}

} // namespace
} // namespace quivane
