#include "tests/support/game/InGame.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "sample/server/modules/Skills.h"
#include "tests/support/PackageBuilder.h"

namespace test {

using namespace quivane;

void InGame::SetUp() {
    launchInstalled();
    PublicConst::getInstance()->init();
    server.with([&](sample::Realm& realm) {
        realm.state<sample::World>().still = true;
        sample::teachSampleSkills(realm.state<sample::Role>());
        prepare(realm);
    });
    enterAsTheRole();
}

void InGame::enterAsTheRole() {
    const std::string why = test::enterAsTheRole(*this, server);
    ASSERT_TRUE(why.empty()) << why;
    // The loading scene counts its frames, and may give way to the game scene before the server has heard
    // the greeting: what the entry waits for is the game scene, not a change of it.
    const auto entered = [] {
        return MainController::getInstance()->getSceneIndex() == int32_t(GAMESTATE::Game) &&
               GameWorld::current();
    };
    if (!runUntil(entered))
        return fail("No map was entered");
    waitForReplies();
}

UserData& InGame::userData() const {
    return *MainController::userData;
}

void InGame::letOthersWalk() {
    server.with([](sample::Realm& realm) { realm.state<sample::World>().still = false; });
}

bool InGame::mountWaitingGuide(const std::string& name) {
    // Above the version of anything that the sample's own packages hold.
    constexpr int64_t kVersion = 1'000'000;
    PackageBuilder package;
    package.add("/new_player/" + name, "[Condition]\nno_jump=1\n[1]\nNormalAction=sleep:1000000\n", kVersion);
    const std::string file = "guide_" + name.substr(0, name.find('.')) + ".mpq";
    host.writeAsset(file, package.build());
    return qv::loadFileSystem(file);
}

void InGame::expectPageButtonsTurn(engine::Node* surface, const std::string& pane) {
    auto* scroll = LayoutView(surface).get<qv_uiedit::UEScrollPan>(pane);
    ASSERT_NE(scroll, nullptr);
    qv::UIScrollView& view = *scroll->getUIScrollView();
    view.setViewPortAlignPage(true);
    const float page = view.getViewPortRect().height;
    tap("bt2");
    EXPECT_FLOAT_EQ(view.getTargetRect().y, page);
    runFrames(30);
    EXPECT_FLOAT_EQ(view.getViewPortRect().y, page) << "the turn is animated to its end";
    tap("bt1");
    EXPECT_FLOAT_EQ(view.getTargetRect().y, 0);
}

} // namespace test
