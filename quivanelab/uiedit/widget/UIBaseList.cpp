#include "quivanelab/uiedit/widget/UIBaseList.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr int kTouchPriority = -128;

/// How many whole lengths of `part` fit into `whole`; 0 for a part without length.
int countFitting(float whole, float part) {
    return part > 0 ? int(std::clamp(whole / part, 0.0f, float(INT16_MAX))) : 0;
}

} // namespace

UIBaseList* UIBaseList::node() {
    return engine::create<UIBaseList>();
}

UIBaseList::~UIBaseList() {
    removeAll();
}

void UIBaseList::onEnter() {
    UIComponent::onEnter();
}

void UIBaseList::onExit() {
    UIComponent::onExit();
}

void UIBaseList::initList(int width, int lineHeight) {
    grid_.reset();
    width_ = uint16_t(width);
    lineHeight_ = uint8_t(lineHeight);
}

void UIBaseList::initListWithPageMode(engine::Size size, int lineHeight) {
    initList(int(size.width), lineHeight);
    listener_.reset();
    pageMode_ = true;
    // At least one line a page, so that a line taller than the list still pages; at most what the count
    // holds.
    linesPerPage_ = uint8_t(std::clamp(countFitting(size.height, float(lineHeight)), 1, UINT8_MAX));
    setContentSize(size);
}

void UIBaseList::setGridMode(engine::Size cellSize, engine::Size step, int columns) {
    const auto width = float(width_);
    const bool fitColumns = columns <= 0;
    // A grid has at least one column, and one column has no gaps to share out.
    if (fitColumns)
        columns = std::max(1, countFitting(width, step.width != 0 ? step.width : cellSize.width));
    const auto gaps = float(columns - 1);

    if (step == engine::Size()) {
        step = cellSize;
        if (fitColumns && gaps > 0) {
            const float gap = std::trunc((width - float(columns) * cellSize.width) / gaps);
            step = {std::trunc(gap + cellSize.width), std::trunc(gap + cellSize.height)};
        }
    }
    const int offset = std::max(0, int((width - step.width * gaps - cellSize.width) / 2));
    grid_ = Grid{cellSize, step, columns, offset};
}

bool UIBaseList::addLineNode(UIListItem* item) {
    if (!item)
        return false;
    items_.emplace_back(item);
    onItemsChanged();
    return true;
}

bool UIBaseList::insertLineNode(UIListItem* item, int index) {
    if (!item || !hasIndex(index))
        return false;
    items_.emplace(items_.begin() + index, item);
    onItemsChanged();
    return true;
}

bool UIBaseList::setLineNode(UIListItem* item, int index) {
    if (!item || !hasIndex(index))
        return false;
    dismiss(*std::exchange(items_[index], item));
    showPage();
    return true;
}

bool UIBaseList::removeLineNode(int index) {
    if (!hasIndex(index))
        return false;
    const Item item = items_[index];
    items_.erase(items_.begin() + index);
    dismiss(*item);
    onItemsChanged();

    if (pageMode_)
        settleAfterRemoval(index);
    else if (selectedIndex_ >= itemCount())
        setSelect(itemCount() - 1, false);
    return true;
}

void UIBaseList::settleAfterRemoval(int index) {
    // The page's start before any turn back decides the new selection.
    const int start = pageStart();
    if (index >= start + linesPerPage_)
        return;
    if (shownCount() == 0)
        setPageIndex(pageIndex_ - 1);
    if (index < start)
        return;
    if (const int shown = shownCount(); shown > 0)
        setSelectInBaseList(selectedIndex_ - start < shown ? selectedIndex_ : start + shown - 1, false);
}

bool UIBaseList::removeAll() {
    for (const Item& item : std::exchange(items_, {}))
        item->removeListner(this);
    if (pageMode_) {
        pageIndex_ = 0;
        selectedIndex_ = 0;
    }
    UIComponent::removeAllChildren();
    coutContentHeight();
    return true;
}

void UIBaseList::removeChild(Node* child, bool cleanup) {
    const auto found = std::ranges::find(items_, child, &Item::get);
    if (pageMode_ || found == items_.end())
        return UIComponent::removeChild(child, cleanup);
    (*found)->removeListner(this);
    items_.erase(found);
    UIComponent::removeChild(child, cleanup);
}

void UIBaseList::removeAllChildren(bool cleanup) {
    UIComponent::removeAllChildren(cleanup);
    if (!pageMode_)
        removeAll();
}

void UIBaseList::dismiss(UIListItem& item) {
    item.removeListner(this);
    UIComponent::removeChild(&item);
}

UIListItem* UIBaseList::getListItem(int index) const {
    return hasIndex(index) ? items_[index].get() : nullptr;
}

void UIBaseList::setSelectInBaseList(int index, bool clamp) {
    if (clamp && !items_.empty())
        index = std::clamp(index, 0, itemCount() - 1);
    if (const Item item = getListItem(index)) {
        itemSelected(item);
        item->setSelected(true, false);
    }
}

void UIBaseList::itemSelected(UIListItem* item) {
    const auto found = std::ranges::find(items_, item, &Item::get);
    if (found == items_.end())
        return;
    selectedIndex_ = int(found - items_.begin());
    // Inserting and removing shift the items under the index, so the old selection may be anywhere.
    for (int index = 0; index < itemCount(); ++index) {
        if (items_[index] != item && items_[index]->selected())
            items_[index]->setSelected(false, false);
    }
    if (SelectedListner* listener = listener_.get())
        listener->itemSelected(item);
}

void UIBaseList::resetPageWithoutLineNode(int count) {
    pageCount_ = count > 0 && linesPerPage_ > 0 ? (count - 1) / linesPerPage_ + 1 : 1;
}

bool UIBaseList::setPageIndex(int index) {
    if (index < 0 || index >= pageCount_ || index == pageIndex_)
        return false;
    pageIndex_ = index;
    showPage();
    return true;
}

bool UIBaseList::nextPage(bool select) {
    return turnPage(pageIndex_ + 1, select);
}

bool UIBaseList::prePage(bool select) {
    return turnPage(pageIndex_ - 1, select);
}

bool UIBaseList::turnPage(int index, bool select) {
    if (!setPageIndex(index))
        return false;
    if (select)
        setSelect(pageStart(), false);
    return true;
}

int UIBaseList::shownCount() const {
    return pageMode_ ? std::clamp(itemCount() - pageStart(), 0, int(linesPerPage_)) : itemCount();
}

void UIBaseList::onItemsChanged() {
    if (pageMode_)
        resetPage();
    showPage();
}

void UIBaseList::showPage() {
    for (int index = 0; index < itemCount(); ++index) {
        UIListItem* item = items_[index];
        const int line = index - pageStart();
        if (line < 0 || line >= shownCount()) {
            UIComponent::removeChild(item);
        } else if (item->getParent() != this) {
            item->setEnable(true, kTouchPriority, true);
            addChild(item, line, line);
        } else if (item->getZOrder() != line) {
            item->setTag(line);
            item->setZOrder(line);
        }
    }
    coutContentHeight();
}

void UIBaseList::coutContentHeight() {
    const int count = shownCount();
    // A grid keeps a spare row below its full ones. The height is not cut to 16 bits: a long list that
    // wrapped round to a short height could no longer be scrolled to its end.
    const int height =
        grid_ ? int(float(count / grid_->columns + 1) * grid_->step.height) : count * lineHeight_;
    setContentSize({width_, height});
    for (int line = 0; line < count; ++line) {
        UIListItem& item = *items_[pageStart() + line];
        place(item, line);
        item.addListner(this);
    }
}

void UIBaseList::place(UIListItem& item, int line) const {
    item.setAnchorPoint({0, 0});
    if (grid_) {
        const auto column = float(line % grid_->columns);
        const auto row = float(line / grid_->columns);
        item.setPosition({int(column * grid_->step.width) + grid_->offset, int(row * grid_->step.height)});
        item.setTouchSize(grid_->cellSize);
    } else {
        item.setPosition({0, line * lineHeight_});
        item.setTouchSize({width_, lineHeight_});
    }
}

} // namespace ui
