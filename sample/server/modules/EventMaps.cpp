#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/AutoFight.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

namespace sample {
namespace {

constexpr uint16_t kNoticeLine = 0x4408;
constexpr uint8_t kYellowLine = 0;
constexpr uint16_t kChatMessage = 0x8004;
constexpr uint32_t kLocalChannel = 0x40000000;

/// On the road in from the west edge, where the hero stands clear of the task panel.
constexpr Tile kArrival{9, 22};
constexpr Tile kTownGate{53, 22};
/// A slain monster's corpse lies this long before it goes out of view.
constexpr double kCorpseSeconds = 2;

/// Where the role stood before it went onto the map of an event.
struct Excursion {
    static constexpr bool kPerRole = true;

    ReturnPoint from{};
    bool away = false;
};

/// The role's arrivals on the maps of events, counted as it is sent onto one.
struct EventVisits {
    static constexpr bool kPerRole = true;

    uint32_t count = 0;
};

/// The maps that a role does not come back to once their event is over.
std::map<uint16_t, EventOn>& endingMaps() {
    static std::map<uint16_t, EventOn> maps;
    return maps;
}

/// The weapons of the professions, by the tens digit: the sword, the glaive, the bow and the staff.
constexpr Role::Worn kWeapons[] = {
    {.type = 1, .look = 1}, {.type = 3, .look = 4}, {.type = 5, .look = 8}, {.type = 7, .look = 16}};

} // namespace

OtherPlayer opponentFrom(const SamplePlayer& player, Tile tile, uint8_t direction, bool fights) {
    const uint32_t hp = 300 + 20 * player.level;
    return {.roleId = player.roleId,
            .name = player.name,
            .nation = player.nation,
            .profession = player.profession,
            .gender = player.gender,
            .equipment{{Role::kWeaponPart, kWeapons[player.profession / 10 % std::size(kWeapons)]}},
            .pvpFlag = uint16_t(fights ? 0 : 1),
            .body{.tile = tile, .direction = direction, .level = player.level, .hp = hp, .maxHp = hp}};
}

MapInfo eventMapInfo(uint16_t mapId, const std::string& name, uint8_t kind, uint16_t sceneId) {
    return {.id = mapId,
            .sceneId = sceneId,
            .musicId = kFieldMusic,
            .name = name,
            .kind = kind,
            .peaceful = false};
}

ReturnPoint visitMap(Realm& realm, const Region& region, Tile tile) {
    const Role& role = realm.state<Role>();
    const ReturnPoint from{role.map.id, role.tile};
    realm.state<World>().regions.try_emplace(region.info.id, region);
    travel(realm, region.info.id, tile);
    return from;
}

void returnTo(Realm& realm, const ReturnPoint& point) {
    // Whatever map of its own the role leaves, a dungeon, a floor, the ring, the hall or an event's, the hunt
    // ends with it.
    endAutoFight(realm);
    travel(realm, point.mapId, point.tile);
}

void enterEventMap(Realm& realm, uint16_t mapId, const std::string& name, uint8_t kind) {
    Excursion& excursion = realm.state<Excursion>();
    const Role& role = realm.state<Role>();
    if (!excursion.away || role.map.id != mapId)
        excursion = {.from{role.map.id, role.tile}, .away = true};
    if (role.map.id != mapId)
        ++realm.state<EventVisits>().count;
    realm.state<World>().regions[mapId].info = eventMapInfo(mapId, name, kind);
    travel(realm, mapId, kArrival);
}

void leaveEventMap(Realm& realm) {
    Excursion& excursion = realm.state<Excursion>();
    if (!std::exchange(excursion.away, false))
        return travel(realm, kTown, kTownGate);
    returnTo(realm, excursion.from);
}

void endsWithItsEvent(uint16_t mapId, EventOn on) {
    endingMaps()[mapId] = on;
}

namespace {

/// Where that role comes back to, when it stands on a map whose event is over.
std::optional<ReturnPoint> comingBack(Realm& realm, uint32_t roleId) {
    const auto ending = endingMaps().find(realm.stateOf<Role>(roleId).map.id);
    if (ending == endingMaps().end() || ending->second(realm, roleId))
        return std::nullopt;
    const Excursion& excursion = realm.stateOf<Excursion>(roleId);
    return excursion.away ? excursion.from : ReturnPoint{kTown, kTownGate};
}

} // namespace

void leaveEndedEvent(Realm& realm) {
    if (const std::optional<ReturnPoint> back = comingBack(realm, realm.playing())) {
        realm.state<Excursion>().away = false;
        placeRole(realm, back->mapId, back->tile);
    }
}

std::string restingPlaceOf(Realm& realm, uint32_t roleId) {
    const std::optional<ReturnPoint> back = comingBack(realm, roleId);
    const auto& regions = realm.state<World>().regions;
    const auto region = back ? regions.find(back->mapId) : regions.end();
    return region != regions.end() ? region->second.info.name : realm.stateOf<Role>(roleId).map.name;
}

bool onAnEventMap(Realm& realm) {
    return realm.state<Excursion>().away && realm.state<Role>().map.kind != 0;
}

bool isOnMap(Realm& realm, uint16_t mapId) {
    return realm.state<Role>().map.id == mapId;
}

uint32_t eventVisit(Realm& realm) {
    return realm.state<EventVisits>().count;
}

bool stillOnVisit(Realm& realm, uint16_t mapId, uint32_t visit) {
    return isOnMap(realm, mapId) && eventVisit(realm) == visit;
}

void addSpecies(Realm& realm, const std::map<uint32_t, Species>& species) {
    auto& known = realm.state<World>().species;
    for (const auto& [id, added] : species) {
        const auto held = known.find(id);
        if (held != known.end() && held->second.actor != added.actor) {
            std::fprintf(stderr, "game server: species %u is %s already, not %s\n", id,
                         held->second.name.c_str(), added.name.c_str());
            std::abort();
        }
        known.insert_or_assign(id, added);
    }
}

void bringOn(Realm& realm, const std::vector<Monster>& monsters) {
    Region& region = currentRegion(realm);
    for (const Monster& monster : monsters) {
        region.monsters.push_back(monster);
        if (realm.state<World>().watched)
            realm.send(spawnOf(monster));
    }
}

void keepDown(Realm& realm, const Monster& monster) {
    realm.after(kCorpseSeconds, [id = monster.id(), mapId = realm.state<Role>().map.id](Realm& later) {
        std::erase_if(later.state<World>().regions[mapId].monsters,
                      [&](const Monster& fallen) { return fallen.id() == id && fallen.body.hp == 0; });
    });
}

size_t standing(Realm& realm) {
    return size_t(std::ranges::count_if(currentRegion(realm).monsters,
                                        [](const Monster& monster) { return monster.body.hp > 0; }));
}

void noticeLine(Realm& realm, const std::string& line) {
    realm.send(Packet(kNoticeLine).u8(kYellowLine).u16(0).string(line));
}

void sayOnTheMap(Realm& realm, const std::string& speaker, const std::string& words) {
    Packet line(kChatMessage);
    line.u32(kLocalChannel).u32(0).u8(0).string(speaker).string(words);
    realm.send(line.u8(0).u8(0).u8(0));
}

} // namespace sample
