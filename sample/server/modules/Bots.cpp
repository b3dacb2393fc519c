// The role's bot companions: two of them follow a party that forms, and leave with the party.

#include "sample/server/modules/World.h"

namespace sample {
namespace {

// An invite or an accept starts a short delay, after which the bots are announced to the client; a
// quit announces their leaving. The handlers and the delayed step share nothing but the role's two
// flags, which decide whether packets go out.
constexpr uint16_t kInvite = 0xD014;
constexpr uint16_t kAccept = 0xD01A;
constexpr uint16_t kQuit = 0xD020;
constexpr uint16_t kBotJoined = 0x2434;
constexpr uint16_t kBotLeft = 0x2436;

constexpr double kSecondsToFollow = 2;

struct Bot {
    uint32_t number;
    std::string name;
    uint8_t profession;
    uint8_t level;
    uint32_t hp;
};

const std::vector<Bot>& bots() {
    static const std::vector<Bot> list{{9001, "Ashguard", 1, 20, 640}, {9002, "Willowisp", 3, 18, 420}};
    return list;
}

// While the delay runs only `called` is set; once the bots have been announced only `following`
// is.
struct Companions {
    static constexpr bool kPerRole = true;
    bool following = false;
    bool called = false;
};

void follow(Realm& realm) {
    Companions& companions = realm.state<Companions>();
    companions.called = false;
    if (companions.following)
        return;
    companions.following = true;
    // Read when the delay ends, so the bots report the map where the role is then, not where it
    // asked.
    const std::string& mapName = currentRegion(realm).info.name;
    for (const Bot& bot : bots()) {
        realm.send(Packet(kBotJoined)
                       .id(makeId(kPlayerUnit, bot.number))
                       .u32(bot.hp)
                       .u32(bot.hp)
                       .string(bot.name)
                       .u8(bot.profession)
                       .u8(bot.level)
                       .string(mapName));
    }
}

void call(Realm& realm, Request&) {
    Companions& companions = realm.state<Companions>();
    // An invite at 0 s and an accept at 1 s start one timer, so the bots join once.
    if (companions.following || companions.called)
        return;
    companions.called = true;
    realm.after(kSecondsToFollow, follow);
}

void dismiss(Realm& realm, Request&) {
    Companions& companions = realm.state<Companions>();
    if (!companions.following)
        return;
    companions.following = false;
    // The ids are built as in follow, so each matches the one sent on joining.
    for (const Bot& bot : bots())
        realm.send(Packet(kBotLeft).id(makeId(kPlayerUnit, bot.number)));
}

const Module kBots([](Routes& routes) {
    routes.on(kInvite, call);
    routes.on(kAccept, call);
    routes.on(kQuit, dismiss);
});

} // namespace
} // namespace sample
