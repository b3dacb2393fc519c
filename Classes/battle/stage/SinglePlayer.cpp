/*
 * Moves another player along paths the client finds, and fills his idle time with a show of
 * combat. update counts the idle seconds; actProcess either turns a pending target into queued
 * legs or, when the queue is empty, lets passTheTime pick a monster to strike or to walk to. A
 * strike is handed to the world as an act and marks the monster to answer it, without working out
 * damage. The aim links the two sides, so it must be released before another takes its place.
 */
#include "Classes/battle/stage/SinglePlayer.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/core/Math.h"

#include <cmath>

namespace quivane {
namespace {

// Both thresholds read the same idle time, and a chosen opponent resets it. So the wandering at
// ten seconds comes about when no opponent was found from the fourth second on.
constexpr float kWanderAfter = 10;
constexpr float kStrikeAfter = 4;
constexpr int kWanderReach = 320; ///< In pixels.
constexpr int kStrikeReach = 64;  ///< In pixels.
constexpr int kAimReach = 64;     ///< In tiles.

int16_t headingOf(int16_t direction) {
    constexpr int16_t kHeadings[dir::kCount] = {90, 180, 270, 0};
    return kHeadings[direction & 3];
}

/// As the server's list of simulated monsters said.
bool hasSimulatedMonsters() {
    return MainController::userData->monstersPresent;
}

} // namespace

SinglePlayer* SinglePlayer::initSinglePlayer() {
    auto* player = engine::create<SinglePlayer>();
    player->setDirection(dir::kDown);
    return player;
}

bool SinglePlayer::inArea(engine::Point a, engine::Point b, int range) {
    // The fraction is cut off, so a distance of 1.9 still passes a range of 1. Each axis is tested
    // by itself, which makes the area a square.
    return int(std::fabs(a.x - b.x)) <= range && int(std::fabs(a.y - b.y)) <= range;
}

void SinglePlayer::autoMoveTo(const engine::Point& target, int32_t speed) {
    // The map's corner stands for no target.
    pendingTarget_ = target == engine::Point{} ? std::nullopt : std::optional(target);
    // Set at once, not with the walk: createRoots copies it into the legs it appends later.
    move_.speed = speed;
}

bool SinglePlayer::isIdle() const {
    return actList_.empty();
}

void SinglePlayer::update(float seconds) {
    if (isIdle() && hasSimulatedMonsters())
        idleTime_ += seconds;
    Player::update(seconds);
}

void SinglePlayer::actProcess() {
    GameWorld* world = GameWorld::current();
    if (pendingTarget_ && world) {
        idleTime_ = 0;
        doAutoMove(*std::exchange(pendingTarget_, std::nullopt));
        // A real walk ends the show, so the monster he struck last stops answering him. The aim
        // itself stays.
        releaseOpponent();
    } else if (world && isIdle() && hasSimulatedMonsters()) {
        passTheTime(*world);
    }
    Player::actProcess();
}

void SinglePlayer::passTheTime(GameWorld& world) {
    if (idleTime_ > kWanderAfter) {
        idleTime_ = 0;
        // The walk is left pending for the next actProcess, which resets the idle time again and
        // releases the opponent.
        if (Unit* monster =
                world.getRandomTargetToNearEnemy(this, kWanderReach, GameWorld::EnemyFilter::Monsters))
            autoMoveTo(monster->getPosition(), move_.speed);
        return;
    }
    if (idleTime_ <= kStrikeAfter)
        return;
    if (Unit* opponent = chooseOpponent(world)) {
        idleTime_ = 0;
        attack(world, *opponent);
    }
}

Unit* SinglePlayer::chooseOpponent(GameWorld& world) const {
    auto* aim = dynamic_cast<SingleMonster*>(getAim());
    // The present aim is kept while it lives, is not in its fight with the local player and stands
    // within 64 tiles. A new one is looked for within 64 pixels, a far smaller reach.
    if (aim && aim->isLive() && !aim->getIsInFight() &&
        inArea(getPosition() / float(kTileSize), aim->getPosition() / float(kTileSize), kAimReach))
        return aim;
    return world.getRandomTargetToNearEnemy(this, kStrikeReach, GameWorld::EnemyFilter::Monsters);
}

void SinglePlayer::attack(GameWorld& world, Unit& opponent) {
    // Both ids are needed: the act names attacker and target by them.
    if (!getUnitId() || !opponent.getUnitId())
        return;
    world.spActAddAttack(ActPack::kAttack, tileAt(getPosition()),
                         GameWorld::getDirToAim(getPosition(), opponent.getPosition()), *getUnitId(),
                         kPlainAttackSkill, {}, opponent.getUnitId(), 0, 0);
    auto* monster = dynamic_cast<SingleMonster*>(&opponent);
    if (!monster)
        return;
    // Must precede setAim, since it releases whichever monster is the aim. The other way round,
    // the former opponent would keep answering him. Striking the same monster again clears its
    // answer and sets it anew.
    releaseOpponent();
    setAim(monster);
    monster->setCounterattack(getUnitId());
}

void SinglePlayer::releaseOpponent() {
    if (auto* monster = dynamic_cast<SingleMonster*>(getAim()))
        monster->clearCounterattack();
}

void SinglePlayer::doAutoMove(engine::Point target) {
    // Runs before the search, so a target without a path also ends the present walk.
    removeActList();
    GameWorld* world = GameWorld::current();
    if (!world)
        return;
    A_Star& finder = world->getMap()->getPathFinder();
    const engine::Point from = tileAt(getPosition());
    const engine::Point to = tileAt(target);
    const int16_t* path = finder.Pathfinding(int(from.x), int(from.y), int(to.x), int(to.y), 0);
    if (!path || finder.getMoveCount() == 0)
        return;
    // Straight lines between the points at which the view along the path breaks. The finder's route lasts
    // only until its next search.
    const std::vector<int16_t> steps(path, path + 2 * finder.getMoveCount());
    const size_t stepCount = steps.size() / 2;
    engine::Point start{std::trunc(getPositionX()), std::trunc(getPositionY())};
    // Starts as the target, so a path of a single step gives one leg to the target's own pixel and
    // not to the centre of its tile.
    engine::Point last{std::trunc(target.x), std::trunc(target.y)};
    for (size_t index = 0; index < stepCount; ++index) {
        const engine::Point centre = tileCentre({float(steps[2 * index]), float(steps[2 * index + 1])});
        // While the line from the start of the leg holds, the leg's end just moves on, so a run of
        // tiles in view becomes one order.
        if (index + 1 < stepCount && finder.checkLine(start.x, start.y, centre.x, centre.y)) {
            last = centre;
            continue;
        }
        createRoots(last);
        last = start = centre;
    }
    if (!actList_.empty())
        actList_.back().kind = ActPack::kStop;
}

void SinglePlayer::createRoots(const engine::Point& point) {
    // Points are pixels here. An empty queue is seeded with the player's own position, which gives
    // the first leg its beginning.
    if (actList_.empty())
        addAct({.kind = ActPack::kMove,
                .position = {std::trunc(getPositionX()), std::trunc(getPositionY())},
                .speed = move_.speed});
    ActPack& last = actList_.back();
    // The entry before was appended as a stop; now that a leg leaves it, it becomes a move with
    // that leg's direction and heading. The y difference is negated because headings count with y
    // going up.
    last.direction = getMoveDirection(last.position.x, last.position.y, point.x, point.y);
    last.kind = ActPack::kMove;
    last.angle = int32_t(
        qv::Math::toDegree(qv::Math::getDegree(point.x - last.position.x, -(point.y - last.position.y))));
    // Appended as a stop, so the queue ends in one after whichever leg is the last.
    addAct({.kind = ActPack::kStop,
            .position = point,
            .direction = last.direction,
            .speed = move_.speed,
            .angle = headingOf(last.direction)});
}

} // namespace quivane
