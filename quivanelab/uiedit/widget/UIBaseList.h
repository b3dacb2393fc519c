#pragma once

// A list of lines, or a grid of cells, with one selected item. In page mode it shows one page of its items at
// a time. The items that are shown are its children, tagged with their line on the page.

#include "quivanelab/uiedit/widget/UIListItem.h"

#include <optional>
#include <vector>

namespace ui {

class UIBaseList : public UIComponent, public SelectedListner {
public:
    static UIBaseList* node();

    /// Lets go of its items, as `removeAll` does.
    ~UIBaseList() override;
    bool init() override { return true; }
    void onEnter() override;
    void onExit() override;

    /// Only the low byte of a line height is used for placing the lines.
    void initList(int width, int lineHeight);
    /// A page has as many lines as fit the height. Forgets the listener.
    void initListWithPageMode(engine::Size size, int lineHeight);
    /// With 0 columns, as many as fit. A step of (0, 0) is the cell size, spread over the width when the
    /// columns are fitted.
    void setGridMode(engine::Size cellSize, engine::Size step, int columns);

    // The list retains its items. False means a null item or an index outside the list, and no change.

    bool addLineNode(UIListItem* item);
    bool insertLineNode(UIListItem* item, int index);
    bool setLineNode(UIListItem* item, int index);
    virtual bool removeLineNode(int index);
    bool removeAll();

    /// Null outside the list.
    UIListItem* getListItem(int index) const;
    virtual int getListLen() const { return itemCount(); }

    // The selection.

    /// An index outside the list selects the nearest item with `clamp`, and nothing without.
    virtual void setSelect(int index, bool clamp) { setSelectInBaseList(index, clamp); }
    void setSelectInBaseList(int index, bool clamp);
    /// Only stores the number.
    virtual void setSelectedIndex(int index) { selectedIndex_ = index; }
    virtual int getSelectedIndex() const { return selectedIndex_; }
    int getSelectedIndexInNowPage() const { return selectedIndex_ - pageStart(); }
    /// Null while no item is shown.
    UIListItem* getSelectedItem() const {
        return getChildrenCount() == 0 ? nullptr : getListItem(selectedIndex_);
    }

    /// There is one listener, which is not owned.
    /// Not owned; it is told nothing once it has gone.
    void addListner(SelectedListner* listener) { listener_.set(listener); }
    void itemSelected(UIListItem* item) override;

    // Pages. Those that turn the page say whether they did; `select` selects the new page's first item.

    bool setPageIndex(int index);
    virtual bool nextPage(bool select);
    virtual bool prePage(bool select);
    virtual int getPageIndex() const { return pageIndex_; }
    virtual int getPageMax() const { return pageCount_; }
    int getSizeInPage() const { return linesPerPage_; }
    /// Counts the pages of the items held.
    void resetPage() { resetPageWithoutLineNode(itemCount()); }
    /// The same for a list that does not hold its items.
    void resetPageWithoutLineNode(int count);

    void reset() {}
    /// Sizes the list and places the items shown. Every change of the items does this.
    void coutContentHeight();

    // Outside page mode, an item that stops being a child also leaves the list.
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

protected:
    int itemCount() const { return int(items_.size()); }

private:
    using Item = engine::Ref<UIListItem>;

    struct Grid {
        engine::Size cellSize;
        engine::Size step;
        int columns = 1;
        /// The left margin that centres it.
        int offset = 0;
    };

    bool hasIndex(int index) const { return index >= 0 && index < itemCount(); }
    int pageStart() const { return pageIndex_ * linesPerPage_; }
    int shownCount() const;
    bool turnPage(int index, bool select);
    void dismiss(UIListItem& item);
    void onItemsChanged();
    void settleAfterRemoval(int index);
    void showPage();
    void place(UIListItem& item, int line) const;

    std::vector<Item> items_;
    std::optional<Grid> grid_;
    qv::ListenerSlot<SelectedListner> listener_;
    int selectedIndex_ = 0;
    uint16_t width_ = 0;
    int pageIndex_ = 0;
    int pageCount_ = 0;
    uint8_t lineHeight_ = 0;
    uint8_t linesPerPage_ = 0;
    bool pageMode_ = false;
};

} // namespace ui
