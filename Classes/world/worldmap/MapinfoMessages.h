#pragma once

// What the server tells of one map for the world map: its NPCs, monsters, activities and transfer points, its
// size, and what the return trip costs.

#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

struct MapinfoElement {
    enum Kind : int32_t { kNpc = 0, kMonster = 1, kActivity = 2, kTransfer = 1000 };

    static MapinfoElement read(NetPackage& package);
    static MapinfoElement readTransfer(NetPackage& package);

    uint32_t id = 0; ///< An NPC's template id; the key of a trip to the element.
    int32_t kind = kNpc;
    uint32_t functions = 0; ///< Of an NPC: a bit for each of its functions.
    uint16_t level = 0;     ///< Of a monster.
    std::string name;
    int32_t x = 0; ///< In tiles.
    int32_t y = 0;
};

class MapinfoRequest : public Request {
public:
    explicit MapinfoRequest(uint32_t mapId);
    void write(NetPackage& package) const override;

    uint32_t mapId;
};

/// A refused reply holds only its text; one that is cut short holds nothing.
class MapinfoResponse : public RefusableResponse {
public:
    explicit MapinfoResponse(bool success);
    void read(NetPackage& package) override;

    /// Those of the element block, then the transfer points.
    std::vector<MapinfoElement> elements;
    uint16_t elementCount = 0;
    uint16_t transferCount = 0;
    uint16_t width = 0; ///< In tiles.
    uint16_t height = 0;
    uint16_t noPk = 0;
    uint16_t returnTripCost = 0;
};

} // namespace quivane
