/*
 * Turns an action number into the animation that shows it and the action that follows it, and
 * picks poses by weapon type. One table holds both facts for an action, and the lookups and the
 * tests for attacks all read it through the same range check. Its rows stand in the order of the
 * Action enum, so a new action needs its row at the matching place.
 */
#include "Classes/unit/player/PlayerAction.h"

#include "Classes/unit/Direction.h"
#include "quivanelab/core/Random.h"

#include <array>

namespace quivane::player_action {

namespace {

struct Entry {
    // Groups of three animations.
    int onFoot;
    int mounted;
    // Empty for an action that repeats; isFire and waitsForCharge take a value here as the mark of
    // an attack or item use.
    std::optional<Action> next{};
};

constexpr std::array<Entry, kCount> kActions{{
    {0, 13},                // kStand
    {1, 14},                // kWalk
    {2, 13},                // kStance
    {3, 15, kStance},       // kCast
    {4, 15, kStance},       // kSecondCast
    {2, 13},                // kHeavyStance
    {5, 15, kHeavyStance},  // kSlash
    {6, 15, kHeavyStance},  // kSecondSlash
    {2, 13},                // kRangedStance
    {7, 16, kRangedStance}, // kShot
    {8, 16, kRangedStance}, // kSecondShot
    {2, 15},                // kCharge
    {5, 15, kStance},       // kThrust
    {3, 15, kStance},       // kUseItem
    {0, 13},                // kDeath
    {0, 13},                // kIdle
    {9, 15},                // kChannel
}};

const Entry& entryOf(int action) {
    // Negative numbers and those from kCount up read the kStand row.
    return kActions[action >= 0 && action < kCount ? action : kStand];
}

Action either(Action first, Action second) {
    return qv::getRandomI(0, 2) == 0 ? first : second;
}

} // namespace

int animation(bool mounted, int action, int direction) {
    const Entry& entry = entryOf(action);
    return facingAnimation(mounted ? entry.mounted : entry.onFoot, direction);
}

std::optional<Action> next(int action) {
    return entryOf(action).next;
}

bool isFire(int action) {
    // kCharge has no follower, so it has to be named here.
    return action == kCharge || next(action).has_value();
}

bool waitsForCharge(int action) {
    // kThrust and kUseItem have a follower too, but they play on during a wind-up.
    return next(action).has_value() && action != kThrust && action != kUseItem;
}

bool isStance(int action) {
    return action == kStance || action == kHeavyStance || action == kRangedStance;
}

Action stanceFor(uint16_t weaponType) {
    switch (weaponType) {
    case 2:
        return kHeavyStance;
    case 5:
    case 6:
        return kRangedStance;
    default:
        return kStance;
    }
}

Action attackFor(uint16_t weaponType) {
    switch (weaponType) {
    case 1:
    case 2:
    case 4:
        return either(kSlash, kSecondSlash);
    case 3:
        return kThrust;
    case 5:
        return kShot;
    case 6:
        return kSecondShot;
    default:
        return either(kCast, kSecondCast);
    }
}

} // namespace quivane::player_action
