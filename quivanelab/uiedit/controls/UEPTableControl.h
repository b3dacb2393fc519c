#pragma once

// A grid of any number of items that keeps cells only for those in view. It asks `onGetCell` for a cell when
// an item comes into view, and hands it back through `onCellRecycled` when the item leaves.
// Every scroll pane of a layout is one, and is a plain pane until `initialise` is called.

#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/controls/UEPTableCell.h"

#include <deque>
#include <map>

namespace ui {

/// The way in which a table grows.
struct FlowDirection {
    enum Enum : int32_t { LeftToRight = 0, RightToLeft = 1, TopToBottom = 2, BottomToTop = 3 };

    Enum value = TopToBottom;

    bool isHorizontal() const { return value == LeftToRight || value == RightToLeft; }
    bool isVertical() const { return !isHorizontal(); }
    bool operator==(const FlowDirection&) const = default;
};

/// Tells a table of every movement of its view.
class ScrollCallback : public qv::UIScrollViewDelegate {
public:
    explicit ScrollCallback(UEPTableControl& table) : table_(table) {}

    void scrollViewMoveStart(qv::UIScrollView* view) override;
    void scrollViewMoving(qv::UIScrollView* view) override;
    void scrollViewMoveComplete(qv::UIScrollView* view) override;

private:
    UEPTableControl& table_;
};

class UEPTableControl : public UEPScrollPan {
public:
    template <class... Args> using Event = quivane::delegates::CMultiDelegate<UEPTableControl*, Args...>;

    static constexpr uint32_t kInvalidIndex = INT32_MAX;

    /// A listener fills in the cell of the index. Indices that get none are asked for again, one each frame.
    Event<int, UEPTableCellPtr*> onGetCell;
    Event<UEPTableCell*> onCellRecycled;
    Event<> onRefresh;
    Event<int> onSelectIndexChanged;
    /// The page and the number of pages.
    Event<int, int> onTablePageChanged;
    /// Whether the view is at the start, and whether it is at the end.
    quivane::delegates::CMultiDelegate2<bool, bool> onEdgeState;

    ~UEPTableControl() override;

    /// Empties the pane and makes it a table that flows the way it scrolls.
    void initialise();
    /// Between these, which nest, nothing is laid out.
    void beginUpdate() { ++updateDepth_; }
    void endUpdate();

    // Items. Cells that are shown keep their indices until `refresh`.

    /// Takes effect at the next change of the grid, or `refresh`.
    void setTotalNum(uint32_t total) { total_ = total; }
    uint32_t getTotalNum() const { return total_; }
    void insertItem(uint32_t index);
    void removeItem(uint32_t index);

    void refresh(bool resetPosition);
    /// Shows the item's cell again, so that its listeners redraw it.
    void refreshItemByIndex(uint32_t index);
    /// Recycles every cell.
    void clear(bool resetPosition);
    /// Recycles and destroys every cell.
    void destroy();

    /// With `scroll`, also brings the item into view.
    void setSelectIndex(uint32_t index, bool scroll);
    uint32_t getSelectIndex() const { return selectedIndex_; }

    // The grid.

    /// Nothing is laid out until both sides are set; 0 unsets one.
    void setCellSize(engine::Size size);
    engine::Size getCellSize() const { return cellSize_; }
    void setCellSpace(engine::Size space);
    /// Only the count across the flow can be set; the other follows from the total.
    void setRowNum(uint32_t rows);
    void setColumnNum(uint32_t columns);
    uint32_t getRowNum() const { return direction_.isHorizontal() ? lines_ : lengthInLines(); }
    uint32_t getColumnNum() const { return direction_.isVertical() ? lines_ : lengthInLines(); }

    /// Insets the view from the pane's edges, unless that leaves no room.
    void setMarginRect(int left, int top, int right, int bottom);
    /// From (left, top) to (right, bottom).
    const engine::Rect& getMarginRect() const { return marginRect_; }

    /// Null for an item that is out of view.
    UEPTableCell* getCellAt(uint32_t index) const;
    /// The point is in the pane's space.
    UEPTableCell* getCellAtPoint(engine::Point point) const;
    /// In the content's space; empty for an index past the total.
    engine::Rect getCellRect(uint32_t index) const;

    // Scrolling.

    engine::Point getContentPosition() const;
    /// Scrolls as little as shows the item; with `toStart`, so that it comes first.
    void scrollToIndex(uint32_t index, bool toStart);
    /// The view has moved.
    void notifyScroll(Node* view);

    /// Turning an axis on also makes the table flow along it.
    void setEnableScrollX(bool enabled);
    void setEnableScrollY(bool enabled);
    bool isEnableScrollX() const { return view().isEnableScrollX(); }
    bool isEnableScrollY() const { return view().isEnableScrollY(); }

    // The view's own settings.
    void setEnableElasticity(bool enabled) { view().setEnableElasticity(enabled); }
    bool isEnableElasticity() const { return view().isEnableElasticity(); }
    void setShowSlider(bool show) { view().setShowSlider(show); }
    bool isShowSlider() const { return view().isShowSlider(); }
    void setEnabelAlignPage(bool align) { view().setViewPortAlignPage(align); }
    bool isEnabelAlignPage() const { return view().isViewPortAlignPage(); }
    void setViewPortAlignPage(bool align) { view().setViewPortAlignPage(align); }
    void setAutoHideComponent(bool enabled) { view().setAutoHideComponent(enabled); }
    bool isAutoHideComponent() const { return view().isAutoHideComponent(); }
    void setEnableMoveOffet(float distance) { view().setDragThreshold(distance); }
    float getEnableMoveOffet() const { return view().getDragThreshold(); }
    void setElasticityTime(float frames) { view().setElasticityTime(frames); }
    void setScrollFadeTime(float frames) { view().setScrollFadeTime(frames); }
    void setScrollAcc(float factor) { view().setScrollAcc(factor); }
    void setSpeedToChangePage(float speed) { view().setSpeedToChangePage(speed); }
    void setPageViewAttribute(bool turnByDistance, bool turnWhileDragging, float distance) {
        view().setPageViewAttribute(turnByDistance, turnWhileDragging, distance);
    }
    bool cancelInertiaMoving(bool force, bool elastic) { return view().cancelInertiaMoving(force, elastic); }

    // Pages, along the axis that scrolls.
    void setPageIndex(int page, bool animated) { view().setPageIndex(pageAxis(), page, animated); }
    void setNextPage(bool animated) { view().setNextPage(pageAxis(), animated); }
    void setPrePage(bool animated) { view().setPrePage(pageAxis(), animated); }
    uint16_t getCurPageIndex() const { return uint16_t(view().getPageIndex(pageAxis())); }
    uint16_t getMaxPageNum() const { return uint16_t(view().getMaxPageNum(pageAxis())); }

    void update(float seconds) override;

private:
    friend class UEPTableCell;

    static constexpr float kUnset = -1;

    struct GridPlace {
        int64_t column = 0;
        int64_t row = 0;
    };

    /// Both corners are included.
    struct GridRange {
        GridPlace first;
        GridPlace last;

        bool contains(GridPlace place) const;
    };

    qv::UIScrollView& view() const { return *getUIScrollView(); }
    qv::ScrollAxis pageAxis() const;

    uint32_t lengthInLines() const;
    engine::Size step() const;
    bool hasCellSize() const;
    GridPlace placeOf(uint32_t index) const;
    uint32_t indexAt(GridPlace place) const;
    GridRange visibleRange() const;
    engine::Point _offsetFromIndex(uint32_t index) const;
    uint32_t _indexFromOffset(engine::Point point) const;

    void onGridChanged();
    void updateContentSize();
    void updateLayout();
    void recycle(UEPTableCell& cell);
    UEPTableCellPtr _addCellAtIndex(uint32_t index);
    void _adjustCellCoord(const UEPTableCell* cell);
    void stateEdge(bool force);

    /// Owns nothing: it lets cells, which may outlive the table, see that it is gone.
    std::shared_ptr<UEPTableControl> self_{this, [](UEPTableControl*) {}};
    ScrollCallback scrollCallback_{*this};
    std::map<uint32_t, UEPTableCellPtr> cells_;
    std::deque<uint32_t> pendingIndices_;
    FlowDirection direction_;
    engine::Rect marginRect_;
    engine::Size cellSize_{kUnset, kUnset};
    engine::Size cellSpace_;
    uint32_t total_ = 0;
    /// Cells across the flow; at least 1.
    uint32_t lines_ = 1;
    uint32_t selectedIndex_ = UINT32_MAX;
    int updateDepth_ = 0;
    uint16_t lastPage_ = 0;
    bool atStart_ = false;
    bool atEnd_ = false;
};

} // namespace ui
