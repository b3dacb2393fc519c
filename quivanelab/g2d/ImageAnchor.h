#pragma once

// Where a picture sits inside a rectangle, and the two spellings of that in editor files.

#include <cstdint>
#include <string_view>

namespace qv {

/// Row by row from the top, which is the smaller y.
enum class ImageAnchor : int32_t {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// "L_T" to "R_B". Any other text is the top left.
ImageAnchor stringToAnchor(std::string_view text);

/// "TOP_LEFT" to "BOTTOM_RIGHT". Any other text is the centre.
ImageAnchor stringToUiAnchor(std::string_view text);

/// The share of the spare width (0, 0.5 or 1) that lies left of a picture so anchored.
constexpr float horizontalShare(ImageAnchor anchor) {
    return float(int(anchor) % 3) / 2;
}

/// The share of the spare height that lies above it.
constexpr float verticalShare(ImageAnchor anchor) {
    return float(int(anchor) / 3) / 2;
}

} // namespace qv
