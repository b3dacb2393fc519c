#pragma once

// The eight ways to turn and mirror a tile. Each keeps the tile's corner where it was put.

#include "engine/base/Geometry.h"

#include <string_view>

namespace qv {

class Graphics2D;

/// The codes of the editor's data. They travel as plain integers; any other value means no transform.
enum TileTransform : int {
    kTransNone,
    kTransRotate90,
    kTransRotate180,
    kTransRotate270,
    kTransMirror,
    kTransMirrorRotate90,
    kTransMirrorRotate180,
    kTransMirrorRotate270,
};

/// "NONE", "R_90" to "R_270", "MIRROR", "MR_90" to "MR_270". Any other text is no transform.
TileTransform stringToTrans(std::string_view text);

/// Whether the transform swaps a tile's width and height.
constexpr bool isQuarterTurn(int transform) {
    return transform == kTransRotate90 || transform == kTransRotate270 || transform == kTransMirrorRotate90 ||
           transform == kTransMirrorRotate270;
}

/// Multiplies the current matrix so that a quad of that size, drawn at the origin, appears transformed.
void qvTransform(Graphics2D& graphics, float width, float height, int transform);

/// Where that matrix takes one point of the quad.
constexpr engine::Point transformTilePoint(engine::Point point, float width, float height, int transform) {
    switch (transform) {
    case kTransRotate90:
        return {height - point.y, point.x};
    case kTransRotate180:
        return {width - point.x, height - point.y};
    case kTransRotate270:
        return {point.y, width - point.x};
    case kTransMirror:
        return {width - point.x, point.y};
    case kTransMirrorRotate90:
        return {point.y, point.x};
    case kTransMirrorRotate180:
        return {point.x, height - point.y};
    case kTransMirrorRotate270:
        return {height - point.y, width - point.x};
    default:
        return point;
    }
}

} // namespace qv
