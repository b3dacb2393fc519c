#pragma once

// The tick and the cross that tell whether what was typed into a field is acceptable.

#include "Classes/app/screen/LayoutView.h"

namespace quivane {

/// In place of the mark that the canvas holds.
void showCheckMark(LayoutView layout, std::string_view canvas, bool accepted);

} // namespace quivane
