#include "sample/server/modules/EventMaps.h"

namespace sample {
namespace {

constexpr Tile kArrival{6, 22};
constexpr Tile kTownGate{53, 22};

} // namespace

void enterEventMap(Realm& realm, uint16_t mapId, const std::string& name, uint8_t kind) {
    Region& region = realm.state<World>().regions[mapId];
    region.info = {
        .id = mapId, .sceneId = kField, .musicId = 2, .name = name, .kind = kind, .peaceful = false};
    travel(realm, mapId, kArrival);
}

void leaveEventMap(Realm& realm) {
    travel(realm, kTown, kTownGate);
}

bool isOnMap(Realm& realm, uint16_t mapId) {
    return realm.state<Role>().map.id == mapId;
}

} // namespace sample
