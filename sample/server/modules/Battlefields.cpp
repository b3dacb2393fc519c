// The battlefield: its list, help and queue at the battlemaster, the call to the field, and one short match
// on its map, with the ready countdown, the fight, the scores, a notice and the result.

#include "sample/server/modules/EventMaps.h"

namespace sample {
namespace {

constexpr uint16_t kQueueJoin = 0x5C00;
constexpr uint16_t kQueueJoinReply = 0x5C01;
constexpr uint16_t kCalled = 0x5C02;
constexpr uint16_t kJoin = 0x5C03;
constexpr uint16_t kResult = 0x5C04;
constexpr uint16_t kState = 0x5C05;
constexpr uint16_t kScore = 0x5C06;
constexpr uint16_t kTarget = 0x5C07;
constexpr uint16_t kFightStart = 0x5C08;
constexpr uint16_t kHelp = 0x5C09;
constexpr uint16_t kHelpReply = 0x5C0A;
constexpr uint16_t kList = 0x5C0B;
constexpr uint16_t kListReply = 0x5C0C;
constexpr uint16_t kQueueQuit = 0x5C0D;
constexpr uint16_t kQueueQuitReply = 0x5C0E;
constexpr uint16_t kQuit = 0x5C0F;
constexpr uint16_t kNotice = 0x3706;

enum MatchState : uint8_t { kReady = 1, kFight = 2 };
enum Outcome : uint8_t { kDawnWins = 1 };
constexpr uint8_t kDawn = 1;
constexpr uint8_t kDusk = 2;
constexpr uint8_t kNotQueued = 1;

constexpr uint32_t kWaitSeconds = 45;
constexpr double kCallAfter = 5;
constexpr uint32_t kAnswerSeconds = 30;
constexpr uint32_t kReadySeconds = 14; ///< Four more than the countdown shows.
constexpr uint32_t kFightSeconds = 90;
constexpr uint16_t kTargetScore = 300;

struct Field {
    uint8_t id;
    std::string name;
    uint8_t teamLimit;
    uint16_t minLevel;
    uint16_t maxLevel;
    uint8_t icon;
};

// The battlemaster offers the first; the activity hall lists all four, of which the second and third open the
// battlefield's shop and its score board.
const std::vector<Field> kFields = {
    {1, "Banner Vale", 3, 10, 60, 26},
    {2, "Honour shop", 0, 1, 255, 20},
    {3, "Battle scores", 0, 1, 255, 55},
    {4, "Frost Pass", 5, 40, 80, 21},
};

struct Battlefields {
    static constexpr bool kPerRole = true;
    bool queued = false;
    bool arriving = false;
    uint16_t dawn = 0;
    uint16_t dusk = 0;
};

/// While the role waits in the queue the list holds no battlefield, which has the client offer to leave it.
void sendList(Realm& realm) {
    const bool queued = realm.state<Battlefields>().queued;
    Packet reply(kListReply);
    reply.string(queued ? "You are in the queue already. The call comes when the field is ready."
                        : "Two camps fight for the banners of the vale. Queue alone or lead your team in.");
    reply.u8(queued ? 0 : kFields.size());
    for (const Field& field : queued ? std::vector<Field>{} : kFields)
        reply.u8(field.id)
            .string(field.name)
            .u8(field.teamLimit)
            .u16(field.minLevel)
            .u16(field.maxLevel)
            .u8(field.icon);
    realm.send(reply.u8(2).u8(1).u32(1250));
}

void queue(Realm& realm, Request& request) {
    const uint8_t field = request.u8();
    auto& state = realm.state<Battlefields>();
    if (state.queued) {
        realm.send(Packet::refusal(kQueueJoinReply, "You are in the queue already."));
        return;
    }
    if (field != kFields.front().id && field != kFields.back().id) {
        realm.send(Packet::refusal(kQueueJoinReply, ""));
        return;
    }
    state.queued = true;
    realm.send(Packet(kQueueJoinReply).u32(kWaitSeconds));
    realm.after(kCallAfter, [](Realm& later) {
        if (later.state<Battlefields>().queued)
            later.send(Packet(kCalled)
                           .string("The battle of Banner Vale is ready. Will you fight?")
                           .u32(kAnswerSeconds));
    });
}

void leaveQueue(Realm& realm, Request&) {
    auto& state = realm.state<Battlefields>();
    realm.send(Packet(kQueueQuitReply).u8(state.queued ? 0 : kNotQueued));
    state.queued = false;
}

void answerCall(Realm& realm, Request& request) {
    auto& state = realm.state<Battlefields>();
    const bool enter = request.u8() != 0;
    if (!state.queued)
        return;
    state.queued = false;
    if (!enter)
        return;
    state = {.arriving = true};
    enterEventMap(realm, kBattlefieldMap, "Banner Vale", kBattlefieldKind);
}

void sendResult(Realm& realm) {
    if (!isOnMap(realm, kBattlefieldMap))
        return;
    const std::string& me = realm.state<Role>().name;
    Packet result(kResult);
    result.u8(kDawnWins).u32(0).u32(0).u32(0).u32(0).u32(0);
    const auto row = [&](const std::string& name, uint32_t profession, int32_t kills, int32_t change) {
        result.string(name)
            .u32(profession)
            .u32(kills)
            .u32(2)
            .u32(5)
            .u32(1)
            .u32(kills * 40)
            .u32(uint32_t(change));
    };
    result.u32(2);
    row("Brenna", 11, 9, 24);
    row(me, 1, 6, 18);
    result.u32(2);
    row("Corwin", 21, 4, -6);
    row("Dara", 31, 2, 0);
    realm.send(result);
}

void startMatch(Realm& realm) {
    auto& state = realm.state<Battlefields>();
    if (!state.arriving || !isOnMap(realm, kBattlefieldMap))
        return;
    state.arriving = false;
    realm.send(Packet(kState).u8(1).u8(kReady).u32(kReadySeconds).u8(kDawn));
    realm.send(Packet(kTarget).u16(kTargetScore));
    realm.after(kReadySeconds - 4, [](Realm& later) {
        if (!isOnMap(later, kBattlefieldMap))
            return;
        later.send(Packet(kFightStart).u32(kFightSeconds));
        later.send(Packet(kNotice).u32(kFightSeconds));
    });
    for (int round = 1; round <= 4; ++round) {
        realm.after(kReadySeconds + 5.0 * round, [](Realm& later) {
            auto& match = later.state<Battlefields>();
            match.dawn += 60;
            match.dusk += 35;
            later.send(Packet(kScore).u8(kDawn).u16(match.dawn));
            later.send(Packet(kScore).u8(kDusk).u16(match.dusk));
        });
    }
    realm.after(kReadySeconds + 25, sendResult);
}

const Module kBattlefields([](Routes& routes) {
    routes.on(kList, [](Realm& realm, Request&) { sendList(realm); });
    routes.on(kHelp, [](Realm& realm, Request&) {
        realm.send(Packet(kHelpReply)
                       .string("Queue at the battlemaster. When the field is ready you are called; the camp "
                               "that first reaches the "
                               "target score wins honour for all its fighters."));
    });
    routes.on(kQueueJoin, queue);
    routes.on(kQueueQuit, leaveQueue);
    routes.on(kJoin, answerCall);
    routes.on(kQuit, [](Realm& realm, Request&) {
        if (isOnMap(realm, kBattlefieldMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, startMatch);
});

} // namespace
} // namespace sample
