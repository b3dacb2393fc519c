#include "quivanelab/uiedit/controls/UEPLabel.h"

#include "quivanelab/uiedit/controls/traits/TouchReports.h"

namespace ui {

void UEPLabel::onTouchEnded(const qv::TouchEvent* event) {
    UELabel::onTouchEnded(event);
    reports::touchEnded(*this);
}

} // namespace ui
