/*
 * Lays out one page of records between optional paging rows and turns a tap into the matching
 * callback. `show` calls `begin`, then `addRecord` for each record, then `end`, and this order
 * matters because a row's position in `rows_` decides what it stands for. A previous-page row
 * takes position 0 and moves the records up by one.
 */
#include "Classes/app/screen/PagedRows.h"

#include "Classes/app/screen/Upright.h"

namespace quivane {
namespace {

constexpr float kCaptionSize = 30;

} // namespace

void PagedRows::attach(Layout& layout, Options options) {
    layout_ = &layout;
    options_ = std::move(options);
    rows_.attach(layout, options_.pane, options_.templateName);
    layout.onTap(options_.tapTarget, {this, &PagedRows::onTap});
    clear();
}

void PagedRows::clear() {
    rows_.clear();
    rows_.finish();
    records_ = 0;
    hasPreviousRow_ = false;
    hasNextRow_ = false;
}

LayoutView PagedRows::record(size_t index) const {
    return index < records_ ? rows_.row(index + (hasPreviousRow_ ? 1 : 0)) : LayoutView();
}

void PagedRows::begin(PageFigures page) {
    clear();
    page_ = page;
    if (page.hasPrevious()) {
        addPageRow(kPreviousTag, options_.previousCaption);
        hasPreviousRow_ = true;
    }
}

LayoutView PagedRows::addRecord() {
    engine::Node* row = layout_ ? layout_->copy(options_.templateName, int(records_)) : nullptr;
    rows_.add(row);
    if (row)
        ++records_;
    return row;
}

void PagedRows::end() {
    // Page index 2 of 4 gets a next row, as 3 < 4; index 3 gets none.
    if (page_.hasNext()) {
        addPageRow(kNextTag, options_.nextCaption);
        hasNextRow_ = true;
    }
    rows_.finish();
}

void PagedRows::addPageRow(int tag, const std::string& caption) {
    if (!layout_)
        return;
    Layout::Component* row = layout_->copy(options_.templateName, tag);
    if (!row)
        return;
    const LayoutView view(row);
    for (const std::string& name : options_.hiddenOnPageRows)
        view.hide(name);
    engine::LabelTTF* words = uprightLabel(caption, kCaptionSize, rgb::kGreen);
    words->setUnderLine(engine::Color3::fromRgb(rgb::kGreen));
    place(row, words, align::kCenter);
    rows_.add(row);
}

void PagedRows::onTap(Layout::Component& component) {
    // A page may hold more records than the paging rows' tags, so a row is known by where it stands.
    const size_t row = rowOf(component);
    if (row >= rows_.size())
        return;
    if (hasPreviousRow_ && row == 0)
        return onPrevious_();
    if (hasNextRow_ && row + 1 == rows_.size())
        return onNext_();
    // With a previous row and three records, rows 1 to 3 become record indexes 0 to 2.
    const size_t index = row - (hasPreviousRow_ ? 1 : 0);
    if (index < records_)
        onRecord_(index);
}

// Climbs from the tapped component through its parents until one of them is a row, since the tap
// target may lie deep inside it. `onTap` drops the result `rows_.size()`.
size_t PagedRows::rowOf(const engine::Node& component) const {
    for (const engine::Node* node = &component; node; node = node->getParent()) {
        for (size_t row = 0; row < rows_.size(); ++row) {
            if (rows_.row(row).root() == node)
                return row;
        }
    }
    return rows_.size();
}

} // namespace quivane
