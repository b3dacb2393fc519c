#pragma once

// The requests that the item detail pop-up builds itself.

#include "Classes/net/AbstractMessage.h"
#include "Classes/unit/UnitId.h"

namespace quivane {

/// Of the bag, or with the fashion bag's type of the fashion bag.
class PacksackPropDiscardRequest : public Request {
public:
    PacksackPropDiscardRequest();
    void setDiscardInfo(uint16_t slot, UnitIdRef item, uint16_t count);
    void write(NetPackage& package) const override;

    uint16_t slot = 0;
    UnitId itemId;
    uint16_t count = 0;

protected:
    explicit PacksackPropDiscardRequest(MessageType type) : Request(type) {}
};

class FashionPacksackPropDiscardRequest : public PacksackPropDiscardRequest {
public:
    FashionPacksackPropDiscardRequest();
};

/// `confirmed` is false for a first use, and true once the player has agreed to what the server asked.
class ItemUseRequest : public Request {
public:
    ItemUseRequest();
    void setUseInfo(UnitIdRef item, UnitIdRef target, bool confirmed);
    void write(NetPackage& package) const override;

    UnitId itemId;
    UnitId targetId; ///< Null, sent as zeros, for no target.
    bool confirmed = false;
};

class FirstRechargeItemDetailRequest : public Request {
public:
    explicit FirstRechargeItemDetailRequest(uint32_t rewardId);
    void write(NetPackage& package) const override;

    /// The first-recharge reward whose item is asked for.
    uint32_t rewardId;
};

} // namespace quivane
