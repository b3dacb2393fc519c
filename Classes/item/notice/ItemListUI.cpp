/*
 * Shows a list of items as slots in a modal pop-up and leads from a tapped slot to that item's
 * detail. The layout is opened first, because the slots go into its canvases. Each slot carries
 * only its row number, and a tap looks that row up in the same list, which the pop-up holds for as
 * long as it lives.
 */
#include "Classes/item/notice/ItemListUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PackMessages.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kNoDetail{TextFile::Warning, 230};
constexpr const char* kSlotAction = "list";

} // namespace

ItemListUI* ItemListUI::node(ItemListResponse* list) {
    return engine::create<ItemListUI>(list);
}

ItemListUI::ItemListUI(ItemListResponse* list) : list_(list) {}

ItemListUI::~ItemListUI() = default;

bool ItemListUI::init() {
    if (!openLayout("beibao/ui_libaotanchu.gui.xml", Presentation::Modal))
        return false;
    layout_.onTap("but1", [this] { setClosedEvent(); });
    // Only its button puts the pop-up away.
    layout_.onTap("close", [] {});
    initUI();
    return true;
}

void ItemListUI::setClosedEvent() {
    setClosed();
}

void ItemListUI::initUI() {
    if (!list_)
        return;
    // The layout has a canvas for each place, named from 1; a row without one is not shown.
    for (size_t row = 0; row < list_->items.size(); ++row) {
        // Row 0 goes into the canvas named "1", row 4 into "5".
        auto* canvas = layout_.find(numbered("", static_cast<int>(row + 1)));
        if (!canvas)
            continue;
        const SimpleItem_UnitId& item = list_->items[row];
        auto* slot = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
        slot->updateItem(static_cast<int16_t>(item.iconId), static_cast<int16_t>(item.count),
                         static_cast<int8_t>(item.quality), 0);
        // The row is the action's data, so the order of the list must not change while the slots
        // stand.
        slot->setItemAction(static_cast<intptr_t>(row), this, kSlotAction);
        canvas->addChild(slot);
    }
}

void ItemListUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!list_ || !event || event->name() != kSlotAction)
        return;
    const auto row = static_cast<size_t>(event->data());
    if (row >= list_->items.size())
        return;
    const SimpleItem_UnitId& item = list_->items[row];
    // Slot 0 counts as a real place; only a negative one gets the message instead of a detail.
    if (item.slot < 0)
        return showError(kNoDetail);
    openScreenAbove(*this, ItemDetail::itemListNode(item.slot, item.unitId));
}

} // namespace quivane
