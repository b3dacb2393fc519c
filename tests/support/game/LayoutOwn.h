#pragma once

// The components that a screen's layout holds itself, told apart from the rows that the screen copies from
// them: a row template keeps its name in the layout's table, and its copies, which carry the same name, do
// not enter it.

#include "Classes/app/screen/LayoutView.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEScrollPan.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <string_view>
#include <vector>

namespace test {

/// The component of that name of the first layout under `screen`, not a copy of it; null without one.
inline qv_uiedit::UEComponent* layoutsOwn(engine::Node& screen, std::string_view name) {
    std::vector<engine::Node*> nodes{&screen};
    while (!nodes.empty()) {
        engine::Node* node = nodes.front();
        nodes.erase(nodes.begin());
        if (dynamic_cast<ui::UESurfaceNode*>(node))
            return quivane::LayoutView(node).find(name);
        for (engine::Node* child : node->getChildren())
            nodes.push_back(child);
    }
    return nullptr;
}

/// Whether the node is `ancestor` or lies inside it.
inline bool liesIn(const engine::Node* node, const engine::Node* ancestor) {
    for (; node && ancestor; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

/// Where the rows copied from the template stand in the scroll pane, in the pane's order.
inline std::vector<engine::Point> copiedRowPlaces(engine::Node& screen, std::string_view pane,
                                                  std::string_view rowTemplate) {
    std::vector<engine::Point> places;
    auto* scroll = dynamic_cast<qv_uiedit::UEScrollPan*>(layoutsOwn(screen, pane));
    const engine::Node* own = layoutsOwn(screen, rowTemplate);
    if (!scroll || !scroll->getUIScrollView())
        return places;
    for (engine::Node* row : scroll->getUIScrollView()->getComponents()) {
        if (row != own)
            places.push_back(row->getPosition());
    }
    return places;
}

} // namespace test
