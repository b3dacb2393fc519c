#include "tests/support/game/InGame.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "sample/server/modules/Skills.h"

#include <algorithm>

namespace test {

using namespace quivane;

namespace {

/// Pixels above a unit's feet.
constexpr float kChestHeight = 24;

} // namespace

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
        return MainController::getInstance()->getSceneIndex() == GAMESTATE::Game && GameWorld::current();
    };
    if (!runUntil(entered))
        return fail("No map was entered");
    waitForReplies();
}

GameWorld& InGame::world() const {
    return *GameWorld::current();
}

User& InGame::user() const {
    return *world().getUser();
}

UserData& InGame::userData() const {
    return *MainController::userData;
}

UnitId InGame::toUnitId(const sample::Id& id) {
    return UnitId(id.data());
}

Unit* InGame::findUnit(const sample::Id& id) const {
    return world().getSpFromId(toUnitId(id));
}

engine::Point InGame::onScreen(engine::Point mapPoint) const {
    return world().getMap()->mapToScreenCoordinate(mapPoint);
}

void InGame::tapTile(sample::Tile tile) {
    tapMap(onScreen(tileCentre({tile.x, tile.y})));
}

void InGame::tapUnit(const sample::Id& id) {
    const Unit* target = findUnit(id);
    if (!target)
        return fail("The unit to tap is not on the map");
    tapMap(onScreen(target->getPosition() - engine::Point{0, kChestHeight}));
}

void InGame::tapMap(engine::Point point) {
    // The side panel, which the guide slides in on the first entry, lies over the map's left side: a player
    // folds it before tapping what it or its tabs cover.
    if (TouchTaskTeam* panel = TouchTaskTeam::getInstance();
        panel && panel->getCurState() == TouchTaskTeam::kUnfolded && covers(*panel, point))
        panel->Fold(true);
    tap(point);
}

bool InGame::covers(const engine::Node& subtree, engine::Point point) const {
    const auto within = [&](const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (node == &subtree)
                return true;
        }
        return false;
    };
    return std::ranges::any_of(
        widgets(), [&](const Widget& widget) { return widget.rect.contains(point) && within(widget.node); });
}

void InGame::travelTo(uint16_t mapId, sample::Tile tile) {
    server.with([&](sample::Realm& realm) { sample::travel(realm, mapId, tile); });
    waitForMap();
}

void InGame::waitForMap() {
    if (!runUntil([] { return !GameWorld::current(); }) || !runUntil([] { return GameWorld::current(); }))
        return fail("No map was entered");
    waitForReplies();
}

void InGame::letOthersWalk() {
    server.with([](sample::Realm& realm) { realm.state<sample::World>().still = false; });
}

} // namespace test
