// What the player does with an item from its detail pop-up: wear it, take it off, throw it away, use it and
// sell it.

#include "sample/server/modules/ItemActions.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/NpcShops.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kPacksackPropDiscardReply = 0x2506;
constexpr uint16_t kNpcSaleReply = 0x2605;
constexpr uint16_t kEquipSelfReply = 0x2803;
constexpr uint16_t kUnequipSelfReply = 0x2805;
constexpr uint16_t kFashionEquipSelfReply = 0x2814;
constexpr uint16_t kDepotItemDiscardReply = 0x2906;
constexpr uint16_t kFashionPacksackPropDiscardReply = 0x6806;

constexpr uint16_t kPacksackPropDiscard = 0x2505;
constexpr uint16_t kNpcSale = 0x2604;
constexpr uint16_t kEquipSelf = 0x2802;
constexpr uint16_t kUnequipSelf = 0x2804;
constexpr uint16_t kFashionEquipSelf = 0x2813;
constexpr uint16_t kDepotItemDiscard = 0x2905;
constexpr uint16_t kItemUse = 0x2A00;
constexpr uint16_t kUseItemAnswer = 0x2A01;
constexpr uint16_t kFashionPacksackPropDiscard = 0x6805;
constexpr uint16_t kItemList = 0x2512;

/// The scroll that takes the role home asks first.
constexpr uint8_t kAskFirst = 2;
/// Where the scroll sets the role down: the square, where the return trip of the world map ends too.
constexpr Tile kTownSquare{27, 24};

/// The item in that slot, when it is the one named.
const Item* named(Realm& realm, Place place, int16_t slot, const Id& id) {
    const Item* item = realm.state<Containers>().find(place, slot);
    return item && item->id == id ? item : nullptr;
}

void answer(Realm& realm, uint16_t replyType, const std::string& refusal) {
    realm.send(refusal.empty() ? Packet(replyType) : Packet::refusal(replyType, refusal));
}

void wear(Realm& realm, Request& request, Place from, uint16_t replyType) {
    const auto slot = int16_t(request.u16());
    if (!named(realm, from, slot, request.id()))
        return answer(realm, replyType, "That item is gone.");
    answer(realm, replyType, equipItem(realm, from, slot));
}

void takeOff(Realm& realm, Request& request) {
    const auto slot = int16_t(request.u16());
    if (!named(realm, Place::Equipment, slot, request.id()))
        return answer(realm, kUnequipSelfReply, "Nothing is worn there.");
    answer(realm, kUnequipSelfReply, takeOffItem(realm, slot));
}

void discard(Realm& realm, Request& request, Place place, uint16_t replyType) {
    const auto slot = int16_t(request.u16());
    const Item* item = named(realm, place, slot, request.id());
    const uint16_t count = request.u16();
    if (!item)
        return answer(realm, replyType, "That item is gone.");
    if (!item->discardable)
        return answer(realm, replyType, "You cannot throw that away.");
    takeItem(realm, place, slot, count);
    answer(realm, replyType, "");
}

std::optional<std::pair<int16_t, Item>> findInBag(Realm& realm, const Id& id) {
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.id == id)
            return std::pair(slot, item);
    }
    return std::nullopt;
}

/// The reply's body begins with two numbers and a text, which the client passes over.
Packet useReply(uint8_t result, const std::string& said) {
    return Packet(kUseItemAnswer, result).u32(0).u16(0).string(said);
}

/// Why a draught or a food of those restores would do nothing now; empty when it would do something.
std::string uselessRestoring(const Role& role, const Restores& restores) {
    if (role.hp == 0)
        return "The fallen cannot drink.";
    if ((restores.hp != 0 && role.hp < role.maxHp) || (restores.mp != 0 && role.mp < role.maxMp))
        return "";
    return restores.hp != 0 ? "Your HP are full already." : "Your MP are full already.";
}

/// The gift pack's contents as the bag holds them now: count, then id 8, quality 1, count 2, icon 2 and the
/// slot 2 of the first stack of each.
Packet contentsList(Realm& realm, const std::vector<Item>& contents) {
    Packet list(kItemList);
    list.u8(contents.size());
    const auto& bag = realm.state<Containers>().at(Place::Bag).items;
    for (const Item& held : contents) {
        const auto stack = std::ranges::find_if(
            bag, [&](const auto& entry) { return entry.second.templateId == held.templateId; });
        const bool found = held.templateId != kGoldCoin && stack != bag.end();
        list.id(found ? stack->second.id : Id{}).u8(held.quality).u16(held.count).u16(held.icon);
        list.u16(uint16_t(found ? stack->first : -1));
    }
    return list;
}

/// Opens one bag or chest of that slot into what it holds, which the gift pack's list then shows.
std::string openPack(Realm& realm, int16_t slot, const Item& bag) {
    const std::vector<Item> contents = contentsOf(bag.templateId);
    // Gold coins are gold: they go into the purse, with its line, and the list shows them without a slot.
    std::vector<Item> goods;
    uint64_t gold = 0;
    for (const Item& item : contents) {
        if (item.templateId == kGoldCoin)
            gold += item.count;
        else
            goods.push_back(item);
    }
    // The last one of a stack leaves its slot to what it held.
    const size_t freed = bag.count == 1 ? 1 : 0;
    if (bagSlotsNeeded(realm, goods) > freeBagSlots(realm) + freed)
        return "Make room in your bag before you open it.";
    takeItem(realm, Place::Bag, slot, 1);
    putIntoBag(realm, goods);
    changePurse(realm, kGoldPurse, int64_t(gold));
    realm.send(contentsList(realm, contents));
    return "";
}

/// Why a scroll home cannot take the role to the town now; empty when it can.
std::string scrollRefusal(const Role& role) {
    if (role.hp == 0)
        return "The fallen cannot read.";
    if (role.map.id == kTown)
        return "You are in Greenhollow already.";
    if (role.map.kind != 0)
        return "No scroll carries you out of here. Leave by the way this place offers.";
    return "";
}

} // namespace

std::string useBagItem(Realm& realm, int16_t slot) {
    const Item* item = realm.state<Containers>().find(Place::Bag, slot);
    if (!item || !(item->flags & Item::kUsable))
        return "That cannot be used.";
    if (!contentsOf(item->templateId).empty())
        return openPack(realm, slot, *item);
    const uint32_t templateId = item->templateId;
    if (templateId == kTownScroll || templateId == kReturnScroll) {
        if (std::string refusal = scrollRefusal(realm.state<Role>()); !refusal.empty())
            return refusal;
        takeItem(realm, Place::Bag, slot, 1);
        travel(realm, kTown, kTownSquare);
        return "";
    }
    const Restores restores = restoresOf(templateId);
    if (restores.any()) {
        if (std::string refusal = uselessRestoring(realm.state<Role>(), restores); !refusal.empty())
            return refusal;
    }
    takeItem(realm, Place::Bag, slot, 1);
    healRole(realm, restores.hp);
    restoreMp(realm, restores.mp);
    return "";
}

namespace {

void use(Realm& realm, Request& request) {
    const Id id = request.id();
    const Id target = request.id();
    const bool confirmed = request.u8() != 0;
    const auto found = findInBag(realm, id);
    if (!found || !(found->second.flags & Item::kUsable))
        return realm.send(useReply(1, "That cannot be used."));
    const auto& [slot, item] = *found;
    if (item.templateId == kTownScroll && !confirmed) {
        if (std::string refusal = scrollRefusal(realm.state<Role>()); !refusal.empty())
            return realm.send(useReply(1, refusal));
        Packet ask = useReply(kAskFirst, "");
        return realm.send(ask.id(id).id(target).string("Read the scroll and return to town?"));
    }
    const std::string refusal = useBagItem(realm, slot);
    realm.send(useReply(refusal.empty() ? 0 : 1, refusal));
}

void sell(Realm& realm, Request& request) {
    const Id shop = request.id();
    const Id id = request.id();
    const uint16_t count = request.u16();
    const auto found = findInBag(realm, id);
    if (!found || !(found->second.flags & Item::kSellable) || count == 0)
        return answer(realm, kNpcSaleReply, "The merchant will not buy that.");
    const std::optional<Item> taken = takeItem(realm, Place::Bag, found->first, count);
    changePurse(realm, kGoldPurse, int64_t(taken->price) * taken->count);
    answer(realm, kNpcSaleReply, "");
    soldToShop(realm, shop, *taken);
}

const Module kItemActions([](Routes& routes) {
    routes.on(kEquipSelf,
              [](Realm& realm, Request& request) { wear(realm, request, Place::Bag, kEquipSelfReply); });
    routes.on(kFashionEquipSelf, [](Realm& realm, Request& request) {
        wear(realm, request, Place::FashionBag, kFashionEquipSelfReply);
    });
    routes.on(kUnequipSelf, takeOff);
    routes.on(kPacksackPropDiscard, [](Realm& realm, Request& request) {
        discard(realm, request, Place::Bag, kPacksackPropDiscardReply);
    });
    routes.on(kFashionPacksackPropDiscard, [](Realm& realm, Request& request) {
        discard(realm, request, Place::FashionBag, kFashionPacksackPropDiscardReply);
    });
    routes.on(kDepotItemDiscard, [](Realm& realm, Request& request) {
        request.id();
        discard(realm, request, Place::Warehouse, kDepotItemDiscardReply);
    });
    routes.on(kItemUse, use);
    routes.on(kNpcSale, sell);
});

} // namespace
} // namespace sample
