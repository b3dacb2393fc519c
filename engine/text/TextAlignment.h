#pragma once

// Where a text stands in a box that is larger than it.

#include "engine/platform/TextRendering.h"

namespace engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2 };

/// The code of a `TextRequest`. An unknown value counts as right, or bottom.
constexpr int alignmentCode(TextAlignment horizontal, VerticalAlignment vertical) {
    using namespace text_align;
    const int x = horizontal == TextAlignment::Left     ? kLeft
                  : horizontal == TextAlignment::Center ? kCenter
                                                        : kRight;
    const int y = vertical == VerticalAlignment::Top      ? kTop
                  : vertical == VerticalAlignment::Center ? kMiddle
                                                          : kBottom;
    return x | y;
}

} // namespace engine
