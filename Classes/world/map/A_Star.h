#pragma once

// Finds walking routes on a map's terrain grid, by an A* search over the four neighbours of each tile, with
// unit steps and the Manhattan distance as estimate. Which of several equally short routes it gives follows
// from the neighbours' order and the heap's tie rules. It works in tables made once with the map, for grids
// of up to 200 by 200 tiles.

#include "engine/base/Geometry.h"

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

namespace quivane {

class A_Star {
public:
    using Terrain = std::vector<std::vector<int32_t>>; ///< [column][row]

    /// The row stride of the cell table, and so the widest and tallest grid.
    static constexpr int kStride = 200;
    static constexpr int kCells = kStride * kStride;

    /// The finder of the current map, which is the newest; null when that has gone.
    static A_Star* getInstance() { return instance_; }

    /// Of a grid larger than 200 by 200 tiles only that much is searched; a tile that `terrain` lacks is
    /// blocked.
    A_Star(int columns, int rows, const Terrain& terrain);
    virtual ~A_Star();
    A_Star(const A_Star&) = delete;
    A_Star& operator=(const A_Star&) = delete;

    /// The route in tiles: `getMoveCount()` pairs of column and row, the first step first, without the start,
    /// and only the first `maxSteps` of them unless that is 0 (none for fewer than 0). For a target that
    /// cannot be reached it leads towards it. Null when either end lies outside the grid. Good until the next
    /// search.
    const int16_t* Pathfinding(int startCol, int startRow, int targetCol, int targetRow, int maxSteps = 0);
    /// The steps of the last route.
    int getMoveCount() const { return stepCount_; }

    // These are in pixels, and never test the tile of the first point.

    bool checkLine(float x0, float y0, float x1, float y1) const;
    /// How far the straight line gets: (x1, y1), or the last point before a blocked tile.
    engine::Point getLastPoint(float x0, float y0, float x1, float y1) const;

private:
    /// A node's tile and figures, together, as the search reads them together.
    struct Node {
        int16_t column;
        int16_t row;
        uint16_t f; ///< The steps so far and the estimate of those left.
        uint16_t g; ///< The steps so far.
    };
    /// A heap entry: the node and its F, at hand for the heap.
    struct OpenEntry {
        uint16_t f;
        uint16_t node;
    };

    enum CellState : uint8_t { kUntouched = 0, kOpen = 1, kClosed = 2 };

    static int cellOf(int column, int row) { return row * kStride + column; }
    bool contains(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }
    /// Only a tile whose third byte is all ones stops a route, although any one of its bits stops a walk.
    bool isBlocked(int column, int row) const;

    void reset();
    /// Makes node `nodeCount_` of that tile, its steps, estimate and parent, and opens the tile.
    void createNode(int column, int row, uint16_t f, uint16_t g, uint16_t parent);
    /// Pushes node `nodeCount_`, which is made already, and counts it.
    void appendNode();
    /// Takes the node of the smallest estimate from the heap.
    uint16_t deleteNode();
    /// Raises the node at that heap position past every parent of a larger estimate.
    void sort(int position);
    /// The heap position of the open node of that tile, among the first `count`; 0 when none. The heap keeps
    /// the positions as it moves its nodes, so that no scan looks for them.
    int getIndexInOpenList(int column, int row, int count) const;
    void putInHeap(int position, OpenEntry entry);
    /// Stores the route's nodes from `node` back to the start, and counts them.
    void getPath(const uint16_t* parents, uint16_t node);
    /// The farthest along of the created nodes of the best node's estimate.
    uint16_t farthestOfBest() const;

    static inline A_Star* instance_ = nullptr;

    int16_t columns_;
    int16_t rows_;
    int32_t cellCount_;
    /// The copy of the terrain, by cell.
    std::vector<int32_t> terrain_;
    /// Whether each cell is blocked, as the search reads it: small enough to stay in the nearest cache.
    std::bitset<kCells> walls_;
    // By cell.
    std::vector<uint8_t> cellState_;
    /// The node of each touched cell, so that a neighbour's steps are known without a search of the heap.
    std::vector<uint16_t> cellNode_;
    // By node.
    std::vector<Node> nodes_;
    std::vector<uint16_t> nodeParent_;
    std::vector<OpenEntry> openHeap_;    ///< A binary min-heap on F from position 1.
    std::vector<uint16_t> nodePosition_; ///< Where each open node stands in the heap.
    std::vector<uint16_t> route_;        ///< From the end back toward the start.
    std::unique_ptr<int16_t[]> result_;
    int32_t openCount_ = 0;
    uint16_t nodeCount_ = 0;
    uint16_t stepCount_ = 0;
    uint16_t bestNode_ = 0;
};

} // namespace quivane
