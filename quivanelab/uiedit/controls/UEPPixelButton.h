#pragma once

// A button of irregular shape. The decoder makes one of every button whose name begins with "ditu".

#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/traits/PixelShaped.h"

namespace ui {

class UEPPixelButton : public PixelShaped<UEPButton> {};

} // namespace ui
