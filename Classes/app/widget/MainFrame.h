#pragma once

// A plain framed panel.

#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class MainFrame : public ui::UIComponent {
public:
    /// Without a background it keeps every component's first one, and draws none.
    static MainFrame* node(engine::Size size, std::unique_ptr<qv::UILayerRect> background);
    /// With the standard background.
    static MainFrame* node(const engine::Rect& rect);
};

} // namespace quivane
