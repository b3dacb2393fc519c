/*
 * Checks the realm's minute of the day against an event's daily windows, and can move the clock on
 * to an opening. Each event's hours are one static object built at first use, so callers share it
 * by reference. The named skips only choose which hours `skipToTheHours` gets.
 */
#include "sample/server/modules/EventHours.h"

#include "sample/server/modules/DayClock.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint32_t at(uint32_t hour, uint32_t minute) {
    return hour * 60 + minute;
}

} // namespace

// The closing minute is already outside: 20:00 to 20:30 holds minutes 1200 to 1229. A window
// across midnight would hold none.
bool EventHours::include(uint32_t minute) const {
    return std::ranges::any_of(
        windows, [minute](const Window& window) { return minute >= window.opens && minute < window.closes; });
}

const EventHours& sealBattleHours() {
    static const EventHours hours{{{at(20, 0), at(20, 30)}},
                                  "The seal battle is fought every day from 20:00 to 20:30."};
    return hours;
}

const EventHours& worldBossHours() {
    // He stands for half an hour after each waking.
    static const EventHours hours{{{at(12, 30), at(13, 0)}, {at(21, 0), at(21, 30)}},
                                  "Gorrum sleeps. He wakes only at 12:30 and at 21:00."};
    return hours;
}

const EventHours& snowBattleHours() {
    static const EventHours hours{{{at(19, 30), at(20, 0)}},
                                  "The snow battle begins every evening at 19:30."};
    return hours;
}

bool isOpen(Realm& realm, const EventHours& hours) {
    return hours.include(minuteOfDay(realm));
}

void skipToTheHours(Realm& realm, const EventHours& hours) {
    // `std::ranges::min` below needs at least one window.
    if (isOpen(realm, hours) || hours.windows.empty())
        return;
    const uint32_t now = secondOfDay(realm);
    // Adding a day first keeps the unsigned subtraction from wrapping. At 22:00, 12:30 is 14.5
    // hours off and 21:00 is 23, so 12:30 wins.
    const auto waitFor = [now](const EventHours::Window& window) {
        return (window.opens * 60 + kSecondsADay - now) % kSecondsADay;
    };
    moveClockTo(realm, std::ranges::min(hours.windows, {}, waitFor).opens * 60);
}

void skipToTheSealBattle(Realm& realm) {
    skipToTheHours(realm, sealBattleHours());
}

void skipToTheWorldBoss(Realm& realm) {
    skipToTheHours(realm, worldBossHours());
}

void skipToTheSnowBattle(Realm& realm) {
    skipToTheHours(realm, snowBattleHours());
}

} // namespace sample
