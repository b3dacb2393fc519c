#pragma once

// The figures of the player and of the monsters, for fights that the client simulates itself.

#include "Classes/net/AbstractMessage.h"

#include <array>
#include <cstdint>
#include <string>

namespace quivane {

struct SingleAttribute {
    static constexpr uint8_t kAggressive = 1;
    static constexpr uint8_t kKindWithSounds = 3;
    static constexpr uint8_t kNeverMoves = 2;
    static constexpr uint8_t kNeverAttacks = 11;

    /// A monster has the first eight.
    std::array<uint32_t, 10> attributes{};

    // The player's.
    uint32_t p1 = 0;
    uint32_t p2 = 0;

    // A monster's. Ranges are in tiles.
    uint32_t templateId = 0;
    uint8_t level = 0;
    uint32_t hp = 0;
    uint32_t mp = 0;
    uint8_t valueB = 0;
    uint16_t valueC = 0;
    uint8_t kind = 0;
    std::string name;
    uint16_t valueE = 0;
    uint16_t actorNumber = 0;
    uint16_t spriteScale = 0;
    std::string title;
    uint8_t aggressive = 0;
    uint16_t wanderRange = 0;
    uint16_t aggroRange = 0;
    uint16_t chaseRange = 0;
    uint16_t actionValue = 0;
    uint8_t mobility = 0;
    uint8_t attackKind = 0;
};

class SingleAttributeResponse : public Response {
public:
    SingleAttributeResponse() : Response(0) {}

    void readPlayer(NetPackage& package);
    /// Reads one monster template.
    void readMonster(NetPackage& package);

    SingleAttribute attribute;
};

} // namespace quivane
