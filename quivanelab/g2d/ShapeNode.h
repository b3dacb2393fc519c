#pragma once

// A node that is one filled shape.

#include "engine/scene/Node.h"
#include "quivanelab/g2d/Color.h"

#include <vector>

namespace qv {

class ShapeNode : public engine::Node {
public:
    /// With a corner at the origin.
    bool initWithRectangle(const Color& color, float width, float height);
    /// About the origin, with a point of the rim for every two units of its longer axis. The first lies at
    /// `startRadians`.
    bool initWithEllipse(const Color& color, float width, float height, float startRadians = 0);

    void draw() override;

private:
    Color color_;
    std::vector<engine::Point> outline_;
};

} // namespace qv
