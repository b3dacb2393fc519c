// Which unit a touch, the action button or automatic play picks, and when the aim is chosen anew.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/unit/TargetRules.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/Random.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace quivane {

using engine::Point;
using EnemyFilter = GameWorld::EnemyFilter;
using UnitList = GameWorld::UnitList;

namespace {

/// How near a unit must be to become the aim by itself, and to stay so.
constexpr int kNearRange = 3 * kTileSize;
/// An aim that the player chose is kept for longer.
constexpr int kChosenAimRange = 12 * kTileSize;

/// The touch priorities that units are given.
enum TouchPriority { kEnemyPlayer = -10, kMonster, kGatherable, kNpc, kOtherPlayer };

/// For each of them, by whether players may fight and then by the `PickMode`.
constexpr int kRanks[][2][2] = {
    {{3, 3}, {2, 1}}, // kEnemyPlayer
    {{2, 1}, {3, 2}}, // kMonster
    {{0, 0}, {0, 0}}, // kGatherable
    {{1, 2}, {1, 3}}, // kNpc
    {{4, 4}, {4, 4}}, // kOtherPlayer
};

/// All but the local player.
auto others(const UnitList& units) {
    // Relies on the local player being the first unit in the list; nothing here checks it. An
    // empty list simply gives no units.
    return units | std::views::drop(1);
}

// Units that are not players are never out of fights by this test.
bool isOutOfFights(const Unit& unit) {
    const auto* player = dynamic_cast<const Player*>(&unit);
    return player && !player->canPK();
}

bool isLivingEnemy(const Unit& unit) {
    const auto* fighter = dynamic_cast<const UnitSprite*>(&unit);
    return fighter && fighter->isEnemy() && !fighter->isDead();
}

/// While the new-player guide runs, only the unit that it points at can be picked.
bool isAllowedByGuide(const Unit& unit) {
    // If the guide is running but has no instance, or points at no unit, nothing can be picked.
    const NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    return !NewPlayerHelper::isRunningAndEnabled() || (guide && &unit == guide->getCurSprite());
}

// `size` is the whole box, so it reaches half as far to each side: a box 20 tiles wide takes units
// up to 10 tiles left or right, edges included.
bool isCentredIn(const Unit& unit, Point centre, engine::Size size) {
    const Point offset = unit.getPosition() - centre;
    return std::abs(offset.x) <= size.width / 2 && std::abs(offset.y) <= size.height / 2;
}

bool passes(EnemyFilter filter, int16_t kind) {
    const bool monster = kind == UnitId::kMonster || kind == UnitId::kSecondMonster;
    switch (filter) {
    case EnemyFilter::Monsters:
        return monster;
    case EnemyFilter::Players:
        return kind == UnitId::kPlayer;
    case EnemyFilter::Fighters:
        return monster || kind == UnitId::kPlayer || kind == UnitId::kRobot;
    }
    return true;
}

// Protection is looked at for real players alone, so a robot is not left out because of it. The
// range is inclusive.
bool isEnemyInRange(const Unit& unit, const Unit* from, int range, EnemyFilter filter) {
    const bool protectedPlayer = unit.getKind() == UnitId::kPlayer && isOutOfFights(unit);
    return passes(filter, unit.getKind()) && isLivingEnemy(unit) && !protectedPlayer &&
           GameWorld::getDistance(from, &unit) <= range;
}

/// The nearest visible unit of those kinds; of equally near ones the first.
Unit* nearest(const UnitList& units, const Unit* from, int range, std::initializer_list<int16_t> kinds) {
    Unit* found = nullptr;
    int foundDistance = 0;
    for (Unit* unit : others(units)) {
        if (!unit->isVisible() || std::ranges::count(kinds, unit->getKind()) == 0)
            continue;
        const int distance = GameWorld::getDistance(from, unit);
        // The first unit must lie within the range; a later one just has to be strictly nearer,
        // which puts it in range as well. With a range of 100, distances of 120, 80, 80 and 50 are
        // skipped, taken, passed over and taken.
        if (found ? distance < foundDistance : distance <= range) {
            found = unit;
            foundDistance = distance;
        }
    }
    return found;
}

// When nothing was found the old aim stays, and the caller learns it from the result.
bool aimAt(User& user, Unit* unit) {
    if (unit)
        user.setAim(unit);
    return unit != nullptr;
}

} // namespace

int GameWorld::getDistance(const Unit* a, const Unit* b) {
    return getDistance(a->getPosition(), b);
}

int GameWorld::getDistance(Point point, const Unit* unit) {
    const Point offset = unit->getPosition() - point;
    // Cut to whole pixels, so a unit 48.9 away still passes a range of 48.
    return int(std::hypot(offset.x, offset.y));
}

// The lower rank wins in `checkTouchUnit`. An enemy player who is out of fights is ranked like any
// other player, with 4, behind the rest. Priorities outside the table get 0, the same as
// gatherables. A monster, at -9, uses row 1: 3 or 2 where players may fight, 2 or 1 where they may
// not.
int GameWorld::getSelectOrderPriority(PickMode mode, bool mapFight, bool canFight, const Unit* unit) {
    const bool fight = mapFight && canFight;
    int priority = unit->getUnitTouchPriority();
    if (fight && priority == kEnemyPlayer && isOutOfFights(*unit))
        priority = kOtherPlayer;
    if (priority < kEnemyPlayer || priority > kOtherPlayer)
        return 0;
    return kRanks[priority - kEnemyPlayer][fight][size_t(mode)];
}

Unit* GameWorld::checkTouchUnit(PickMode mode, Point point, engine::Size size) {
    // An empty size means a touch: the units' own touch areas are tested, and ties go by depth.
    // Any other size is a box around the point, with ties decided by distance.
    const bool byTouchArea = size == engine::Size{};
    Unit* picked = nullptr;
    std::pair<int, int> pickedOrder;
    for (Unit* unit : others(units_)) {
        if (!unit->getCanTouch() || !isAllowedByGuide(*unit))
            continue;
        // Tests the raw priority, not the adjusted one of `getSelectOrderPriority`, so an enemy
        // player who is out of fights remains a candidate for the button, at rank 4.
        if (mode == PickMode::ActionButton && unit->getUnitTouchPriority() == kOtherPlayer)
            continue;
        if (byTouchArea ? !unit->inRect(point) : !isCentredIn(*unit, point, size))
            continue;
        // Of equal rank, the one in front or the nearest; of those, the last.
        const std::pair order{
            getSelectOrderPriority(mode, MainController::userData->pkMap, user_->canPK(), unit),
            byTouchArea ? -unit->getZOrder() : getDistance(point, unit)};
        // The pairs compare by rank first: (1, 90) beats (2, 10), and (1, 40) beats (1, 90).
        if (!picked || order <= pickedOrder) {
            picked = unit;
            pickedOrder = order;
        }
    }
    return picked;
}

Unit* GameWorld::checkTouchUnitByPoint(Point point) {
    // Goes by the raw touch priority, with no regard to the mode or to whether players may fight:
    // an enemy player at -10 comes before a monster at -9. The z order is negated so that the unit
    // in front compares as smaller.
    const auto orderOf = [](const Unit* unit) {
        return std::pair{unit->getUnitTouchPriority(), -unit->getZOrder()};
    };
    Unit* picked = nullptr;
    for (Unit* unit : others(units_)) {
        if (!unit->getCanTouch() || !unit->inRect(point))
            continue;
        if (picked ? orderOf(unit) <= orderOf(picked) : isAllowedByGuide(*unit))
            picked = unit;
    }
    return picked;
}

// Gives the first match in the order of the list, which need not be the nearest.
Unit* GameWorld::getTargetToNearEnemy(const Unit* from, int range, EnemyFilter filter) {
    for (Unit* unit : others(units_)) {
        if (isEnemyInRange(*unit, from, range, filter))
            return unit;
    }
    return nullptr;
}

Unit* GameWorld::getRandomTargetToNearEnemy(const Unit* from, int range, EnemyFilter filter) {
    std::vector<Unit*> enemies;
    for (Unit* unit : others(units_)) {
        // Robots pass the `Fighters` filter, but the random choice leaves them out there.
        const bool leftOut = filter == EnemyFilter::Fighters && unit->getKind() == UnitId::kRobot;
        if (!leftOut && isEnemyInRange(*unit, from, range, filter))
            enemies.push_back(unit);
    }
    return enemies.empty() ? nullptr : enemies[size_t(qv::getRandomI(0, int(enemies.size())))];
}

Unit* GameWorld::getTargetToNearNPC(int range) {
    return nearest(units_, user_, range, {UnitId::kNpc, UnitId::kGatherable});
}

Unit* GameWorld::getTargetToNearMaterial(int range) {
    return nearest(units_, user_, range, {UnitId::kGatherable});
}

bool GameWorld::changeTargetToNearEnemy(const Unit* from, int range, EnemyFilter filter) {
    return aimAt(*user_, getTargetToNearEnemy(from, range, filter));
}

// Sacrifices are skipped inside the loop, so one that comes early in the list does not hide a foe
// after it.
bool GameWorld::changeTargetToNearFoe(const Unit* from, int range, EnemyFilter filter) {
    for (Unit* unit : others(units_)) {
        if (!isSacrifice(*unit) && isEnemyInRange(*unit, from, range, filter))
            return aimAt(*user_, unit);
    }
    return false;
}

bool GameWorld::changeTargetToNearNpc(int range) {
    return aimAt(*user_, getTargetToNearNPC(range));
}

bool GameWorld::changeTargetToNearMaterial(int range) {
    return aimAt(*user_, getTargetToNearMaterial(range));
}

// An aim that the player chose is kept up to 12 tiles away, whatever it is. One taken
// automatically is kept within 3 tiles, and just while it is a living enemy; an NPC taken that way
// gives way as soon as an enemy comes near. While the user follows a target nothing changes.
void GameWorld::changeMoveTarget() {
    if (user_->isFollowTarget())
        return;
    if (const Unit* aim = user_->getAim()) {
        if (getDistance(user_, aim) > (user_->aimChosen ? kChosenAimRange : kNearRange))
            user_->removeAim();
        else if (user_->aimChosen || isLivingEnemy(*aim))
            return;
    }
    // NPCs and gatherables are searched only when no enemy was found. The flag is cleared after a
    // find, so that the short range applies to the new aim; if both searches fail, an aim still in
    // range stays.
    if (changeTargetToNearEnemy(user_, kNearRange, EnemyFilter::Fighters) ||
        changeTargetToNearNpc(kNearRange))
        user_->aimChosen = false;
}

} // namespace quivane
