#pragma once

// A node that is one filled shape: a rectangle as a triangle strip or an ellipse as a triangle fan.

#include "engine/scene/Node.h"
#include "quivanelab/g2d/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qv {

class ShapeNode : public engine::Node {
public:
    /// GL primitives.
    static constexpr int32_t kTriangleStrip = 5;
    static constexpr int32_t kTriangleFan = 6;

    /// With a corner at the origin.
    bool initWithRectangle(const Color& color, float width, float height);
    /// About the origin, with a point of the rim for every two units of its longer axis. The first lies at
    /// `startRadians`; the last value is not used.
    bool initWithEllipse(const Color& color, float width, float height, float startRadians = 0, float = 0);

    void draw() override;

    int32_t getPrimitiveMode() const { return primitiveMode_; }
    std::span<const engine::Point> getVertices() const { return vertices_; }

private:
    Color color_;
    int32_t primitiveMode_ = 0;
    std::vector<engine::Point> vertices_;
};

} // namespace qv
