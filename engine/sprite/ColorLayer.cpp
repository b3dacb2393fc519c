/*
 * Fills its content rectangle with a single colour whose alpha doubles as the opacity. The sized
 * variants first initialise as the plain one does, then replace the content size.
 */
#include "engine/sprite/ColorLayer.h"

#include "engine/gl/QuadBatch.h"
#include "engine/gl/ShaderProgram.h"

namespace engine {

ColorLayer* ColorLayer::create(Color4 color) {
    auto* const layer = engine::create<ColorLayer>();
    return layer && layer->initWithColor(color) ? layer : nullptr;
}

ColorLayer* ColorLayer::create(Color4 color, float width, float height) {
    ColorLayer* const layer = create(color);
    if (layer)
        layer->setContentSize({width, height});
    return layer;
}

bool ColorLayer::initWithColor(Color4 color) {
    // Set before the base initialisation, so the colour is in place even if that fails.
    color_ = color;
    // Not the virtual one: a subclass calls this from its own `init`.
    return Layer::init();
}

bool ColorLayer::initWithColor(Color4 color, float width, float height) {
    if (!initWithColor(color))
        return false;
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw() {
    // With straight alpha blending, a colour of zero alpha would leave the picture unchanged, so
    // no quad is added.
    if (color_.a == 0)
        return;
    const Material material{.shader = &ShaderProgram::flat(), .blend = kBlendStraightAlpha, .opaque = true};
    quadBatch().addRect(material, {{}, getContentSize()}, {}, color_);
}

} // namespace engine
