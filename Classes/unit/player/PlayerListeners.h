#pragma once

// What players tell the screens that mirror them. A listener that is destroyed need not withdraw first.

#include "Classes/app/ListenerSlot.h"

#include <cstdint>

namespace quivane {

class Fast;
class Unit;

/// Keeps a preview dressed like the player.
class ChangeEquipListener : public SlotListener {
public:
    virtual void changeEquip(int16_t slot, uint32_t id, uint8_t weaponType) = 0;
    virtual void createParticleEffect(int id, int kind) = 0;
    virtual void removeParticleEffect(int id, int kind) = 0;

protected:
    ~ChangeEquipListener() = default;
};

/// Follows the local player's aim.
class TargetListner : public SlotListener {
public:
    virtual void addTarget(Unit* unit) = 0;
    virtual void removeTarget() = 0;

protected:
    ~TargetListner() = default;
};

class FastChangeListner : public SlotListener {
public:
    /// `fast` is what the slot was given: null when it was emptied, though the slot then holds the empty
    /// shortcut.
    virtual void fastChanged(Fast* fast, uint8_t slot) = 0;

protected:
    ~FastChangeListner() = default;
};

} // namespace quivane
