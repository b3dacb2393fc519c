/*
 * Decodes the tower's replies and writes the floor id into its two floor requests. Each pop takes
 * the next bytes of the packet, so the statements must stay in wire order, which is not always the
 * order of the members in the header. Lists nest: the global info reads its groups, and each group
 * reads its floors.
 */
#include "Classes/instance/tower/TowerMessages.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

TOFResponseToGlobalInfo::UnitFB TOFResponseToGlobalInfo::UnitFB::read(NetPackage& package) {
    UnitFB floor;
    floor.id = package.popU32();
    floor.name = package.popString();
    floor.picture = package.popU32();
    floor.state = package.popU8();
    floor.note = package.popString();
    return floor;
}

TOFResponseToGlobalInfo::FBGroup TOFResponseToGlobalInfo::FBGroup::read(NetPackage& package) {
    FBGroup group;
    group.number = package.popU8();
    group.name = package.popString();
    // The group's number and name come first, then a list whose elements are each read by the
    // floor reader.
    group.floors = readList<uint8_t>(package, UnitFB::read);
    return group;
}

void TOFResponseToGlobalInfo::read(NetPackage& package) {
    freeEntriesLeft = package.popU16();
    freeEntriesTotal = package.popU16();
    otherRewardTaken = package.popU8() == 1;
    groups = readList<uint8_t>(package, FBGroup::read);
}

void TOFRequestToUnitFBDetail::write(NetPackage& package) const {
    package.pushDataToBody(floorId);
}

TOFResponseToUnitFBDetail::PropDrapOut TOFResponseToUnitFBDetail::PropDrapOut::read(NetPackage& package) {
    PropDrapOut drop;
    drop.itemKey = package.popU32();
    drop.text = package.popString();
    drop.flag = package.popU8();
    drop.number = package.popU32();
    return drop;
}

void TOFResponseToUnitFBDetail::read(NetPackage& package) {
    floorId = package.popU32();
    name = package.popString();
    firstNumber = package.popU16();
    // Popped unsigned and then taken as signed, so 0xFFFFFFFF becomes -1.
    secondNumber = int32_t(package.popU32());
    firstText = package.popString();
    secondText = package.popString();
    price = package.popU32();
    drops = readList<uint8_t>(package, PropDrapOut::read);
}

void TOFRequstToEnterFB::write(NetPackage& package) const {
    package.pushDataToBody(floorId);
}

void TOFResponseToOtherReward::read(NetPackage& package) {
    text1 = package.popString();
    text2 = package.popString();
    text3 = package.popString();
}

void TOFNotifyToFBComplete::read(NetPackage& package) {
    // The caller gives the count here: twelve values of 4 bytes, 48 bytes in all.
    figures = readElements(package, kFigures, &NetPackage::popU32);
}

} // namespace quivane
