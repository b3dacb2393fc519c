#pragma once

// A touchable picture of irregular shape. The decoder makes one of every image box whose name begins with
// "dalu".

#include "quivanelab/uiedit/controls/UEPImageBox.h"
#include "quivanelab/uiedit/controls/traits/HitMask.h"

namespace ui {

class UEMapNode : public UEPImageBox {
public:
    UEMapNode();
    ~UEMapNode() override;

    /// Takes its shape from the picture of its background, and then takes touches.
    void onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) override;
    /// Only where the picture is not transparent; anywhere in the box without a picture.
    bool testCacheTouch(const qv::TouchEvent& event) override;
    /// Whether the point lies on the picture.
    bool TouchInRect(qv::Point2D point) const;

private:
    HitMask mask_;
};

} // namespace ui
