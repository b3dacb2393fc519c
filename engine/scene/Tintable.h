#pragma once

#include "engine/base/Color.h"

namespace engine {

/// A node that is drawn with a colour and an opacity. Fades act through this. Unless a node says otherwise,
/// neither value passes on to its children, so what it displays is its own colour and opacity, and the
/// switches for passing them on do nothing.
class Tintable {
public:
    virtual void setColor(Color3 color) = 0;
    virtual Color3 getColor() const = 0;
    virtual void setOpacity(uint8_t opacity) = 0;
    virtual uint8_t getOpacity() const = 0;

    /// Whether the opacity also darkens the colour, as premultiplied pictures need.
    virtual void setOpacityModifyRGB(bool) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    /// The values as drawn: the node's own, scaled by what its parent passed on.
    virtual Color3 getDisplayedColor() const { return getColor(); }
    virtual uint8_t getDisplayedOpacity() const { return getOpacity(); }

    virtual bool isCascadeColorEnabled() const { return false; }
    virtual void setCascadeColorEnabled(bool) {}
    /// Takes the colour that the parent displays.
    virtual void updateDisplayedColor(Color3) {}
    virtual bool isCascadeOpacityEnabled() const { return false; }
    virtual void setCascadeOpacityEnabled(bool) {}
    /// Takes the opacity that the parent displays.
    virtual void updateDisplayedOpacity(uint8_t) {}

protected:
    ~Tintable() = default;
};

} // namespace engine
