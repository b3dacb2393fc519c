#include "Classes/world/map/A_Star.h"

#include "Classes/unit/Direction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quivane {

using engine::Point;

namespace {

constexpr int32_t kWallBits = 0xFF << 16;
/// The estimate of the start node, which is never compared before it is taken.
constexpr uint16_t kStartF = 9999;
constexpr int kHeapRoot = 1;

int stepsBetween(int column, int row, int targetCol, int targetRow) {
    return std::abs(targetCol - column) + std::abs(targetRow - row);
}

} // namespace

A_Star::A_Star(int columns, int rows, const Terrain& terrain)
    : columns_(int16_t(std::clamp(columns, 0, kStride))), rows_(int16_t(std::clamp(rows, 0, kStride))),
      cellCount_(int32_t(columns_) * rows_), terrain_(kCells, kWallBits), cellState_(kCells),
      cellNode_(kCells), nodes_(kCells), nodeParent_(kCells), openHeap_(kCells), nodePosition_(kCells),
      route_(kCells) {
    for (int column = 0; column < columns_ && column < std::ssize(terrain); ++column) {
        for (int row = 0; row < rows_ && row < std::ssize(terrain[size_t(column)]); ++row)
            terrain_[size_t(cellOf(column, row))] = terrain[size_t(column)][size_t(row)];
    }
    // A blocked tile stands closed for good, so that one look at a neighbour's state passes it by. No search
    // touches it, so none opens it again.
    for (int cell = 0; cell < kCells; ++cell) {
        walls_[size_t(cell)] = (terrain_[size_t(cell)] & kWallBits) == kWallBits;
        if (walls_[size_t(cell)])
            cellState_[size_t(cell)] = kClosed;
    }
    instance_ = this;
}

A_Star::~A_Star() {
    // A finder that has gone is nobody's.
    if (instance_ == this)
        instance_ = nullptr;
}

bool A_Star::isBlocked(int column, int row) const {
    return walls_[size_t(cellOf(column, row))];
}

// The open heap

inline void A_Star::createNode(int column, int row, uint16_t f, uint16_t g, uint16_t parent) {
    const uint16_t node = nodeCount_;
    nodes_[node] = {int16_t(column), int16_t(row), f, g};
    nodeParent_[node] = parent;
    const int cell = cellOf(column, row);
    cellState_[cell] = kOpen;
    cellNode_[cell] = node;
}

inline void A_Star::appendNode() {
    const uint16_t node = nodeCount_++;
    putInHeap(++openCount_, {nodes_[node].f, node});
    sort(openCount_);
}

/// Equal estimates never rise.
inline void A_Star::sort(int position) {
    const OpenEntry entry = openHeap_[size_t(position)];
    for (; position > kHeapRoot && entry.f < openHeap_[size_t(position / 2)].f; position /= 2)
        putInHeap(position, openHeap_[size_t(position / 2)]);
    putInHeap(position, entry);
}

/// The last node sinks from the root while it is worse than the better child, which in a tie is the left.
/// The last position still holds that node as it sinks, which never moves it.
inline uint16_t A_Star::deleteNode() {
    const uint16_t taken = openHeap_[kHeapRoot].node;
    const int count = openCount_;
    const OpenEntry sinking = openHeap_[size_t(count)];
    int position = kHeapRoot;
    // A left child at the last position is the sinking node itself, so two children are compared or none.
    for (int child = 2 * position; child < count; child = 2 * position) {
        child += int(openHeap_[size_t(child + 1)].f < openHeap_[size_t(child)].f);
        if (sinking.f <= openHeap_[size_t(child)].f)
            break;
        putInHeap(position, openHeap_[size_t(child)]);
        position = child;
    }
    putInHeap(position, sinking);
    openCount_ = count - 1;
    return taken;
}

const int16_t* A_Star::Pathfinding(int startCol, int startRow, int targetCol, int targetRow, int maxSteps) {
    stepCount_ = 0;
    if (!contains(targetCol, targetRow) || !contains(startCol, startRow))
        return nullptr;
    reset();

    const bool targetBlocked = isBlocked(targetCol, targetRow);
    const int direct = targetBlocked ? stepsBetween(startCol, startRow, targetCol, targetRow) : 0;
    const int target = cellOf(targetCol, targetRow);
    createNode(startCol, startRow, kStartF, 0, 0);
    appendNode();
    bestNode_ = 0;

    uint16_t end = 0;
    for (;;) {
        const uint16_t current = deleteNode();
        if (targetBlocked && current != 0 && direct < nodes_[current].f) {
            end = farthestOfBest();
            break;
        }
        const int column = nodes_[current].column;
        const int row = nodes_[current].row;
        const int here = cellOf(column, row);
        cellState_[here] = kClosed;
        // The target closes only as it is taken.
        if (here == target) {
            end = current;
            break;
        }

        const uint16_t steps = uint16_t(nodes_[current].g + 1);
        const int left = stepsBetween(column, row, targetCol, targetRow);
        // Inlined, the search takes a good part less time.
        const auto stepTo = [&](int nextCol, int nextRow, int cell, bool towardTarget)
            __attribute__((always_inline)) {
            const uint8_t state = cellState_[cell];
            if (state == kClosed)
                return;
            if (state == kUntouched) {
                const uint16_t node = nodeCount_;
                createNode(nextCol, nextRow, uint16_t(steps + left + (towardTarget ? -1 : 1)), steps,
                           current);
                appendNode();
                if (nodes_[node].f <= nodes_[bestNode_].f)
                    bestNode_ = node;
                return;
            }
            // Open: only a shorter way to it moves it, so the heap is searched only then.
            const uint16_t node = cellNode_[cell];
            if (steps >= nodes_[node].g)
                return;
            const int position = getIndexInOpenList(nextCol, nextRow, openCount_);
            nodeParent_[node] = current;
            nodes_[node].f = uint16_t(nodes_[node].f - (nodes_[node].g - steps));
            nodes_[node].g = steps;
            openHeap_[size_t(position)].f = nodes_[node].f;
            sort(position);
        };
        // Up, down, left and right, within the grid.
        if (row > 0)
            stepTo(column, row - 1, here - kStride, targetRow < row);
        if (row + 1 < rows_)
            stepTo(column, row + 1, here + kStride, targetRow > row);
        if (column > 0)
            stepTo(column - 1, row, here - 1, targetCol < column);
        if (column + 1 < columns_)
            stepTo(column + 1, row, here + 1, targetCol > column);

        if (openCount_ == 0) {
            end = bestNode_;
            break;
        }
    }

    getPath(nodeParent_.data(), end);
    // The route holds the steps from the end back; those from the start side are handed out.
    // Step n of the route is n steps from the start.
    const int stored = stepCount_;
    if (maxSteps != 0 && stepCount_ > maxSteps)
        stepCount_ = uint16_t(std::max(maxSteps, 0));
    result_ = std::make_unique<int16_t[]>(size_t(stepCount_) * 2);
    for (int step = 0; step < stepCount_; ++step) {
        const uint16_t node = route_[size_t(stored - 1 - step)];
        result_[size_t(2 * step)] = nodes_[node].column;
        result_[size_t(2 * step + 1)] = nodes_[node].row;
    }
    return result_.get();
}

void A_Star::reset() {
    // Only the tiles of the last search's nodes were touched, and each node sets its own steps. None of them
    // is blocked but perhaps the start's, which was opened and closes again for good.
    for (uint16_t node = 0; node < nodeCount_; ++node)
        cellState_[size_t(cellOf(nodes_[node].column, nodes_[node].row))] = kUntouched;
    if (nodeCount_ > 0) {
        const int start = cellOf(nodes_[0].column, nodes_[0].row);
        if (walls_[size_t(start)])
            cellState_[size_t(start)] = kClosed;
    }
    nodeCount_ = 0;
    openCount_ = 0;
    stepCount_ = 0;
    result_.reset();
}

uint16_t A_Star::farthestOfBest() const {
    const uint16_t least = nodes_[bestNode_].f;
    uint16_t found = 0;
    for (uint16_t node = 1; node < nodeCount_; ++node) {
        if (nodes_[node].f == least && (found == 0 || nodes_[node].g > nodes_[found].g))
            found = node;
    }
    return found;
}

void A_Star::getPath(const uint16_t* parents, uint16_t node) {
    stepCount_ = 0;
    for (; node != 0; node = parents[node])
        route_[stepCount_++] = node;
}

int A_Star::getIndexInOpenList(int column, int row, int count) const {
    const int cell = cellOf(column, row);
    if (cellState_[cell] != kOpen)
        return 0;
    const int position = nodePosition_[cellNode_[cell]];
    return position <= count ? position : 0;
}

inline void A_Star::putInHeap(int position, OpenEntry entry) {
    openHeap_[size_t(position)] = entry;
    nodePosition_[entry.node] = uint16_t(position);
}

// Straight lines

bool A_Star::checkLine(float x0, float y0, float x1, float y1) const {
    return getLastPoint(x0, y0, x1, y1) == Point{x1, y1};
}

Point A_Star::getLastPoint(float x0, float y0, float x1, float y1) const {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const auto samples = uint32_t(std::hypot(dx, dy));
    if (samples == 0)
        return {x1, y1};

    const Point step{dx / float(samples), dy / float(samples)};
    Point reached{x0, y0};
    for (uint32_t sample = 0; sample < samples; ++sample) {
        const Point next = reached + step;
        const int column = int(next.x / kTileSize);
        const int row = int(next.y / kTileSize);
        if (!contains(column, row) || isBlocked(column, row))
            return reached;
        reached = next;
    }
    return {x1, y1};
}

} // namespace quivane
