/*
 * Keeps one button of a named group down and, if asked, in step with the pages of a scroll pane. A
 * tap goes through select, which marks the tab, turns the page and calls the handler; a page drag
 * ends in mark alone. Call attach before turnPagesOf, which uses the layout pointer.
 */
#include "Classes/app/screen/Tabs.h"

#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {

void Tabs::attach(Layout& layout, std::vector<std::string> names, Callback<int> onSelect) {
    layout_ = &layout;
    names_ = std::move(names);
    onSelect_ = std::move(onSelect);
    layout.onTapOneOf(names_, {this, &Tabs::select});
}

void Tabs::turnPagesOf(const std::string& pane) {
    unlink_.unlinkAll();
    pages_ = layout_->scrollView(pane);
    if (!pages_)
        return;
    pages_->setEnableScrollY(false);
    pages_->setViewPortAlignPage(true);
    pages_->onScrollPageComplete.add(unlink_, [this](int page) { mark(page); });
}

void Tabs::select(int index) {
    // Taken before mark overwrites it, so the handler can go back with mark(previous()). With five
    // tabs, select(7) puts all up and returns before the page and the handler.
    previous_ = selected_;
    mark(index);
    if (selected_ == kNone)
        return;
    if (pages_)
        pages_->setPageIndex(qv::ScrollAxis::Horizontal, index, true);
    onSelect_(index);
}

void Tabs::mark(int index) {
    const int count = int(names_.size());
    selected_ = index >= 0 && index < count ? index : kNone;
    for (int each = 0; each < count; ++each)
        layout_->setChecked(names_[size_t(each)], each == index);
    if (!chosenIgnoresTouches_ || selected_ == kNone)
        return;
    if (auto* chosen = layout_->find<ui::UEPToggleButton>(names_[size_t(selected_)]))
        chosen->setSelectedTouchInvalid(true);
}

} // namespace quivane
