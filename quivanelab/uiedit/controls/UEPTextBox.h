#pragma once

// The text box of a loaded screen. It reports no touches.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UETextBox.h"

namespace ui {

class UEPTextBox : public RuntimeControl<qv_uiedit::UETextBox> {};

} // namespace ui
