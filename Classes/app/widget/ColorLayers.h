#pragma once

// The game's two variants of the engine's colour layer.

#include "engine/sprite/ColorLayer.h"

namespace quivane {

/// Fades its children along with itself.
class LayerColorEx : public engine::ColorLayer {
public:
    static LayerColorEx* layerWithColorWidthHeight(engine::Color4 color, float width, float height);

    void setOpacity(uint8_t opacity) override;
};

/// As large as the used screen area.
class LayerColorScreen : public engine::ColorLayer {
public:
    static LayerColorScreen* create(engine::Color4 color);

    using ColorLayer::init;
    bool init(engine::Color4 color);
};

} // namespace quivane
