#pragma once

// What an NPC says in its dialogue canvas: one text as wide as the canvas, in a view that scrolls it up and
// down without elastic edges or a slider, the canvas and the text cut to their bounds.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Rgb.h"

#include <string>

namespace quivane {

class TextShow;

/// Replaces what the canvas holds. Null without a canvas.
TextShow* showNpcWords(Layout::Component* canvas, const std::string& words, int fontSize, Rgb colour);

} // namespace quivane
