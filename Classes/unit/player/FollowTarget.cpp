/*
 * Plans the way to a target as a queue of walk and stop orders in route. plan tries the straight
 * line first and hands over to the grid search when a wall is in between; findRoute then cuts the
 * tile path down to waypoints, which createRoots turns into orders. Both ways share replanTimer,
 * which is set and tested here but not counted down.
 */
#include "Classes/unit/player/FollowTarget.h"

#include "Classes/battle/Fast.h"
#include "Classes/unit/player/Player.h"
#include "Classes/world/map/A_Star.h"
#include "engine/base/Log.h"

namespace quivane {

using engine::Point;

namespace {

constexpr float kReplanSeconds = 2;
constexpr float kReachWithoutSkill = 1600;
// The heading in degrees for each direction, for stops, which have no next point to give an angle.
constexpr int32_t kHeadings[dir::kCount] = {90, 180, 270, 0};

Point truncated(Point point) {
    return {int(point.x), int(point.y)};
}

int16_t directionOf(Point from, Point to) {
    return Unit::getMoveDirection(from.x, from.y, to.x, to.y);
}

bool isLineFree(Point from, Point to) {
    const A_Star* finder = A_Star::getInstance();
    // Without a finder a line counts as blocked, and findRoute then gives an empty route.
    return finder && finder->checkLine(from.x, from.y, to.x, to.y);
}

} // namespace

// hasTarget_ stays true after target_ empties, which tells a lost target from an auto-run that had
// none.
FollowTarget::FollowTarget(Unit* target, float reach)
    : target_(target), reach_(reach), hasTarget_(target != nullptr) {}

FollowTarget::~FollowTarget() = default;

void FollowTarget::setSkillFast(SkillFast* skill) {
    skill_ = skill;
    reach_ = skill ? skill->targetRange * kTileSize : kReachWithoutSkill;
}

bool FollowTarget::doFollowTarget(const Unit* follower) const {
    // The distance must be less than the reach, so a reach of 0 is not met even on the target's
    // own spot.
    return !target_ || follower->getPosition().distanceTo(target_->getPosition()) < reach_;
}

void FollowTarget::plan(Point from) {
    if (replanTimer > 0 || !target_)
        return;
    const Point to = target_->getPosition();
    if (!isLineFree(from, to)) {
        isNeedAStar(truncated(from));
        return;
    }
    // A free line replaces what is left of the old route, while a detour waits until the route is
    // empty.
    route = {{.kind = ActPack::kMove,
              .position = to,
              .direction = directionOf(from, to),
              .angle = int32_t(Player::fixDegree(from, to))}};
    replanTimer = kReplanSeconds;
}

bool FollowTarget::isNeedAStar(Point from) {
    if (!route.empty() || !target_ || from == target_->getPosition() || replanTimer > 0)
        return false;
    caculateAllRoots(from);
    // The wait starts even if no path was found, so a failed search is not repeated on the next
    // call.
    replanTimer = kReplanSeconds;
    return true;
}

void FollowTarget::caculateAllRoots(Point from) {
    removeAllRoots();
    if (target_)
        route = findRoute(from, target_->getPosition());
}

FollowTarget::Route FollowTarget::findRoute(Point from, Point to) {
    const Point start = tileAt(from);
    const Point goal = tileAt(to);
    engine::log("astar from x:%d,y:%d to x:%d,y:%d", int(start.x), int(start.y), int(goal.x), int(goal.y));
    A_Star* finder = A_Star::getInstance();
    const int16_t* path =
        finder ? finder->Pathfinding(int(start.x), int(start.y), int(goal.x), int(goal.y)) : nullptr;
    if (!path)
        return {};
    const int stepCount = finder->getMoveCount();

    Route route;
    Point anchor = truncated(from);
    Point previous = truncated(to);
    for (int step = 0; step < stepCount; ++step) {
        const Point centre = tileCentre({float(path[2 * step]), float(path[2 * step + 1])});
        // A waypoint is the last tile before the line breaks. If the path has four tiles and the
        // line first breaks at the third, the waypoints are the second and the third. A path of
        // one tile gives the exact goal.
        if (step == stepCount - 1 || !isLineFree(anchor, centre)) {
            createRoots(route, previous);
            anchor = centre;
        }
        previous = centre;
    }
    return route;
}

// The route ends in a stop, which the next point turns into a walk from there, followed by a new
// stop. Points P and Q give a walk at P, a walk at P heading for Q, and a stop at Q.
void FollowTarget::createRoots(Route& route, Point point) {
    if (route.empty())
        route.push_back({.position = point});

    ActPack& last = route.back();
    const int16_t direction = directionOf(last.position, point);
    last.kind = ActPack::kMove;
    last.direction = direction;
    last.angle = int32_t(Player::fixDegree(last.position, point));
    route.push_back(
        {.kind = ActPack::kStop, .position = point, .direction = direction, .angle = kHeadings[direction]});
}

} // namespace quivane
