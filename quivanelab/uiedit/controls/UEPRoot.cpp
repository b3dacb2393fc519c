#include "quivanelab/uiedit/controls/UEPRoot.h"

#include "quivanelab/uiedit/controls/traits/TouchReports.h"

namespace ui {

void UEPRoot::onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) {
    UERoot::onRead(reader, element);
}

void UEPRoot::onTouchEnded(const qv::TouchEvent* event) {
    UERoot::onTouchEnded(event);
    if (reportsTouches_)
        reports::touchEnded(*this);
    else
        reports::fireTouchEvent(*this);
}

} // namespace ui
