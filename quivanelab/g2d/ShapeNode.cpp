#include "quivanelab/g2d/ShapeNode.h"

#include "quivanelab/g2d/Graphics2D.h"

#include <algorithm>
#include <numbers>

namespace qv {

bool ShapeNode::initWithRectangle(const Color& color, float width, float height) {
    color_ = color;
    outline_ = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    return true;
}

bool ShapeNode::initWithEllipse(const Color& color, float width, float height, float startRadians) {
    const Rectangle2D bounds{-width / 2, -height / 2, width, height};
    const int points = int(std::max(width, height) / 2);
    color_ = color;
    outline_.clear();
    for (int i = 0; i < points; ++i)
        outline_.push_back(pointOnEllipse(bounds, startRadians + float(2 * std::numbers::pi * i / points)));
    return true;
}

void ShapeNode::draw() {
    Graphics2D graphics;
    graphics.setColor(color_);
    graphics.fillPolygon(outline_);
}

} // namespace qv
