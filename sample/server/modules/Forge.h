#pragma once

// What the forge keeps of each item that it has worked on, `realm.state<Forge>()`: its refine level and
// luck, and the sockets punched with the gems set in them. The item's detail lists its sockets from here.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

#include <map>

namespace sample {

/// Every piece of equipment has four sockets; the better ones come with some of them punched.
inline constexpr uint8_t kForgeSockets = 4;

struct Forged {
    /// Every item starts with a gem in a socket past the last one, which the forge's pages have no place for
    /// and skip, and which the item's detail does not list.
    static constexpr uint8_t kStraySocket = 9;

    uint8_t level = 0;
    uint32_t lucky = 0;
    size_t attempts = 0;
    bool makeUpOffered = false;
    uint8_t punched = 0;
    std::map<uint8_t, Item> gems = strayGem(); ///< By socket, from 1.

    static std::map<uint8_t, Item> strayGem();
};

struct Forge {
    static constexpr bool kPerRole = true;

    /// A newcomer has no forging stones.
    static Forge startingFor(Realm& realm, uint32_t roleId);

    std::map<Id, Forged> items;
    uint16_t stones = 12;
};

/// The role's forge record of the item, or what the forge would start it with when it has not worked on it
/// yet; without a realm, always the latter.
Forged forgedOrFresh(Realm* realm, const Item& item);

} // namespace sample
