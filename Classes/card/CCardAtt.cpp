/*
 * Reads cards from a network package. The order of the pops is the wire format, so a field can
 * move only together with the sender. A record is returned as read, without a check for a short
 * package; a detail reaches the caller only if it was complete.
 */
#include "Classes/card/CCardAtt.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

CCardAtt readCardRecord(NetPackage& package, bool equipped) {
    CCardAtt card;
    card.id = package.popU64();
    // Read as signed: 65535 becomes -1.
    card.slot = static_cast<int16_t>(package.popU16());
    card.nameId = package.popU32();
    card.label = package.popString();
    card.colour = package.popU8();
    card.carriedValue = package.popU32();
    card.animId = package.popU32();
    card.level = package.popU8();
    card.progress = package.popU32();
    card.lockState = package.popU8();
    card.equipped = equipped;
    card.detail.hasAttributes = true;
    return card;
}

void readCardDetail(NetPackage& package, CCardInfo& detail) {
    CCardInfo read;
    read.id = package.popU64();
    read.figure = package.popU32();
    read.fragments = package.popU32();
    read.levelUpCost = package.popU32();
    // A short package ends the loop early, whatever count it announced.
    for (uint32_t left = package.popCount<uint8_t>(kCardAttributeLeastSize); left > 0 && !package.truncated();
         --left) {
        read.attrNames.push_back(package.popString());
        read.attrValues.push_back(package.popU32());
        read.nextValues.push_back(package.popU32());
    }
    read.note = package.popString();
    read.hasAttributes = package.popU8() == 1;
    if (!package.truncated())
        detail = std::move(read);
}

} // namespace quivane
