#include "quivanelab/uiedit/controls/UEPPixelButton.h"

#include "quivanelab/ui/TouchEvent.h"

namespace ui {

void UEPPixelButton::onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) {
    UEPButton::onRead(reader, element);
    if (mask_.read(element))
        setEnable(true, -128, true);
}

bool UEPPixelButton::testCacheTouch(const qv::TouchEvent& event) {
    return UEPButton::testCacheTouch(event) && mask_.isHit(event.localPoint);
}

bool UEPPixelButton::TouchInRect(qv::Point2D point) const {
    return mask_.covers(point);
}

} // namespace ui
