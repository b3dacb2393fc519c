#pragma once

// A touchable picture of irregular shape. The decoder makes one of every image box whose name begins with
// "dalu".

#include "quivanelab/uiedit/controls/UEPImageBox.h"
#include "quivanelab/uiedit/controls/traits/PixelShaped.h"

namespace ui {

class UEMapNode : public PixelShaped<UEPImageBox> {};

} // namespace ui
