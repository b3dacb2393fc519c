/*
 * Drives the debugging aids on a bare stage: the chat commands, the scene that shows test
 * pictures, and the benchmark cases. Commands go in through debugCommand, and their answers are
 * read back from the chat's messages or the Director's statistics flag. The scenes are stepped by
 * frames, or by direct calls of update, and judged by their labels, their children and the log.
 * Test pictures that may be absent are announced with allowMissing before the scene that loads
 * them is shown.
 */
#include "Classes/app/PublicConst.h"
#include "Classes/app/debug/LogoScene.h"
#include "Classes/app/debug/QVDebug.h"
#include "Classes/app/debug/TestMain.h"
#include "Classes/social/chat/ChatData.h"
#include "engine/text/LabelTTF.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace quivane;
using DebugAids = test::OnBareStage;
using testing::HasSubstr;

TEST_F(DebugAids, CommandsAreAnsweredInTheChat) {
    PublicConst::getInstance()->setUpdateVer(12);
    const std::string version = "version:12";
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"/debug", {"Command Error"}},      {"/DEBUG help", {"Command List:", "help", "fps", "version"}},
        {"/debug HELP", {"Command Error"}}, {"/debug help.me", {"Command Error"}},
        {"/debug_version", {version}},      {"/debug version 1.0", {"Command Error"}},
    };
    // The "/debug" prefix matches in either case, but the command word does not: "/DEBUG help"
    // lists the commands while "/debug HELP" is an error. A surplus word is an error too, as in
    // "/debug version 1.0".
    for (const auto& [line, answers] : cases) {
        // Dropping the chat's data before each command lets the size check below count the answers
        // of this command alone.
        ChatData::release();
        EXPECT_TRUE(QVDebug::getInstance()->debugCommand(line));
        const auto messages = ChatData::getInstance()->getMessage();
        // An assertion that ends the test, because the loop below indexes messages by the number
        // of expected answers.
        ASSERT_EQ(messages.size(), answers.size()) << line;
        for (size_t index = 0; index < answers.size(); ++index) {
            EXPECT_THAT(messages[index]->content, HasSubstr(answers[index]));
            // The debugger's own channel, from nobody.
            EXPECT_EQ(messages[index]->channel, 0x2000000u);
            EXPECT_EQ(messages[index]->roleId, 0u);
            EXPECT_EQ(messages[index]->sendName, "debug");
        }
    }
    EXPECT_FALSE(QVDebug::getInstance()->debugCommand("hello /debug help"));

    // The expected values alternate, so from the second line on a command that did nothing would
    // fail. A missing argument and 0 switch the display off; "x" switches it on.
    for (const auto& [line, on] : {std::pair{"/debug.fps.1", true},
                                   {"/debug fps", false},
                                   {"/debug fps x", true},
                                   {"/debug fps 0", false}}) {
        QVDebug::getInstance()->debugCommand(line);
        EXPECT_EQ(engine::Director::instance().isDisplayStats(), on) << line;
    }
    for (const auto& [text, on] : {std::pair{"f", false},
                                   {"false", false},
                                   {"c", false},
                                   {"close", false},
                                   {"00", false},
                                   {"1", true},
                                   {"on", true},
                                   {"yes", true}})
        EXPECT_EQ(QVDebug::getBool(text), on) << text;
}

TEST_F(DebugAids, ThePictureTestNamesOneASecondAndStopsAfterFiftyEvenWhenTheyAreMissing) {
    allowMissing("test/png8/");
    LogoScene* scene = show(LogoScene::create());
    ASSERT_NE(scene, nullptr);
    const engine::Size window = engine::Director::instance().getWinSize();
    auto* label = scene->getChildByTag<engine::LabelTTF>(10);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello World");
    EXPECT_EQ(label->getFontName(), "Thonburi");
    EXPECT_EQ(label->getFontSize(), 64);
    EXPECT_EQ(label->getZOrder(), 1);
    EXPECT_EQ(label->getPosition(), (engine::Point{window.width / 2, window.height - 20}));
    ASSERT_EQ(scene->getChildrenCount(), 2);
    // The scene has just two children, so the one that is not the label is the picture, whichever
    // was added first.
    const engine::Node* picture =
        scene->getChildren()[0] == label ? scene->getChildren()[1] : scene->getChildren()[0];
    EXPECT_EQ(picture->getZOrder(), 0);
    EXPECT_EQ(picture->getPosition(), (engine::Point{window.width / 2, window.height / 2}));

    // Idle, the scene shows nothing new; once a set runs, a picture a second.
    runFor(1.1);
    EXPECT_EQ(label->getString(), "Hello World");
    scene->loading8(nullptr);
    // The 1.1 idle seconds before must not count towards the first picture: half a second into the
    // set the label still has its old text, and at 1.1 seconds it names 0.png.
    runFor(0.5);
    EXPECT_EQ(label->getString(), "Hello World");
    runFor(0.6);
    EXPECT_EQ(label->getString(), "test/png8/0.png");
    // Asking for the other set while one is running changes nothing: the last name checked below
    // is still from png8.
    scene->loading24(nullptr);
    // Calling update directly passes a whole second each time. With 0.png already up, 49 calls
    // reach 49.png, and the other six must leave it there.
    for (int second = 0; second < 55; ++second)
        scene->update(1);
    EXPECT_TRUE(showsText("test/png8/49.png"));
}

TEST_F(DebugAids, ThePictureTestNeedsItsFirstPicture) {
    loseFile("1.png");
    EXPECT_EQ(LogoScene::create(), nullptr);
}

TEST_F(DebugAids, TheBenchmarkCasesReportAndStop) {
    TestMemCase* memory = show(TestMemCase::node(nullptr));
    memory->setBoundMiB(20);
    // The third argument is the number of draws per frame, which the log repeats as "3 draws".
    show(TestUICase::node(nullptr, "1.png", 3, 800, 480));
    for (int frame = 0; frame < 4; ++frame)
        runFrames(1);
    EXPECT_EQ(memory->totalMiB(), 20u);
    EXPECT_THAT(logged(), HasSubstr("frame 2, 3 draws"));
}

// The scene runs its one case, a single draw of the compressed test texture, on a flipped layer.
TEST_F(DebugAids, TheBenchmarkSceneRunsItsOneCaseAndEnds) {
    allowMissing("2.atc");
    TestMain* bench = show(TestMain::create());
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->getScaleY(), -1);
    ASSERT_EQ(bench->getChildrenCount(), 1);
    EXPECT_TRUE(dynamic_cast<TestUICase*>(bench->getChildren()[0]));
    // Three frames are enough for the report on frame 2, and the scene must not have ended by
    // then; it ends when NextCase finds no further case.
    runFrames(3);
    EXPECT_THAT(logged(), HasSubstr("frame 2, 1 draws"));
    EXPECT_THAT(logged(), testing::Not(HasSubstr("benchmark: end")));
    bench->NextCase();
    EXPECT_EQ(bench->getChildrenCount(), 0);
    EXPECT_THAT(logged(), HasSubstr("benchmark: end"));
}

} // namespace
