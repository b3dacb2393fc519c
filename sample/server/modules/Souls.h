#pragma once

// The souls that a role has caught, `realm.state<Souls>()`: the level of each, of the soul tree's. The role
// holds as many as it has soul slots open. A monster whose soul the role lacks, or holds below the monster's
// limit, is one to catch; the soul button's catch raises the soul by a level.

#include "sample/server/Realm.h"

#include <map>

namespace sample {

struct Souls {
    static constexpr bool kPerRole = true;

    /// The demo hero holds the souls of the skills that it has learnt; a newcomer holds none.
    static Souls startingFor(Realm& realm, uint32_t roleId);

    std::map<uint32_t, uint8_t> levels{{3001, 2}, {3002, 1}};
};

/// 0x335f: the souls held, with their levels, and how many the role can hold.
Packet soulInfo(Realm& realm);

} // namespace sample
