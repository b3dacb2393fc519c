#pragma once

// A button of irregular shape. The decoder makes one of every button whose name begins with "ditu".

#include "quivanelab/uiedit/controls/PixelShaped.h"
#include "quivanelab/uiedit/controls/UEPButton.h"

namespace ui {

class UEPPixelButton : public PixelShaped<UEPButton> {};

} // namespace ui
