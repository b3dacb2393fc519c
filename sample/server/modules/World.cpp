// Entering a map, the rounds of those who walk on it, and the role's own moves and journeys.

#include "sample/server/modules/World.h"

#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Skills.h"

#include <algorithm>
#include <set>

namespace sample {
namespace {

// Brings the role onto a map, shows the client who is there and keeps those units walking.
// `enterWorld` and `travel` place the role and send the map; once the client reports it loaded,
// `showRegion` sends the units and sets `World::watched`. From then on a timer moves each patrol
// one state at a time, until `placeRole` clears the flag for the next map. The other handlers
// record the role's moves, take it through exits, answer route questions and run gathering.
constexpr uint16_t kMapLoaded = 0x3417;
constexpr uint16_t kChangeMap = 0x9004;
constexpr uint16_t kChangeMapReply = 0x9005;
constexpr uint16_t kGatherableState = 0x9009;
constexpr uint16_t kNpcServices = 0x900C;
constexpr uint16_t kGatherableHidden = 0x9010;
constexpr uint16_t kNotifyCurrentRes = 0x9012;
constexpr uint16_t kUserMove = 0x9100;
constexpr uint16_t kGatherItem = 0x910E;
constexpr uint16_t kGatherItemReply = 0x910F;
constexpr uint16_t kGetRoots = 0x9300;
constexpr uint16_t kGetRootsReply = 0x9301;
constexpr uint16_t kGetPlayerEqu = 0xA302;

constexpr int kTileSize = 32;
constexpr double kPatrolStep = 0.1;
constexpr uint16_t kRegrowSeconds = 10;
constexpr uint8_t kNoRoute = 2;

/// Whoever was under way is shown at the stop that he last left.
template <typename Unit> void show(Realm& realm, Unit& unit) {
    Patrol& patrol = unit.body.patrol;
    // `next` is left alone, so a unit caught in mid-leg rests at its last stop and then sets off
    // again for the same goal.
    patrol.walking = patrol.away = false;
    patrol.due = realm.now() + patrol.rest;
    realm.send(spawnOf(unit));
}

void showRegion(Realm& realm) {
    World& world = realm.state<World>();
    Region& region = currentRegion(realm);
    // The species go out first, since the monsters and pets spawned below are drawn from them.
    // Likewise each NPC and player gets its info record before its spawn.
    for (const auto& [templateId, species] : world.species)
        realm.send(infoOf(templateId, species));
    for (const Npc& npc : region.npcs) {
        realm.send(infoOf(npc));
        realm.send(spawnOf(npc));
        realm.send(Packet(kNpcServices).id(npc.id()).u32(npc.services));
    }
    for (OtherPlayer& player : region.players) {
        realm.send(infoOf(player));
        realm.send(equipmentOf(player));
        show(realm, player);
    }
    for (Monster& monster : region.monsters)
        show(realm, monster);
    for (Pet& pet : region.pets)
        show(realm, pet);
    for (const Gatherable& gatherable : region.gatherables) {
        realm.send(spawnOf(gatherable));
        // The gathering time is sent in tenths of a second: the default of 2 seconds goes out as
        // 20.
        realm.send(Packet(kGatherableState).id(gatherable.id()).u16(true).u16(gatherable.seconds * 10));
    }
    // Set last, so that no move is sent for a unit the client has not been shown.
    world.watched = true;
}

template <typename Unit> void sendMove(Realm& realm, const Unit& unit, Order order) {
    if constexpr (std::is_same_v<Unit, OtherPlayer>)
        realm.send(moveOf(unit, order));
    else
        realm.send(moveOf(unit.id(), unit.body, order));
}

template <typename Unit> void setOff(Realm& realm, Unit& unit) {
    Body& body = unit.body;
    // The body's tile stays at the stop being left until `arrive` changes it, which is what `show`
    // relies on.
    const Tile goal = body.patrol.stops[body.patrol.next];
    const int across = goal.x - body.tile.x;
    const int down = goal.y - body.tile.y;
    body.direction = across < 0 ? kLeft : across > 0 ? kRight : down < 0 ? kUp : kDown;
    body.patrol.walking = true;
    // One of the two distances is zero, as a leg runs along a row or a column, so their sum is its
    // length. From (3, 5) to (7, 5) that is 4 tiles or 128 pixels, about 1.33 seconds at speed 96.
    // On a slanted leg the two could cancel out.
    body.patrol.due = realm.now() + double(std::abs(across + down) * kTileSize) / body.patrol.speed;
    sendMove(realm, unit, kWalk);
}

template <typename Unit> void arrive(Realm& realm, Unit& unit) {
    Patrol& patrol = unit.body.patrol;
    unit.body.tile = patrol.stops[patrol.next];
    // Wraps to 0 after the last stop. For a unit that passes through, this is the sign in
    // `walkRounds` that its round is over.
    patrol.next = (patrol.next + 1) % patrol.stops.size();
    patrol.walking = false;
    patrol.due = realm.now() + patrol.rest;
    sendMove(realm, unit, kStop);
}

template <typename Unit> void leave(Realm& realm, Unit& unit) {
    Patrol& patrol = unit.body.patrol;
    unit.body.tile = patrol.stops.front();
    // The unit is already put at the first stop, so its next goal is the second. A patrol that
    // passes through therefore needs at least two stops.
    patrol.next = 1;
    patrol.away = true;
    patrol.due = realm.now() + patrol.rest;
    realm.send(leaveOf(unit.id()));
}

template <typename Unit> void walkRounds(Realm& realm, std::vector<Unit>& units) {
    for (Unit& unit : units) {
        const Patrol& patrol = unit.body.patrol;
        // Units without a patrol, the dead and those whose time has not come are passed over.
        if (patrol.stops.empty() || unit.body.hp == 0 || realm.now() < patrol.due)
            continue;
        // At most one change of state for each unit in a pass. A unit that comes back is shown
        // first and rests at its first stop before it sets off.
        if (patrol.away)
            show(realm, unit);
        else if (patrol.walking)
            arrive(realm, unit);
        else if (patrol.passesThrough && patrol.next == 0)
            leave(realm, unit);
        else
            setOff(realm, unit);
    }
}

void walkAllRounds(Realm& realm) {
    const World& world = realm.state<World>();
    if (!world.watched || world.still)
        return;
    // Only the role's own map moves. Units elsewhere stand still until `showRegion` starts them
    // afresh.
    Region& region = currentRegion(realm);
    walkRounds(realm, region.players);
    walkRounds(realm, region.monsters);
    walkRounds(realm, region.pets);
}

void onMove(Realm& realm, Request& request) {
    Role& role = realm.state<Role>();
    // Drops a move that names another map, such as one sent just before a journey; its position
    // would mean nothing here.
    if (request.u16() != role.map.id)
        return;
    // The client sends pixels and the role keeps whole tiles: 100 becomes tile 3.
    role.tile.x = request.u16() / kTileSize;
    role.tile.y = request.u16() / kTileSize;
    role.direction = request.u8();
}

void onChangeMap(Realm& realm, Request& request) {
    const int x = request.u16();
    const int y = request.u16();
    const MapInfo map = realm.state<Role>().map;
    // An exit takes in two columns to either side and one row above and below, so one at (10, 5)
    // answers from 8 to 12 across and 4 to 6 down.
    const auto isNear = [&](Tile exit) { return std::abs(exit.x - x) <= 2 && std::abs(exit.y - y) <= 1; };
    for (const MapInfo::Neighbour& neighbour : map.neighbours) {
        if (std::ranges::any_of(neighbour.exits, isNear)) {
            realm.send(Packet(kChangeMapReply));
            // Entrances are kept by the map one comes from. Each neighbour needs a region with an
            // entrance for this map, or `at` throws.
            const Region& there = realm.state<World>().regions.at(neighbour.mapId);
            return travel(realm, neighbour.mapId, there.entrances.at(map.id));
        }
    }
    realm.send(Packet::refusal(kChangeMapReply, "There is no way out here."));
}

/// The client finds its own way between the two ends of a leg.
void sendLeg(Realm& realm, Tile end, bool isLast) {
    const Tile start = realm.state<Role>().tile;
    // Two points, start and end, then whether this leg completes the route.
    realm.send(Packet(kGetRootsReply).u16(2).u16(start.x).u16(start.y).u16(end.x).u16(end.y).u8(isLast));
}

void onRoute(Realm& realm, Request& request) {
    const Role& role = realm.state<Role>();
    const uint16_t mapId = request.u16();
    const bool hasGoal = request.u8();
    // The braces matter: they fix the reading order as x and then y, which the arguments of a
    // function call would not.
    const Tile goal{request.u16(), request.u16()};
    if (mapId == role.map.id)
        return sendLeg(realm, hasGoal ? goal : role.tile, true);
    // Only direct neighbours are searched. A goal on one of them gets a leg to its first exit,
    // marked as not the last; a map further away gets `kNoRoute`.
    const auto neighbour = std::ranges::find(role.map.neighbours, mapId, &MapInfo::Neighbour::mapId);
    if (neighbour == role.map.neighbours.end())
        return realm.send(Packet(kGetRootsReply, kNoRoute));
    sendLeg(realm, neighbour->exits.front(), false);
}

void onGather(Realm& realm, Request& request) {
    const Id id = request.id();
    const auto& gatherables = currentRegion(realm).gatherables;
    const auto found = std::ranges::find(gatherables, id, &Gatherable::id);
    if (found == gatherables.end())
        return realm.send(Packet(kGatherItemReply, 255).id(id).string("There is nothing to gather."));
    realm.send(Packet(kGatherItemReply).id(id));
    // Once picked, it regrows, and the missions that ask for it count it.
    realm.after(found->seconds, [id, templateId = found->templateId](Realm& later) {
        // Runs after the gathering time, when the region may have changed, so it works from copies
        // of the id and template and not from the iterator.
        later.send(Packet(kGatherableHidden).id(id).u16(kRegrowSeconds));
        countGathering(later, templateId);
        countDuty(later, Duty::Gather, templateId);
    });
}

const Module kWorld([](Routes& routes) {
    routes.on(kMapLoaded, [](Realm& realm, Request&) { realm.announce(Moment::MapEntered); });
    routes.when(Moment::MapEntered, showRegion, -1);
    routes.every(kPatrolStep, walkAllRounds);
    routes.on(kUserMove, onMove);
    routes.on(kChangeMap, onChangeMap);
    routes.on(kGetRoots, onRoute);
    routes.on(kGatherItem, onGather);
    routes.ignore({kNotifyCurrentRes, kGetPlayerEqu});
});

} // namespace

// The pointer leads into the region's vector and holds only until monsters are added or removed.
Monster* Region::findMonster(const Id& id) {
    const auto found = std::ranges::find(monsters, id, &Monster::id);
    return found == monsters.end() ? nullptr : &*found;
}

// Throws if the role's map has no region, whereas `findNpc` gives null for an unknown map.
Region& currentRegion(Realm& realm) {
    return realm.state<World>().regions.at(realm.state<Role>().map.id);
}

const Npc* findNpc(Realm& realm, uint16_t mapId, uint32_t templateId) {
    const auto& regions = realm.state<World>().regions;
    const auto region = regions.find(mapId);
    if (region == regions.end())
        return nullptr;
    const auto found = std::ranges::find(region->second.npcs, templateId, &Npc::templateId);
    return found == region->second.npcs.end() ? nullptr : &*found;
}

void placeRole(Realm& realm, uint16_t mapId, Tile tile) {
    World& world = realm.state<World>();
    const Region& region = world.regions.at(mapId);
    Role& role = realm.state<Role>();
    role.tile = tile;
    // Starts again from the region's own info, so the names added below do not pile up over
    // repeated visits.
    role.map = region.info;
    for (const Npc& npc : region.npcs)
        role.map.npcs.emplace_back(npc.templateId, npc.actor);
    std::set<uint32_t> listed;
    for (const Monster& monster : region.monsters) {
        // Lists each species once: three wolves and a boar make two entries.
        if (listed.insert(monster.species).second)
            role.map.monsters.emplace_back(monster.species, world.species.at(monster.species).actor);
    }
    // Stops the patrols until the client has loaded the new map.
    world.watched = false;
}

void enterWorld(Realm& realm) {
    Role& role = realm.state<Role>();
    if (role.skillShortcuts.empty())
        teachSampleSkills(role);
    // Comes before the role's data and map are sent, so that both carry whatever it changes.
    leaveEndedEvent(realm);
    realm.send(roleData(role));
    travel(realm, role.map.id, role.tile);
    realm.announce(Moment::RoleEntered);
}

void travel(Realm& realm, uint16_t mapId, Tile tile) {
    // Must come first, as the map message is made from the role's new place.
    placeRole(realm, mapId, tile);
    realm.send(mapEntry(realm.state<Role>()));
}

} // namespace sample
