#pragma once

// A plain framed panel.

#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class MainFrame : public ui::UIComponent {
public:
    /// The background may be null.
    static MainFrame* node(engine::Size size, std::unique_ptr<qv::UILayerRect> background);
    /// With the standard background.
    static MainFrame* node(const engine::Rect& rect);
};

} // namespace quivane
