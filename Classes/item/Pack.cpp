/*
 * Keeps a container's records in a map ordered by slot and tells its listeners what changes.
 * Updates go through `updateItem`, which alters the map and then notifies, while `setItem` and
 * `delItem` alter it silently. The searches walk the map in slot order. Calls that run listeners
 * first take a reference to the pack, because a listener may let go of the last other one.
 */
#include "Classes/item/Pack.h"

#include <utility>

namespace quivane {
namespace {

template <typename Matches> PropItemDisplay* firstItem(const Pack::Items& items, Matches matches) {
    for (const auto& [slot, item] : items) {
        if (matches(*item))
            return item;
    }
    return nullptr;
}

} // namespace

std::optional<Pack::Kind> Pack::kindOfPackType(uint8_t packType) {
    for (const Kind kind : {Kind::Equipment, Kind::Bag, Kind::FashionBag}) {
        if (packTypeOf(kind) == packType)
            return kind;
    }
    return std::nullopt;
}

// The item must not be null, since its slot is read. Listeners are told after the map has changed;
// the counted parameter keeps a removed record alive until they have heard.
void Pack::updateItem(Change change, engine::Ref<PropItemDisplay> item) {
    if (change == Change::Add || change == Change::Update)
        setItem(item->slot, item);
    else if (change == Change::Remove)
        delItem(item->slot, item->unitId);
    notify(change, item);
}

void Pack::removeAllItemDisplay() {
    const engine::Ref<Pack> keptAlive(this);
    // Each round starts again from the first entry, so listeners may alter the container without
    // invalidating an iterator.
    while (!items_.empty()) {
        // The listeners still find the record in its slot while they hear of its removal.
        const auto [slot, item] = *items_.begin();
        notify(Change::Remove, item);
        // A listener may have removed or replaced the record by now. A replacement stays, and is
        // reported in a later round.
        if (const auto entry = items_.find(slot); entry != items_.end() && entry->second.get() == item.get())
            items_.erase(entry);
    }
}

// A null item clears the slot.
void Pack::setItem(int slot, engine::Ref<PropItemDisplay> item) {
    if (!item)
        return delItem(slot, nullptr);
    items_[static_cast<int16_t>(slot)] = std::move(item);
}

void Pack::delItem(int slot, UnitIdRef) {
    items_.erase(static_cast<int16_t>(slot));
}

PropItemDisplay* Pack::getItem(int slot) const {
    const auto entry = items_.find(static_cast<int16_t>(slot));
    return entry != items_.end() ? entry->second.get() : nullptr;
}

PropItemDisplay* Pack::getItemByTempId(uint32_t templateId) const {
    return firstItem(items_, [&](const ItemFields& item) { return item.templateId == templateId; });
}

PropItemDisplay* Pack::getItemByTempId(uint32_t templateId, int count) const {
    return firstItem(
        items_, [&](const ItemFields& item) { return item.templateId == templateId && item.count == count; });
}

PropItemDisplay* Pack::getItemByUnitId(UnitIdRef unitId) const {
    // A null id matches nothing.
    return firstItem(items_, [&](const ItemFields& item) { return unitId && item.unitId == unitId.value(); });
}

PropItemDisplay* Pack::getItemByItemName(std::string_view name) const {
    return firstItem(items_, [&](const ItemFields& item) { return item.name == name; });
}

PropItemDisplay* Pack::getLastItem() const {
    return items_.empty() ? nullptr : items_.rbegin()->second.get();
}

// Adds up stacks, not records: stacks of 20 and 5 of one template give 25.
int Pack::countTempIdItems(uint32_t templateId) const {
    int total = 0;
    for (const auto& [slot, item] : items_) {
        if (item->templateId == templateId)
            total += item->count;
    }
    return total;
}

void Pack::addCache(int16_t slot, PropItemDetailInfoReponse* detail) {
    if (PropItemDisplay* item = getItem(slot))
        item->setDetailInfo(detail);
}

void Pack::removeNewFlag() {
    for (const auto& [slot, item] : items_)
        item->isNew = false;
}

bool Pack::haveNewIcon() const {
    return firstItem(items_, [](const ItemFields& item) { return item.isNew; }) != nullptr;
}

void Pack::setListener(PackListener* listener) {
    listeners_.add(listener);
}

void Pack::removeListener(PackListener* listener) {
    listeners_.remove(listener);
}

// Each listener is registered with `replacement` before it hears of it. Listeners leave the list
// while it is being walked, so `forEach` has to allow that.
void Pack::handOverListeners(Pack& replacement) {
    if (&replacement == this)
        return;
    const engine::Ref<Pack> keptAlive(this);
    listeners_.forEach([&](PackListener& listener) {
        removeListener(&listener);
        replacement.setListener(&listener);
        listener.packReplaced(replacement);
    });
}

void Pack::notify(Change change, PropItemDisplay* item) {
    const engine::Ref<Pack> keptAlive(this);
    listeners_.forEach([&](PackListener& listener) { listener.updateItem(change, item, kind_); });
}

} // namespace quivane
