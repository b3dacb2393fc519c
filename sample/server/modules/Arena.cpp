// The arena: its menu, the help, joining and leaving a queue, a match offered a little after joining, and the
// fight that follows on the field, counted down, timed and settled, until the player leaves.

#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kHelpAsked = 0x5C17;
constexpr uint16_t kHelp = 0x5C18;
constexpr uint16_t kQueueAsked = 0x5C19;
constexpr uint16_t kQueued = 0x5C20;
constexpr uint16_t kQuitAsked = 0x5C21;
constexpr uint16_t kQuit = 0x5C22;
constexpr uint16_t kMatchFound = 0x5C23;
constexpr uint16_t kMatchAnswer = 0x5C24;
constexpr uint16_t kFightState = 0x5C25;
constexpr uint16_t kFightResult = 0x5C26;
constexpr uint16_t kMenuAsked = 0x5C27;
constexpr uint16_t kMenu = 0x5C28;
constexpr uint16_t kLeaveAsked = 0x5C2B;
constexpr uint16_t kFightCleared = 0x5C2C;

constexpr uint32_t kWaitSeconds = 90;
constexpr double kSecondsToMatch = 3;
constexpr uint32_t kAnswerSeconds = 20;
constexpr uint32_t kCountdownSeconds = 10;
constexpr uint32_t kFightSeconds = 90;
constexpr double kSecondsToSettle = 12;
constexpr Tile kArenaTile{20, 20};
constexpr Tile kBackInTown{46, 22};

struct Arena {
    static constexpr bool kPerRole = true;
    bool queued = false;
    uint8_t kind = 0;
    bool fighting = false;
    /// Tells a match offer or a settlement apart from one of an earlier queue.
    uint32_t round = 0;
};

Arena& arena(Realm& realm) {
    return realm.state<Arena>();
}

void sendMenu(Realm& realm, Request&) {
    Packet menu(kMenu);
    menu.string("Steel and sand, traveller. Prove yourself against a worthy rival.");
    struct Entry {
        uint8_t kind;
        const char* caption;
        uint8_t icon;
    };
    const Entry entries[] = {
        {1, "Fight one against one", 20}, {2, "Arena shop", 25}, {3, "Arena ranking", 20}};
    menu.u8(std::size(entries));
    for (const Entry& entry : entries)
        menu.u8(entry.kind).string(entry.caption).u8(1).u16(10).u16(60).u8(entry.icon);
    realm.send(menu.u8(3).u8(0).u32(1210));
}

void sendHelp(Realm& realm, Request& request) {
    request.u8();
    realm.send(
        Packet(kHelp).string("Join a queue and wait for a rival of your level. Win to raise your arena "
                             "score; every fight also earns arena medals for the arena shop."));
}

void offerMatch(Realm& realm, uint32_t round) {
    if (!arena(realm).queued || arena(realm).round != round)
        return;
    realm.send(
        Packet(kMatchFound).string("A rival has been found. Enter the arena?").u32(kAnswerSeconds).u8(0));
}

void joinQueue(Realm& realm, Request& request) {
    request.id();
    const uint8_t kind = request.u8();
    Arena& state = arena(realm);
    if (state.fighting)
        return realm.send(Packet::refusal(kQueued, "Finish the fight you are in first."));
    state.queued = true;
    state.kind = kind;
    const uint32_t round = ++state.round;
    realm.send(Packet(kQueued).u32(kWaitSeconds));
    realm.after(kSecondsToMatch, [round](Realm& later) { offerMatch(later, round); });
}

void quitQueue(Realm& realm, Request& request) {
    request.u8();
    Arena& state = arena(realm);
    if (!state.queued)
        return realm.send(Packet::refusal(kQuit, "You are in no queue."));
    state.queued = false;
    realm.send(Packet(kQuit));
}

void settle(Realm& realm, uint32_t round) {
    if (!arena(realm).fighting || arena(realm).round != round)
        return;
    const Role& player = realm.state<Role>();
    Packet result(kFightResult);
    result.u8(1).u32(1222).u32(12).u32(1187).u32(uint32_t(-9)).string("Corwin");
    result.u32(3).u32(1).u32(2140).u32(1630).u32(5400).u32(4810).u32(74);
    result.string(player.name).u32(player.profession).u32(player.level).u32(21).u32(35);
    realm.send(result);
}

void startFight(Realm& realm, uint32_t round) {
    if (!arena(realm).fighting || arena(realm).round != round)
        return;
    realm.send(Packet(kFightState).u8(2).u32(kFightSeconds));
    realm.after(kSecondsToSettle, [round](Realm& later) { settle(later, round); });
}

void answerMatch(Realm& realm, Request& request) {
    const bool enter = request.u8() != 0;
    Arena& state = arena(realm);
    if (!state.queued)
        return;
    state.queued = false;
    if (!enter)
        return;
    state.fighting = true;
    travel(realm, kField, kArenaTile);
}

void onMapEntered(Realm& realm) {
    Arena& state = arena(realm);
    if (!state.fighting || currentRegion(realm).info.id != kField)
        return;
    const uint32_t round = state.round;
    realm.send(Packet(kFightState).u8(1).u32(kCountdownSeconds));
    realm.after(kCountdownSeconds, [round](Realm& later) { startFight(later, round); });
}

void leave(Realm& realm, Request&) {
    Arena& state = arena(realm);
    if (!state.fighting)
        return;
    state.fighting = false;
    realm.send(Packet(kFightCleared));
    travel(realm, kTown, kBackInTown);
}

const Module kArena([](Routes& routes) {
    routes.on(kMenuAsked, sendMenu);
    routes.on(kHelpAsked, sendHelp);
    routes.on(kQueueAsked, joinQueue);
    routes.on(kQuitAsked, quitQueue);
    routes.on(kMatchAnswer, answerMatch);
    routes.on(kLeaveAsked, leave);
    routes.when(Moment::MapEntered, onMapEntered, 50);
});

} // namespace
} // namespace sample
