#include "Classes/app/PublicConst.h"
#include "Classes/app/debug/LogoScene.h"
#include "Classes/app/debug/QVDebug.h"
#include "Classes/app/debug/TestMain.h"
#include "Classes/social/chat/ChatData.h"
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
    for (const auto& [line, answers] : cases) {
        ChatData::release();
        EXPECT_TRUE(QVDebug::getInstance()->debugCommand(line));
        const auto& messages = ChatData::getInstance()->getMessage();
        ASSERT_EQ(messages.size(), answers.size()) << line;
        for (size_t index = 0; index < answers.size(); ++index) {
            EXPECT_THAT(messages[index].content, HasSubstr(answers[index]));
            // The debugger's own channel, from nobody.
            EXPECT_EQ(messages[index].channel, 0x2000000u);
            EXPECT_EQ(messages[index].roleId, 0u);
            EXPECT_EQ(messages[index].sendName, "debug");
        }
    }
    EXPECT_FALSE(QVDebug::getInstance()->debugCommand("hello /debug help"));

    for (const auto& [line, on] : {std::pair{"/debug.fps.1", true},
                                   {"/debug fps", false},
                                   {"/debug fps x", true},
                                   {"/debug fps 0", false}}) {
        QVDebug::getInstance()->debugCommand(line);
        EXPECT_EQ(engine::Director::instance().isDisplayStats(), on) << line;
    }
}

TEST_F(DebugAids, ThePictureTestStopsAfterFiftyEvenWhenTheyAreMissing) {
    allowMissing("test/png8/");
    LogoScene* scene = show(LogoScene::create());
    ASSERT_NE(scene, nullptr);
    scene->loading8(nullptr);
    scene->loading24(nullptr);
    for (int second = 0; second < 55; ++second)
        scene->update(1);
    EXPECT_TRUE(showsText("test/png8/49.png"));
}

TEST_F(DebugAids, TheBenchmarkCasesReportAndStop) {
    TestMemCase* memory = show(TestMemCase::node(nullptr));
    memory->setBoundMiB(20);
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
    runFrames(3);
    EXPECT_THAT(logged(), HasSubstr("frame 2, 1 draws"));
    EXPECT_THAT(logged(), testing::Not(HasSubstr("benchmark: end")));
    bench->NextCase();
    EXPECT_EQ(bench->getChildrenCount(), 0);
    EXPECT_THAT(logged(), HasSubstr("benchmark: end"));
}

} // namespace
