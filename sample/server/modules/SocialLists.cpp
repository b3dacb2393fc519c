// The friend list, the blacklist and the enemy list, and who is near the role.

#include "sample/server/modules/SocialLists.h"

#include "sample/server/modules/SamplePlayers.h"

#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"

#include <algorithm>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kGetList = 0xD004;
constexpr uint16_t kList = 0xD005;
constexpr uint16_t kAddToList = 0x2200;
constexpr uint16_t kAddedToList = 0x2201;
constexpr uint16_t kRemoveFromList = 0x2202;
constexpr uint16_t kRemovedFromList = 0x2203;
constexpr uint16_t kGetNearby = 0x220A;
constexpr uint16_t kNearby = 0x220B;
constexpr uint16_t kAddEnemy = 0x2210;
constexpr uint16_t kAddedEnemy = 0x2211;
constexpr uint16_t kRemoveEnemy = 0x2212;
constexpr uint16_t kRemovedEnemy = 0x2213;
constexpr uint16_t kGetEnemies = 0xD061;
constexpr uint16_t kEnemies = 0xD062;

constexpr uint8_t kFriends = 0;
constexpr uint8_t kBlocked = 1;
constexpr uint8_t kByName = 1;

/// How a player who is not on a map just now stands: online, or for how long away.
struct Away {
    uint32_t roleId;
    bool online = false;
    uint32_t offlineHours = 0;
};

/// Players who are not on a map just now, and two passing travellers who stand near the role in town.
const std::vector<Acquaintance>& others() {
    static const std::vector<Acquaintance> list = [] {
        const Away away[] = {{3001},           {3002, false, 24}, {3003, false, 25}, {3004, false, 721},
                             {3101, false, 3}, {3102, false, 60}, {3201, false, 5},  {3301, true},
                             {3302, true}};
        std::vector<Acquaintance> made;
        for (const Away& each : away) {
            const SamplePlayer* record = samplePlayer(each.roleId);
            if (!record)
                continue;
            made.push_back({.roleId = each.roleId,
                            .name = record->name,
                            .nation = record->nation,
                            .profession = record->profession,
                            .level = record->level,
                            .online = each.online,
                            .offlineHours = each.offlineHours,
                            .vipLevel = record->vipLevel});
        }
        return made;
    }();
    return list;
}

/// Travellers near the role in town: the status icons they show, and whether they come from another server.
struct Passer {
    uint32_t roleId;
    uint16_t icons;
    uint8_t otherServer;
};
const Passer kPassers[] = {{3301, 0x5, 0}, {3302, 0x2, 1}};

Acquaintance fromMap(const OtherPlayer& player) {
    return {.roleId = player.roleId,
            .name = player.name,
            .nation = player.nation,
            .profession = player.profession,
            .level = player.body.level,
            .online = true,
            .vipLevel = samplePlayer(player.roleId) ? samplePlayer(player.roleId)->vipLevel : uint8_t(0)};
}

template <typename Matches> std::optional<Acquaintance> find(Realm& realm, Matches matches) {
    for (const auto& [mapId, region] : realm.state<World>().regions) {
        for (const OtherPlayer& player : region.players) {
            if (matches(player.roleId, player.name))
                return fromMap(player);
        }
    }
    for (const Acquaintance& other : others()) {
        if (matches(other.roleId, other.name))
            return other;
    }
    return std::nullopt;
}

// u8 list, u16 count, then each row: u32 role id, u8 nation, string name, u8 online, u8 profession,
// u16 level, string (unused), u8 (unused), string note, u32 hours offline, u8 VIP level, and for friends
// u8 bar shown, u16 intimacy level, u32 points, u32 points of the next level, u8 hall.
void writeRow(Packet& packet, const Acquaintance& player, const std::string& note) {
    packet.u32(player.roleId).u8(player.nation).string(player.name).u8(player.online).u8(player.profession);
    packet.u16(player.level).string("").u8(0).string(note).u32(player.online ? 0 : player.offlineHours);
    packet.u8(player.vipLevel);
}

std::string noteOf(const Friendship& bond) {
    return bond.points >= bond.nextLevel ? "Close friend" : bond.shown ? "Friend" : "New friend";
}

void sendList(Realm& realm, uint8_t kind) {
    SocialLists& lists = realm.state<SocialLists>();
    std::vector<std::pair<Acquaintance, std::string>> rows;
    if (kind == kFriends) {
        for (const auto& [roleId, bond] : lists.friends) {
            if (auto player = findAcquaintance(realm, roleId))
                rows.emplace_back(*player, noteOf(bond));
        }
    } else {
        for (const auto& [roleId, note] : lists.blocked) {
            if (auto player = findAcquaintance(realm, roleId))
                rows.emplace_back(*player, note);
        }
    }
    // Those online first, as the real lists have them.
    std::stable_partition(rows.begin(), rows.end(), [](const auto& row) { return row.first.online; });
    Packet reply(kList);
    reply.u8(kind).u16(rows.size());
    for (const auto& [player, note] : rows) {
        writeRow(reply, player, note);
        if (kind != kFriends)
            continue;
        const Friendship& bond = lists.friends.at(player.roleId);
        reply.u8(bond.shown).u16(bond.level).u32(bond.points).u32(bond.nextLevel).u8(bond.hall);
    }
    realm.send(reply);
}

// u8 by name, u32 role id, string name, u8 list.
void addToList(Realm& realm, Request& request) {
    const bool byName = request.u8() == kByName;
    const uint32_t roleId = request.u32();
    const std::string name = request.string();
    const uint8_t kind = request.u8();
    const auto player = byName ? findAcquaintance(realm, name) : findAcquaintance(realm, roleId);
    if (!player)
        return realm.send(Packet::refusal(kAddedToList, "Nobody of that name is in the world."));
    if (player->roleId == realm.state<Role>().id)
        return realm.send(Packet::refusal(kAddedToList, "You cannot put yourself on a list."));
    SocialLists& lists = realm.state<SocialLists>();
    const bool listed =
        kind == kBlocked ? lists.blocked.contains(player->roleId) : lists.friends.contains(player->roleId);
    if (listed)
        return realm.send(Packet::refusal(kAddedToList, player->name + " is on that list already."));
    if (kind == kBlocked) {
        lists.friends.erase(player->roleId);
        lists.blocked[player->roleId] = "Blocked by you";
    } else {
        lists.blocked.erase(player->roleId);
        lists.friends[player->roleId] = Friendship{.shown = false};
    }
    realm.send(Packet(kAddedToList).u8(kind));
}

// u32 role id, u8 list.
void removeFromList(Realm& realm, Request& request) {
    const uint32_t roleId = request.u32();
    const uint8_t kind = request.u8();
    SocialLists& lists = realm.state<SocialLists>();
    const bool removed = kind == kBlocked ? lists.blocked.erase(roleId) > 0 : lists.friends.erase(roleId) > 0;
    if (!removed)
        return realm.send(Packet::refusal(kRemovedFromList, "That player is not on the list."));
    realm.send(Packet(kRemovedFromList).u8(kind));
}

// u32 count, then each: u32 role id, u8 profession, u16 level, u8 online, string name, string note,
// u32 seconds since the fight.
void sendEnemies(Realm& realm, Request&) {
    const SocialLists& lists = realm.state<SocialLists>();
    std::vector<std::pair<Acquaintance, const Enmity*>> rows;
    for (const auto& [roleId, enmity] : lists.enemies) {
        if (auto player = findAcquaintance(realm, roleId))
            rows.emplace_back(*player, &enmity);
    }
    Packet reply(kEnemies);
    reply.u32(rows.size());
    for (const auto& [player, enmity] : rows) {
        reply.u32(player.roleId)
            .u8(player.profession)
            .u16(player.level)
            .u8(player.online)
            .string(player.name);
        reply.string(enmity->note).u32(uint32_t(enmity->seconds));
    }
    realm.send(reply);
}

// u8 by name, then a string name or a u32 role id.
void addEnemy(Realm& realm, Request& request) {
    const bool byName = request.u8() == kByName;
    const auto player =
        byName ? findAcquaintance(realm, request.string()) : findAcquaintance(realm, request.u32());
    if (!player)
        return realm.send(Packet::refusal(kAddedEnemy, "Nobody of that name is in the world."));
    if (player->nation == realm.state<Role>().nation)
        return realm.send(Packet::refusal(kAddedEnemy, player->name + " is of your own nation."));
    auto [entry, added] =
        realm.state<SocialLists>().enemies.try_emplace(player->roleId, Enmity{.note = "Marked"});
    if (!added)
        return realm.send(Packet::refusal(kAddedEnemy, player->name + " is on your enemy list already."));
    realm.send(Packet(kAddedEnemy).string(player->name + " is on your enemy list."));
}

void removeEnemy(Realm& realm, Request& request) {
    const uint32_t roleId = request.u32();
    const auto player = findAcquaintance(realm, roleId);
    if (!player || realm.state<SocialLists>().enemies.erase(roleId) == 0)
        return realm.send(Packet::refusal(kRemovedEnemy, "That player is not on your enemy list."));
    realm.send(Packet(kRemovedEnemy).string(player->name + " is off your enemy list."));
}

// u16 count, then each: u64 unit key, u32 role id, u8 (unused), u8 profession, u8 nation, u16 level,
// string name, u16 status icons, u8 of another server, u8 VIP level.
void sendNearby(Realm& realm, Request&) {
    std::vector<std::pair<Acquaintance, Passer>> near;
    for (const OtherPlayer& player : currentRegion(realm).players)
        near.emplace_back(fromMap(player), Passer{player.roleId, uint16_t(player.roleId % 2 ? 0x1 : 0x8), 0});
    if (currentRegion(realm).info.id == kTown) {
        for (const Passer& passer : kPassers)
            near.emplace_back(*findAcquaintance(realm, passer.roleId), passer);
    }
    Packet reply(kNearby);
    reply.u16(near.size());
    for (const auto& [player, shown] : near) {
        reply.id(makeId(kPlayerUnit, player.roleId)).u32(player.roleId).u8(0).u8(player.profession);
        reply.u8(player.nation).u16(player.level).string(player.name).u16(shown.icons).u8(shown.otherServer);
        reply.u8(player.vipLevel);
    }
    realm.send(reply);
}

const Module kSocialLists([](Routes& routes) {
    routes.on(kGetList, [](Realm& realm, Request& request) { sendList(realm, request.u8()); });
    routes.on(kAddToList, addToList);
    routes.on(kRemoveFromList, removeFromList);
    routes.on(kGetEnemies, sendEnemies);
    routes.on(kAddEnemy, addEnemy);
    routes.on(kRemoveEnemy, removeEnemy);
    routes.on(kGetNearby, sendNearby);
});

} // namespace

SocialLists SocialLists::startingFor(Realm& realm, uint32_t roleId) {
    SocialLists lists;
    if (isNewcomer(realm, roleId)) {
        lists.friends.clear();
        lists.blocked.clear();
        lists.enemies.clear();
    }
    return lists;
}

SocialLists::SocialLists() {
    friends = {
        {2002, {.level = 3, .points = 450, .nextLevel = 1000, .hall = true}},
        {2003, {.shown = false}},
        {3001, {.level = 1, .points = 0, .nextLevel = 500}},
        {3002, {.level = 2, .points = 120, .nextLevel = 800}},
        {3003, {.level = 5, .points = 2000, .nextLevel = 2000}},
        {3004, {.level = 1, .points = 60, .nextLevel = 500}},
    };
    blocked = {{3101, "Spoke ill of you"}, {3102, "Too loud"}};
    enemies = {{2004, {.seconds = 5400, .note = "Defeated you"}}, {3201, {.seconds = -1, .note = "Marked"}}};
}

std::optional<Acquaintance> findAcquaintance(Realm& realm, uint32_t roleId) {
    return find(realm, [roleId](uint32_t id, const std::string&) { return id == roleId; });
}

std::optional<Acquaintance> findAcquaintance(Realm& realm, const std::string& name) {
    return find(realm, [&name](uint32_t, const std::string& other) { return other == name; });
}

} // namespace sample
