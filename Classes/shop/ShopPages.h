#pragma once

// The shelves of a shop that shows its goods a page at a time: a pane that turns by whole pages,
// the slots of each page numbered from 1, and a strip of page buttons of which the shown page's is checked.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/LayoutView.h"
#include "engine/base/Ref.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quivane {

/// Makes `pane` turn a whole page at a time, in the directions that it scrolls; `onTurned` runs as each turn
/// ends.
void turnByPages(qv::UIScrollView& pane, std::function<void(engine::Node* view)> onTurned);

/// Appends to `pages` the layout's page `first`, then copies of its template `pageTemplate` side by side
/// after it in `pane`, tagged with their index, until there are `count`; none for a `count` of 0. A copy
/// that is the last page takes `lastTag` instead, when given. The copy's tag is every component's of it,
/// not only the page's. Page p stands at (p times the page's width, 0), and every page is shown.
void addShelfPages(const Layout& layout, qv::UIScrollView& pane, Layout::Component& first,
                   const char* pageTemplate, size_t count, std::vector<engine::Ref<engine::Node>>& pages,
                   std::optional<int> lastTag = std::nullopt);

/// The page of slot `index` with `perPage` slots a page, and in `number` the slot's number on it; an empty
/// view past the last page.
LayoutView shelfSlot(const std::vector<engine::Ref<engine::Node>>& pages, size_t index, size_t perPage,
                     std::string& number);

/// Turns `pane` to `page` of `pages`, animated; another page is ignored.
void turnToPage(qv::UIScrollView* pane, int page, size_t pages);

/// Checks the button of the page that `pane` shows, the first without a pane, and unchecks the others.
template <typename Button>
void checkShownPage(const std::vector<engine::Ref<Button>>& buttons, const qv::UIScrollView* pane) {
    const int page = pane ? pane->getPageIndex(qv::ScrollAxis::Horizontal) : 0;
    for (size_t each = 0; each < buttons.size(); ++each) {
        if (auto* toggle = dynamic_cast<qv_uiedit::UEToggleButton*>(buttons[each].get()))
            toggle->setChecked(int(each) == page);
    }
}

} // namespace quivane
