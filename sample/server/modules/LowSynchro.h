#pragma once

// A map of low synchronisation, on which the client simulates the fights and only reports their ends. It lies
// on the field's scenery.

#include "sample/server/modules/World.h"

namespace sample {

constexpr uint16_t kBarrow = 3;

/// A monster that the client simulates.
struct SimulatedMonster {
    Id id() const { return makeId(kMonsterUnit, number); }

    uint32_t number = 0;
    uint32_t templateId = 0;
    Tile tile{};
    uint8_t direction = kDown;
};

/// What the client has reported.
struct LowSynchroReports {
    std::vector<std::pair<uint32_t, Id>> kills{}; ///< The template and the unit.
    uint32_t deaths = 0;
};

Region barrow();
const std::vector<SimulatedMonster>& barrowMonsters();

} // namespace sample
