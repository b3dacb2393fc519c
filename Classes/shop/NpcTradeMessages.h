#pragma once

// Buying from an NPC and selling to one.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

#include <vector>

namespace quivane {

class NpcBuyRequest : public Request {
public:
    /// Goods are named by their template: its id, padded to eight bytes.
    static UnitId goodsOfTemplate(uint32_t templateId) { return UnitId(templateId); }

    NpcBuyRequest(UnitIdRef npc, UnitIdRef goods, uint16_t count);
    void write(NetPackage& package) const override;

    UnitId npcId;
    UnitId goodsId; ///< A bought-back item's own id.
    uint16_t count = 0;
};

class NpcSaleRequest : public Request {
public:
    NpcSaleRequest(UnitIdRef npc, UnitIdRef item, uint16_t count);
    void write(NetPackage& package) const override;

    UnitId npcId;
    UnitId itemId;
    uint16_t count = 0;
};

/// Sells the bag's items of the chosen grades, and what is marked as rubbish, at once.
class NpcQuickSaleRequest : public Request {
public:
    explicit NpcQuickSaleRequest(UnitIdRef npc);
    void write(NetPackage& package) const override;

    UnitId npcId;
    std::vector<uint8_t> kinds;
    std::vector<uint8_t> grades;
    bool rubbish = false;
};

} // namespace quivane
