/*
 * Reads transform names and turns a transform code into a matrix, taking the formulas from
 * `transformTilePoint` so that points and drawn quads agree.
 */
#include "quivanelab/g2d/TileTransform.h"

#include "engine/gl/MatrixStack.h"

#include <algorithm>
#include <array>

namespace qv {

TileTransform stringToTrans(std::string_view text) {
    static constexpr std::array<std::string_view, 8> kNames{"NONE",   "R_90",  "R_180",  "R_270",
                                                            "MIRROR", "MR_90", "MR_180", "MR_270"};
    const auto name = std::ranges::find(kNames, text);
    return name == kNames.end() ? kTransNone : TileTransform(name - kNames.begin());
}

void qvTransform(Graphics2D& /*graphics*/, float width, float height, int transform) {
    // With a zero size only the turn is left, so the unit vectors give the axes. A 20 x 10 tile
    // under `kTransRotate90` has axes (0, 1) and (-1, 0) and origin (10, 0).
    const engine::Point xAxis = transformTilePoint({1, 0}, 0, 0, transform);
    const engine::Point yAxis = transformTilePoint({0, 1}, 0, 0, transform);
    const engine::Point origin = transformTilePoint({0, 0}, width, height, transform);
    engine::modelView().multiply(xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y);
}

} // namespace qv
