/*
 * Keeps one filled shape as a colour, a vertex list and the GL primitive that says how to read it.
 * Either init replaces all three, and before one the mode is 0, so `draw` fills nothing.
 */
#include "quivanelab/g2d/ShapeNode.h"

#include "quivanelab/g2d/Graphics2D.h"

#include <cmath>
#include <numbers>

namespace qv {

bool ShapeNode::initWithRectangle(const Color& color, float width, float height) {
    color_ = color;
    primitiveMode_ = kTriangleStrip;
    vertices_ = {{0, 0}, {width, 0}, {0, height}, {width, height}};
    return true;
}

bool ShapeNode::initWithEllipse(const Color& color, float width, float height, float startRadians, float) {
    // A size of 10 x 6 gives 5 rim points, 72 degrees apart, and 7 vertices with the centre and
    // the closing point.
    const int points = int(width < height ? height / 2 : width / 2);
    color_ = color;
    primitiveMode_ = kTriangleFan;
    vertices_ = {{0, 0}};
    for (int i = 0; i < points; ++i) {
        const float angle = float(i * (2 * std::numbers::pi / points)) + startRadians;
        vertices_.push_back({width / 2 * std::cos(angle), height / 2 * std::sin(angle)});
    }
    // A shape smaller than two units has no rim to close.
    if (points > 0)
        vertices_.push_back(vertices_[1]);
    return true;
}

void ShapeNode::draw() {
    Graphics2D graphics;
    graphics.setColor(color_);
    constexpr size_t kTriangle = 3;
    if (primitiveMode_ == kTriangleFan && vertices_.size() >= kTriangle)
        graphics.fillPolygon(vertices_);
    if (primitiveMode_ == kTriangleStrip) {
        // Each triangle starts one vertex further on: 0-1-2 and 1-2-3 for a rectangle. Adding to
        // `first` avoids an unsigned wrap when the list is short.
        for (size_t first = 0; first + kTriangle <= vertices_.size(); ++first)
            graphics.fillPolygon(std::span(vertices_).subspan(first, kTriangle));
    }
}

} // namespace qv
