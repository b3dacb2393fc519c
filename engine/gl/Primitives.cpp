#include "engine/gl/Primitives.h"

#include "engine/gl/GLState.h"
#include "engine/gl/MatrixStack.h"
#include "engine/gl/QuadBatch.h"
#include "engine/gl/ShaderProgram.h"

#include <vector>

namespace engine::gl {
namespace {

// A line on whole coordinates lies between two rows of pixels. This much of a nudge settles it on the one
// above (or to the right), whichever way the driver rounds.
constexpr Point kLineBias{1.0f / 16, 1.0f / 16};

Color4 currentColor;

Material flatMaterial() {
    return {.shader = &ShaderProgram::flat(), .blend = blend(), .opaque = true};
}

Color4 forCurrentBlend(Color4 color) {
    return blend() == kBlendPremultiplied ? premultiplied(color) : color;
}

Point toWorld(Point point) {
    const glm::vec4 moved = modelView().top() * glm::vec4(point.x, point.y, 0, 1);
    return {moved.x / moved.w, moved.y / moved.w};
}

} // namespace

void setDrawColor(Color4 color) {
    currentColor = color;
}

Color4 drawColor() {
    return currentColor;
}

void drawLine(Point from, Point to, Color4 color) {
    const Point start = toWorld(from) + kLineBias;
    const Point end = toWorld(to) + kLineBias;
    const float length = start.distanceTo(end);
    if (length == 0)
        return;

    // Starting and ending half a unit early, the lines of an outline meet at its corners.
    const Point halfStep = (end - start) / (2 * length);
    const Point origin = start - halfStep;
    const MatrixScope scope;
    modelView().load(glm::mat4(1.0f));
    modelView().multiply(2 * halfStep.x, 2 * halfStep.y, -2 * halfStep.y, 2 * halfStep.x, origin.x, origin.y);
    fillRect({0, -0.5f, length, 1}, color);
}

void drawPolyline(std::span<const Point> points, bool closed, Color4 color) {
    for (size_t i = 1; i < points.size(); ++i)
        drawLine(points[i - 1], points[i], color);
    if (closed && points.size() > 2)
        drawLine(points.back(), points.front(), color);
}

void drawRect(const Rect& rect, Color4 color) {
    const Point corners[] = {
        rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    drawPolyline(corners, true, color);
}

void fillRect(const Rect& rect, Color4 color) {
    quadBatch().addRect(flatMaterial(), rect, {}, forCurrentBlend(color));
}

void fillPolygon(std::span<const Point> points, Color4 color) {
    std::vector<float> positions;
    positions.reserve(2 * points.size());
    for (const Point& point : points)
        positions.insert(positions.end(), {point.x, point.y});
    quadBatch().addFan(flatMaterial(), positions, {}, forCurrentBlend(color));
}

} // namespace engine::gl
