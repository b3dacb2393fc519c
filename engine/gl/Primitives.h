#pragma once

// Lines and filled shapes, drawn through the model-view matrix in the current blend (`gl::setBlend`).
// Colours have straight alpha. A line is one design unit wide, however the matrix scales.

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <span>

namespace engine::gl {

/// The colour of the primitives that are given none; white at first.
void setDrawColor(Color4 color);
Color4 drawColor();

void drawLine(Point from, Point to, Color4 color = drawColor());
void drawPolyline(std::span<const Point> points, bool closed, Color4 color = drawColor());
void drawRect(const Rect& rect, Color4 color = drawColor());
void fillRect(const Rect& rect, Color4 color = drawColor());
/// The polygon must be convex, or at least fully visible from its first point.
void fillPolygon(std::span<const Point> points, Color4 color = drawColor());

} // namespace engine::gl
