#pragma once

// Finds walking routes on a map's terrain grid, by an A* search over the four neighbours of each tile. Which
// of several equally short routes it gives follows from the neighbours' order and the heap's tie rules.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <vector>

namespace quivane {

class A_Star {
public:
    struct Tile {
        int32_t column = 0;
        int32_t row = 0;

        bool operator==(const Tile&) const = default;
    };
    using Path = std::vector<Tile>;
    using Terrain = std::vector<std::vector<int32_t>>; ///< [column][row]

    /// The finder of the current map, which is the newest; null when that has gone.
    static A_Star* getInstance() { return instance_; }

    /// A tile that `terrain` lacks is blocked.
    A_Star(int32_t columns, int32_t rows, const Terrain& terrain);
    virtual ~A_Star();
    A_Star(const A_Star&) = delete;
    A_Star& operator=(const A_Star&) = delete;

    /// The tiles to step on, without the start, and no more than `maxSteps` of them unless that is 0. For a
    /// target that cannot be reached they lead towards it. Null when either end lies outside the grid. Good
    /// until the next search.
    const Path* Pathfinding(int32_t startColumn, int32_t startRow, int32_t targetColumn, int32_t targetRow,
                            int32_t maxSteps = 0);
    /// The steps of the last route.
    int32_t getMoveCount() const { return int32_t(path_.size()); }

    // These three are in pixels, and never test the tile of `from`.

    bool checkLine(engine::Point from, engine::Point to) const { return getLastPoint(from, to) == to; }
    /// How far the straight line gets: `to`, or the last point before a blocked tile.
    engine::Point getLastPoint(engine::Point from, engine::Point to) const;
    /// The tile centres at which the route between two points turns, and the one at which it ends.
    std::vector<engine::Point> findWaypoints(engine::Point from, engine::Point to);

private:
    /// An index into the tables below, which hold the grid row by row, within a border of blocked tiles.
    using Cell = int32_t;

    struct OpenEntry {
        int32_t estimate; ///< Of the whole route through the cell.
        Cell cell;
    };

    bool contains(Tile tile) const;
    bool isBlocked(Tile tile) const;
    Cell cellOf(Tile tile) const { return (tile.row + 1) * stride_ + tile.column + 1; }
    Tile tileOf(Cell cell) const { return {cell % stride_ - 1, cell / stride_ - 1}; }

    /// The cell at which the route ends.
    Cell search(Tile start, Tile target);
    void expand(OpenEntry current, Tile target);
    Cell farthestOfBest(Tile target) const;
    void getPath(Cell end, int32_t maxSteps);
    void reset();

    OpenEntry deleteNode();
    /// Pushes a cell that was not open yet.
    void appendNode(OpenEntry entry);
    /// Where an open cell stands in the heap: kept as the heap moves it, so that no scan looks for it.
    int32_t getIndexInOpenList(Cell cell) const { return heapPositions_[cell]; }
    void sort(int32_t position, OpenEntry entry);
    void putInHeap(int32_t position, OpenEntry entry);

    static inline A_Star* instance_ = nullptr;

    int32_t columns_;
    int32_t rows_;
    int32_t stride_;
    // By cell.
    std::vector<int32_t> steps_; ///< From the start, or a mark for a blocked or an untouched tile.
    std::vector<Cell> parents_;
    std::vector<int32_t> heapPositions_;

    std::vector<Cell> reached_;   ///< In order, without the start.
    std::vector<OpenEntry> open_; ///< A binary min-heap from position 1 to `openCount_`.
    int32_t openCount_ = 0;
    OpenEntry best_{}; ///< The last reached of those with the smallest estimate.
    Path path_;
};

} // namespace quivane
