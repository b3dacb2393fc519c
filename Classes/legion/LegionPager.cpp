/*
 * Keeps one page of rows in a scroll pane and remembers which is chosen. After attach, each page
 * passes through begin, which clears the old one, then its rows, then end, which settles the
 * bounds and the entry to the next page. Rows and their toggles sit in two arrays under the same
 * slot, and a row and its toggle share one tag: slot 7 of page 2 is 207, from which the page and
 * the slot can be read back.
 */
#include "Classes/legion/LegionPager.h"

#include "Classes/legion/LegionHelp.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

namespace quivane {
namespace {

constexpr char kToggle[] = "xuanzhong";
/// Rows take their touches before the list view that scrolls them.
constexpr int kRowTouchPriority = -128;
constexpr char kLegacyPageEntry[] = "More";
constexpr int kLegacyPrevious = 1;
constexpr int kLegacyNext = 2;
/// Guild texts.
constexpr int kPreviousPage = 204;
constexpr int kNextPage = 205;

} // namespace

// Keeps a plain pointer to the layout, and copies both callbacks into the view's buttons and the
// tap handler. If the pane is missing, the view stays null and no row can be added, but the later
// calls still work.
void LegionPager::attach(Layout& layout, const std::string& pane, const std::string& templateName,
                         Callback<> previous, Callback<> next) {
    layout_ = &layout;
    template_ = templateName;
    layout.hide(templateName);
    auto* scrollPan = layout.get<ui::UEPScrollPan>(pane);
    pane_ = scrollPan;
    view_ = scrollPan ? scrollPan->getUIScrollViewExt() : nullptr;
    if (view_) {
        view_->setEnableScrollX(false);
        view_->setPageButtonCallBack([previous](engine::Node*) { previous(); },
                                     [next](engine::Node*) { next(); });
    }
    layout.onTap(kLegacyPageEntry, [previous, next](Layout::Component& entry) {
        if (entry.getTag() == kLegacyPrevious)
            previous();
        else if (entry.getTag() == kLegacyNext)
            next();
    });
}

void LegionPager::begin(int page) {
    // A reply may number its page 0, so whether a page is on screen is known apart from its number.
    if (shown_ && view_)
        view_->resetPageButton();
    // The number of rows on the old page is not kept, so all slots are cleared; removeRow skips
    // the empty ones.
    for (size_t index = 0; index < kPageSize; ++index)
        removeRow(index);
    if (shown_ && view_) {
        view_->removeComponentByTag(kLegacyNext);
        view_->removeComponentByTag(kLegacyPrevious);
    }
    shown_ = true;
    forgetSelection();
    if (view_)
        view_->lookAt(0, 0, false);
    page_ = page;
    // Rows stack from here at whole heights: with a row height of 40.5 they lie at 0, 40 and 80.
    nextY_ = 0;
    // The entry to the previous page goes in before the rows, so that the view sets each row below it. Put
    // in after them, it would lie at the top over the first row and take its touches: the first entry of
    // every page but the first could not be chosen.
    if (view_ && page != 1)
        view_->setBeginButton(LegionHelp::LHGetText(kPreviousPage));
}

void LegionPager::end(int pageCount) {
    if (!view_)
        return;
    // The bounds are taken over the rows first, and again below once the entry to the next page
    // may have joined them. Page 3 of 3 gets no such entry.
    view_->resetBounds();
    if (page_ != pageCount)
        view_->setEndButton(LegionHelp::LHGetText(kNextPage));
    view_->resetBounds();
}

// The toggle is found by its template name and then renamed, so a second call on the same row
// finds none and answers null. Adopt looks for the new name, so this must run before it.
Layout::Component* LegionPager::armToggle(LayoutView row, int tag) {
    auto* toggle = row.get<qv_uiedit::UEToggleButton>(kToggle);
    if (!toggle)
        return nullptr;
    toggle->setChecked(false);
    toggle->changeName(kRowToggle);
    toggle->setTag(tag);
    toggle->setEnable(true, kRowTouchPriority, true);
    return toggle;
}

// Walks the whole tree under the row. A label that has no texture yet is passed over, so the texts
// must be set first.
void LegionPager::smoothLabels(LayoutView row) {
    engine::Node* root = row.root();
    if (!root)
        return;
    if (const auto* label = dynamic_cast<qv_uiedit::UELabel*>(root)) {
        if (engine::LabelTTF* words = label->getLabel(); words && words->getTexture())
            words->getTexture()->setAntiAliasTexParameters();
    }
    for (engine::Node* child : root->getChildren())
        smoothLabels(child);
}

LayoutView LegionPager::row(size_t index) const {
    return index < kPageSize ? LayoutView(rows_[index].get()) : LayoutView();
}

// An empty view means that no row was added; show then leaves the height as it was, so the next
// row closes the gap.
LayoutView LegionPager::addRow(size_t index, float y) {
    if (!layout_ || !pane_ || index >= kPageSize)
        return {};
    const int tag = rowTag(page_, index);
    Layout::Component* made = layout_->copy(template_, tag);
    if (!made)
        return {};
    made->setTag(tag);
    made->setPosition(0, y);
    armToggle(made, tag);
    return adopt(index, made) ? LayoutView(made) : LayoutView();
}

// A null row is refused before the slot is cleared, so whatever stood there stays.
bool LegionPager::adopt(size_t index, Layout::Component* row) {
    if (!pane_ || !row || index >= kPageSize)
        return false;
    removeRow(index);
    toggles_[index] = LayoutView(row).get(kRowToggle);
    pane_->addComponent(row);
    rows_[index] = row;
    return true;
}

void LegionPager::removeRow(size_t index) {
    if (index >= kPageSize || !rows_[index])
        return;
    // The slot is emptied first, while this reference keeps the row alive until the pane has let
    // go of it.
    const engine::Ref<engine::Node> row = std::exchange(rows_[index], nullptr);
    toggles_[index].reset();
    // The selection holds a toggle, not a row, so the two are matched by the tag they share.
    if (selected_ && selected_->getTag() == row->getTag())
        forgetSelection();
    if (pane_)
        pane_->removeComponent(row.get());
}

float LegionPager::rowHeight() const {
    return layout_ ? layout_->sizeOf(template_).height : 0;
}

// The touched toggle is checked explicitly, so touching the selected row again leaves it selected.
void LegionPager::select(Layout::Component& toggle) {
    if (selected_ && selected_.get() != &toggle) {
        if (auto* previous = dynamic_cast<qv_uiedit::UEToggleButton*>(selected_.get()))
            previous->setChecked(false);
    }
    if (auto* touched = dynamic_cast<qv_uiedit::UEToggleButton*>(&toggle))
        touched->setChecked(true);
    selected_ = &toggle;
}

// No row of a page numbered 0 or higher has a negative tag, so -1 cannot be mistaken for one.
int LegionPager::selectedTag() const {
    return selected_ ? selected_->getTag() : -1;
}

} // namespace quivane
