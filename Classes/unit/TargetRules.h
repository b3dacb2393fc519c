#pragma once

// What the world and the local player ask of a unit before they aim at it or attack it.

namespace quivane {

class Unit;

/// A fighting unit that has died. Other units are never dead.
bool isDeadFighter(const Unit& unit);
/// A guild dungeon's sacrifice, which is checked with the server instead of attacked.
bool isSacrifice(const Unit& unit);

} // namespace quivane
