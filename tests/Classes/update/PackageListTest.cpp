/*
 * Feeds literal list texts to the package, marker and sound parsers and checks what comes back. A
 * package list is all or nothing: one bad pair leaves no result. A sound list instead loses just
 * its bad lines.
 */
#include "Classes/update/packages/PackageList.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

const std::string kPair = "a:100:set/all/ui.mpq\nb:40:set/all/ui.mpq.zip\n";

// An archive with no package before it is skipped, and a later package line replaces one still
// waiting, so lone.mpq drops out and ui.mpq pairs with its zip. Sizes keep their leading digits: "
// 40kB " gives 40, "huge" gives 0.
TEST(PackageList, ReadsPairsAndSkipsOtherLines) {
    const std::string text = "......Begin......!\r\n"
                             "x:1:set/all/first.mpq.zip\r\n"
                             "x:1:set/all/lone.mpq\r\n"
                             " a:100:set\\030\\ui.mpq \r\n"
                             "b: 40kB :set\\030\\ui.mpq.zip\r\n"
                             "\r\n"
                             "c:huge:set/all/b.mpq\r\n"
                             "d:2147483647:set/all/b.mpq.zip";
    const PackageList expected{{40, 100, "set/030/ui.mpq.zip", "set/030/ui.mpq", "030"},
                               {2147483647, 0, "set/all/b.mpq.zip", "set/all/b.mpq", "all"}};
    EXPECT_EQ(parsePackageList(text), expected);
}

TEST(PackageList, OneBadPairSpoilsTheList) {
    EXPECT_FALSE(parsePackageList(""));
    EXPECT_FALSE(parsePackageList("<html>Please log in to this hotspot</html>\n"));
    // kPair comes first and is valid, so each failure is due to the added row: a missing field, a
    // negative size, an unsafe path or no folder to name the set.
    const std::pair<std::string, std::string> pairs[] = {
        {"1:set/all/a.mpq", "x:1:set/all/a.mpq.zip"},    {"x:1:set/all/a.mpq", "set/all/a.mpq.zip"},
        {"x:-1:set/all/a.mpq", "x:1:set/all/a.mpq.zip"}, {"x:1:set/../../a.mpq", "x:1:set/all/a.mpq.zip"},
        {"x:1:set/all/a.mpq", "x:1:..\\a.mpq.zip"},      {"x:1:/set/all/a.mpq", "x:1:set/all/a.mpq.zip"},
        {"x:1:set/./a.mpq", "x:1:set/all/a.mpq.zip"},    {"x:1:set//a.mpq", "x:1:set/all/a.mpq.zip"},
        {"x:1:a.mpq", "x:1:set/all/a.mpq.zip"},
    };
    for (const auto& [package, archive] : pairs)
        EXPECT_FALSE(parsePackageList(kPair + package + "\n" + archive)) << package << " " << archive;
}

TEST(PackageList, MarkersMustFrameSomething) {
    const std::string begin = "......Begin......!\n";
    const std::string end = "......End......!\r\n";
    EXPECT_TRUE(hasListMarkers(begin + kPair + end));
    // In the last text both markers are present, but the pair follows the end marker.
    for (const std::string& text : {begin + end, begin + kPair, kPair + end, begin + end + kPair})
        EXPECT_FALSE(hasListMarkers(text)) << text;
}

// A sound's size is taken as it stands: one listed below zero never matches a copy, which is made afresh.
TEST(PackageList, SoundsStayInsideTheWritableRoot) {
    // One leading backslash is dropped, while a double slash, ".." or a colon in the path rejects
    // the line.
    const auto sounds = parseSoundList("a:7:\\sound\\bg\\1.mp3\nb:7:../1.mp3\nc:7://etc/1.mp3\n"
                                       "d:7:gameset.dat:1.mp3\n1.mp3\ne:-1:sound/2.mp3\n");
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].path, "sound/bg/1.mp3");
    EXPECT_EQ(sounds[0].size, 7);
    EXPECT_EQ(sounds[1].path, "sound/2.mp3");
    EXPECT_EQ(sounds[1].size, -1);
}

} // namespace
} // namespace quivane
