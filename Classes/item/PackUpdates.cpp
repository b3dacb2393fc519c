#include "Classes/item/PackUpdates.h"

#include "Classes/app/UserData.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/quest.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

constexpr int16_t kEquipmentSlots = 20;

struct CachedDetail {
    int16_t slot;
    engine::Ref<PropItemDetailInfoReponse> detail;
};

CachedDetail readCachedDetail(NetPackage& package) {
    return {package.popI16(), PropItemDetailInfoReponse::readFrom(package)};
}

/// The container that a message which has been read applies to; null when it is to change nothing. The
/// containers' contents are taken whatever the header's result.
engine::Ref<Pack> targetOf(const UserData& user, Pack::Kind kind, const NetPackage& package) {
    if (package.truncated())
        return nullptr;
    switch (kind) {
    case Pack::Kind::Equipment:
        return user.getEquipPack();
    case Pack::Kind::Bag:
        return user.getPacksack();
    case Pack::Kind::FashionBag:
        return user.getFashionPacksack();
    }
    return nullptr;
}

bool receiveEquipment(UserData& user, NetPackage& package) {
    const auto items = readList<uint16_t>(package, PropItemDisplay::readWithSlot);
    if (package.truncated())
        return false;
    auto pack = engine::makeRef<Pack>(kEquipmentSlots, Pack::Kind::Equipment);
    for (const auto& item : items)
        pack->setItem(item->slot, item);
    user.setEquipPack(pack);
    SendHandler::reqEquipDetailCache();
    return true;
}

void storeBag(UserData& user, const engine::Ref<PacksackResponse>& bag) {
    user.setPacksack(bag);
    if (!user.getTaskList(false))
        SendHandler::sendMessage(Request(msg::TaskList));

    // There is a fashion bag from now on, even before its own reply has come.
    const auto fashionBag = engine::makeRef<PacksackResponse>(true);
    fashionBag->readTest(Pack::Kind::FashionBag);
    user.setFashionPacksack(fashionBag);
    SendHandler::reqRoleBagDetailCache();
}

} // namespace

bool receivePack(UserData& user, Pack::Kind kind, NetPackage& package) {
    if (kind == Pack::Kind::Equipment)
        return receiveEquipment(user, package);

    const auto bag = engine::makeRef<PacksackResponse>(true);
    bag->read(package, kind);
    if (package.truncated())
        return false;
    if (kind == Pack::Kind::Bag) {
        storeBag(user, bag);
    } else {
        user.setFashionPacksack(bag);
        SendHandler::reqFashBagDetailCache();
    }
    return true;
}

PackChanges receivePackChanges(UserData& user, Pack::Kind kind, NetPackage& package) {
    const auto change = package.pop<Pack::Change>();
    const bool isNew = kind != Pack::Kind::Equipment && package.popU8() == 1;
    auto items = readList<uint16_t>(package, PropItemDisplay::readWithSlot);
    const auto pack = targetOf(user, kind, package);
    if (!pack)
        return {};
    // A change of no known kind leaves the container as it is. Its listeners are not told of it either: the
    // equipment view shows whatever it hears of that is not a removal, and would show a record that the
    // container never took.
    if (change > Pack::Change::Update) {
        engine::log("a container change of unknown kind %d is ignored", int(change));
        return {};
    }

    for (const auto& item : items) {
        item->isNew = isNew;
        pack->updateItem(change, item);
        if (change == Pack::Change::Add || change == Pack::Change::Update)
            SendHandler::reqItemCache(pack->getPackType(), item->slot);
    }
    return {change, std::move(items)};
}

void receiveDetailCache(UserData& user, Pack::Kind kind, NetPackage& package) {
    const auto entries = readList<uint16_t>(package, readCachedDetail);
    if (const auto pack = targetOf(user, kind, package)) {
        for (const auto& [slot, detail] : entries)
            pack->addCache(slot, detail);
    }
}

void receiveCachedDetail(UserData& user, NetPackage& package) {
    if (!package.succeeded())
        return;
    // The rest of a detail of another kind is left unread.
    const std::optional<Pack::Kind> kind = Pack::kindOfPackType(package.popU8());
    if (!kind)
        return;
    const auto [slot, detail] = readCachedDetail(package);
    if (const auto pack = targetOf(user, *kind, package))
        pack->addCache(slot, detail);
}

} // namespace quivane
