// The role's bag, fashion bag, equipment and warehouse: sent when asked for, sorted, grown, and kept in step
// with the client by notices of changed slots.

#include "sample/server/modules/Containers.h"

#include "sample/server/modules/Awakening.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/Shortcuts.h"

#include <algorithm>

namespace sample {
namespace {

// Requests and their replies.
constexpr uint16_t kGetBag = 0x2500;
// A request is answered under its own number plus one, as 0x2502 by 0x2503. The names ending in
// Changed are notices that the server sends unasked.
constexpr uint16_t kSortBag = 0x2502;
constexpr uint16_t kBagChanged = 0x2504;
constexpr uint16_t kBagExpansionPrice = 0x250B;
constexpr uint16_t kExpandBag = 0x250D;
constexpr uint16_t kBagCooldowns = 0x2513;
constexpr uint16_t kGetEquipment = 0x2800;
constexpr uint16_t kEquipmentChanged = 0x2806;
constexpr uint16_t kFigureChanged = 0x2807;
constexpr uint16_t kGetFashionBag = 0x6800;
constexpr uint16_t kSortFashionBag = 0x6802;
constexpr uint16_t kFashionBagChanged = 0x6804;
constexpr uint16_t kFashionCooldown = 0x6810;
constexpr uint16_t kGetDepot = 0x2900;
constexpr uint16_t kSortDepot = 0x2902;
constexpr uint16_t kDepotChanged = 0x2904;
constexpr uint16_t kPutIn = 0x2909;
constexpr uint16_t kWithdraw = 0x290B;
constexpr uint16_t kDepotExpansionPrice = 0x290D;
constexpr uint16_t kExpandDepot = 0x290F;

/// The velvet hat is a fashion of the season, which lasts a few days and then wants renewing.
constexpr uint16_t kVelvetHatDays = 3;
constexpr double kSortCooldown = 10;
constexpr uint32_t kGoldPerSlot = 10;
// These three are the first byte of a change notice and tell the client what happened to the slot.
constexpr uint8_t kAdded = 0;
constexpr uint8_t kRemoved = 1;
constexpr uint8_t kChanged = 2;

Containers& of(Realm& realm) {
    return realm.state<Containers>();
}

// Each place has its own notice, so the client learns from the packet's number which container
// changed.
uint16_t changeNotice(Place place) {
    switch (place) {
    case Place::Equipment:
        return kEquipmentChanged;
    case Place::Bag:
        return kBagChanged;
    case Place::FashionBag:
        return kFashionBagChanged;
    case Place::Warehouse:
        return kDepotChanged;
    }
    return 0;
}

/// The equipment and the warehouse have no new-item flag.
void tell(Realm& realm, Place place, uint8_t change, int16_t slot, const Item& item, bool isNew = false) {
    Packet notice(changeNotice(place));
    notice.u8(change);
    // The flag stands between the kind of change and the item, so writing it for the other places
    // would shift what follows.
    if (place == Place::Bag || place == Place::FashionBag)
        notice.u8(isNew);
    realm.send(writeItems(notice, {{slot, item}}));
}

// Writes into the caller's packet and returns the same one, so that answerSort can append the
// cool-down after the items. The capacity is the most the container can ever open, the open size
// what it may use now.
Packet& writeContainer(Packet& packet, const Container& container) {
    return writeItems(packet.u16(container.capacity).u16(container.openSize), container.items);
}

uint32_t cooldownLeft(Realm& realm, const Container& container) {
    // A time already past counts as 0, as a negative number must not be cast to unsigned.
    // Fractions are dropped, so 9.7 seconds are sent as 9.
    return uint32_t(std::max(0.0, container.sortableAt - realm.now()));
}

/// Stacks what is alike, then lays all out from the first slot by kind and quality.
void sortItems(Container& container) {
    std::vector<Item> items;
    for (auto& [slot, item] : container.items) {
        // Equipment is never merged, even when two pieces share a template. For the rest, the
        // stack met first keeps its id and takes the others' counts: 12 and 5 of template 201
        // become one stack of 17.
        const auto same = std::ranges::find_if(items, [&](const Item& kept) {
            return kept.templateId == item.templateId && kept.kind != Item::kEquipment;
        });
        if (same != items.end())
            same->count = uint16_t(same->count + item.count);
        else
            items.push_back(item);
    }
    // Quality is compared the other way round from kind and template, so within a kind the best
    // comes first. What is equal in all three keeps its order.
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        return std::tie(a.kind, b.quality, a.templateId) < std::tie(b.kind, a.quality, b.templateId);
    });
    // Merging can only lower the number of slots used, so laying the items out from slot 0 needs
    // no check for room.
    container.items.clear();
    for (size_t index = 0; index < items.size(); ++index)
        container.items[int16_t(index)] = items[index];
}

// Each container has its own cool-down. A request that comes too early is answered with code 1 and
// the contents as they are; after a sort the code is 0 and the time left is the full 10 seconds.
// Both replies have the same layout.
void answerSort(Realm& realm, Place place, uint16_t reply) {
    Container& container = of(realm).at(place);
    const bool cooling = container.sortableAt > realm.now();
    if (!cooling) {
        sortItems(container);
        container.sortableAt = realm.now() + kSortCooldown;
    }
    Packet packet(reply, cooling ? 1 : 0);
    realm.send(writeContainer(packet, container).u32(cooldownLeft(realm, container)));
}

/// The slots from the open size up to `count`.
uint32_t slotsToOpen(const Container& container, uint32_t count) {
    // `count` is the total wanted, not the number to add. With 60 of 100 slots open, 70 gives 10,
    // 150 gives 40, and 50 gives 0, where a plain subtraction would wrap.
    const uint32_t limit = std::min<uint32_t>(count, container.capacity);
    return limit > container.openSize ? limit - container.openSize : 0;
}

// Names the price without changing anything: 10 slots are offered for 100 gold. The client then
// asks for the opening in a request of its own.
void offerSlots(Realm& realm, Place place, uint32_t count, uint16_t reply) {
    const uint32_t slots = slotsToOpen(of(realm).at(place), count);
    if (slots == 0)
        return realm.send(Packet::refusal(reply, "Those slots are open already."));
    realm.send(Packet(reply).string("Open " + std::to_string(slots) + " slots for " +
                                    std::to_string(slots * kGoldPerSlot) + " gold?"));
}

// The slots are counted afresh here, not taken over from the offer, since the open size may have
// changed in between.
void openSlots(Realm& realm, Place place, uint32_t count, uint16_t reply) {
    Container& container = of(realm).at(place);
    const uint32_t slots = slotsToOpen(container, count);
    // The purse is touched only when there is something to open, because `||` stops at the first
    // true side. The product is made signed before the minus, which would wrap on an unsigned
    // number.
    if (slots == 0 || !changePurse(realm, kGoldPurse, -int64_t(slots * kGoldPerSlot)))
        return realm.send(Packet::refusal(reply, "You cannot open those slots."));
    container.openSize = uint16_t(container.openSize + slots);
    realm.send(Packet(reply).u8(slots));
}

/// Moves up to `count` of a stack into the first free slot of the other container.
void move(Realm& realm, Place from, Place to, Request& request, uint16_t reply) {
    // Read although it is not used, because the fields that follow are taken from the request in
    // order.
    request.id(); // The NPC.
    const auto slot = int16_t(request.u16());
    const Id id = request.id();
    const uint16_t count = request.u16();
    const Item* item = of(realm).find(from, slot);
    // The id must match as well as the slot, so a request made from an outdated view cannot move
    // whatever lies there now.
    if (!item || item->id != id)
        return realm.send(Packet::refusal(reply, "That item is not there."));
    // The slot was found filled just above, so there is always an item to unwrap. `item` may point
    // at an erased entry after this line and must not be used again.
    const Item moved = *takeItem(realm, from, slot, count);
    if (!addItem(realm, to, moved)) {
        setItem(realm, from, slot, moved);
        return realm.send(Packet::refusal(reply, "There is no room for it."));
    }
    realm.send(Packet(reply));
}

/// The demo's items are those of the catalogue.
Item demo(uint32_t templateId, uint16_t count = 1) {
    return itemOf(templateId, count);
}

/// A fashion that lasts that many days, and may then be renewed.
Item lastingDays(Item item, uint16_t days) {
    item.daysLeft = days;
    return item;
}

/// What the forge and the gem works can do with the role's own demo items. Some equipment can only be gilded,
/// to show the refusals of the awakening and the engraving.
Item forgeable(Item item) {
    constexpr uint32_t kOnlyGilded = 102;
    constexpr uint32_t kTrainingSword = 100;
    constexpr uint32_t kFirstFullyForgeable = 103;
    // Template 102 gets gilding alone, 100 and those from 103 up get all three works, and 101 gets
    // none. The flags are added to those that the item already has.
    if (item.kind == Item::kEquipment && item.templateId == kOnlyGilded)
        item.flags |= Item::kGilds;
    else if (item.kind == Item::kEquipment &&
             (item.templateId == kTrainingSword || item.templateId >= kFirstFullyForgeable))
        item.flags |= Item::kGilds | Item::kAwakens | Item::kEngraves;
    if (item.kind == Item::kGem)
        item.flags |= Item::kGemComposes | Item::kGemTransforms | Item::kGemExchanges;
    if (item.kind == Item::kRecipe)
        item.flags |= Item::kComposesEquipment;
    return item;
}

/// Everyone sees what the role now wears in that layer; a look of 0 is the layer's own.
void tellFigure(Realm& realm, uint8_t layer, const Role::Worn& worn) {
    // This sends the look and stores nothing; the callers keep the role's `equipment` in step
    // themselves. An empty Worn, sent when something is taken off, has type and look 0.
    Role& role = realm.state<Role>();
    realm.send(
        Packet(kFigureChanged).u32(role.id).u16(worn.type).u8(layer).u16(0).u16(worn.look).u16(0).u16(0));
}

} // namespace

// Fills the containers of a role that is not a newcomer. The items are written straight into the
// slots, without setItem, as there is no realm here to send notices to; each still goes through
// mint for an id of its own.
Containers::Containers() {
    at(Place::Bag) = {.capacity = 100, .openSize = 60};
    at(Place::FashionBag) = {.capacity = 80, .openSize = 80};
    at(Place::Equipment) = {.capacity = 20, .openSize = 20};
    at(Place::Warehouse) = {.capacity = 100, .openSize = 40};

    // The last three are the seeds that the manor's fields are sown with.
    const Item bag[] = {
        demo(101),     demo(102),      demo(103),     demo(104),      demo(105),     demo(106),
        demo(111),     demo(112),      demo(113),     demo(114),      demo(115),     demo(116),
        demo(117),     demo(201, 12),  demo(202, 8),  demo(203, 3),   demo(301, 4),  demo(302, 2),
        demo(303),     demo(401, 40),  demo(402, 15), demo(701),      demo(801),     demo(1701, 2),
        demo(1801, 2), demo(1901, 10), demo(7101, 5), demo(7102, 40), demo(7103, 2),
    };
    int16_t slot = 0;
    for (const Item& item : bag)
        at(Place::Bag).items[slot++] = mint(forgeable(item));

    const Item fashion[] = {
        demo(501),
        demo(502),
        demo(503),
        lastingDays(demo(504), kVelvetHatDays),
    };
    slot = 0;
    for (const Item& item : fashion)
        at(Place::FashionBag).items[slot++] = mint(item);

    at(Place::Equipment).items[worn_slot::kWeapon] = mint(forgeable(demo(100)));
    at(Place::Equipment).items[worn_slot::kBody] = mint(forgeable(demo(110)));

    at(Place::Warehouse).items[0] = mint(demo(403, 25));
    at(Place::Warehouse).items[1] = mint(demo(204, 2));
    // This leaves slots 2 to 20 empty, so the next thing put in goes to slot 2.
    at(Place::Warehouse).items[21] = mint(demo(118));
}

Containers Containers::startingFor(Realm& realm, uint32_t roleId) {
    const Role& role = realm.stateOf<Role>(roleId);
    // An older role gets what the constructor lays out.
    if (!role.newcomer)
        return {};
    // The constructor has already filled this one, so it is emptied, while the capacities and open
    // sizes stay. The id counter is not set back either, so the new items' ids go on from those of
    // the items cleared away.
    Containers newcomer;
    for (Container& container : newcomer.all_)
        container.items.clear();
    const Item bag[] = {
        demo(201, 5),
        demo(202, 3),
        // The guide's first lesson sells one of them to the grocer.
        demo(1701, 2),
    };
    int16_t slot = 0;
    for (const Item& item : bag)
        newcomer.at(Place::Bag).items[slot++] = newcomer.mint(item);
    // The weapon depends on the role's profession, so the role's state must be there before its
    // containers are made.
    newcomer.at(Place::Equipment).items[worn_slot::kWeapon] = newcomer.mint(firstWeapon(role.profession));
    return newcomer;
}

Item firstWeapon(uint8_t profession) {
    return itemOf(weaponFor(profession, 0));
}

// Gives null for an empty slot. The pointer leads into the container itself, so a change through
// it is a change to the slot, and it must not be used once takeItem has emptied that slot.
Item* Containers::find(Place place, int16_t slot) {
    auto& items = at(place).items;
    const auto found = items.find(slot);
    return found == items.end() ? nullptr : &found->second;
}

Item Containers::mint(Item item) {
    // The counter rises before use, so the first id is made from 0x10001, and no number comes
    // twice within one Containers.
    item.id = makeId(0, 0x10000 + ++lastId_);
    return item;
}

// The one way to fill a slot that also keeps the client in step: it stores the item, sends the
// notice, then refreshes what depends on it. It overwrites whatever lay there, so a caller that
// wants to keep the old item must take it out first.
void setItem(Realm& realm, Place place, int16_t slot, const Item& item, bool isNew) {
    auto& items = of(realm).at(place).items;
    const auto before = items.find(slot);
    // The old template is noted before the slot is overwritten. It decides between a change and an
    // addition, and is needed again below.
    const std::optional<uint32_t> replaced =
        before == items.end() ? std::nullopt : std::optional(before->second.templateId);
    items[slot] = item;
    tell(realm, place, replaced ? kChanged : kAdded, slot, item, isNew);
    if (place == Place::Equipment)
        tellWornFigures(realm);
    if (place != Place::Bag)
        return;
    // When one kind replaces another in the bag, the counts of both have changed. When the kind is
    // the same, one report covers it.
    padCountChanged(realm, item.templateId);
    if (replaced && *replaced != item.templateId)
        padCountChanged(realm, *replaced);
}

// Takes the lowest free slot below the open size and gives its number. It does not add to a stack
// of the same kind; that is left to sortItems. With no slot free it gives nullopt and changes
// nothing.
std::optional<int16_t> addItem(Realm& realm, Place place, const Item& item, bool isNew) {
    const Container& container = of(realm).at(place);
    for (int16_t slot = 0; slot < int16_t(container.openSize); ++slot) {
        if (!container.items.contains(slot)) {
            setItem(realm, place, slot, item, isNew);
            return slot;
        }
    }
    return std::nullopt;
}

// Takes a part or the whole. From a stack of 12, a count of 5 leaves 7 in the slot under the old
// id, while 12 or more empties the slot and gives the 12 with their id unchanged. An empty slot
// gives nullopt.
std::optional<Item> takeItem(Realm& realm, Place place, int16_t slot, uint16_t count) {
    Item* item = of(realm).find(place, slot);
    if (!item)
        return std::nullopt;
    Item taken = *item;
    if (count < item->count) {
        taken.count = count;
        item->count = uint16_t(item->count - count);
        tell(realm, place, kChanged, slot, *item);
        if (place == Place::Bag)
            padCountChanged(realm, item->templateId);
        // The rest keeps the old id, so the part split off needs a new one, or two items would
        // answer to the same id.
        taken = of(realm).mint(taken);
        return taken;
    }
    // Copied before the erase, after which `item` points at nothing, because the notice and the
    // caller still need it.
    const Item whole = *item;
    of(realm).at(place).items.erase(slot);
    tell(realm, place, kRemoved, slot, whole);
    if (place == Place::Bag)
        padCountChanged(realm, whole.templateId);
    if (place == Place::Equipment)
        tellWornFigures(realm);
    return whole;
}

// Gives an empty text on success, otherwise the reason for the refusal. The checks all come before
// the first change, so a refused item stays where it was.
std::string equipItem(Realm& realm, Place from, int16_t slot) {
    const Item* item = of(realm).find(from, slot);
    if (!item || item->kind != Item::kEquipment || item->subtype == 0)
        return "That cannot be worn.";
    // As the item's detail lists them.
    const Role& role = realm.state<Role>();
    if (role.level < requiredLevelOf(*item))
        return "Your level is too low to wear that.";
    if (!fitsProfession(*item, role.profession))
        return "That is not for your profession.";
    // An item's subtype is the number of the slot it is worn in. It is read here because `item` is
    // no longer valid after the next line.
    const auto wornSlot = int16_t(item->subtype);
    const Item wearing = *takeItem(realm, from, slot);
    // The new piece has already left its slot, so the old one can take its place, and the exchange
    // works even with a full bag.
    if (const std::optional<Item> before = takeItem(realm, Place::Equipment, wornSlot))
        setItem(realm, from, slot, *before);
    setItem(realm, Place::Equipment, wornSlot, wearing);
    const auto layer = uint8_t(wornSlot);
    if (wearing.look != 0) {
        const Role::Worn worn{.type = wearing.wornType, .look = wearing.look};
        // The role's record is brought up to date along with the notice, and takeOffItem later
        // looks there to see whether the layer has a figure to clear.
        realm.state<Role>().equipment[layer] = worn;
        tellFigure(realm, layer, worn);
    }
    return {};
}

std::string takeOffItem(Realm& realm, int16_t slot) {
    const Item* item = of(realm).find(Place::Equipment, slot);
    if (!item)
        return "Nothing is worn there.";
    // Worn slots from kFashionHair upwards hold fashions, which go back to their own bag.
    const Place to = slot >= worn_slot::kFashionHair ? Place::FashionBag : Place::Bag;
    const Item worn = *item;
    // The copy is stored before the worn piece is removed, so when the bag is full the item simply
    // stays on.
    if (!addItem(realm, to, worn))
        return "There is no room for it.";
    takeItem(realm, Place::Equipment, slot);
    const auto layer = uint8_t(slot);
    // A piece worn without a look of its own may have no entry here, and then there is no figure
    // to take back.
    if (realm.state<Role>().equipment.erase(layer) != 0)
        tellFigure(realm, layer, {});
    return {};
}

namespace {

void sendBag(Realm& realm, Place place, uint16_t reply) {
    Packet packet(reply);
    realm.send(writeContainer(packet, of(realm).at(place)));
}

const Module kContainers([](Routes& routes) {
    routes.on(kGetBag, [](Realm& realm, Request&) { sendBag(realm, Place::Bag, kGetBag + 1); });
    routes.on(kGetFashionBag,
              [](Realm& realm, Request&) { sendBag(realm, Place::FashionBag, kGetFashionBag + 1); });
    // Equipment goes out as bare items, without the capacity and open size that the other
    // containers send first.
    routes.on(kGetEquipment, [](Realm& realm, Request&) {
        Packet packet(kGetEquipment + 1);
        realm.send(writeItems(packet, of(realm).at(Place::Equipment).items));
    });
    routes.on(kGetDepot, [](Realm& realm, Request&) { sendBag(realm, Place::Warehouse, kGetDepot + 1); });

    routes.on(kSortBag, [](Realm& realm, Request&) { answerSort(realm, Place::Bag, kSortBag + 1); });
    routes.on(kSortFashionBag,
              [](Realm& realm, Request&) { answerSort(realm, Place::FashionBag, kSortFashionBag + 1); });
    routes.on(kSortDepot,
              [](Realm& realm, Request&) { answerSort(realm, Place::Warehouse, kSortDepot + 1); });
    // The bag's screen asks for its cool-downs as it opens.
    routes.on(kBagCooldowns, [](Realm& realm, Request&) {
        realm.send(Packet(kBagCooldowns + 1).u32(cooldownLeft(realm, of(realm).at(Place::Bag))).u32(0));
        countDeed(realm, Deed::BagLookedThrough);
    });
    routes.on(kFashionCooldown, [](Realm& realm, Request&) {
        realm.send(Packet(kFashionCooldown + 1).u32(cooldownLeft(realm, of(realm).at(Place::FashionBag))));
    });

    routes.on(kBagExpansionPrice, [](Realm& realm, Request& request) {
        offerSlots(realm, Place::Bag, request.u32(), kBagExpansionPrice + 1);
    });
    routes.on(kExpandBag, [](Realm& realm, Request& request) {
        openSlots(realm, Place::Bag, request.u32(), kExpandBag + 1);
    });
    routes.on(kDepotExpansionPrice, [](Realm& realm, Request& request) {
        // The warehouse's requests begin with an id that the bag's do not have. It must be read
        // past, or the count would be taken from the wrong bytes.
        request.id();
        offerSlots(realm, Place::Warehouse, request.u32(), kDepotExpansionPrice + 1);
    });
    routes.on(kExpandDepot, [](Realm& realm, Request& request) {
        request.id();
        openSlots(realm, Place::Warehouse, request.u32(), kExpandDepot + 1);
    });

    // Putting in and withdrawing are the same move with the two places exchanged.
    routes.on(kPutIn, [](Realm& realm, Request& request) {
        move(realm, Place::Bag, Place::Warehouse, request, kPutIn + 1);
    });
    routes.on(kWithdraw, [](Realm& realm, Request& request) {
        move(realm, Place::Warehouse, Place::Bag, request, kWithdraw + 1);
    });
});

} // namespace
} // namespace sample
