// What the HUD asks of its own accord, a greeting for its chat ticker, the clock that its minimap shows, and
// the game's day on the realm's clock.

#include "sample/server/modules/DayClock.h"

#include <utility>

namespace sample {
namespace {

constexpr uint16_t kMenuShown = 0x3418;
constexpr uint16_t kChatMessage = 0x8004;
constexpr uint32_t kLocalChannel = 0x40000000;
constexpr uint16_t kClock = 0x2D03;
/// The realm's clock starts at this time of day, in seconds.
constexpr double kMorning = 9 * 3600 + 30 * 60;

/// How far the day's clock has been moved on beyond the realm's own, in seconds.
struct ClockShift {
    double seconds = 0;
};

/// The time of day, in seconds, unbounded: the morning of the start, plus what has passed and been skipped.
double clockTime(Realm& realm) {
    return kMorning + realm.state<ClockShift>().seconds + realm.now();
}

struct Greeting {
    static constexpr bool kPerRole = true;
    bool given = false;
};

void greet(Realm& realm) {
    if (std::exchange(realm.state<Greeting>().given, true))
        return;
    Packet line(kChatMessage);
    line.u32(kLocalChannel).u32(0).u8(0).string("Herald").string("Welcome! Your portrait opens the menu.");
    realm.send(line.u8(0).u8(0).u8(0));
}

/// The client never asks; each map it enters is told the time.
void tellTheTime(Realm& realm) {
    realm.send(Packet(kClock).u32(uint32_t(clockTime(realm))));
}

const Module kHud([](Routes& routes) {
    routes.ignore({kMenuShown});
    routes.when(Moment::RoleEntered, [](Realm& realm) { realm.state<Greeting>() = {}; });
    routes.when(Moment::MapEntered, greet);
    routes.when(Moment::MapEntered, tellTheTime);
});

} // namespace

uint32_t secondOfDay(Realm& realm) {
    return uint32_t(clockTime(realm)) % kSecondsADay;
}

uint32_t minuteOfDay(Realm& realm) {
    return secondOfDay(realm) / 60;
}

uint32_t dayOf(Realm& realm) {
    // Counted from the dawn before the clock started.
    return uint32_t((clockTime(realm) - kDawn) / kSecondsADay);
}

void moveClockOn(Realm& realm, double seconds) {
    realm.state<ClockShift>().seconds += seconds;
}

void moveClockTo(Realm& realm, uint32_t second) {
    moveClockOn(realm, (second % kSecondsADay + kSecondsADay - secondOfDay(realm)) % kSecondsADay);
}

} // namespace sample
