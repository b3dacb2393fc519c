#pragma once

// The scroll list that each list tab of the HUD's side panel lays its rows in: as wide as the row picture,
// scrolling up and down only, without elasticity. The tab keeps one as a member and lays its rows into
// `list`.

#include "engine/base/Ref.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace engine {
class Node;
}

namespace ui {
class UIComponent;
}

namespace quivane {

struct SidePanelList {
    static constexpr float kHeight = 223;
    /// The height by which the number of rows that fit is reckoned.
    static constexpr float kRowsFitIn = 233;

    /// A row's size where the content lacks the row picture.
    static constexpr engine::Size kBareRowSize{200, 52};

    /// Loads the row picture and adds the list to `tab`, which takes the list's size.
    void build(ui::UIComponent& tab);
    /// The same for a parent that keeps its own size.
    void addTo(engine::Node& parent);
    /// After the rows are laid out: the list scrolls only when there are more than fit, and shows the top.
    void settle(size_t rows);

    ui::UIScrollViewExt* list = nullptr; ///< A child of the tab.
    engine::Ref<engine::Texture2D> picture;
    engine::Size rowSize;
};

} // namespace quivane
