// The guild battle: its state, the wait before joining and its clearing, joining, and the two rankings.

#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kInfoAsked = 0xD090;
constexpr uint16_t kInfo = 0xD091;
constexpr uint16_t kJoinAsked = 0xD092;
constexpr uint16_t kJoined = 0x6B01;
constexpr uint16_t kFightersAsked = 0xD093;
constexpr uint16_t kFighters = 0xD094;
constexpr uint16_t kGuildsAsked = 0xD095;
constexpr uint16_t kGuildRanking = 0xD096;
constexpr uint16_t kClearWaitAsked = 0xD097;
constexpr uint16_t kWaitCleared = 0xD098;
constexpr uint16_t kLeave = 0x6B03;

constexpr uint32_t kClearPrice = 20;

struct Named {
    std::string name;
    int32_t value;
};

struct GuildBattle {
    /// The wait that the panel shows; the client counts it down.
    int32_t waitSeconds = 10;
    bool joined = false;
    std::vector<Named> guilds{{"Dawn Watch", 1840}, {"Iron Oath", 1210}, {"Salt Road", 0}};
    std::vector<Named> fighters{{"Brenna", 42}, {"Corwin", 35}, {"Dara", 0}};
    std::vector<Named> hands{{"Corwin", 17}, {"Brenna", 11}, {"Ilse", 6}};
};

GuildBattle& battle(Realm& realm) {
    return realm.state<GuildBattle>();
}

void named(Packet& packet, const std::vector<Named>& entries) {
    for (const Named& entry : entries)
        packet.string(entry.name).u32(uint32_t(entry.value));
}

void sendInfo(Realm& realm, Request&) {
    GuildBattle& state = battle(realm);
    Packet info(kInfo);
    info.string("The battle of the fords");
    named(info, state.guilds);
    named(info, state.fighters);
    named(info, state.hands);
    info.u32(3).u32(48).u32(uint32_t(state.waitSeconds)).u32(kClearPrice);
    realm.send(info);
}

void join(Realm& realm, Request& request) {
    request.u32();
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kJoined, "Only members of a guild may join the battle."));
    battle(realm).joined = true;
    realm.send(Packet(kJoined).string("Your guild " + guild->name + " has taken the field. Make ready!"));
}

void clearWait(Realm& realm, Request&) {
    Role& player = realm.state<Role>();
    if (player.diamonds < kClearPrice)
        return realm.send(Packet::refusal(kWaitCleared, "You have too few diamonds."));
    player.diamonds -= kClearPrice;
    battle(realm).waitSeconds = 0;
    realm.send(Packet(kWaitCleared));
}

Packet ranking(uint16_t type, int32_t ownRank, const std::vector<std::array<std::string, 3>>& rows,
               uint32_t topValue) {
    Packet packet(type);
    packet.u32(uint32_t(ownRank)).u32(rows.size());
    for (size_t index = 0; index < rows.size(); ++index)
        packet.string(rows[index][0]).string(rows[index][1]).string(rows[index][2]).u32(topValue - 7 * index);
    return packet;
}

void sendFighters(Realm& realm, Request&) {
    realm.send(ranking(
        kFighters, battle(realm).joined ? 4 : 0,
        {{"Brenna", "11", "1"}, {"Corwin", "21", "2"}, {"Dara", "31", "1"}, {"Wanderer", "1", "1"}}, 42));
}

void sendGuilds(Realm& realm, Request&) {
    const Guild* own = realm.state<Guilds>().own(realm);
    std::vector<std::array<std::string, 3>> rows{{"Dawn Watch", "Brenna", "1"}, {"Iron Oath", "Corwin", "2"}};
    if (own)
        rows.push_back({own->name, "You", "1"});
    realm.send(ranking(kGuildRanking, own ? int32_t(rows.size()) : 0, rows, 1840));
}

const Module kGuildBattle([](Routes& routes) {
    routes.on(kInfoAsked, sendInfo);
    routes.on(kJoinAsked, join);
    routes.on(kClearWaitAsked, clearWait);
    routes.on(kFightersAsked, sendFighters);
    routes.on(kGuildsAsked, sendGuilds);
    routes.ignore({kLeave});
});

} // namespace
} // namespace sample
