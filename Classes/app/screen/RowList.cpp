/*
 * Fills a pane with rows copied from a template and leads taps back to row indexes. `copyNext`
 * supplies the node for the next row, `add` places it and moves the position on, and `finish`
 * resets the scroll bounds. `rows_` and `tags_` grow and empty together, so one index serves both.
 * `clear` removes ordinary rows but only hides the kept ones and a template used as first row,
 * which `showAgain` reveals on their next use.
 */
#include "Classes/app/screen/RowList.h"

#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"

#include <algorithm>
#include <utility>

namespace quivane {

void RowList::attach(Layout& layout, const std::string& pane, const std::string& templateName) {
    clear();
    // A list attached anew makes its rows afresh; the template stays where the layout has it.
    const Layout::Component* own = layout_ && !copyName_.empty() ? layout_->find(copyName_) : nullptr;
    // Kept rows are in the old pane, so they go while `pane_` still points to it. The layout's own
    // template may be among them and is spared.
    for (const auto& row : std::exchange(kept_, {})) {
        if (pane_ && row->getParent() && row.get() != own)
            pane_->removeComponent(row.get());
    }
    // A hidden template that still has a parent stays listed, so that `showAgain` can reveal it
    // later.
    std::erase_if(hidden_, [](const engine::Ref<engine::Node>& row) { return !row->getParent(); });
    templateNamed_ = false;
    layout_ = &layout;
    pane_ = layout.get(pane);
    copyName_ = templateName;
}

// Rows already placed don't move; the new figures count from the next `add`.
void RowList::setSpacing(engine::Point origin, engine::Size gap) {
    origin_ = origin;
    gap_ = gap;
}

namespace {

constexpr std::string_view kIndexField = "{0%d}";

} // namespace

std::string RowList::nameOf(const std::string& name, size_t index) {
    std::string made = name;
    // "item{0%d}" with index 3 gives "item3". Only the first field is replaced, and a name without
    // one comes back unchanged.
    if (const size_t field = made.find(kIndexField); field != std::string::npos)
        made.replace(field, kIndexField.size(), std::to_string(index));
    return made;
}

void RowList::rename(const std::string& component, std::string name) {
    renamed_.push_back({component, std::move(name)});
}

void RowList::tagComponent(const std::string& component, int first) {
    ownTags_.push_back({component, first});
}

void RowList::onTap(const std::string& name, Callback<size_t> handler) {
    onTapAt(name, [handler = std::move(handler)](size_t index, engine::Point) { handler(index); });
}

void RowList::onTapAt(const std::string& name, TapHandler handler) {
    // A numbered name differs from row to row, so the handler is bound to the rows there are and
    // stored for those that `nameComponents` prepares later.
    if (name.find(kIndexField) != std::string::npos) {
        numberedTaps_.push_back({name, handler});
        for (size_t index = 0; index < size(); ++index)
            onTapOfRow(name, index, handler);
        return;
    }
    // One binding serves all rows here, and the row is worked out at the tap. `attach` must have
    // set `layout_` before.
    layout_->onTap(name, [this, handler = std::move(handler)](Layout::Component& component) {
        if (const size_t index = rowOf(component); index < size())
            handler(index, Layout::tapPoint(component));
    });
}

void RowList::onTapOfRow(const std::string& name, size_t index, const TapHandler& handler) {
    layout_->onTap(nameOf(name, index), [this, handler, index](Layout::Component& component) {
        // A kept row outlives the list that showed it: a tap bound to index 3 is ignored while the
        // list has only three rows.
        if (index < size())
            handler(index, Layout::tapPoint(component));
    });
}

size_t RowList::rowOf(const Layout::Component& component) const {
    for (const engine::Node* node = &component; node && node != pane_.get(); node = node->getParent()) {
        const auto row = std::ranges::find(rows_, node, &engine::Ref<engine::Node>::get);
        if (row != rows_.end())
            return size_t(row - rows_.begin());
    }
    // Without a row among the parents, the tag decides, and the first row with that tag wins. No
    // match gives `size()`, which callers treat as no row.
    return size_t(std::ranges::find(tags_, component.getTag()) - tags_.begin());
}

bool RowList::stays(const engine::Node* row) const {
    return std::ranges::find(kept_, row, &engine::Ref<Layout::Component>::get) != kept_.end() ||
           (templateFirst_ && layout_ && row == layout_->find(copyName_));
}

void RowList::clear() {
    for (engine::Node* row : std::exchange(rows_, {})) {
        if (!stays(row)) {
            pane_->removeComponent(row);
        } else if (row->isVisible()) {
            // Only a row that was visible is noted in `hidden_`, so one hidden for another reason
            // isn't revealed by its reuse.
            row->setVisible(false);
            hidden_.emplace_back(row);
        }
    }
    if (emptiesPane_ && pane_)
        removeEveryChild(*pane_);
    tags_.clear();
    next_ = {};
    lineHeight_ = 0;
}

void RowList::showAgain(engine::Node* row) {
    const auto hidden = std::ranges::find(hidden_, row, &engine::Ref<engine::Node>::get);
    if (hidden != hidden_.end())
        hidden_.erase(hidden);
    else if (!showEach_)
        return;
    row->setVisible(true);
}

Layout::Component* RowList::copyNext(int tag) {
    if (!pane_)
        return nullptr;
    // The index is the number of rows added so far, so each node must go through `add` or `addAt`
    // before the next call.
    const size_t index = size();
    // A kept row comes back with the tag and names it already has; `tag` isn't applied to it.
    if (keep_ && index < kept_.size())
        return kept_[index].get();
    Layout::Component* row = nullptr;
    if (templateFirst_ && index == 0) {
        // The template keeps its tag from the layout, and its components are named once for all lists.
        row = layout_->get(copyName_);
        if (row && !std::exchange(templateNamed_, true))
            nameComponents(row, index);
    } else if ((row = layout_->copy(copyName_, tag))) {
        nameComponents(row, index);
    }
    if (!row)
        return nullptr;
    if (keep_)
        kept_.emplace_back(row);
    return row;
}

void RowList::nameComponents(LayoutView row, size_t index) {
    // By the template's names, before any is renamed.
    for (const OwnTag& each : ownTags_) {
        // With a first tag of 100, the component in row 2 gets 102.
        if (auto* component = row.get(each.component))
            component->setTag(each.first + int(index));
    }
    for (const Renamed& each : renamed_)
        row.rename(each.component, nameOf(each.name, index));
    // Comes after the renaming, because the taps are bound to the numbered names.
    for (const NumberedTap& tap : numberedTaps_)
        onTapOfRow(tap.name, index, tap.handler);
}

LayoutView RowList::add(engine::Node* row) {
    if (!pane_ || !row)
        return {};
    const engine::Size extent = row->getContentSize();
    row->setPosition(origin_ + next_);
    // The template and the rows kept from an earlier list are in the pane already.
    if (!row->getParent())
        pane_->addComponent(row);
    showAgain(row);
    rows_.emplace_back(row);
    tags_.push_back(row->getTag());

    next_.x += extent.width + gap_.width;
    lineHeight_ = std::max(lineHeight_, extent.height);
    // The tallest row sets the height of a line. With two columns, rows of 100 by 40 and gaps of
    // 5, the second row stands at x 105 and the third at x 0, y 45, each plus the origin. Testing
    // `columns_ <= 1` first also keeps a count of 0 out of the remainder.
    if (columns_ <= 1 || size() % columns_ == 0)
        next_ = {0, next_.y + std::exchange(lineHeight_, 0.0f) + gap_.height};
    return row;
}

// Leaves `next_` and `lineHeight_` as they are, but the row still counts in `size()`.
LayoutView RowList::addAt(engine::Node* row, qv::UIScrollView* list, engine::Point at) {
    if (!pane_ || !row || !list)
        return {};
    row->setPosition(at);
    if (!row->getParent())
        list->addComponent(row);
    showAgain(row);
    rows_.emplace_back(row);
    tags_.push_back(row->getTag());
    return row;
}

void RowList::finish() {
    qv::UIScrollView* view = scrollView();
    if (!view)
        return;
    view->resetBounds();
}

void RowList::retag(size_t index, int tag) {
    if (index >= size())
        return;
    // `tags_` must change along with the nodes, since `rowOf` may fall back on it.
    const int old = std::exchange(tags_[index], tag);
    // The copy gave the row and each of its components the tag; what was added to it since keeps its own.
    std::vector<engine::Node*> nodes{rows_[index].get()};
    while (!nodes.empty()) {
        engine::Node* node = nodes.back();
        nodes.pop_back();
        if (dynamic_cast<Layout::Component*>(node) && node->getTag() == old)
            node->setTag(tag);
        for (engine::Node* child : node->getChildren())
            nodes.push_back(child);
    }
}

// Unlike `retag`, leaves the components inside the row with their tags.
void RowList::retagRow(size_t index, int tag) {
    if (index >= size())
        return;
    tags_[index] = tag;
    rows_[index]->setTag(tag);
}

LayoutView RowList::row(size_t index) const {
    return index < size() ? LayoutView(rows_[index]) : LayoutView();
}

void RowList::checkOnly(size_t index, const std::string& toggle) const {
    // An index past the end unchecks the toggle in every row.
    for (size_t each = 0; each < size(); ++each)
        row(each).setChecked(toggle, each == index);
}

qv::UIScrollView* RowList::scrollView() const {
    // Null for a pane of another kind, in which case `finish` and `scrollToTop` do nothing.
    const auto* pane = dynamic_cast<qv_uiedit::UEScrollPan*>(pane_.get());
    return pane ? pane->getUIScrollView() : nullptr;
}

void RowList::scrollToTop() const {
    if (qv::UIScrollView* view = scrollView())
        view->lookAt(0, 0);
}

} // namespace quivane
