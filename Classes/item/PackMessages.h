#pragma once

// The messages that carry whole item containers and short lists of items.

#include "Classes/item/Pack.h"
#include "Classes/net/AbstractMessage.h"

#include <vector>

namespace quivane {

/// A bag or a warehouse.
class PacksackResponse : public Response {
public:
    /// With `holdsContainer` false, the body is the text of a refusal.
    explicit PacksackResponse(bool holdsContainer);

    void read(NetPackage& package) override { read(package, Pack::Kind::Bag); }
    void read(NetPackage& package, Pack::Kind kind);
    /// Stands in for a reply that has not come yet, with an empty container.
    void readTest(Pack::Kind kind);

    bool fromWire;
    uint16_t capacity = 0; ///< The slots shown, open and locked.
    uint16_t openSize = 0;
    uint16_t itemCount = 0;
    engine::Ref<Pack> pack; ///< Null when no slot is open, or the body was cut short.
    std::string text;
};

class NpcPackRequest : public Request {
public:
    explicit NpcPackRequest(UnitIdRef npc);
    void write(NetPackage& package) const override;

    UnitId npcId;
    uint8_t remoteShop = 0; ///< 1 for the shop that the bag opens; it is not sent.
};

/// An NPC's goods, a container for each page. The kind of trade follows in the body.
class NpcPackResponse : public Response {
public:
    NpcPackResponse();
    void read(NetPackage& package) override;

    std::vector<engine::Ref<Pack>> packs;
};

struct SimpleItem_UnitId {
    UnitId unitId;
    uint8_t quality = 0;
    int32_t count = 0;
    int32_t iconId = 0;
    int16_t slot = 0; ///< In the bag; negative when the item has no detail to show.
};

/// What came out of a gift pack.
class ItemListResponse : public Response {
public:
    ItemListResponse() : Response(0) {}
    void read(NetPackage& package) override;

    std::vector<SimpleItem_UnitId> items;
};

} // namespace quivane
