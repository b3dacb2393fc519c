#pragma once

// A layer that is filled with one colour.

#include "engine/scene/Layer.h"
#include "engine/scene/Tintable.h"

namespace engine {

class ColorLayer : public Layer, public Tintable {
public:
    /// As large as the window.
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, float width, float height);

    bool initWithColor(Color4 color);
    bool initWithColor(Color4 color, float width, float height);

    void setColor(Color3 color) override { color_ = Color4::from(color, color_.a); }
    Color3 getColor() const override { return color_.withoutAlpha(); }
    void setOpacity(uint8_t opacity) override { color_.a = opacity; }
    uint8_t getOpacity() const override { return color_.a; }

    void draw() override;

private:
    Color4 color_{0, 0, 0, 0};
};

} // namespace engine
