#include "Classes/world/map/A_Star.h"

#include "Classes/unit/Direction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quivane {

using engine::Point;

namespace {

enum CellState : int32_t { kUntouched = -1, kClosed = -2, kBlocked = -3 };

/// Only a tile with all of these bits stops a route, although any one of them stops a walk.
constexpr int32_t kWallBits = 0xFF << 16;

constexpr int32_t kStartNode = 0;
/// Worse than any other, so that the start is the best node only while it is the only one.
constexpr int32_t kStartEstimate = std::numeric_limits<int32_t>::max();
constexpr int32_t kHeapRoot = 1;

int32_t stepsBetween(A_Star::Tile a, A_Star::Tile b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

A_Star::Tile tileOf(Point position) {
    return {int32_t(position.x / kTileSize), int32_t(position.y / kTileSize)};
}

} // namespace

A_Star::A_Star(int32_t columns, int32_t rows, const Terrain& terrain)
    : columns_(std::max(columns, 0)), rows_(std::max(rows, 0)),
      cells_(size_t(columns_ + 2) * size_t(rows_ + 2), kBlocked) {
    for (int32_t column = 0; column < columns_ && column < std::ssize(terrain); ++column) {
        const auto& values = terrain[size_t(column)];
        for (int32_t row = 0; row < rows_ && row < std::ssize(values); ++row) {
            if ((values[size_t(row)] & kWallBits) != kWallBits)
                cellAt({column, row}) = kUntouched;
        }
    }
    // The start may be a blocked tile, and the heap leaves its first place unused.
    const size_t freeTiles = size_t(std::ranges::count(cells_, kUntouched));
    nodes_.reserve(freeTiles + 1);
    open_.reserve(freeTiles + 2);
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
    return !contains(tile) || cells_[indexOf(tile)] == kBlocked;
}

size_t A_Star::indexOf(Tile tile) const {
    return size_t(tile.row + 1) * size_t(columns_ + 2) + size_t(tile.column + 1);
}

const A_Star::Path* A_Star::Pathfinding(int32_t startColumn, int32_t startRow, int32_t targetColumn,
                                        int32_t targetRow, int32_t maxSteps) {
    const Tile start{startColumn, startRow};
    const Tile target{targetColumn, targetRow};
    path_.clear();
    if (!contains(start) || !contains(target))
        return nullptr;

    const int32_t startState = cellAt(start);
    getPath(search(start, target), maxSteps);
    reset();
    cellAt(start) = startState;
    return &path_;
}

void A_Star::reset() {
    for (const Node& node : nodes_)
        cellAt(node.tile) = kUntouched;
    nodes_.clear();
}

int32_t A_Star::search(Tile start, Tile target) {
    // No detour leads onto a blocked target, so only the direct routes are tried.
    const int32_t longest = isBlocked(target) ? stepsBetween(start, target) : kStartEstimate;
    open_.resize(kHeapRoot);
    best_ = kStartNode;
    appendNode(start, 0, kStartEstimate, kStartNode);

    while (std::ssize(open_) > kHeapRoot) {
        const int32_t current = deleteNode();
        if (current != kStartNode && nodes_[current].estimate > longest)
            return farthestOfBest();
        const Tile tile = nodes_[current].tile;
        if (tile == target)
            return current;
        cellAt(tile) = kClosed;

        const Tile neighbours[] = {{tile.column, tile.row - 1},
                                   {tile.column, tile.row + 1},
                                   {tile.column - 1, tile.row},
                                   {tile.column + 1, tile.row}};
        for (const Tile neighbour : neighbours) {
            if (cellAt(neighbour) >= kUntouched)
                reach(neighbour, current, target);
        }
    }
    return best_;
}

void A_Star::reach(Tile tile, int32_t from, Tile target) {
    const int32_t steps = nodes_[from].steps + 1;
    const int32_t known = cellAt(tile);
    if (known == kUntouched)
        return appendNode(tile, steps, steps + stepsBetween(tile, target), from);

    Node& node = nodes_[known];
    if (steps >= node.steps)
        return;
    node.estimate -= node.steps - steps;
    node.steps = steps;
    node.parent = from;
    sort(node.heapPosition, {node.estimate, known});
}

int32_t A_Star::farthestOfBest() const {
    int32_t farthest = kStartNode;
    for (int32_t index = kStartNode + 1; index < std::ssize(nodes_); ++index) {
        const Node& node = nodes_[index];
        if (node.estimate == nodes_[best_].estimate && node.steps > nodes_[farthest].steps)
            farthest = index;
    }
    return farthest;
}

void A_Star::getPath(int32_t end, int32_t maxSteps) {
    for (int32_t index = end; index != kStartNode; index = nodes_[index].parent) {
        if (maxSteps == 0 || nodes_[index].steps <= maxSteps)
            path_.push_back(nodes_[index].tile);
    }
    std::ranges::reverse(path_);
}

void A_Star::appendNode(Tile tile, int32_t steps, int32_t estimate, int32_t parent) {
    const auto index = int32_t(nodes_.size());
    const auto position = int32_t(open_.size());
    nodes_.push_back({tile, steps, estimate, parent, position});
    cellAt(tile) = index;
    if (estimate <= nodes_[best_].estimate)
        best_ = index;
    open_.emplace_back();
    sort(position, {estimate, index});
}

/// The last entry sinks from the root while it is worse than the better child, which in a tie is the left.
int32_t A_Star::deleteNode() {
    const int32_t taken = open_[kHeapRoot].node;
    const OpenEntry sinking = open_.back();
    const auto last = int32_t(open_.size()) - 1;

    int32_t position = kHeapRoot;
    for (int32_t child = 2 * position; child < last; child = 2 * position) {
        child += open_[child + 1].estimate < open_[child].estimate;
        if (sinking.estimate <= open_[child].estimate)
            break;
        putInHeap(position, open_[child]);
        position = child;
    }
    putInHeap(position, sinking);
    open_.pop_back();
    return taken;
}

/// The entry rises from `position`, but never past an equal one.
void A_Star::sort(int32_t position, OpenEntry entry) {
    for (; position > kHeapRoot && entry.estimate < open_[position / 2].estimate; position /= 2)
        putInHeap(position, open_[position / 2]);
    putInHeap(position, entry);
}

void A_Star::putInHeap(int32_t position, OpenEntry entry) {
    open_[position] = entry;
    nodes_[entry.node].heapPosition = position;
}

Point A_Star::getLastPoint(Point from, Point to) const {
    const Point line = to - from;
    const auto samples = uint32_t(std::hypot(line.x, line.y));
    if (samples == 0)
        return to;

    const Point step{line.x / float(samples), line.y / float(samples)};
    Point reached = from;
    for (uint32_t sample = 0; sample < samples; ++sample) {
        if (isBlocked(tileOf(reached + step)))
            return reached;
        reached = reached + step;
    }
    return to;
}

std::vector<Point> A_Star::findWaypoints(Point from, Point to) {
    const Tile start = tileOf(from);
    const Tile target = tileOf(to);
    if (!Pathfinding(start.column, start.row, target.column, target.row) || path_.empty())
        return {};

    std::vector<Point> waypoints;
    Point corner{std::trunc(from.x), std::trunc(from.y)};
    Point previous = corner;
    for (const Tile step : path_) {
        const Point centre = tileCentre({step.column, step.row});
        if (!checkLine(corner, centre)) {
            waypoints.push_back(previous);
            corner = centre;
        }
        previous = centre;
    }
    waypoints.push_back(previous);
    return waypoints;
}

} // namespace quivane
