#pragma once

// The manor's notes in a canvas of its layout, as the hint of an empty friend page and the insect game's
// rules: black rich text as wide as the canvas, centred 20 points below its top.

#include "Classes/app/screen/LayoutView.h"

#include <string>
#include <string_view>

namespace quivane {

class TextShow;

/// Replaces the note in that canvas; null when the layout lacks the canvas.
TextShow* showManorNote(const LayoutView& view, std::string_view canvas, const std::string& text,
                        qv::TextAnchor anchor = qv::TextAnchor::Left);

} // namespace quivane
