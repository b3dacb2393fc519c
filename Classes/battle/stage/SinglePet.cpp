/*
 * Walks a pet to a tile in two stages. autoMoveTo merely notes the target and its speed; the next
 * actProcess turns them into a queue of orders along the grid path, and processOrder works the
 * front order of that queue by the pet's own rules. The queue's points are tiles, so they go
 * through tileCentre before a distance in pixels is measured. The static heading functions pass
 * straight on to Player, so pet and player share one geometry.
 */
#include "Classes/battle/stage/SinglePet.h"

#include "Classes/unit/player/Player.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/GameMap.h"

#include <cmath>

namespace quivane {
namespace {

/// With more moves queued than this, the pet jumps to catch up.
constexpr size_t kCatchUpAfter = 10;
/// A halt counts as reached this near, in pixels.
constexpr float kHaltReach = 32;

float distance(engine::Point a, engine::Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool isMove(const ActPack& order) {
    return order.kind == ActPack::kMove || order.kind == ActPack::kMoveWithTurn;
}

bool isHalt(const ActPack& order) {
    return order.kind == ActPack::kHalt || order.kind == ActPack::kStop;
}

/// The heading, in degrees, that a waypoint faces by its direction.
int32_t headingOf(int16_t direction) {
    // Indexed by direction; the mask keeps the index within the four entries, so 5 reads as 1 and
    // gives 180.
    constexpr int32_t kHeadings[dir::kCount] = {90, 180, 270, 0};
    return kHeadings[direction & 3];
}

} // namespace

SinglePet* SinglePet::initSinglePet() {
    auto* pet = engine::create<SinglePet>();
    pet->setDirection(dir::kDown);
    return pet;
}

engine::Point SinglePet::createDesPosition(engine::Point point, float degrees) {
    return Player::createDesPosition(point, degrees);
}

float SinglePet::fixDegree(float, engine::Point from, engine::Point to) {
    return Player::fixDegree(from, to);
}

float SinglePet::fixMoveDegree(engine::Point target, float degrees, engine::Point from) {
    return Player::fixMoveDegree(target, degrees, from);
}

int16_t SinglePet::getDirFromDegree(int degrees) {
    return Player::getDirFromDegree(degrees);
}

void SinglePet::autoMoveTo(const engine::Point& tile, int32_t speed) {
    if (tile == getPosition() / float(kTileSize))
        return;
    // The map's corner stands for no target.
    pendingTile_ = tile == engine::Point{} ? std::nullopt : std::optional(tile);
    pendingSpeed_ = speed;
}

void SinglePet::actProcess() {
    if (pendingTile_) {
        // The speed is cleared after this call, not before, because createRoots reads it for the
        // orders it appends.
        doAutoMove(*pendingTile_);
        pendingTile_.reset();
        pendingSpeed_ = 0;
    }
    petActProcess();
}

void SinglePet::doAutoMove(engine::Point tile) {
    // The old walk is dropped before the search, so a tile without a path leaves the pet with an
    // empty queue, not on its former way.
    removeActList();
    GameWorld* world = GameWorld::current();
    if (!world)
        return;
    const engine::Point from = tileAt(getPosition());
    A_Star& finder = world->getMap()->getPathFinder();
    const int16_t* path = finder.Pathfinding(int(from.x), int(from.y), int(tile.x), int(tile.y), 0);
    if (!path || finder.getMoveCount() == 0)
        return;
    for (int step = 0; step < finder.getMoveCount(); ++step)
        createRoots({float(path[2 * step]), float(path[2 * step + 1])});
    // At least one step was queued, so the list has a last entry. It turns from a move into the
    // stop that ends the walk: a path of three tiles gives the starting move, two moves and a
    // stop.
    actList_.back().kind = ActPack::kStop;
    actList_.back().speed = 0;
}

void SinglePet::createRoots(const engine::Point& tile) {
    const auto speed = int16_t(pendingSpeed_);
    // An empty queue first gets a move at the pet's own tile, so that the first leg has an order
    // to leave from.
    if (actList_.empty())
        addAct({.kind = ActPack::kMove, .position = tileAt(getPosition()), .speed = speed});
    ActPack& last = actList_.back();
    // An order holds the heading of the leg that leaves its point, which is known only when the
    // next point arrives. So the append completes the entry before it and gives the new one a
    // provisional heading.
    last.direction = getMoveDirection(last.position.x, last.position.y, tile.x, tile.y);
    last.kind = ActPack::kMove;
    last.angle = int32_t(fixDegree(0, last.position, tile));
    addAct({.kind = ActPack::kMove,
            .position = tile,
            .direction = last.direction,
            .speed = speed,
            .angle = headingOf(last.direction)});
}

void SinglePet::petActProcess() {
    Monster::actProcess();
}

bool SinglePet::processOrder() {
    // A copy, because the handlers pop or overwrite the front order while they still read it.
    const ActPack order = actList_.front();
    if (isMove(order))
        return takeOrder(order);
    if (isHalt(order))
        return halt(order);
    return Monster::processOrder();
}

bool SinglePet::halt(const ActPack& order) {
    // Where it stands: a pet's halt is not put back onto its tile.
    setMoveData(order.facing(), false, order.angle);
    return finishOrder(order.kind, order.facing());
}

bool SinglePet::takeOrder(const ActPack& order) {
    move_.speed = order.speed;
    // With no order behind it, the move has no point to end at: the pet keeps to the order's line,
    // and the order stays in the queue.
    if (actList_.size() == 1) {
        setMoveData(order.facing(), true,
                    int(fixMoveDegree(tileCentre(order.position), float(order.angle), getPosition())));
        return false;
    }
    // Ten queued orders are still walked, eleven are not. A path of ten tiles already makes eleven
    // with its starting move, so its first order is finished by a jump to that order's tile.
    if (actList_.size() > kCatchUpAfter) {
        placeAt(tileCentre(order.position));
        setMoveData(order.facing(), true, order.angle);
        return finishOrder(order.kind, order.facing());
    }
    const ActPack& next = actList_[1];
    if (isMove(next))
        return walk(order);
    if (isHalt(next) || next.kind == ActPack::kAttack)
        return walkToHalt(order, tileCentre(next.position));
    return finishOrder(order.kind, order.facing());
}

bool SinglePet::walk(const ActPack& order) {
    const engine::Point next = tileCentre(actList_[1].position);
    // The order is done once the pet is at least as near to the next point as to this one. With
    // centres at 0 and 32 that happens at 16, so corners are cut and no exact hit on a centre is
    // needed.
    if (distance(getPosition(), next) <= distance(getPosition(), tileCentre(order.position))) {
        actList_.pop_front();
        return true;
    }
    setMoveData(order.facing(), true, int(fixDegree(float(order.angle), getPosition(), next)));
    return false;
}

bool SinglePet::walkToHalt(const ActPack& order, engine::Point halt) {
    // A halt counts as reached within a tile of its own point (a walking player's within half a tile): a turn
    // put in at the pet's own tile would count as reached at once if the walk's point were measured.
    if (distance(getPosition(), halt) < kHaltReach) {
        // Popping the move brings the halt or attack to the front, and true has it taken on at
        // once.
        actList_.pop_front();
        return true;
    }
    const float heading = fixDegree(0, getPosition(), halt);
    const int16_t facing = getDirFromDegree(int(heading));
    // The walk to the halt may face another way than the order does. The order is then replaced by
    // a turning move from the pet's own tile and taken again; its new kind keeps this branch from
    // being entered a second time.
    if (facing != order.facing() && order.kind != ActPack::kMoveWithTurn) {
        actList_.front() = {.kind = ActPack::kMoveWithTurn,
                            .position = tileAt(getPosition()),
                            .direction = facing,
                            .speed = order.speed,
                            .angle = int32_t(heading)};
        return true;
    }
    setMoveData(facing, true, int(heading));
    return false;
}

} // namespace quivane
