#include "tests/support/game/InGame.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Skills.h"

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

} // namespace test
