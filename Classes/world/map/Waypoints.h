#pragma once

// The points at which an auto-run turns on its way across the current map, taken from the finder's tile
// route: where the straight view from the last turn ends, and the end.

#include "engine/base/Geometry.h"

#include <vector>

namespace quivane {

class A_Star;

/// The tile centres at which the route between two pixel points turns, and the one at which it ends; none
/// when either end lies outside the grid or the route has no step. Each leg from one point to the next is
/// free of blocked tiles.
std::vector<engine::Point> findWaypoints(A_Star& finder, engine::Point from, engine::Point to);

} // namespace quivane
