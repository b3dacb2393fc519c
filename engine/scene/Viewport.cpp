/*
 * Fits the design area into the screen and converts between pixels and design units. The
 * constructor fixes the area, and the conversions derive their scale from it each time.
 */
#include "engine/scene/Viewport.h"

#include <algorithm>

namespace engine {
namespace {

/// Never 0, so that every conversion can divide by it.
float wholePixels(float length) {
    return std::max(1.0f, std::round(length));
}

Point pixelsPerUnit(const Viewport& viewport) {
    // Each axis has its own scale, since rounding the area to whole pixels can make the two differ
    // slightly.
    return {viewport.area.size.width / viewport.design.width,
            viewport.area.size.height / viewport.design.height};
}

} // namespace

Viewport::Viewport(Size frameSize, Size designSize) : frame(frameSize), design(designSize) {
    // The tighter axis decides. A 960 x 640 design on a 2400 x 1080 frame gets min(2.5, 1.6875),
    // so the area is 1620 x 1080 with its origin at x = 390.
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    area.size = {wholePixels(design.width * scale), wholePixels(design.height * scale)};
    area.origin = {std::floor((frame.width - area.size.width) / 2),
                   std::floor((frame.height - area.size.height) / 2)};
}

Rect Viewport::visibleRect() const {
    const Point scale = pixelsPerUnit(*this);
    return {-area.origin.x / scale.x, -area.origin.y / scale.y, frame.width / scale.x,
            frame.height / scale.y};
}

Point Viewport::toView(Point pixel) const {
    const Point scale = pixelsPerUnit(*this);
    // The area's origin counts from the bottom, pixels from the top. When the spare height is odd,
    // the top margin is one pixel larger.
    const float topMargin = frame.height - area.maxY();
    return {(pixel.x - area.origin.x) / scale.x, (pixel.y - topMargin) / scale.y};
}

Point Viewport::toPixel(Point viewPoint) const {
    const Point scale = pixelsPerUnit(*this);
    const float topMargin = frame.height - area.maxY();
    return {viewPoint.x * scale.x + area.origin.x, viewPoint.y * scale.y + topMargin};
}

} // namespace engine
