/*
 * Runs the driver program as a process of its own on a short script and checks its answers and
 * exit status. The helper puts the script into a temporary folder, lets the shell feed it in and
 * catch the output, and hands both results to the tests.
 */
#include "tests/support/SampleContent.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

struct Outcome {
    std::string answers;
    bool succeeded = false;
};

Outcome drive(const std::string& commands) {
    const TempFolder folder;
    writeFile(folder.path() / "commands", commands);
    const std::string program = sampleContent().parent_path() / "bin" / "tolvar-drive";
    // The program starts inside the temporary folder, so its own path has to be absolute. If the
    // cd fails, the program does not run and the status is not 0.
    const std::string line = "cd '" + folder.path().string() + "' && '" + program + "' <commands >answers";
    const int status = std::system(line.c_str());
    return {readFile(folder.path() / "answers"), status == 0};
}

TEST(DriveCommand, AnswersEachLineAndStopsAtQuit) {
    // Eight lines go in, the blank one included, and six answers come out: "nonsense", after quit,
    // brings no error and leaves the exit status at 0.
    const Outcome outcome =
        drive("frames 2\n\ntap 5 5\ndrag 1 1 9 9\ntype a b\nshot a.png\nquit\nnonsense\n");
    EXPECT_EQ(outcome.answers, "ok\nok\nok\nok\nok\nok\n");
    EXPECT_TRUE(outcome.succeeded);
}

TEST(DriveCommand, SaysWhyALineFailedAndGoesOn) {
    const Outcome outcome = drive("tap nothing\nframes many\npush 0x1101 0 2\njump\ncut\nframes 1\n");
    EXPECT_THAT(outcome.answers, testing::MatchesRegex("error: nothing is not on the screen\n"
                                                       "error: usage: frames N\n"
                                                       "error: usage: push .*\n"
                                                       "error: no such command: jump\n"
                                                       "error: the client is not connected to .*\n"
                                                       "ok\n"));
    // The closing ok does not clear the earlier errors: the exit status still tells of them.
    EXPECT_FALSE(outcome.succeeded);
}

} // namespace
} // namespace test
