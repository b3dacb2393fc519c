/*
 * Builds an item slot of the size of a named layout component, gives it the item's data and then
 * places it there, centred or from the origin.
 */
#include "Classes/item/RewardSlot.h"

namespace quivane {

ItemShow* showItemSlot(const LayoutView& view, std::string_view name, const ItemShowData& item, SlotFit fit) {
    const LayoutView::Component* holder = view.get(name);
    if (!holder)
        return nullptr;
    ItemShow* slot = ItemShow::node(holder->getContentSize());
    if (!slot)
        return nullptr;
    slot->updateItem(item.iconId, item.count, item.quality, item.refineLevel);
    if (fit == SlotFit::Centred)
        view.fillCentered(name, slot);
    else
        view.fill(name, slot);
    return slot;
}

} // namespace quivane
