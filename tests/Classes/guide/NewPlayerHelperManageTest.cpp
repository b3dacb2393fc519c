/*
 * Drives one registry and two bare guides through a single sequence in which later checks build on
 * the state left by earlier ones. The guides are added, found by the flag and tag set on them,
 * moved on by a mission's change, then closed and removed. Their state is set by hand, without any
 * script.
 */
#include "Classes/guide/NewPlayerHelperManage.h"

#include "tests/support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace quivane {
namespace {

class GuideRegistry : public test::FrameworkFileTest {
protected:
    NewPlayerHelperManage registry;
    engine::Ref<NewPlayerHelper> first = engine::makeRef<NewPlayerHelper>();
    engine::Ref<NewPlayerHelper> second = engine::makeRef<NewPlayerHelper>();
};

TEST_F(GuideRegistry, FindsItsGuidesByStateAndDropsThem) {
    registry.takeSettings(true, {1001, 1040}, {{20, "lvup_20.ini"}});
    registry.addNewPlayerHelper(first);
    registry.addNewPlayerHelper(second);
    registry.addNewPlayerHelper(first);
    ASSERT_EQ(registry.getHelpers().size(), 2u) << "a guide is held once";

    EXPECT_FALSE(registry.isForceEnable());
    EXPECT_FALSE(registry.touchingOk(first, nullptr)) << "no guide holds the touches";
    second->setEnable(true);
    EXPECT_EQ(registry.getEnableHelper(), second.get());

    EXPECT_EQ(registry.getNewPlayerHelperWithTagString(), nullptr);
    first->setCurTagString("rightpad");
    EXPECT_EQ(registry.getNewPlayerHelperWithTagString(), first.get());

    EXPECT_TRUE(registry.checkMissionId(1040));
    EXPECT_FALSE(registry.checkMissionId(1002));

    second->setCurStep(1);
    first->setCurStep(4);
    // Only the guide at step 1 jumps to step 10; the one at step 4 stays.
    EXPECT_TRUE(registry.checkAfterMissionStateChange(8061, 2, 0x2707));
    EXPECT_EQ(second->getCurStep(), 10);
    EXPECT_EQ(first->getCurStep(), 4);

    // Closing only marks the guides. The registry holds them until they are removed.
    registry.closeAll();
    EXPECT_TRUE(first->isClosing());
    EXPECT_TRUE(second->isClosing());
    registry.removeNewPlayerHelper(first);
    EXPECT_THAT(registry.getHelpers(), testing::ElementsAre(second));
}

} // namespace
} // namespace quivane
