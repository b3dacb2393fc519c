/*
 * Checks that guild texts are found by number in the right section of an ini file within a mounted
 * package.
 */
#include "Classes/legion/LegionHelp.h"
#include "quivanelab/file/FileSystemReader.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/PackageBuilder.h"

namespace quivane {
namespace {

class GuildTexts : public test::FrameworkFileTest {};

TEST_F(GuildTexts, AreReadFromTheirSectionByNumber) {
    // Must run before the package is mounted; the same number read again afterwards shows that
    // this fallback is not kept.
    EXPECT_EQ(LegionHelp::LHGetText(102), "------") << "no file";

    host.writeAsset("guild.mpq", test::PackageBuilder()
                                     .add("/legion.ini", "[LeaderBoard]\n7=Ranks\n[Legion]\n102=Leave?\n7=\n")
                                     .build());
    ASSERT_TRUE(qv::loadFileSystem("guild.mpq"));
    EXPECT_EQ(LegionHelp::LHGetText(102), "Leave?");
    EXPECT_EQ(LegionHelp::LHGetText(7), "");
    EXPECT_EQ(LegionHelp::LHGetText(103), "") << "a missing key";
}

} // namespace
} // namespace quivane
