#pragma once

// The role's friend list, blacklist and enemy list, `realm.state<SocialLists>()`, and the players that the
// server knows of besides those on the maps.

#include "sample/server/Realm.h"

#include <map>
#include <optional>
#include <string>

namespace sample {

/// Someone who may stand on a list: a player on one of the maps, or one who is offline.
struct Acquaintance {
    uint32_t roleId = 0;
    std::string name{};
    uint8_t nation = 1;
    uint8_t profession = 11;
    uint16_t level = 1;
    bool online = false;
    uint32_t offlineHours = 0;
    uint8_t vipLevel = 0;
};

struct Friendship {
    bool shown = true; ///< Whether the row shows the intimacy bar.
    uint16_t level = 1;
    uint32_t points = 0;
    uint32_t nextLevel = 500;
    bool hall = false; ///< The friend may be invited to the wedding hall.
};

struct Enmity {
    int32_t seconds = -1; ///< Since the last fight; negative without one.
    std::string note{};
};

struct SocialLists {
    static constexpr bool kPerRole = true;

    /// A newcomer knows nobody yet.
    static SocialLists startingFor(Realm& realm, uint32_t roleId);

    SocialLists();

    std::map<uint32_t, Friendship> friends;
    std::map<uint32_t, std::string> blocked; ///< With the note that the row shows.
    std::map<uint32_t, Enmity> enemies;
};

std::optional<Acquaintance> findAcquaintance(Realm& realm, uint32_t roleId);
std::optional<Acquaintance> findAcquaintance(Realm& realm, const std::string& name);

} // namespace sample
