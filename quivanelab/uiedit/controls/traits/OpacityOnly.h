#pragma once

// The engine's colour-and-opacity interface for a node that can fade but not be tinted.

#include "engine/scene/Tintable.h"

namespace ui {

class OpacityOnly : public engine::Tintable {
public:
    void setColor(engine::Color3) override {}
    engine::Color3 getColor() const override { return {0, 0, 0}; }

    // Nothing is passed on to children this way; a component's alpha reaches them by itself.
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
    ~OpacityOnly() = default;

    static float toAlpha(uint8_t opacity) { return float(opacity) / 255; }
    static uint8_t toOpacity(float alpha) { return uint8_t(int(alpha * 255)); }
};

} // namespace ui
