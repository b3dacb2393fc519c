// The world's part in an auto-run: it asks the server for the way between maps, and finds that on this one.

#include "Classes/app/screen/Messages.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/map/Waypoints.h"

namespace quivane {

using engine::Point;

namespace {

constexpr TextId kNoWayThere{TextFile::Warning, 102};
constexpr float kArrivalDistance = 16;

} // namespace

void GameWorld::setAutoRun(uint16_t mapId, uint16_t x, uint16_t y) {
    if (mapId == 0)
        return showError(kNoWayThere);
    // The way of the walk that this one replaces leads elsewhere, and its end would end this walk too.
    if (user_->getAutoRun())
        user_->setAutoRun(nullptr);
    user_->setAutoRunTarget(mapId, x, y);
    user_->autoRunMission.reset();
    requestRouteLeg();
}

void GameWorld::requestRouteLeg() {
    SendHandler::getRoots(int16_t(user_->autoRunTargetMap), int16_t(user_->autoRunTargetX),
                          int16_t(user_->autoRunTargetY));
}

std::unique_ptr<FollowTarget> GameWorld::caculateAutoRun(Point from, Point to) {
    if (!user_->canControl())
        return nullptr;

    A_Star& finder = map_->getPathFinder();
    const bool inPlainView = finder.checkLine(from.x, from.y, to.x, to.y);
    const Point start = inPlainView ? user_->getPosition() : Point{int(from.x), int(from.y)};

    auto run = std::make_unique<FollowTarget>(nullptr, kArrivalDistance);
    run->route.push_back({.kind = ActPack::kMove,
                          .position = start,
                          .direction = Unit::getMoveDirection(start.x, start.y, to.x, to.y)});
    for (const Point waypoint : inPlainView ? std::vector{to} : findWaypoints(finder, from, to))
        FollowTarget::createRoots(run->route, waypoint);
    if (run->route.size() > 1)
        run->route.pop_front();
    return run;
}

void GameWorld::setAutoRunLiser(AutoRunListener* listener) {
    user_->setAutoRunTargetLiser(listener);
}

bool GameWorld::autoRunFinishCallback(intptr_t data) {
    Unit* unit = getSpFromTemId(uint32_t(data));
    if (unit && unit->getKind() == UnitId::kNpc) {
        user_->setAim(unit);
        user_->aimChosen = true;
        // Or the end of the walk would choose another aim.
        user_->gatherDone = false;
        user_->movedThisWalk = false;
        user_->changeDirToAim();
        doOk(false);
    }
    return true;
}

} // namespace quivane
