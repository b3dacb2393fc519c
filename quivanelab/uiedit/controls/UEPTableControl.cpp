#include "quivanelab/uiedit/controls/UEPTableControl.h"

#include "engine/base/Log.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"

#include <algorithm>
#include <vector>

namespace ui {
namespace {

constexpr engine::Size kDefaultCellSpace{5, 5};

/// The length of `count` cells with a gap between each two.
float lengthOf(uint32_t count, float cell, float gap) {
    return float(count) * cell + (count > 1 ? float(count - 1) * gap : 0);
}

/// A quotient in whole steps, truncated toward zero.
int64_t wholeSteps(float quotient) {
    return int64_t(std::clamp(quotient, -float(UINT32_MAX), float(UINT32_MAX)));
}

/// The row or column that an offset lies in; 0 before the first.
int64_t lineAt(float offset, float step) {
    return std::max<int64_t>(wholeSteps(offset / step), 0);
}

/// The first and last rows or columns that a view of `length` from `offset` reaches. No item lies before the
/// first line, so the range starts there at the earliest: a column before the first of a downward table would
/// otherwise name the last item of the row above (lines x row - 1), which would be asked for out of view. A
/// view wholly before the content, as one pulled far past its start, ends before it and reaches none.
std::pair<int64_t, int64_t> linesReached(float offset, float length, float step) {
    const int64_t first = wholeSteps(offset / step);
    const int64_t last = first + wholeSteps((offset + length - 1) / step - float(first));
    return {std::max<int64_t>(first, 0), last};
}

/// Where a view that starts at `position` has to start to show the cell between `low` and `high`. A cell
/// that ends past the view is shown to its end, unless it is to come first.
float offsetShowing(float low, float high, float position, float viewLength, bool toStart) {
    if (high > position + viewLength)
        return toStart ? low : high - viewLength;
    return low < position || toStart ? low : position;
}

} // namespace

void ScrollCallback::scrollViewMoveStart(qv::UIScrollView* view) {
    table_.notifyScroll(view);
}

void ScrollCallback::scrollViewMoving(qv::UIScrollView* view) {
    table_.notifyScroll(view);
}

void ScrollCallback::scrollViewMoveComplete(qv::UIScrollView* view) {
    table_.notifyScroll(view);
}

bool UEPTableControl::GridRange::contains(GridPlace place) const {
    return place.column >= first.column && place.column <= last.column && place.row >= first.row &&
           place.row <= last.row;
}

UEPTableControl::~UEPTableControl() {
    destroy();
}

void UEPTableControl::initialise() {
    beginUpdate();
    scheduleUpdate();
    view().removeAllComponent();
    view().lookAt(0, 0, false);
    if (isEnableScrollY())
        direction_ = {FlowDirection::TopToBottom};
    else if (isEnableScrollX())
        direction_ = {FlowDirection::LeftToRight};
    cellSpace_ = kDefaultCellSpace;
    view().setDelegate(&scrollCallback_);
    stateEdge(true);
    endUpdate();
}

void UEPTableControl::endUpdate() {
    updateDepth_ = std::max(0, updateDepth_ - 1);
    onGridChanged();
}

void UEPTableControl::insertItem(uint32_t /*index*/) {
    ++total_;
    onGridChanged();
}

void UEPTableControl::removeItem(uint32_t /*index*/) {
    if (total_ > 0)
        --total_;
    onGridChanged();
}

void UEPTableControl::refresh(bool resetPosition) {
    onRefresh(this);
    clear(resetPosition);
    onGridChanged();
}

void UEPTableControl::refreshItemByIndex(uint32_t index) {
    if (const UEPTableCellPtr cell = getCellAt(index); cell && index < total_)
        cell->show();
}

void UEPTableControl::clear(bool resetPosition) {
    for (const auto& [index, cell] : std::exchange(cells_, {}))
        recycle(*cell);
    if (resetPosition)
        view().lookAt(0, 0, false);
}

void UEPTableControl::destroy() {
    for (const auto& [index, cell] : std::exchange(cells_, {})) {
        onCellRecycled(this, cell);
        cell->destroy();
    }
}

void UEPTableControl::setSelectIndex(uint32_t index, bool scroll) {
    if (index == selectedIndex_)
        return;
    const engine::Ref<UEPTableControl> alive = this;
    if (const UEPTableCellPtr previous = getCellAt(selectedIndex_))
        previous->_setStateSelected(false);
    selectedIndex_ = index;
    onSelectIndexChanged(this, int(index));
    // A listener that moved the selection on has marked the cell it chose: this one stays unmarked, so that
    // two cells never show as selected.
    if (const UEPTableCellPtr cell = getCellAt(index))
        cell->_setStateSelected(index == selectedIndex_);
    if (scroll)
        scrollToIndex(index, false);
}

void UEPTableControl::setCellSize(engine::Size size) {
    cellSize_ = {size.width == 0 ? kUnset : size.width, size.height == 0 ? kUnset : size.height};
    updateLayout();
}

void UEPTableControl::setCellSpace(engine::Size space) {
    cellSpace_ = space;
    updateLayout();
}

void UEPTableControl::setRowNum(uint32_t rows) {
    if (direction_.isHorizontal())
        lines_ = std::max(rows, 1u);
    onGridChanged();
}

void UEPTableControl::setColumnNum(uint32_t columns) {
    if (direction_.isVertical())
        lines_ = std::max(columns, 1u);
    onGridChanged();
}

void UEPTableControl::setMarginRect(int left, int top, int right, int bottom) {
    marginRect_ = {left, top, right - left, bottom - top};
    const int width = getWidth() - (left + right);
    const int height = getHeigh() - (top + bottom);
    if (width <= 0 || height <= 0)
        return;
    view().setPosition(engine::Point{left, top});
    view().setSize(uint16_t(width), uint16_t(height));
    onGridChanged();
}

UEPTableCell* UEPTableControl::getCellAt(uint32_t index) const {
    const auto found = cells_.find(index);
    return found == cells_.end() ? nullptr : found->second.get();
}

UEPTableCell* UEPTableControl::getCellAtPoint(engine::Point point) const {
    return getCellAt(_indexFromOffset(point + getContentPosition() - view().getPosition()));
}

engine::Rect UEPTableControl::getCellRect(uint32_t index) const {
    return index < total_ ? engine::Rect(_offsetFromIndex(index), cellSize_) : engine::Rect();
}

engine::Point UEPTableControl::getContentPosition() const {
    return {view().getEdgeOfLeft(), view().getEdgeOfTop()};
}

void UEPTableControl::scrollToIndex(uint32_t index, bool toStart) {
    if (index >= total_)
        return;
    const engine::Rect cell = getCellRect(index);
    const engine::Point position = getContentPosition();
    const engine::Size size = view().getContentSize();
    view().lookAt(offsetShowing(cell.minX(), cell.maxX(), position.x, size.width, toStart),
                  offsetShowing(cell.minY(), cell.maxY(), position.y, size.height, toStart), false);
    // The view does not report a jump: without this the cells that it brings into view would not be asked for
    // until it next moves, and a view at rest would stay blank there.
    notifyScroll(&view());
}

void UEPTableControl::notifyScroll(Node* /*view*/) {
    const engine::Ref<UEPTableControl> alive = this;
    updateLayout();
    stateEdge(false);
    const uint16_t page = getCurPageIndex();
    if (isEnabelAlignPage() && std::exchange(lastPage_, page) != page)
        onTablePageChanged(this, page, getMaxPageNum());
}

void UEPTableControl::setEnableScrollX(bool enabled) {
    view().setEnableScrollX(enabled);
    if (enabled)
        direction_ = {FlowDirection::LeftToRight};
    updateLayout();
}

void UEPTableControl::setEnableScrollY(bool enabled) {
    view().setEnableScrollY(enabled);
    if (enabled)
        direction_ = {FlowDirection::TopToBottom};
    updateLayout();
}

void UEPTableControl::update(float seconds) {
    UEPScrollPan::update(seconds);
    if (pendingIndices_.empty())
        return;
    const uint32_t index = pendingIndices_.front();
    pendingIndices_.pop_front();
    // An index that got its cell meanwhile is not asked for again: a second cell for it would take the first
    // one's place in the table and leave that one drawn and never recycled.
    if (!cells_.contains(index))
        _adjustCellCoord(_addCellAtIndex(index));
}

qv::ScrollAxis UEPTableControl::pageAxis() const {
    return isEnableScrollX() ? qv::ScrollAxis::Horizontal : qv::ScrollAxis::Vertical;
}

uint32_t UEPTableControl::lengthInLines() const {
    return total_ / lines_ + (total_ % lines_ != 0 ? 1 : 0);
}

engine::Size UEPTableControl::step() const {
    return {cellSize_.width + cellSpace_.width, cellSize_.height + cellSpace_.height};
}

// Without a set size, or with a gap that cancels it, there is no grid: nothing is laid out, and no point
// names a cell, where a step of the gap alone would name cells that stand elsewhere and a step of none would
// divide by zero.
bool UEPTableControl::hasCellSize() const {
    return cellSize_.width > 0 && cellSize_.height > 0 && step().width > 0 && step().height > 0;
}

UEPTableControl::GridPlace UEPTableControl::placeOf(uint32_t index) const {
    const uint32_t along = index / lines_;
    const uint32_t across = index % lines_;
    return direction_.isHorizontal() ? GridPlace{along, across} : GridPlace{across, along};
}

uint32_t UEPTableControl::indexAt(GridPlace place) const {
    return uint32_t(direction_.isHorizontal() ? place.column * lines_ + place.row
                                              : place.row * lines_ + place.column);
}

UEPTableControl::GridRange UEPTableControl::visibleRange() const {
    const engine::Point corner = getContentPosition();
    const engine::Size size = view().getContentSize();
    const engine::Size cell = step();
    // Across the flow the range ends at the last line; along it, one past the last line, where no index
    // below the total lies.
    const auto lastAcross = int64_t(lines_) - 1;
    const auto pastAlong = int64_t(lengthInLines());
    const bool horizontal = direction_.isHorizontal();
    const auto [firstColumn, lastColumn] = linesReached(corner.x, size.width, cell.width);
    const auto [firstRow, lastRow] = linesReached(corner.y, size.height, cell.height);
    return {{firstColumn, firstRow},
            {std::min(lastColumn, horizontal ? pastAlong : lastAcross),
             std::min(lastRow, horizontal ? lastAcross : pastAlong)}};
}

engine::Point UEPTableControl::_offsetFromIndex(uint32_t index) const {
    const GridPlace place = placeOf(index);
    return {step().width * float(place.column), step().height * float(place.row)};
}

uint32_t UEPTableControl::_indexFromOffset(engine::Point point) const {
    if (!hasCellSize())
        return kInvalidIndex;
    const GridPlace place{lineAt(point.x, step().width), lineAt(point.y, step().height)};
    return place.row < getRowNum() && place.column < getColumnNum() ? indexAt(place) : kInvalidIndex;
}

void UEPTableControl::onGridChanged() {
    updateContentSize();
    updateLayout();
}

void UEPTableControl::updateContentSize() {
    if (updateDepth_ > 0)
        return;
    view().setMaxBounds({0, 0, lengthOf(getColumnNum(), cellSize_.width, cellSpace_.width),
                         lengthOf(getRowNum(), cellSize_.height, cellSpace_.height)});
}

void UEPTableControl::updateLayout() {
    if (updateDepth_ > 0 || !hasCellSize())
        return;
    const engine::Ref<UEPTableControl> alive = this;
    const GridRange range = visibleRange();

    // Listeners may change the table, so they hear of the cells only once those have left it.
    std::vector<UEPTableCellPtr> leaving;
    std::erase_if(cells_, [&](const auto& entry) {
        const bool leaves = !range.contains(placeOf(entry.first));
        if (leaves)
            leaving.push_back(entry.second);
        return leaves;
    });
    for (const UEPTableCellPtr& cell : leaving)
        recycle(*cell);

    for (int64_t row = range.first.row; row <= range.last.row; ++row) {
        for (int64_t column = range.first.column; column <= range.last.column; ++column) {
            if (const uint32_t index = indexAt({column, row}); !cells_.contains(index))
                _adjustCellCoord(_addCellAtIndex(index));
        }
    }
}

void UEPTableControl::recycle(UEPTableCell& cell) {
    cell.hide();
    onCellRecycled(this, &cell);
}

UEPTableCellPtr UEPTableControl::_addCellAtIndex(uint32_t index) {
    if (index >= total_)
        return nullptr;
    UEPTableCellPtr cell;
    onGetCell(this, int(index), &cell);
    if (!cell) {
        pendingIndices_.push_back(index);
        engine::log("+++++++++++getCell(%d) Error!", int(index));
        return nullptr;
    }
    // The cell stands for its index before its listeners hear of it. One of them may lay the table out again,
    // as one that scrolls to the cell it marks does, and that layout must not ask for a second cell here: the
    // second would be marked and scrolled to in its turn, without end, or be left drawn under this one and
    // never recycled.
    cells_[index] = cell;
    cell->index_ = index;
    cell->onBind(cell);
    cell->show();
    cell->_setStateSelected(index == selectedIndex_);
    return cell;
}

void UEPTableControl::_adjustCellCoord(const UEPTableCell* cell) {
    if (!cell || !cell->getSurfaceNode())
        return;
    cell->getSurfaceNode()->setPosition(_offsetFromIndex(cell->getIndex()));
    view().resetBounds();
}

void UEPTableControl::stateEdge(bool force) {
    // Only the two flows that the table lays out have edges: any other direction reaches neither.
    bool atStart = false;
    bool atEnd = false;
    if (direction_.value == FlowDirection::TopToBottom) {
        atStart = view().getEdgeOfTop() == 0;
        atEnd = view().getEdgeOfBottom() == 0;
    } else if (direction_.value == FlowDirection::LeftToRight) {
        atStart = view().getEdgeOfLeft() == 0;
        atEnd = view().getEdgeOfRight() == 0;
    }
    if (!force && atStart == atStart_ && atEnd == atEnd_)
        return;
    atStart_ = atStart;
    atEnd_ = atEnd;
    onEdgeState(atStart, atEnd);
}

} // namespace ui
