#pragma once

// The battlefield list (0x5C0C) as the server sends it, for the tests of the screens that ask for it.

#include "sample/server/Packet.h"

namespace test {

/// A list of the "Fields" group with one field, "Vale", of levels 1 to 60, open to join.
inline sample::Packet oneBattlefieldList() {
    return sample::Packet(0x5C0C, 2)
        .string("Fields")
        .u8(1)
        .u8(3)
        .string("Vale")
        .u8(5)
        .u16(1)
        .u16(60)
        .u8(1)
        .u8(0)
        .u8(0)
        .u32(0);
}

} // namespace test
