/*
 * Reads the transformation's replies out of a package and writes the one request here that has a
 * body. Each pop takes the next field, so the order of the reads is the message format itself, and
 * a field moved or left out shifts all that follow. These readers do not look for a short body;
 * the receiver asks the package afterwards.
 */
#include "Classes/avatar/transform/AvatarMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/avatar.h"

#include <utility>

namespace quivane {

AvatarAttributeRequest::AvatarAttributeRequest() : Request(msg::AvatarAttribute) {}

AvatarAttributeResponse::AvatarAttributeResponse() : Response(msg::AvatarAttributeReply) {}

void AvatarAttributeResponse::read(NetPackage& package) {
    baseAttributes = readAttributeDetailBlock(package);
    addedAttributes = readAttributeDetailBlock(package);
    profession = package.popU8();
    for (uint32_t* field : {&hp, &maxHp, &mp, &maxMp})
        *field = package.popU32();
    powerScore = package.popI32();
}

_SyncItem _SyncItem::read(NetPackage& package) {
    _SyncItem item;
    item.itemId = package.popI32();
    item.itemName = package.popString();
    item.pictureId = package.popI32();
    item.itemLevel = package.popI32();
    item.extraValue1 = package.popI32();
    item.itemDescription = package.popString();
    for (int32_t* field : {&item.extraValue2, &item.moneyCost, &item.expCost})
        *field = package.popI32();
    // Kept as sent, even above the three known states; the sync page shows such an item without a
    // level or button.
    item.itemState = package.popU8();
    return item;
}

AvatarSyncRequest::AvatarSyncRequest() : Request(msg::AvatarSync) {}

AvatarSyncResponse::AvatarSyncResponse() : Response(msg::AvatarSyncReply) {}

void AvatarSyncResponse::read(NetPackage& package) {
    syncItems.clear();
    auto entries = readListUntilEnd<int32_t>(package, [](NetPackage& body) {
        const int32_t key = body.popI32();
        return std::pair{key, _SyncItem::read(body)};
    });
    // The map sorts as it stores: keys 5, 3, 5 leave 3 and then 5, and the page finds a tapped
    // row's item by that position.
    for (auto& [key, item] : entries)
        syncItems.insert_or_assign(key, std::move(item));
    money_ = package.popI32();
    exp_ = package.popI32();
}

AvatarSyncUpdateRequest::AvatarSyncUpdateRequest(int32_t id) : Request(msg::AvatarSyncUpdate), id_(id) {}

void AvatarSyncUpdateRequest::write(NetPackage& package) const {
    package.pushDataToBody(id_);
}

} // namespace quivane
