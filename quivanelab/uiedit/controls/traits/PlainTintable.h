#pragma once

// The engine's colour-and-opacity interface for a node that keeps its colour and opacity to itself: what it
// displays answers fixed values, and the switches for passing them on do nothing.

#include "engine/scene/Tintable.h"

namespace ui {

class PlainTintable : public engine::Tintable {
public:
    engine::Color3 getDisplayedColor() const override { return {255, 255, 255}; }
    uint8_t getDisplayedOpacity() const override { return 255; }

protected:
    ~PlainTintable() = default;
};

} // namespace ui
