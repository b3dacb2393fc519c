#pragma once

// What the leader board benchmarks share: boards of the arena's and the battle scores' one layout, with
// names, professions, nations and VIP badges of every kind.

#include "sample/server/Packet.h"

#include <string>

namespace bench {

/// A reply of that type with `rows` players, the player among them. A packet carries at most 65,535 bytes,
/// its length included, so the names are short enough for 2,000 rows to come in one.
inline sample::Packet scoreBoard(uint16_t type, int rows) {
    sample::Packet reply(type);
    reply.u32(1800).u32(uint32_t(rows / 2)).u32(uint32_t(rows));
    for (int place = 1; place <= rows; ++place) {
        reply.u32(uint32_t(place))
            .u32(uint32_t(place * 3))
            .string("Hero " + std::to_string(place))
            .u8(uint8_t(10 * (1 + place % 3) + 1))
            .u8(uint8_t(1 + place % 2))
            .u32(uint32_t(90000 - place * 7))
            .u32(uint32_t(place % 60))
            .u8(uint8_t(place % 6));
    }
    return reply;
}

} // namespace bench
