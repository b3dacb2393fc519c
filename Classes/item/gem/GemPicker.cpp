/*
 * Fills a strip with one cell for each gem that the subclass counts and opens the subclass's
 * detail pop-up for the cell touched. The cell's index is the link: `init` stores it as the action
 * tag, and `itemAction` reads it back and hands it to `choice`.
 */
#include "Classes/item/gem/GemPicker.h"

#include "Classes/item/ItemShow.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "zhuanyuan/ui_zhuangyuan2.gui.xml";
constexpr char kCellAction[] = "TagAction";
constexpr float kCellSize = 58;
constexpr float kCellGap = 4;
/// How far the frame moves right of where the layout puts it.
constexpr float kFrameShift = 100;

} // namespace

void showGemSlot(const LayoutView& layout, const char* canvas, uint16_t icon, uint16_t count, uint8_t quality,
                 uint32_t tag) {
    ItemShow* slot = ItemShow::node(layout.sizeOf(canvas));
    slot->updateItem(int16_t(icon), int16_t(count), int8_t(quality), 0);
    // Emptied first, so that a repeated call replaces the item shown before.
    layout.empty(canvas);
    layout.fill(canvas, slot);
    if (auto* component = layout.get(canvas))
        component->setTag(int(tag));
}

bool GemPicker::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap("total", [this] { setClosed(); });
    if (auto* frame = layout_.get("fw")) {
        const float middle = engine::Director::instance().getWinSize().height / 2;
        frame->setPosition(frame->getPositionX() + kFrameShift, middle);
    }
    auto* strip = layout_.get("zz");
    qv::UIScrollView* view = layout_.scrollView("zz");
    // Without its strip the picker still opens, only with no cells.
    if (!strip || !view)
        return true;
    strip->setEnableChildren(true);
    float x = 0;
    for (size_t index = 0; index < cellCount(); ++index) {
        ItemShow* cell = ItemShow::node(ItemShow::kInLayout, true, {kCellSize, kCellSize}, true);
        fillCell(*cell, index);
        cell->setItemAction(intptr_t(index), this, kCellAction);
        cell->setPositionX(x);
        cell->setTag(int(index));
        // Cells 58 wide start at 0, 62, 124 and so on.
        x += cell->getContentSize().width + kCellGap;
        view->addComponent(cell);
    }
    return true;
}

void GemPicker::itemAction(ui::UIComponent* source, ui::ActionEvent*) {
    auto* cell = dynamic_cast<ItemShow*>(source);
    if (!cell)
        return;
    // A negative tag turns into a huge unsigned number, so this one comparison rejects it as well
    // as an index past the end.
    const auto index = size_t(cell->getEventActionTag());
    if (index < cellCount())
        openScreenAbove(*this, choice(index));
}

} // namespace quivane
