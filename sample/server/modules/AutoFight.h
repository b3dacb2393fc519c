#pragma once

// The role's auto-fight settings and its two protection potions, `realm.state<AutoFight>()`.

#include "sample/server/Realm.h"

#include <array>
#include <string>

namespace sample {

struct AutoFight {
    static constexpr bool kPerRole = true;

    /// A newcomer fights with its protection on: it drinks the draughts that it starts with when its HP or
    /// MP run low, and buys more when they are gone.
    static AutoFight startingFor(Realm& realm, uint32_t roleId);
    struct Potion {
        bool on = true;
        /// 0 switches the potion off: the demo role is not healed behind a fight's back until it is set.
        uint8_t threshold = 0;
        uint32_t cooldown = 6; ///< Seconds.
        uint32_t price = 30;
        uint32_t templateId = 0; ///< Named, pictured and restoring as its template.
    };

    std::array<Potion, 2> potions{{
        {.templateId = 5001},
        {.templateId = 5002},
    }};
    bool buy = true;
    bool warfree = false;
    bool team = false;
    bool chat = false;
    std::string chatInfo = "Hunting, back soon.";
    bool pickWhite = true;
    bool pickBlue = true;
    bool soulSkill = false;
    bool on = false;
    uint32_t drinks = 0;
    /// The settings as the client last sent them, empty until then.
    Bytes saved;
};

/// Out of a map of its own (a dungeon, a tower floor, the arena, an event's map) the hunt ends: the role's
/// auto-fight stops, and the client is told so, with no restart asked for.
void endAutoFight(Realm& realm);

} // namespace sample
