#include "Classes/instance/dungeon/gift/UCRewardSlot.h"

#include "Classes/app/screen/Screen.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"

namespace quivane {

void showRewardSlot(LayoutView::Component* canvas, const _UCRewardItem& reward, ui::ActionListener& listener,
                    const std::string& action) {
    if (!canvas)
        return;
    ItemShow* slot = ItemShow::node(ItemShow::kInLayout, false, canvas->getContentSize(), true);
    // The wire's widths are wider than the slot's: the icon and count are 16-bit, the quality a signed byte.
    slot->updateItem(int16_t(reward.value2), int16_t(reward.short1), int8_t(reward.byte1), 0);
    slot->setItemAction(intptr_t(reward.value1), &listener, action);
    removeEveryChild(*canvas);
    canvas->addComponent(slot);
}

void openRewardDetail(const ui::ActionEvent& event) {
    openScreen(ItemDetail::vipNode(uint32_t(event.data())));
}

} // namespace quivane
