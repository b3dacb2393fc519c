/*
 * Decodes the socket replies in wire order, with one record reader shared by set gems and bag
 * gems. SetGem::read takes a socket byte before that record, while the bag list reads bare
 * records. The punching reply is read in two steps, PunchMaterialResponse::read first and then
 * ItemPunchedInfo::read for the gems.
 */
#include "Classes/item/forge/socket/SocketMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/forge.h"

#include <algorithm>

namespace quivane {

ContainerItemData ContainerItemData::read(NetPackage& package) {
    // The record's last byte closes it here, and says nothing of the gem.
    PropItemDisplay record(false);
    record.read(package);
    ContainerItemData gem;
    static_cast<ItemFields&>(gem) = record;
    // Has to follow the copy, which would overwrite it with the record's own value.
    gem.discardable = ItemFields{}.discardable;
    return gem;
}

SetGem SetGem::read(NetPackage& package) {
    SetGem set;
    set.position = package.popU8();
    set.gem = ContainerItemData::read(package);
    return set;
}

PunchMaterialResponse::PunchMaterialResponse() : Response(msg::PunchInfoReply) {}

void PunchMaterialResponse::read(NetPackage& package) {
    aux16 = package.popU16();
    auxText = package.popString();
    plusLevel = package.popU16();
    punched = package.popU8();
    auxFlag = package.popU8() == 1;
    cost = package.popU32();
    aux32 = package.popU32();
    material = PropItemDisplay::readWithoutSlot(package);
    have = package.popU16();
}

void ItemPunchedInfo::read(NetPackage& package) {
    package.popU32();
    gems = readList<uint8_t>(package, &SetGem::read);
}

MountMaterialResponse::MountMaterialResponse() : Response(msg::MountInfoReply) {}

void MountMaterialResponse::read(NetPackage& package) {
    aux16 = package.popU16();
    auxText = package.popString();
    plusLevel = package.popU16();
    punched = package.popU8();
    gems = readList<uint8_t>(package, &SetGem::read);
    bagGems = readList<uint8_t>(package, &ContainerItemData::read);
    // A byte of 12 becomes 8, while 5 stays 5.
    sockets = std::min(package.popU8(), kMostSockets);
}

// Keeps the order of the reply, unsorted: gems in sockets 3 and 1 give {3, 1}, and no gems give an
// empty list.
std::vector<uint8_t> MountMaterialResponse::gemPos() const {
    std::vector<uint8_t> positions;
    positions.reserve(gems.size());
    for (const SetGem& set : gems)
        positions.push_back(set.position);
    return positions;
}

} // namespace quivane
