#pragma once

// What units ask of the world that they stand in, and what they tell the HUD.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace quivane {

class State;
class Unit;
class UnitId;
struct DamagedData;

class SpriteTouchListener {
public:
    virtual void spriteTouched(Unit* unit) = 0;

protected:
    ~SpriteTouchListener() = default;
};

/// The world's services.
class AddSpriteListener {
public:
    /// Puts the unit into the map's layer with that tag and, when `listed`, into the list of all units. The
    /// second argument is not read.
    virtual void addSp(Unit* unit, bool ignored, bool listed, int layer) = 0;
    virtual void removeSp(Unit* unit) = 0;
    /// Moves the unit, keeping the map's drawing order and the camera right.
    virtual void setPosition(Unit* unit, engine::Point position) = 0;
    /// Null when there is none on the map.
    virtual Unit* getSpFromId(const UnitId& id) = 0;

    virtual void addDamageNum(const DamagedData& damage, engine::Point position) = 0;
    /// `target` may be null.
    virtual void createFlySkill(Unit* from, Unit* target, uint32_t skillId, uint32_t effectId,
                                uint32_t soundId) = 0;
    virtual void doInteract(Unit* player, Unit* target) = 0;

protected:
    ~AddSpriteListener() = default;
};

/// Mirrors the buffs of one unit. The unit's handle to a listener that is an engine object empties as it
/// goes; any other must call the unit's `removeBufferListner(this)` first. One that keeps a buff holds it by
/// `engine::Ref`, since a unit takes its buffs along without a word.
class BufferListner {
public:
    virtual void initBuffer(const std::vector<State*>& buffs) = 0;
    virtual void addBuffer(State* buff) = 0;
    /// Called while the buff still exists, with its id.
    virtual void removeBuffer(UnitId* id) = 0;

protected:
    ~BufferListner() = default;
};

} // namespace quivane
