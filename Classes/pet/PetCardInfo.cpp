#include "Classes/pet/PetCardInfo.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

void PetCardInfo::read(NetPackage& package) {
    id = package.popU64();
    name = package.popString();
    iconId = package.popU16();
    level = package.popU8();
    maxLevel = package.popU8();
    quality = package.popU8();
    rangeLow = package.popU32();
    rangeHigh = package.popU32();
    infoText = package.popString();
    rating = package.popU32();
    callBlocked = package.popU8();
    called = package.popU8();
    locked = package.popU8();
    expToCap = package.popU32();
    isNew = package.popU8();
    salePrice = package.popU32();
    seriesText = package.popString();
    seriesColour = package.popU8();
    arraySlot = package.popU32();
    figureId = package.popU32();
    tailValue = package.popU32();
}

void PetCardInfo::copy(const PetCardInfo* other) {
    if (!other || other == this)
        return;
    const uint8_t mark1 = listMark1;
    const uint8_t mark2 = listMark2;
    *this = *other;
    listMark1 = mark1;
    listMark2 = mark2;
}

void PetCardInfo::readListMarks(NetPackage& package) {
    listMark1 = package.popU8();
    listMark2 = package.popU8();
}

void PetCardSkillDesc::read(NetPackage& package) {
    name = package.popString();
    level = package.popU16();
    maxLevel = package.popU16();
    description = package.popString();
    marked = package.popU8();
}

} // namespace quivane
