/*
 * Provides one colour layer that hands its opacity on to its children, and one that takes its size
 * from the screen.
 */
#include "Classes/app/widget/ColorLayers.h"

#include "Classes/app/widget/NodeRGB.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

LayerColorEx* LayerColorEx::layerWithColorWidthHeight(engine::Color4 color, float width, float height) {
    auto* layer = engine::create<LayerColorEx>();
    return layer && layer->initWithColor(color, width, height) ? layer : nullptr;
}

void LayerColorEx::setOpacity(uint8_t opacity) {
    ColorLayer::setOpacity(opacity);
    // Direct children get the same value, not a share of it, so an opacity of their own is
    // overwritten.
    setChildrenOpacity(*this, opacity);
}

LayerColorScreen* LayerColorScreen::create(engine::Color4 color) {
    return engine::create<LayerColorScreen>(color);
}

bool LayerColorScreen::init(engine::Color4 color) {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    return initWithColor(color, screen.width, screen.height);
}

} // namespace quivane
