/*
 * Reads awakening blocks from a package in wire order. The block reader runs the property reader
 * three times, each list with its own count byte, and passes in the type.
 */
#include "Classes/item/WakeRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

void WakeProperty::readInto(std::vector<WakeProperty>& list, NetPackage& package, Type type) {
    for (uint32_t left = package.popCount<uint8_t>(); left > 0; --left)
        list.push_back({.name = package.popString(),
                        .value = package.popI32(),
                        .value2 = package.popI32(),
                        .type = type});
}

WakeEquipDesc WakeEquipDesc::read(NetPackage& package) {
    // A braced list is evaluated from left to right, so the text, the flag and the piece count are
    // popped in that order.
    return {.text = package.popString(), .active = package.popBool(), .pieces = package.popU8()};
}

// Flat properties, ranges, flat-or-percent properties, effect texts, then the set when its byte says so.
WakeBlock WakeBlock::read(NetPackage& package) {
    WakeBlock block;
    WakeProperty::readInto(block.fixedProps, package, WakeProperty::Type::Flat);
    WakeProperty::readInto(block.rangeProps, package, WakeProperty::Type::Range);
    // This appends to the same list as the first read: 2 flat properties and 1 here make 3 in
    // fixedProps.
    WakeProperty::readInto(block.fixedProps, package, WakeProperty::Type::FlatOrPercent);
    block.effectTexts = readList<uint8_t>(package, &NetPackage::popString);
    block.hasSuit = package.popBool();
    if (block.hasSuit) {
        block.suitName = package.popString();
        block.suitOwned = package.popU8();
        block.suitTotal = package.popU8();
        block.suitBonuses = readList<uint8_t>(package, WakeEquipDesc::read);
    }
    return block;
}

} // namespace quivane
