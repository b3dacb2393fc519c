// Turning the units' move records into positions, and queueing the server's orders.

#include "Classes/battle/FlySkill.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"

#include <algorithm>
#include <cmath>

namespace quivane {

using engine::Point;

namespace {

// In seconds. A long frame must not throw a unit through a wall.
constexpr float kLongestFrame = 0.7f;
// The tighter of the two limits, used by unitMove. A frame of 1 s is cut to 0.7 s by playerMove,
// and a unit with a velocity of 100 then moves 0.2 * 100 = 20, while the waypoint test and the
// sidestep still reckon with 0.7 s.
constexpr float kLongestStep = 0.2f;

// One tile in the given direction, with y growing downwards. Any value other than up, left or down
// counts as right.
Point stepOf(int16_t direction) {
    switch (direction) {
    case dir::kUp:
        return {0, -1};
    case dir::kLeft:
        return {-1, 0};
    case dir::kDown:
        return {0, 1};
    default:
        return {1, 0};
    }
}

/// The sidestep that takes a unit round the corner of the wall ahead, to the right or down if it can.
Point slideRoundCorner(GameMap& map, Point position, int16_t direction, float distance) {
    const auto isFree = [&](Point tile) { return !map.isBlock(int(tile.x), int(tile.y)); };
    const Point tile = tileAt(position);
    const Point ahead = stepOf(direction);
    // If the tile ahead is free, no wall is to be rounded and the unit stays put.
    if (isFree(tile + ahead))
        return {};
    // A unit walking left or right sidesteps down first, one walking up or down sidesteps right
    // first; the opposite side is tried second.
    const Point across = stepOf(dir::isHorizontal(direction) ? dir::kDown : dir::kRight);
    for (const Point side : {across, across * -1}) {
        // Both the tile beside the unit and the one ahead of that must be free; otherwise the
        // sidestep would lead into a wall or just along it.
        if (isFree(tile + side) && isFree(tile + side + ahead))
            return side * std::min(distance, float(kTileSize));
    }
    return {};
}

/// Faces the waypoint, and tells whether this frame's step reaches it.
bool headForMoveTarget(User& user, float step) {
    // The distance is tested on each axis by itself and must be smaller than the step. At speed
    // 100 and 0.1 s the step is 10: a waypoint 9 away on both axes is reached, one 10 away on
    // either is not.
    const Point way = user.moveTarget - user.getPosition();
    user.getMoveData().angle = Player::fixDegree(user.getPosition(), user.moveTarget);
    return std::abs(way.x) < step && std::abs(way.y) < step;
}

// Clears only the sound and effect ids; the rest of the display data stays in the order.
void removeEffects(SkillDisplay& display) {
    display.castSound = display.castEffect = 0;
    display.castSoundAlt = display.castEffectAlt = 0;
    display.fireSound = display.fireEffect = 0;
    display.flySound = display.flyEffect = 0;
}

} // namespace

// Gives the wished-for position without looking at walls; the callers that care about them pass it
// through the map's moveTo. A unit that is not moving gets its own position back.
Point GameWorld::unitMove(const MoveData& move, Point position, float seconds) {
    return move.moving ? position + Point{move.vx, move.vy} * std::min(seconds, kLongestStep) : position;
}

void GameWorld::playerMove(float seconds) {
    seconds = std::min(seconds, kLongestFrame);
    // A copy, because a projectile that arrives leaves the list.
    const UnitList units = units_;
    // The copy holds the same pointers, so the units themselves are not copied and changes made
    // here reach the real ones.
    for (auto next = units.rbegin(); next != units.rend(); ++next) {
        Unit* unit = *next;
        switch (unit->getKind()) {
        case UnitId::kFlyingEffect:
            if (auto* projectile = dynamic_cast<FlySkill*>(unit))
                moveProjectile(*projectile, seconds);
            break;
        case UnitId::kPlayer:
        case UnitId::kSecondPlayer:
        case UnitId::kRobot:
            // The user is handled even when standing still, because moveUser has work to do in the
            // first frame after a walk. Other players are skipped unless they move.
            if (isUser(unit))
                moveUser(seconds);
            else if (auto* player = dynamic_cast<Player*>(unit); player && player->getMoveData().moving)
                walkTo(*player, unitMove(player->getMoveData(), player->getPosition(), seconds), seconds);
            break;
        case UnitId::kMonster:
        case UnitId::kSecondMonster:
        case UnitId::kPet:
            // The cast is to the common sprite class, so pets take this path as well as monsters.
            if (auto* monster = dynamic_cast<UnitSprite*>(unit); monster && monster->getMoveData().moving)
                moveMonster(*monster, seconds);
            break;
        }
    }
}

void GameWorld::moveUser(float seconds) {
    User& user = *user_;
    MoveData& move = user.getMoveData();
    if (!move.moving) {
        // The exchange clears the mark, so the waypoint changes once per finished walk and not in
        // every idle frame.
        if (std::exchange(user.movedThisWalk, false))
            changeMoveTarget();
        return;
    }
    // Being stopped ends the walk. If the user had already moved, the next frame finds the mark
    // still set and changes the waypoint then.
    if (!user.canMove()) {
        move.moving = false;
        return;
    }
    user.movedThisWalk = true;
    // The sentinel is tested first, so without a waypoint the facing angle is not touched. With
    // one, headForMoveTarget sets the angle even when the waypoint is not reached yet.
    const bool arrives =
        user.moveTarget.x != User::kNoMoveTarget.x && headForMoveTarget(user, move.speed * seconds);
    // On arrival the goal is the waypoint itself, so that the last step does not overshoot it.
    // Walls still count, since walkTo asks the map.
    walkTo(user, arrives ? user.moveTarget : unitMove(move, user.getPosition(), seconds), seconds);
    user.move(seconds);
}

void GameWorld::walkTo(Player& player, Point goal, float seconds) {
    const Point position = player.getPosition();
    Point next = map_->moveTo(position, goal);
    // The sidestep is tried only when the map allowed no movement at all. A step that was merely
    // shortened is taken as it is.
    if (next == position)
        next =
            next + slideRoundCorner(*map_, position, player.getDirection(), player.getMoveSpeed() * seconds);
    map_->setSpiritPosition(&player, next);
}

// Monsters and pets stop at a wall; they get no sidestep round the corner as players do.
void GameWorld::moveMonster(UnitSprite& monster, float seconds) {
    const Point position = monster.getPosition();
    map_->setSpiritPosition(&monster,
                            map_->moveTo(position, unitMove(monster.getMoveData(), position, seconds)));
}

// Walls are not consulted. The projectile decides from its next position whether it has arrived,
// and in that case it takes effect instead of being moved.
void GameWorld::moveProjectile(FlySkill& projectile, float seconds) {
    const Point next = unitMove(projectile.getMoveData(), projectile.getPosition(), seconds);
    if (projectile.checkMove(next))
        projectile.doEffect();
    else
        map_->setSpiritPosition(&projectile, next);
}

// Places the unit directly, without a wall check. The camera follows only for the local player.
void GameWorld::setPosition(Unit* unit, Point position) {
    map_->setSpiritPosition(unit, position);
    if (isUser(unit))
        map_->setCamera(position);
}

void GameWorld::addMove(Unit* unit, int8_t kind, Point position, int16_t direction, int16_t speed,
                        int16_t heading) {
    // A null unit also ends here, as casting null gives null; the callers can pass on a failed
    // lookup as it is.
    auto* walker = dynamic_cast<UnitSprite*>(unit);
    if (!walker)
        return;
    switch (walker->getKind()) {
    case UnitId::kPlayer:
    case UnitId::kRobot:
        // The placeholder is replaced for players and robots only. Monsters and pets skip this
        // case, and their heading goes into the order unchanged.
        if (heading == ActPack::kAngleFromDirection)
            heading = dirctionToDegree(direction);
        [[fallthrough]];
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
    case UnitId::kPet:
        // The speed takes effect at once, while position and direction wait in the queued order.
        walker->getMoveData().speed = speed;
        walker->addAct(
            {.kind = kind, .position = position, .direction = direction, .speed = speed, .angle = heading});
    }
}

void GameWorld::addPlayerMove(int8_t kind, Point position, int16_t direction, uint32_t roleId, int16_t speed,
                              int16_t heading) {
    addMove(getPlayerFromRoleId(roleId), kind, position, direction, speed, heading);
}

// A robot's heading is not given separately, so it is worked out from the direction here.
void GameWorld::addRobotMove(int8_t kind, Point position, int16_t direction, const UnitId& id,
                             int16_t speed) {
    addMove(getSpFromId(id), kind, position, direction, speed, dirctionToDegree(direction));
}

// Passes a heading of 0, which for monsters and pets goes into the order as it is.
void GameWorld::spActAddMove(int8_t kind, Point position, int16_t direction, const UnitId& id,
                             int16_t speed) {
    addMove(getSpFromId(id), kind, position, direction, speed, 0);
}

void GameWorld::spActAddAttack(int8_t kind, Point position, int16_t direction, const UnitId& id,
                               uint32_t skillId, const SkillDisplay& display, const UnitId* aimId,
                               uint8_t attackParam, uint8_t attackSound) {
    auto* attacker = dynamic_cast<UnitSprite*>(getSpFromId(id));
    if (!attacker)
        return;
    // Only for robots does the position pass through tileCentre; for other attackers it is used as
    // given. The kind is taken from the id, not from the unit found.
    if (id.getType() == UnitId::kRobot)
        position = tileCentre(position);
    ActPack order{.kind = kind,
                  .position = position,
                  .direction = direction,
                  .skillId = skillId,
                  .display = display,
                  .attackParam = attackParam,
                  .attackSound = attackSound};
    // Without a target the order is queued with no aim set.
    if (aimId)
        order.setAim(*aimId);
    // The plain attack keeps its effects even when the others are reduced. Only the order's own
    // copy is stripped; the caller's display is not changed.
    if (skillId != kPlainAttackSkill && areSkillEffectsReduced())
        removeEffects(order.display);
    attacker->addAct(order);
}

} // namespace quivane
