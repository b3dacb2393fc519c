// The role's belongings, how they change, and the replies that send whole containers.

#include "sample/server/modules/Containers.h"

#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kBagCapacity = 40;
constexpr uint16_t kBagOpen = 30;
constexpr uint16_t kFashionCapacity = 20;
constexpr uint16_t kWarehouseCapacity = 40;
constexpr uint16_t kWarehouseOpen = 20;
constexpr uint8_t kItemKind = 7; ///< The last byte of an item's id.

enum Change : uint8_t { kAdded = 0, kRemoved = 1, kChanged = 2 };

constexpr uint32_t kTradeable = Item::kSellable | Item::kMailable | Item::kAuctionable;

Item equipment(uint32_t templateId, std::string name, uint8_t worn, uint8_t quality, uint16_t icon,
               uint16_t refineLevel = 0) {
    return {.templateId = templateId,
            .name = std::move(name),
            .kind = Item::kEquipment,
            .subtype = worn,
            .quality = quality,
            .icon = icon,
            .look = icon,
            .flags = kTradeable,
            .price = 120u * (quality + 1),
            .refineLevel = refineLevel};
}

Item stack(uint32_t templateId, std::string name, uint8_t kind, uint8_t quality, uint16_t icon,
           uint16_t count, uint32_t flags = Item::kSellable) {
    return {.templateId = templateId,
            .count = count,
            .name = std::move(name),
            .kind = kind,
            .quality = quality,
            .icon = icon,
            .flags = flags,
            .price = 8u * (quality + 1)};
}

/// The notice of changed slots: the bags carry a new-item flag that the others lack.
Packet changeNotice(Place place, Change change, bool isNew) {
    static constexpr uint16_t kNotices[] = {0x2806, 0x2504, 0x6804, 0x2904};
    Packet packet(kNotices[size_t(place) - 1]);
    packet.u8(change);
    if (place == Place::Bag || place == Place::FashionBag)
        packet.u8(isNew);
    return packet;
}

void sendChange(Realm& realm, Place place, Change change, int16_t slot, const Item& item,
                bool isNew = false) {
    Packet notice = changeNotice(place, change, isNew);
    writeItem(notice.u16(1), slot, item);
    realm.send(notice);
}

Packet containerReply(uint16_t type, const Container& container) {
    Packet packet(type);
    packet.u16(container.capacity).u16(container.openSize).u16(container.items.size());
    for (const auto& [slot, item] : container.items)
        writeItem(packet, slot, item);
    return packet;
}

/// The detail of every item of a container, each after its slot.
Packet detailCache(uint16_t type, const Container& container) {
    Packet packet(type);
    packet.u16(container.items.size());
    for (const auto& [slot, item] : container.items)
        writeDetail(packet.u16(uint16_t(slot)), item);
    return packet;
}

void fillBag(Containers& own, Container& bag) {
    const Item all[] = {
        equipment(1001, "Iron sword", worn_slot::kWeapon, 1, 1),
        equipment(1002, "Sunforged blade", worn_slot::kWeapon, 5, 2, 7),
        equipment(1003, "Steel helm", worn_slot::kHead, 2, 6, 2),
        equipment(1004, "Ranger's boots", worn_slot::kFeet, 3, 11),
        equipment(1005, "Ruby ring", worn_slot::kRing, 4, 13),
        stack(2001, "Red potion", Item::kConsumable, 1, 20, 20, Item::kSellable | Item::kUsable),
        stack(2002, "Blue potion", Item::kConsumable, 2, 21, 5, Item::kSellable | Item::kUsable),
        stack(3001, "Ruby", Item::kGem, 3, 25, 3),
        stack(4001, "Iron ore", Item::kMaterial, 0, 28, 12),
        stack(7001, "Recipe: Sunforged blade", Item::kRecipe, 4, 23, 1),
        stack(5001, "Old key", 5, 0, 32, 1, 0),
        stack(1701, "Scroll of return", 17, 2, 35, 2, Item::kUsable),
    };
    int16_t slot = 0;
    for (const Item& item : all)
        bag.items[slot++] = own.mint(item);
    bag.items[10].discardable = false;
}

} // namespace

Containers::Containers() {
    at(Place::Bag) = {.capacity = kBagCapacity, .openSize = kBagOpen};
    at(Place::Equipment) = {.capacity = uint16_t(worn_slot::kFashionBack + 1),
                            .openSize = uint16_t(worn_slot::kFashionBack + 1)};
    at(Place::FashionBag) = {.capacity = kFashionCapacity, .openSize = kFashionCapacity};
    at(Place::Warehouse) = {.capacity = kWarehouseCapacity, .openSize = kWarehouseOpen};
    fillBag(*this, at(Place::Bag));

    Container& worn = at(Place::Equipment);
    worn.items[worn_slot::kWeapon] = mint(equipment(1101, "Traveller's glaive", worn_slot::kWeapon, 2, 3));
    worn.items[worn_slot::kBody] = mint(equipment(1102, "Leather armour", worn_slot::kBody, 1, 7));
    worn.items[worn_slot::kLegs] = mint(equipment(1103, "Leather trousers", worn_slot::kLegs, 1, 9));

    Container& fashion = at(Place::FashionBag);
    fashion.items[0] = mint(equipment(1201, "Rose gown", worn_slot::kFashionBody, 4, 17));
    fashion.items[1] = mint(equipment(1202, "Violet hat", worn_slot::kFashionHair, 3, 19));

    Container& warehouse = at(Place::Warehouse);
    warehouse.items[0] = mint(stack(4001, "Iron ore", Item::kMaterial, 0, 28, 30));
    warehouse.items[1] = mint(stack(2003, "Green potion", Item::kConsumable, 2, 22, 3, Item::kUsable));
    warehouse.items[2] = mint(stack(3002, "Emerald", Item::kGem, 4, 27, 1));
}

Item* Containers::find(Place place, int16_t slot) {
    auto& items = at(place).items;
    const auto found = items.find(slot);
    return found != items.end() ? &found->second : nullptr;
}

Item Containers::mint(Item item) {
    item.id = makeId(kItemKind, ++lastId_);
    return item;
}

void setItem(Realm& realm, Place place, int16_t slot, const Item& item, bool isNew) {
    Container& container = realm.state<Containers>().at(place);
    const bool existed = container.items.count(slot) != 0;
    container.items[slot] = item;
    sendChange(realm, place, existed ? kChanged : kAdded, slot, item, isNew);
}

std::optional<int16_t> addItem(Realm& realm, Place place, const Item& item, bool isNew) {
    Container& container = realm.state<Containers>().at(place);
    for (int16_t slot = 0; slot < int16_t(container.openSize); ++slot) {
        if (container.items.count(slot) == 0) {
            setItem(realm, place, slot, item, isNew);
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<Item> takeItem(Realm& realm, Place place, int16_t slot, uint16_t count) {
    Containers& own = realm.state<Containers>();
    Item* held = own.find(place, slot);
    if (!held)
        return std::nullopt;
    if (count < held->count) {
        Item taken = *held;
        taken.count = count;
        held->count = uint16_t(held->count - count);
        sendChange(realm, place, kChanged, slot, *held);
        return taken;
    }
    Item taken = *held;
    own.at(place).items.erase(slot);
    sendChange(realm, place, kRemoved, slot, taken);
    return taken;
}

std::string equipItem(Realm& realm, Place from, int16_t slot) {
    Containers& own = realm.state<Containers>();
    const Item* item = own.find(from, slot);
    if (!item)
        return "That item is gone.";
    if (item->kind != Item::kEquipment)
        return "That cannot be worn.";
    const auto worn = int16_t(item->subtype);
    const Item wearing = *item;
    const std::optional<Item> before =
        own.find(Place::Equipment, worn) ? std::optional(*own.find(Place::Equipment, worn)) : std::nullopt;
    own.at(from).items.erase(slot);
    if (before)
        setItem(realm, from, slot, *before);
    else
        sendChange(realm, from, kRemoved, slot, wearing);
    setItem(realm, Place::Equipment, worn, wearing);
    realm.state<Role>().equipment[uint8_t(worn)] = {.type = wearing.subtype, .look = wearing.look};
    return {};
}

std::string takeOffItem(Realm& realm, int16_t slot) {
    Containers& own = realm.state<Containers>();
    const Item* worn = own.find(Place::Equipment, slot);
    if (!worn)
        return "Nothing is worn there.";
    const Place into = worn->subtype >= worn_slot::kFashionHair ? Place::FashionBag : Place::Bag;
    const Item item = *worn;
    if (!addItem(realm, into, item))
        return "Your bag is full.";
    own.at(Place::Equipment).items.erase(slot);
    sendChange(realm, Place::Equipment, kRemoved, slot, item);
    realm.state<Role>().equipment.erase(uint8_t(slot));
    return {};
}

const Module kContainers([](Routes& routes) {
    routes.on(0x2800, [](Realm& realm, Request&) {
        Packet packet(0x2801);
        realm.send(writeItems(packet, realm.state<Containers>().at(Place::Equipment).items));
    });
    routes.on(0x2500, [](Realm& realm, Request&) {
        realm.send(containerReply(0x2501, realm.state<Containers>().at(Place::Bag)));
    });
    routes.on(0x6800, [](Realm& realm, Request&) {
        realm.send(containerReply(0x6801, realm.state<Containers>().at(Place::FashionBag)));
    });
    routes.on(0x2515, [](Realm& realm, Request&) {
        realm.send(detailCache(0x2516, realm.state<Containers>().at(Place::Bag)));
    });
    routes.on(0x2821, [](Realm& realm, Request&) {
        realm.send(detailCache(0x2822, realm.state<Containers>().at(Place::Equipment)));
    });
    routes.on(0x6814, [](Realm& realm, Request&) {
        realm.send(detailCache(0x6815, realm.state<Containers>().at(Place::FashionBag)));
    });
    routes.on(0x2823, [](Realm& realm, Request& request) {
        const auto place = Place(request.u8());
        const auto slot = int16_t(request.u16());
        if (place < Place::Equipment || place > Place::FashionBag)
            return;
        if (const Item* item = realm.state<Containers>().find(place, slot))
            realm.send(writeDetail(Packet(0x2824).u8(uint8_t(place)).u16(uint16_t(slot)), *item));
    });
});

} // namespace sample
