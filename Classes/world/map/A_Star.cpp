#include "Classes/world/map/A_Star.h"

#include "Classes/unit/Direction.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quivane {

using engine::Point;

namespace {

/// Only a tile with all of these bits stops a route, although any one of them stops a walk.
constexpr int32_t kWallBits = 0xFF << 16;

// Any route improves on an untouched tile, and none on a blocked one. Nor does any on a tile that has been
// expanded, since the estimate never errs upward, so those need no mark.
constexpr int32_t kEndless = std::numeric_limits<int32_t>::max();
constexpr int32_t kUntouched = kEndless;
constexpr int32_t kBlocked = -1;

/// What a step away from the target adds to the estimate. A step towards it adds nothing.
constexpr int32_t kDetour = 2;
constexpr int32_t kHeapRoot = 1;

int32_t stepsBetween(A_Star::Tile a, A_Star::Tile b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

A_Star::Tile tileUnder(Point position) {
    return {int32_t(position.x / kTileSize), int32_t(position.y / kTileSize)};
}

} // namespace

A_Star::A_Star(int32_t columns, int32_t rows, const Terrain& terrain)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)), stride_(columns_ + 2),
      steps_(size_t(stride_) * size_t(rows_ + 2), kBlocked), parents_(steps_.size()),
      heapPositions_(steps_.size()), open_(steps_.size()) {
    for (int32_t column = 0; column < columns_ && column < std::ssize(terrain); ++column) {
        for (int32_t row = 0; row < rows_ && row < std::ssize(terrain[column]); ++row) {
            if ((terrain[column][row] & kWallBits) != kWallBits)
                steps_[cellOf({column, row})] = kUntouched;
        }
    }
    reached_.reserve(steps_.size());
    instance_ = this;
}

A_Star::~A_Star() {
    if (instance_ == this)
        instance_ = nullptr;
}

bool A_Star::contains(Tile tile) const {
    return tile.column >= 0 && tile.column < columns_ && tile.row >= 0 && tile.row < rows_;
}

bool A_Star::isBlocked(Tile tile) const {
    return !contains(tile) || steps_[cellOf(tile)] == kBlocked;
}

const A_Star::Path* A_Star::Pathfinding(int32_t startColumn, int32_t startRow, int32_t targetColumn,
                                        int32_t targetRow, int32_t maxSteps) {
    const Tile start{startColumn, startRow};
    const Tile target{targetColumn, targetRow};
    path_.clear();
    if (!contains(start) || !contains(target))
        return nullptr;

    // The start may be a blocked tile.
    const int32_t startMark = std::exchange(steps_[cellOf(start)], 0);
    getPath(search(start, target), maxSteps);
    steps_[cellOf(start)] = startMark;
    reset();
    return &path_;
}

A_Star::Cell A_Star::search(Tile start, Tile target) {
    const int32_t shortest = stepsBetween(start, target);
    // No detour leads onto a blocked target, so only the direct routes are tried.
    const int32_t longest = isBlocked(target) ? shortest : kEndless;
    const Cell goal = cellOf(target);
    best_ = {kEndless, cellOf(start)};
    openCount_ = kHeapRoot;
    putInHeap(kHeapRoot, {shortest, cellOf(start)});

    while (openCount_ > 0) {
        const OpenEntry current = deleteNode();
        if (current.estimate > longest)
            return farthestOfBest(target);
        if (current.cell == goal)
            return goal;
        expand(current, target);
    }
    return best_.cell;
}

void A_Star::expand(OpenEntry current, Tile target) {
    const int32_t steps = steps_[current.cell] + 1;
    // Inlining saves a sixth of the search.
    const auto stepTo = [&](Cell cell, bool towardsTarget) __attribute__((always_inline)) {
        const int32_t known = steps_[cell];
        if (steps >= known)
            return;
        const OpenEntry entry{current.estimate + (towardsTarget ? 0 : kDetour), cell};
        steps_[cell] = steps;
        parents_[cell] = current.cell;
        if (known != kUntouched)
            return sort(getIndexInOpenList(cell), entry);
        reached_.push_back(cell);
        if (entry.estimate <= best_.estimate)
            best_ = entry;
        appendNode(entry);
    };
    const Tile tile = tileOf(current.cell);
    stepTo(current.cell - stride_, target.row < tile.row);
    stepTo(current.cell + stride_, target.row > tile.row);
    stepTo(current.cell - 1, target.column < tile.column);
    stepTo(current.cell + 1, target.column > tile.column);
}

A_Star::Cell A_Star::farthestOfBest(Tile target) const {
    const auto progress = [&](Cell cell) {
        const bool isBest = steps_[cell] + stepsBetween(tileOf(cell), target) == best_.estimate;
        return isBest ? steps_[cell] : 0;
    };
    return std::ranges::max(reached_, {}, progress);
}

void A_Star::getPath(Cell end, int32_t maxSteps) {
    for (Cell cell = end; steps_[cell] > 0; cell = parents_[cell]) {
        if (maxSteps == 0 || steps_[cell] <= maxSteps)
            path_.push_back(tileOf(cell));
    }
    std::ranges::reverse(path_);
}

void A_Star::reset() {
    for (const Cell cell : reached_)
        steps_[cell] = kUntouched;
    reached_.clear();
}

/// The last entry sinks from the root while it is worse than the better child, which in a tie is the left.
A_Star::OpenEntry A_Star::deleteNode() {
    const OpenEntry taken = open_[kHeapRoot];
    const int32_t last = openCount_--;
    const OpenEntry sinking = open_[last];

    int32_t position = kHeapRoot;
    for (int32_t child = 2 * position; child < last; child = 2 * position) {
        child += open_[child + 1].estimate < open_[child].estimate;
        if (sinking.estimate <= open_[child].estimate)
            break;
        putInHeap(position, open_[child]);
        position = child;
    }
    putInHeap(position, sinking);
    return taken;
}

inline void A_Star::appendNode(OpenEntry entry) {
    sort(++openCount_, entry);
}

/// The entry rises from `position`, but never past an equal one.
inline void A_Star::sort(int32_t position, OpenEntry entry) {
    for (; position > kHeapRoot && entry.estimate < open_[position / 2].estimate; position /= 2)
        putInHeap(position, open_[position / 2]);
    putInHeap(position, entry);
}

inline void A_Star::putInHeap(int32_t position, OpenEntry entry) {
    open_[position] = entry;
    heapPositions_[entry.cell] = position;
}

Point A_Star::getLastPoint(Point from, Point to) const {
    const Point line = to - from;
    const auto samples = uint32_t(std::hypot(line.x, line.y));
    if (samples == 0)
        return to;

    const Point step{line.x / float(samples), line.y / float(samples)};
    Point reached = from;
    for (uint32_t sample = 0; sample < samples; ++sample) {
        if (isBlocked(tileUnder(reached + step)))
            return reached;
        reached = reached + step;
    }
    return to;
}

std::vector<Point> A_Star::findWaypoints(Point from, Point to) {
    const Tile start = tileUnder(from);
    const Tile target = tileUnder(to);
    if (!Pathfinding(start.column, start.row, target.column, target.row) || path_.empty())
        return {};

    std::vector<Point> waypoints;
    Point corner{std::trunc(from.x), std::trunc(from.y)};
    Point previous = corner;
    // The view is judged from the corner, a step past the last waypoint. Cutting that may lead into a wall.
    const auto walkOnTo = [&](Point waypoint) {
        if (!waypoints.empty() && !checkLine(waypoints.back(), waypoint))
            waypoints.push_back(corner);
        waypoints.push_back(waypoint);
    };
    for (const Tile step : path_) {
        const Point centre = tileCentre({step.column, step.row});
        if (!checkLine(corner, centre)) {
            walkOnTo(previous);
            corner = centre;
        }
        previous = centre;
    }
    walkOnTo(previous);
    return waypoints;
}

} // namespace quivane
