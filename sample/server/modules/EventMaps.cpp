#include "sample/server/modules/EventMaps.h"

namespace sample {
namespace {

constexpr Tile kArrival{6, 22};
constexpr Tile kTownGate{53, 22};

} // namespace

MapInfo eventMapInfo(uint16_t mapId, const std::string& name, uint8_t kind) {
    return {.id = mapId,
            .sceneId = kField,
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
    travel(realm, point.mapId, point.tile);
}

void enterEventMap(Realm& realm, uint16_t mapId, const std::string& name, uint8_t kind) {
    realm.state<World>().regions[mapId].info = eventMapInfo(mapId, name, kind);
    travel(realm, mapId, kArrival);
}

void leaveEventMap(Realm& realm) {
    travel(realm, kTown, kTownGate);
}

bool isOnMap(Realm& realm, uint16_t mapId) {
    return realm.state<Role>().map.id == mapId;
}

} // namespace sample
