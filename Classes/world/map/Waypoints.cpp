#include "Classes/world/map/Waypoints.h"

#include "Classes/unit/Direction.h"
#include "Classes/world/map/A_Star.h"

#include <cmath>

namespace quivane {

using engine::Point;

std::vector<Point> findWaypoints(A_Star& finder, Point from, Point to) {
    const int16_t* steps = finder.Pathfinding(int(from.x / kTileSize), int(from.y / kTileSize),
                                              int(to.x / kTileSize), int(to.y / kTileSize));
    const int count = finder.getMoveCount();
    if (!steps || count == 0)
        return {};

    std::vector<Point> waypoints;
    Point corner{std::trunc(from.x), std::trunc(from.y)};
    Point lastFree = corner;
    const auto isFree = [&](Point a, Point b) { return finder.checkLine(a.x, a.y, b.x, b.y); };
    // The view is judged from the corner, a step past the last waypoint, so the way from that waypoint to the
    // next may cut a wall; then the corner is walked through as well.
    const auto walkOnTo = [&](Point waypoint) {
        if (!waypoints.empty() && !isFree(waypoints.back(), waypoint))
            waypoints.push_back(corner);
        waypoints.push_back(waypoint);
    };
    for (int step = 0; step < count; ++step) {
        const Point centre = tileCentre({float(steps[2 * step]), float(steps[2 * step + 1])});
        if (!isFree(corner, centre)) {
            walkOnTo(lastFree);
            corner = centre;
        }
        lastFree = centre;
    }
    walkOnTo(lastFree);
    return waypoints;
}

} // namespace quivane
