/*
 * Decodes the card list reply field by field; the order of the pops is the wire order, so moving a
 * statement would misread all that follows it.
 */
#include "Classes/pay/recharge/ChannelValue.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

CHANNEL_VALUE CHANNEL_VALUE::read(NetPackage& package) {
    CHANNEL_VALUE record;
    record.value = package.popU32();
    record.colour = package.popU32();
    record.label = package.popString();
    return record;
}

CardRechargeList CardRechargeList::read(NetPackage& package) {
    CardRechargeList list;
    list.scrambleKey = package.popString();
    for (auto& cards : list.cards)
        cards = readList<uint8_t>(package, CHANNEL_VALUE::read);
    return list;
}

} // namespace quivane
