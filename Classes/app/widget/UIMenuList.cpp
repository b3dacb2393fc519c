/*
 * Builds a column, rows or a fixed arrangement of buttons from records and keeps at most one of
 * them selected. setMenuList stores the records, and showMenuItem makes one container for each,
 * tagged with the record's index; later changes find the container by that tag and swap the button
 * inside it. A tap arrives at itemAction, which asks the listener and selects the item only if it
 * agrees. The records stay in the list because a change of look reads them again.
 */
#include "Classes/app/widget/UIMenuList.h"

#include "Classes/app/widget/UITextButton.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

/// The container turns this into touches of priority -128 that it keeps.
constexpr int kItemTouchValue = -130;
constexpr int kButtonTouchPriority = -128;

/// Scales the container to the item's size, if that has one, and gives the room that it takes.
engine::Size fitToItem(ui::UIContainer& container, const MENU_ITEM& item) {
    const engine::Size natural = container.getContentSize();
    if (item.rect == engine::Rect())
        return natural;
    // A container without a size cannot be divided by, yet the item still takes up the room of its
    // record. Otherwise a picture of 100 by 100 in a record of 200 by 50 gets the scales 2 and
    // 0.5.
    if (natural.width > 0 && natural.height > 0) {
        container.setScaleX(item.rect.size.width / natural.width);
        container.setScaleY(item.rect.size.height / natural.height);
    }
    return item.rect.size;
}

} // namespace

bool UIMenuList::init(UIMenuListListener* listener) {
    listener_ = listener;
    return true;
}

void UIMenuList::setMenuList(int menuId, std::vector<std::unique_ptr<MENU_ITEM>> items, Layout layout, int x0,
                             int y0, int wrapWidth, int spare) {
    menuId_ = menuId;
    items_ = std::move(items);
    showMenuItem(layout, x0, y0, wrapWidth, spare);
}

void UIMenuList::showMenuItem(Layout layout, int x0, int y0, int wrapWidth, int /*spare*/) {
    const engine::Point start{x0, y0};
    const int count = int(items_.size());
    engine::Point cursor = start;
    engine::Size last;
    for (int index = 0; index < count; ++index) {
        const MENU_ITEM& item = *items_[index];
        ui::UIContainer* container = addItem(index);
        if (layout == Layout::Fixed) {
            // The list measures itself in whole points.
            container->setPosition(item.rect.origin);
            // The size of the list comes from these two, so in this layout the last record decides
            // it: one at (100, 40) of 60 by 30, with a start of (0, 0), gives 160 by 70.
            cursor = {std::trunc(item.rect.origin.x), std::trunc(item.rect.origin.y)};
            last = {std::trunc(item.rect.size.width), std::trunc(item.rect.size.height)};
        } else if (layout == Layout::Column || layout == Layout::Rows) {
            // Needs the button in place, since the natural size is the one that showButton copied
            // from it.
            last = fitToItem(*container, item);
            container->setPosition(cursor);
            if (layout == Layout::Column) {
                cursor.y += last.height;
            } else {
                cursor.x += last.width;
                // The next item is taken to be as wide as this one. With items 40 wide and a limit
                // of 100, 40 + 40 fits after the first; after the second, 80 + 40 does not, so the
                // third starts a new row, lower by the height of the second.
                const bool rowIsFull = wrapWidth != 0 && cursor.x + last.width - start.x > float(wrapWidth);
                if (rowIsFull && index + 1 < count)
                    cursor = {start.x, cursor.y + last.height};
            }
        }
    }
    setContentSize({cursor.x + last.width - start.x, cursor.y + last.height - start.y});
}

ui::UIContainer* UIMenuList::addItem(int index) {
    const MENU_ITEM& item = *items_[index];
    auto* container = ui::UIContainer::create();
    setButton(container, item, State::Normal);
    if (item.isButton) {
        container->setMoveType(ui::UIContainer::MoveType::Click, kItemTouchValue);
        // The tag comes back as the event's data and the index as its name. itemAction needs both,
        // since the listener knows tags while the selection goes by index.
        container->setEventActionByTag(item.tag, this, std::to_string(index));
    }
    container->setAnchorPoint(item.anchor);
    addChild(container, 0, index);
    return container;
}

void UIMenuList::setButton(ui::UIContainer* container, const MENU_ITEM& item, State state) {
    // In the order of the values of State, which index this array.
    const BUTTON_LAYER* looks[] = {item.normal.get(), item.selected.get(), item.layer2.get()};
    if (const BUTTON_LAYER* look = looks[int(state)])
        showButton(container, *look, state);
}

void UIMenuList::showButton(ui::UIContainer* container, const BUTTON_LAYER& look, State state) {
    // Any of the three may be on show, so all are cleared. This comes before the new button is
    // made, so a missing picture leaves the container empty.
    for (const State shown : {State::Normal, State::Selected, State::Layer2})
        container->removeChildByTag(int(shown));
    UITextButton* button = UITextButton::buttonWithSpriteFrameName(look.bgFrame);
    if (!button)
        return;
    // Taps are the container's.
    button->setEnable(false, kButtonTouchPriority, true);
    button->setText(look.text, look.textSize);
    if (auto* icon =
            look.iconFrame.empty() ? nullptr : ui::UIResourcesManage::spriteWithFrameName(look.iconFrame)) {
        icon->setScaleY(-1);
        icon->setPosition(button->getContentSize().centre() + engine::Point(0, 1));
        button->addChild(icon);
    }
    button->setPosition(look.offsetX, look.offsetY);
    container->setContentSize(button->getContentSize());
    container->addChild(button, int(state), int(state));
}

void UIMenuList::setSelectIndex(int index) {
    if (index == selectIndex_)
        return;
    // An index outside the list, such as the initial -1, is stored but shows nothing, so passing
    // -1 clears the selection. The old item needs a normal look to lose its selected one.
    showState(selectIndex_, State::Normal);
    selectIndex_ = index;
    showState(selectIndex_, State::Selected);
}

void UIMenuList::showState(int index, State state) {
    if (index < 0 || index >= int(items_.size()))
        return;
    if (auto* container = getChildByTag<ui::UIContainer>(index))
        setButton(container, *items_[index], state);
}

void UIMenuList::setSelectTag(int tag) {
    const auto found = std::ranges::find_if(items_, [tag](const auto& item) { return item->tag == tag; });
    if (found != items_.end())
        setSelectIndex(int(found - items_.begin()));
}

ui::UIContainer* UIMenuList::getUIContainer(int number) const {
    return getChildByTag<ui::UIContainer>(number - 1);
}

void UIMenuList::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // The listener may let go of the list during the call, and this reference keeps it alive until
    // the selection is done. Without a listener a tap selects nothing.
    const engine::Ref<UIMenuList> alive = this;
    if (listener_ && listener_->onMenuItemSelected(menuId_, int(event->data())))
        setSelectIndex(qv::stringToInt(event->name()));
}

} // namespace quivane
