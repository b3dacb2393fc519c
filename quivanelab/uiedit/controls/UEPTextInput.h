#pragma once

// The text input of a loaded screen. It reports no touches.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace ui {

class UEPTextInput : public RuntimeControl<qv_uiedit::UETextInput> {};

} // namespace ui
