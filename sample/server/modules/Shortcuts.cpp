// The pad's shortcut slots as the player rearranges them: putting an item of the bag on one, emptying one,
// moving one onto another, which swaps the two when both hold something, and using the item that one holds.

#include "sample/server/modules/Shortcuts.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemActions.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kShortcutSet = 0x3400;
constexpr uint16_t kShortcutCleared = 0x3401;
constexpr uint16_t kUseItem = 0x3402;
constexpr uint16_t kItemUsed = 0x3403;
constexpr uint16_t kShortcutState = 0x3407;
constexpr uint16_t kPutItem = 0x3405;
constexpr uint16_t kItemPut = 0x3406;
constexpr uint16_t kEmptySlot = 0x340C;
constexpr uint16_t kSlotEmptied = 0x340D;
constexpr uint16_t kMoveSlot = 0x340E;

constexpr uint8_t kPadSlots = 6;
constexpr uint8_t kSkillKind = 0;
constexpr uint8_t kItemKind = 1;

bool holds(const Role& role, uint8_t slot) {
    return role.skillShortcuts.contains(slot) || role.itemShortcuts.contains(slot);
}

/// What the slot holds now, as the client is told of a change.
Packet slotNotice(const Role& role, uint8_t slot) {
    if (const auto skill = role.skillShortcuts.find(slot); skill != role.skillShortcuts.end()) {
        Packet notice(kShortcutSet);
        return writeShortcut(notice.u8(kSkillKind).u8(slot), skill->second);
    }
    if (const auto item = role.itemShortcuts.find(slot); item != role.itemShortcuts.end()) {
        Packet notice(kShortcutSet);
        return writeShortcut(notice.u8(kItemKind).u8(slot), item->second);
    }
    return Packet(kShortcutCleared).u8(slot);
}

template <typename Shortcuts> void swapSlots(Shortcuts& shortcuts, uint8_t first, uint8_t second) {
    auto one = shortcuts.extract(first);
    auto other = shortcuts.extract(second);
    if (one) {
        one.key() = second;
        shortcuts.insert(std::move(one));
    }
    if (other) {
        other.key() = first;
        shortcuts.insert(std::move(other));
    }
}

/// The item of the bag with that unit id, or null.
const Item* bagItem(Realm& realm, const Id& id) {
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.id == id)
            return &item;
    }
    return nullptr;
}

/// The pad shows how many of the item's kind the bag holds.
uint32_t countInBag(Realm& realm, uint32_t templateId) {
    uint32_t count = 0;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items)
        count += item.templateId == templateId ? item.count : 0;
    return count;
}

/// The slot's item: the stack that was put there while it lasts, then another of its kind.
std::optional<int16_t> stackOf(Realm& realm, const ItemShortcut& shortcut) {
    std::optional<int16_t> sameKind;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.id == shortcut.item)
            return slot;
        if (item.templateId == shortcut.templateId && !sameKind)
            sameKind = slot;
    }
    return sameKind;
}

/// The pad's slot uses one of its item from the bag; the aim that follows the slot is not needed by any item.
void useItem(Realm& realm, Request& request) {
    const uint8_t slot = request.u8();
    const Role& role = realm.state<Role>();
    const auto held = role.itemShortcuts.find(slot);
    const std::optional<int16_t> stack =
        held == role.itemShortcuts.end() ? std::nullopt : stackOf(realm, held->second);
    if (!stack)
        return realm.send(Packet::refusal(kItemUsed, "You have none left."));
    const std::string refusal = useBagItem(realm, *stack);
    realm.send(refusal.empty() ? Packet(kItemUsed) : Packet::refusal(kItemUsed, refusal));
}

/// The slot takes the item, in place of what it held; the item leaves any other slot that held its kind.
void putItem(Realm& realm, Request& request) {
    const uint8_t slot = request.u8();
    const Item* item = bagItem(realm, request.id());
    if (slot >= kPadSlots || !item)
        return realm.send(Packet::refusal(kItemPut, "That cannot go on the pad."));
    if (item->kind != Item::kConsumable && item->kind != Item::kQuickConsumable)
        return realm.send(Packet::refusal(kItemPut, item->name + " cannot be used from the pad."));
    Role& role = realm.state<Role>();
    for (auto held = role.itemShortcuts.begin(); held != role.itemShortcuts.end();) {
        if (held->first == slot || held->second.templateId != item->templateId) {
            ++held;
            continue;
        }
        realm.send(Packet(kShortcutCleared).u8(held->first));
        held = role.itemShortcuts.erase(held);
    }
    role.skillShortcuts.erase(slot);
    const ItemShortcut shortcut{.templateId = item->templateId,
                                .item = item->id,
                                .icon = item->icon,
                                .count = countInBag(realm, item->templateId)};
    role.itemShortcuts.insert_or_assign(slot, shortcut);
    realm.send(slotNotice(role, slot));
    realm.send(Packet(kItemPut));
}

void emptySlot(Realm& realm, Request& request) {
    const uint8_t slot = request.u8();
    Role& role = realm.state<Role>();
    if (slot >= kPadSlots || !holds(role, slot))
        return realm.send(Packet::refusal(kSlotEmptied, "That slot holds nothing."));
    role.skillShortcuts.erase(slot);
    role.itemShortcuts.erase(slot);
    realm.send(Packet(kShortcutCleared).u8(slot));
    realm.send(Packet(kSlotEmptied).u8(slot));
}

void moveSlot(Realm& realm, Request& request) {
    const uint8_t from = request.u8();
    const uint8_t to = request.u8();
    Role& role = realm.state<Role>();
    if (from >= kPadSlots || to >= kPadSlots || from == to || !holds(role, from))
        return;
    swapSlots(role.skillShortcuts, from, to);
    swapSlots(role.itemShortcuts, from, to);
    realm.send(slotNotice(role, to));
    realm.send(slotNotice(role, from));
}

const Module kShortcuts([](Routes& routes) {
    routes.on(kUseItem, useItem);
    routes.on(kPutItem, putItem);
    routes.on(kEmptySlot, emptySlot);
    routes.on(kMoveSlot, moveSlot);
});

} // namespace

void padCountChanged(Realm& realm, uint32_t templateId) {
    const uint32_t count = countInBag(realm, templateId);
    for (auto& [slot, shortcut] : realm.state<Role>().itemShortcuts) {
        if (shortcut.templateId != templateId)
            continue;
        shortcut.count = count;
        realm.send(Packet(kShortcutState).u8(slot).u8(true).u32(count));
    }
}

} // namespace sample
