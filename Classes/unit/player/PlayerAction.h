#pragma once

// The things that a player's figure can do, and the animations that show them.

#include <cstdint>
#include <optional>

namespace quivane::player_action {

/// The weapon type chooses among the stances and attacks.
enum Action : int16_t {
    kStand,
    kWalk,
    kStance,
    kCast,
    kSecondCast,
    kHeavyStance,
    kSlash,
    kSecondSlash,
    kRangedStance,
    kShot,
    kSecondShot,
    kCharge,
    kThrust,
    kUseItem,
    kDeath,
    kIdle,
    kChannel,
    kCount,
};

/// For `SpriteExt1`. An action that is none shows as standing.
int animation(bool mounted, int action, int direction);

/// What follows the action's last frame; nothing for one that loops.
std::optional<Action> next(int action);

/// An attack, the charging pose or the use of an item.
bool isFire(int action);
/// The attacks that hold their frame during a wind-up.
bool waitsForCharge(int action);
bool isStance(int action);

Action stanceFor(uint16_t weaponType);
/// A weapon that has two attacks draws one at random.
Action attackFor(uint16_t weaponType);

} // namespace quivane::player_action
