#pragma once

// The engine's colour-and-opacity interface for a node that can fade but not be tinted. Its children fade
// with it through the component's alpha, not through this interface.

#include "quivanelab/uiedit/controls/traits/PlainTintable.h"

namespace ui {

class OpacityOnly : public PlainTintable {
public:
    void setColor(engine::Color3) override {}
    engine::Color3 getColor() const override { return {0, 0, 0}; }

protected:
    ~OpacityOnly() = default;

    static float toAlpha(uint8_t opacity) { return float(opacity) / 255; }
    static uint8_t toOpacity(float alpha) { return uint8_t(int(alpha * 255)); }
};

} // namespace ui
