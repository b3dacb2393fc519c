#include "tests/support/game/InGame.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/file/LoadData.h"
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

} // namespace test
