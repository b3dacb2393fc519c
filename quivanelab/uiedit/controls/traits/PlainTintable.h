#pragma once

// The engine's colour-and-opacity interface for a node that keeps its colour and opacity to itself: what it
// would pass on to its children answers fixed values, and the switches for passing them on do nothing.

#include "engine/scene/Tintable.h"

namespace ui {

class PlainTintable : public engine::Tintable {
public:
    engine::Color3 getDisplayedColor() const { return {255, 255, 255}; }
    uint8_t getDisplayedOpacity() const { return 255; }
    void setOpacityModifyRGB(bool) {}
    bool isOpacityModifyRGB() const { return false; }
    void setCascadeColorEnabled(bool) {}
    bool isCascadeColorEnabled() const { return false; }
    void setCascadeOpacityEnabled(bool) {}
    bool isCascadeOpacityEnabled() const { return false; }
    void updateDisplayedColor(engine::Color3) {}
    void updateDisplayedOpacity(uint8_t) {}

protected:
    ~PlainTintable() = default;
};

} // namespace ui
