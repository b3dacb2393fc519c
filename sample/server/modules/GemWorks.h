#pragma once

// What the gem works tell other modules.

#include "sample/server/Packet.h"

#include <cstdint>

namespace sample {

class Realm;

/// What the demo recipe takes besides the piece that it consumes, as its detail lists it: how many of each
/// material, and the gold.
struct RecipeMaterial {
    uint32_t templateId;
    uint16_t count;
};
inline constexpr RecipeMaterial kRecipeMaterials[] = {{401, 10}, {301, 5}};
inline constexpr uint32_t kRecipeGold = 5000;

/// The role's pieces of equipment that the demo recipe's compose can consume: a 16-bit count, then each with
/// its id, its gems and the fee for taking them out, and where it lies.
void writeComposeCandidates(Packet& packet, Realm& realm);

} // namespace sample
