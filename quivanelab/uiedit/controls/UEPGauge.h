#pragma once

// The gauge of a loaded screen. It reports no touches.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEGauge.h"

namespace ui {

class UEPGauge : public RuntimeControl<qv_uiedit::UEGauge> {};

} // namespace ui
