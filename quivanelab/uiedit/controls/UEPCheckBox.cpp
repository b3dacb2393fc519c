#include "quivanelab/uiedit/controls/UEPCheckBox.h"

#include "quivanelab/uiedit/controls/traits/TouchReports.h"

namespace ui {

void UEPCheckBox::onTouchBegan(const qv::TouchEvent* event) {
    UECheckBox::onTouchBegan(event);
    reports::tellListeners(*this);
}

void UEPCheckBox::onTouchEnded(const qv::TouchEvent* event) {
    UECheckBox::onTouchEnded(event);
}

} // namespace ui
