#pragma once

// A button of irregular shape. The decoder makes one of every button whose name begins with "ditu".

#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/traits/HitMask.h"

namespace ui {

class UEPPixelButton : public UEPButton {
public:
    /// Reads the button, then takes its background picture as its shape and takes touches.
    void onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) override;
    /// Hit only where the shape is not transparent; a button without one is hit like any other.
    bool testCacheTouch(const qv::TouchEvent& event) override;
    /// Whether the point lies on the shape, transparent or not.
    bool TouchInRect(qv::Point2D point) const;

private:
    HitMask mask_;
};

} // namespace ui
