#pragma once

// Makes a control touchable only where its background picture is not transparent.

#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/traits/HitMask.h"

namespace ui {

template <typename Control> class PixelShaped : public Control {
public:
    void onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) override {
        Control::onRead(reader, element);
        if (mask_.read(element))
            this->setEnable(true);
    }

    bool testCacheTouch(const qv::TouchEvent& event) override {
        return Control::testCacheTouch(event) && mask_.isHit(event.localPoint);
    }

    bool TouchInRect(qv::Point2D point) const { return mask_.covers(point); }

private:
    HitMask mask_;
};

} // namespace ui
