#pragma once

// The label of a loaded screen. Once enabled it reports a touch, wherever the finger is lifted.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

namespace ui {

class UEPLabel : public RuntimeControl<qv_uiedit::UELabel> {
public:
    void onTouchEnded(const qv::TouchEvent* event) override;
};

} // namespace ui
