#pragma once

// An empty rectangle: a container, or a place that a screen fills at run time.

#include "quivanelab/uiedit/UEComponent.h"

namespace qv_uiedit {

class UECanvas : public UEComponent {};

} // namespace qv_uiedit
