#pragma once

// The check box of a loaded screen. It flips, and tells the listeners, as soon as the finger comes down.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UECheckBox.h"

namespace ui {

class UEPCheckBox : public RuntimeControl<qv_uiedit::UECheckBox> {
public:
    void onTouchBegan(const qv::TouchEvent* event) override;
    /// The flip came at the touch's beginning: its end does nothing more.
    void onTouchEnded(const qv::TouchEvent* event) override;
};

} // namespace ui
