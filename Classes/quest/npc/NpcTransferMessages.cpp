/*
 * Reads and writes the messages of the teleporter dialog. Fields carry no names in the package, so
 * the order of the pops and pushes is the format itself and must match the server's.
 */
#include "Classes/quest/npc/NpcTransferMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/world.h"

namespace quivane {

TransferItem TransferItem::read(NetPackage& package) {
    TransferItem item;
    // One statement for each field keeps the pops in the order in which they were sent.
    item.id = package.popI32();
    item.name = package.popString();
    item.cost = package.popU32();
    item.level = package.popU32();
    return item;
}

NpcTransferListRequest::NpcTransferListRequest(UnitIdRef npc)
    : Request(msg::NpcTransferList), npcId(npc.value()) {}

void NpcTransferListRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
}

NpcTransferListResponse::NpcTransferListResponse(bool success)
    : RefusableResponse(msg::NpcTransferListReply, success) {}

void NpcTransferListResponse::read(NetPackage& package) {
    // A refusal carries no list, so destinations stays empty and reading stops here.
    if (!readRefusal(package))
        return;
    // The count before the items is 32 bits wide.
    destinations = readList<uint32_t>(package, TransferItem::read);
}

NpcTransferRequest::NpcTransferRequest(UnitIdRef npc, int32_t destination)
    : Request(msg::NpcTransfer), npcId(npc.value()), destination(destination) {}

void NpcTransferRequest::write(NetPackage& package) const {
    package.pushUnitId(npcId);
    package.pushDataToBody(destination);
}

NpcTransferResponse::NpcTransferResponse(bool success) : RefusableResponse(msg::NpcTransferReply, success) {}

void NpcTransferResponse::read(NetPackage& package) {
    // The result can be ignored, because nothing follows the refusal part in either case.
    readRefusal(package);
}

} // namespace quivane
