/*
 * Carries the values of the item pop-up's discard, use and reward-detail requests: they are set
 * first, and write() then pushes them to the package body in a fixed order, which is the message's
 * layout.
 */
#include "Classes/item/detail/ItemDetailRequests.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/bag.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/recharge.h"

namespace quivane {

PacksackPropDiscardRequest::PacksackPropDiscardRequest() : Request(msg::PacksackPropDiscard) {}

void PacksackPropDiscardRequest::setDiscardInfo(uint16_t slot, UnitIdRef item, uint16_t count) {
    this->slot = slot;
    itemId = item.value();
    this->count = count;
}

void PacksackPropDiscardRequest::write(NetPackage& package) const {
    package.pushDataToBody(slot);
    package.pushUnitId(itemId);
    package.pushDataToBody(count);
}

// Hands another message type to the protected base constructor. The fields, setDiscardInfo() and
// write() are inherited, so both discards have the same body.
FashionPacksackPropDiscardRequest::FashionPacksackPropDiscardRequest()
    : PacksackPropDiscardRequest(msg::FashionPacksackPropDiscard) {}

ItemUseRequest::ItemUseRequest() : Request(msg::ItemUse) {}

void ItemUseRequest::setUseInfo(UnitIdRef item, UnitIdRef target, bool confirmed) {
    itemId = item.value();
    targetId = target.value();
    this->confirmed = confirmed;
}

// Two ids and then the flag, which is turned into a uint8_t of 1 or 0 before it is pushed.
void ItemUseRequest::write(NetPackage& package) const {
    package.pushUnitId(itemId);
    package.pushUnitId(targetId);
    package.pushDataToBody(uint8_t{confirmed});
}

FirstRechargeItemDetailRequest::FirstRechargeItemDetailRequest(uint32_t rewardId)
    : Request(msg::FirstRechargeItemDetail), rewardId(rewardId) {}

void FirstRechargeItemDetailRequest::write(NetPackage& package) const {
    package.pushDataToBody(rewardId);
}

} // namespace quivane
