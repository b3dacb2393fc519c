#pragma once

// The permanent buffs that the client puts on units by itself, only for their look.

#include "Classes/unit/State.h"

namespace quivane {

constexpr uint8_t kPetAuraId[UnitId::kSize] = {'1', '1', '1', '1', '1', '1', '1', '0'};
constexpr uint8_t kMarriageAuraId[UnitId::kSize] = {'1', '1', '1', '1', '1', '1', '1', '1'};

/// Autoreleased.
inline State* makeAura(const UnitId& id, uint32_t effect) {
    State* aura = State::initState();
    aura->setUId(id);
    aura->level = 1;
    aura->permanent = true;
    aura->setShow(0, int(effect));
    return aura;
}

} // namespace quivane
