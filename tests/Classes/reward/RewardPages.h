#pragma once

// What the tests of the reward hub share: the open hub, its page, and the rows of the page's lists.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <vector>

namespace test {

inline quivane::GetRewardMainUI* hub() {
    return quivane::GetRewardMainUI::getInstance();
}

/// The page of the open hub, if it is a `T`.
template <typename T> T* pageOf() {
    return hub() ? dynamic_cast<T*>(hub()->page()) : nullptr;
}

/// The components of a screen's layout.
inline quivane::LayoutView viewOf(const quivane::Screen* screen) {
    return screen ? quivane::LayoutView(screen->getSurface()) : quivane::LayoutView();
}

/// The rows that a scroll pane shows, from the top.
inline std::vector<quivane::LayoutView> rowsOf(const quivane::LayoutView& view, const std::string& pane) {
    std::vector<quivane::LayoutView> rows;
    if (qv::UIScrollView* list = view.scrollView(pane))
        for (engine::Node* row : list->getComponents())
            if (row->isVisible())
                rows.emplace_back(row);
    return rows;
}

/// The same without the layout's own components: a row template that the page leaves as its layout has it
/// shows beneath the rows copied from it.
inline std::vector<quivane::LayoutView> copiedRowsOf(const quivane::LayoutView& view,
                                                     const std::string& pane) {
    std::vector<quivane::LayoutView> rows = rowsOf(view, pane);
    std::erase_if(rows, [&](const quivane::LayoutView& row) {
        auto* component = dynamic_cast<qv_uiedit::UEComponent*>(row.root());
        return component && view.find(component->getName()) == component;
    });
    return rows;
}

} // namespace test
