// What the world map shows of a map, and the return trip to town.

#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

#include <set>

namespace sample {
namespace {

constexpr uint16_t kMapinfoAsked = 0x3B00;
constexpr uint16_t kMapinfo = 0x3B01;
constexpr uint16_t kReturnTripAsked = 0x5004;
constexpr uint16_t kReturnTrip = 0x5005;

enum ElementKind : uint8_t { kNpcElement = 0, kMonsterElement = 1, kActivityElement = 2 };

// The sceneries of the sample content are all of this size.
constexpr uint16_t kColumns = 60;
constexpr uint16_t kRows = 45;
/// Gold that the return trip costs, as its question tells it.
constexpr uint16_t kReturnTripCost = 20;
constexpr Tile kTownSquare{27, 24};

struct Activity {
    uint32_t id;
    std::string name;
    Tile tile;
};

/// The events that the world map marks; they have no unit on the map.
const std::map<uint16_t, std::vector<Activity>>& activities() {
    // The mark stands on the tile of the field's wheat sheaf number 5, {33, 26} in its region. The
    // two are written separately, so moving the sheaves means moving the mark too.
    static const std::map<uint16_t, std::vector<Activity>> table{{kField, {{9001, "Harvest run", {33, 26}}}}};
    return table;
}

// Rows of the three kinds share one layout: number, kind, services, level, name and tile, with 0
// where a kind has nothing to tell. Each is built as the body of a packet that is not sent itself,
// because their count goes ahead of them and is known only once repeated species are dropped.
Packet mapinfoOf(const World& world, uint16_t mapId, const Region& region) {
    std::vector<Packet> elements;
    for (const Npc& npc : region.npcs)
        elements.push_back(Packet(0)
                               .u32(npc.templateId)
                               .u8(kNpcElement)
                               .u32(npc.services)
                               .u16(0)
                               .string(npc.name)
                               .u8(npc.tile.x)
                               .u8(npc.tile.y));
    // One row for a species, however many of it there are: the field's slimes 1 and 2 start out as
    // a single row with level 3 and tile {12, 22}, those of the first in the list.
    std::set<uint32_t> listed;
    for (const Monster& monster : region.monsters) {
        if (!listed.insert(monster.species).second)
            continue;
        // at() throws for a number that the world does not hold, so a species must be added before
        // a monster of it stands in a region.
        const Species& species = world.species.at(monster.species);
        elements.push_back(Packet(0)
                               .u32(monster.species)
                               .u8(kMonsterElement)
                               .u32(0)
                               .u16(monster.body.level)
                               .string(species.name)
                               .u8(monster.body.tile.x)
                               .u8(monster.body.tile.y));
    }
    if (const auto found = activities().find(mapId); found != activities().end()) {
        for (const Activity& activity : found->second)
            elements.push_back(Packet(0)
                                   .u32(activity.id)
                                   .u8(kActivityElement)
                                   .u32(0)
                                   .u16(0)
                                   .string(activity.name)
                                   .u8(activity.tile.x)
                                   .u8(activity.tile.y));
    }
    Packet reply(kMapinfo);
    reply.u16(elements.size());
    for (const Packet& element : elements)
        reply.bytes(element.body);
    // Counted by exits and not by neighbours, since each exit is a row of its own. The field has
    // one to the town and one to the barrow, so it writes 2.
    size_t transfers = 0;
    for (const MapInfo::Neighbour& neighbour : region.info.neighbours)
        transfers += neighbour.exits.size();
    reply.u16(transfers);
    for (const MapInfo::Neighbour& neighbour : region.info.neighbours) {
        for (const Tile& exit : neighbour.exits)
            reply.u8(exit.x).u8(exit.y).string(neighbour.name);
    }
    return reply.u16(kColumns).u16(kRows).u8(region.info.peaceful).u16(kReturnTripCost);
}

void onMapinfo(Realm& realm, Request& request) {
    const World& world = realm.state<World>();
    // Looked up with find(), so that asking for an unknown map is refused and adds no empty
    // region.
    const auto found = world.regions.find(uint16_t(request.u32()));
    if (found == world.regions.end())
        return realm.send(Packet::refusal(kMapinfo, "Nothing is known of that place."));
    realm.send(mapinfoOf(world, found->first, found->second));
}

void onReturnTrip(Realm& realm, Request&) {
    if (realm.state<Role>().map.id == kTown)
        return realm.send(Packet::refusal(kReturnTrip, "You are in town already."));
    // The charge comes before the move, and its failure ends the request, so a role that cannot
    // pay stays where it is.
    if (!changePurse(realm, kGoldPurse, -int64_t(kReturnTripCost)))
        return realm.send(Packet::refusal(kReturnTrip, "You have too little gold for the trip."));
    travel(realm, kTown, kTownSquare);
    // After the move: a line shown before it goes with the map that the role leaves.
    realm.send(Packet(kReturnTrip).string("Welcome back to Greenhollow."));
}

const Module kWorldMap([](Routes& routes) {
    routes.on(kMapinfoAsked, onMapinfo);
    routes.on(kReturnTripAsked, onReturnTrip);
});

} // namespace
} // namespace sample
