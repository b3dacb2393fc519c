#pragma once

// A group node that passes its colour and opacity on to its children, so that they tint and fade as one.

#include "engine/scene/Node.h"
#include "engine/scene/Tintable.h"

namespace quivane {

class NodeRGB : public engine::Node, public engine::Tintable {
public:
    static NodeRGB* node();

    void setColor(engine::Color3 color) override;
    void setOpacity(uint8_t opacity) override;
    /// Averages over all children, in which those that take no colour count as 0. Opaque white without any.
    engine::Color3 getColor() const override;
    uint8_t getOpacity() const override;
    void setOpacityModifyRGB(bool modify) override;
    /// The first child's, or true when that one takes no colour. False without children.
    bool isOpacityModifyRGB() const override;

    // It passes its colour and opacity on only by setting them on its children, never as a displayed value:
    // it displays opaque white, and takes nothing from its parent.

    engine::Color3 getDisplayedColor() const override { return {255, 255, 255}; }
    uint8_t getDisplayedOpacity() const override { return UINT8_MAX; }
    bool isCascadeColorEnabled() const override { return false; }
    void setCascadeColorEnabled(bool) override {}
    void updateDisplayedColor(engine::Color3) override {}
    bool isCascadeOpacityEnabled() const override { return false; }
    void setCascadeOpacityEnabled(bool) override {}
    void updateDisplayedOpacity(uint8_t) override {}

    /// Always contains the node's origin.
    engine::Rect unionBBoxOfChildren() const;
    engine::Size contentSizeOfChildren() const { return unionBBoxOfChildren().size; }
    /// Moves the children together until their box starts at the origin.
    void arrangeChildrenPositionAccordingToSelfOrigin();

    static double getSystemTimeInSeconds();
    static engine::Rect rectUnion(const engine::Rect& a, const engine::Rect& b);
    static bool rectEqual(const engine::Rect& a, const engine::Rect& b) { return a == b; }
};

/// Of those children of `parent` that have an opacity.
void setChildrenOpacity(const engine::Node& parent, uint8_t opacity);

} // namespace quivane
