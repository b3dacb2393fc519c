#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Where the design area lies on the screen: scaled uniformly to fit, and centred. The margins beside it can
/// be drawn in and touched.
struct Viewport {
    Viewport(Size frameSize, Size designSize);

    /// The whole screen in design units, margins included.
    Rect visibleRect() const;
    /// From pixels to design units, both measured from the top left.
    Point toView(Point pixel) const;
    Point toPixel(Point viewPoint) const;

    /// The screen, in pixels.
    Size frame;
    Size design;
    /// The design area in whole pixels. Its origin is exactly 0 along an axis that it fills.
    Rect area;
};

} // namespace engine
