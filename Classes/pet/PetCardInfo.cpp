/*
 * Fills the pet card records from server packages. Fields are popped one after another with
 * nothing between them to mark where one begins, so the order and width of the pops are the format
 * itself: a changed line shifts whatever is read after it.
 */
#include "Classes/pet/PetCardInfo.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/petcard.h"

namespace quivane {

void PetCardBlock::readBlock(NetPackage& package) {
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

// Only the PetCardBlock part is assigned; fields outside it keep their values. Null or the object
// itself changes nothing.
void PetCardInfo::copy(const PetCardInfo* other) {
    if (other && other != this)
        static_cast<PetCardBlock&>(*this) = *other;
}

void PetCardInfo::readListMarks(NetPackage& package) {
    listMark1 = package.popU8();
    listMark2 = package.popU8();
}

void PetCardInfoBase::read(NetPackage& package, bool keepState) {
    readBlock(package);
    // Only this reply has the percentage after the block, so popping it for another type would eat
    // bytes of the next field. For other types expToCap is dropped too, although readBlock has
    // read it.
    if (package.getType() == msg::PetCardUpMListReply) {
        bonusPercent = package.popU16();
    } else {
        bonusPercent = 0;
        expToCap = 0;
    }
    // The two flags have to be popped with the block even when unwanted, so they are cleared
    // afterwards.
    if (!keepState) {
        called = 0;
        locked = 0;
    }
}

void PetCardInfoBase::resetByPetInfo(const PetCardInfo* card) {
    if (card)
        static_cast<PetCardBlock&>(*this) = *card;
}

void PetCardInfoUpgrade::read(NetPackage& package) {
    // The shared part comes first in the body. With false, called and locked end up 0 here.
    PetCardInfoBase::read(package, false);
    materialExp = package.popU32();
    materialCost = package.popU32();
}

void PetCardSimpleInfo::read(NetPackage& package) {
    id = package.popU64();
    level = package.popU8();
    quality = package.popU8();
    iconId = package.popU16();
    name = package.popString();
    seriesText = package.popString();
    seriesColour = package.popU8();
    tailValue = package.popU32();
}

void PetEvolveInfo::read(NetPackage& package) {
    quality = package.popU8();
    iconId = package.popU16();
    // Levels take two bytes here, but one in readBlock.
    level = package.popU16();
    maxLevel = package.popU16();
    name = package.popString();
    seriesText = package.popString();
    seriesColour = package.popU8();
}

void PetCardSkillDesc::read(NetPackage& package) {
    name = package.popString();
    level = package.popU16();
    maxLevel = package.popU16();
    description = package.popString();
    marked = package.popU8();
}

void PetCardSkillInfo::read(NetPackage& package) {
    skillId = package.popU32();
    iconId = package.popU16();
    level = package.popU16();
    maxLevel = package.popU16();
    plusMark = package.popU16();
}

// Two bytes shorter than PetCardSkillInfo, which ends with plusMark: 10 against 12. Reading one as
// the other would misplace the rest of a list.
void PetMagicSkillInfo::read(NetPackage& package) {
    skillId = package.popU32();
    iconId = package.popU16();
    level = package.popU16();
    maxLevel = package.popU16();
}

} // namespace quivane
