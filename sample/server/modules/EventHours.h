#pragma once

// The daily hours of the timed events by the game's clock. The seal battle, the world boss and the snow
// battle may be joined only while one of their windows is open; a join outside them is refused with the
// event's own word, by the activity hall and by the mode alike.

#include "sample/server/Realm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

struct EventHours {
    /// In minutes of the day: open from `opens` until `closes`.
    struct Window {
        uint32_t opens;
        uint32_t closes;
    };

    std::vector<Window> windows;
    /// What a join outside the windows is told.
    std::string closedWord;

    bool include(uint32_t minute) const;
};

const EventHours& sealBattleHours();
const EventHours& worldBossHours();
const EventHours& snowBattleHours();

bool isOpen(Realm& realm, const EventHours& hours);
/// Moves the day's clock on to the next opening of the hours, unless they hold already: a road or a test that
/// plays the event begins with it.
void skipToTheHours(Realm& realm, const EventHours& hours);
void skipToTheSealBattle(Realm& realm);
void skipToTheWorldBoss(Realm& realm);
void skipToTheSnowBattle(Realm& realm);

} // namespace sample
