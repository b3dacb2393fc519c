#pragma once

// The game's day on the realm's clock: the time of day that the HUD's clock shows, which begins in the
// morning, and the day's number, which turns at dawn, when what the game gives once a day is given afresh.

#include "sample/server/Realm.h"

#include <cstdint>

namespace sample {

inline constexpr uint32_t kSecondsADay = 24 * 3600;
/// When a new day begins, in seconds after midnight.
inline constexpr uint32_t kDawn = 6 * 3600;

/// Seconds after midnight.
uint32_t secondOfDay(Realm& realm);
uint32_t minuteOfDay(Realm& realm);
/// The day that the realm's clock has reached: 0 until its first dawn, one more at each dawn after.
uint32_t dayOf(Realm& realm);
/// Moves the day's clock on by that long, as a wait of so long would, though nothing timed on the realm runs.
void moveClockOn(Realm& realm, double seconds);
/// Moves the day's clock on to the next time that it says that second of the day.
void moveClockTo(Realm& realm, uint32_t second);

/// A state that gives something once a day, as of today: its first use after a dawn calls its `newDay()`,
/// which gives it all again. It keeps the day of its last use in `day`.
template <typename Daily> Daily& ofToday(Realm& realm) {
    Daily& state = realm.state<Daily>();
    if (const uint32_t today = dayOf(realm); state.day != today) {
        state.day = today;
        state.newDay();
    }
    return state;
}

} // namespace sample
