/*
 * Checks the path finder against small drawn grids and against a slow second search written out
 * step by step. A drawn grid becomes a terrain and a finder, and its route comes back as direction
 * letters that are easy to compare. On random grids both searches get the same terrain and must
 * agree tile for tile, so even the choice between equally short routes is pinned down. Step
 * limits, refused ends, straight lines and waypoints follow. The finder keeps the length of its
 * latest route, so a route has to be read before that finder searches again.
 */
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/Waypoints.h"

#include <gtest/gtest.h>

#include <random>

namespace quivane {
namespace {

using engine::Point;

// Sets all eight of bits 16 to 23, which is what stops a route; 1 << 16 sets just one of them and
// lets it pass.
constexpr int32_t kWall = 0xFF << 16;

struct Tile {
    int column = 0;
    int row = 0;
    bool operator==(const Tile&) const = default;
};
using Path = std::vector<Tile>;

/// The finder's last route.
Path routeOf(const A_Star& finder, const int16_t* steps) {
    Path path;
    // Steps lie as column and row pairs, so step 2 is read from indices 4 and 5.
    for (int step = 0; step < finder.getMoveCount(); ++step)
        path.push_back({steps[2 * step], steps[2 * step + 1]});
    return path;
}

/// A grid drawn in letters: '#' is a wall, 'S' the start, 'T' the target and 'X' a target in a wall. '~'
/// stops a walk but not a route.
struct Drawn {
    explicit Drawn(const std::vector<std::string>& rows) {
        // Terrain is indexed by column first, the drawing by row first. The first row sets the
        // width, so no later row may be shorter.
        A_Star::Terrain terrain(rows[0].size(), std::vector<int32_t>(rows.size()));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < std::ssize(terrain); ++column) {
                const char letter = rows[row][column];
                terrain[column][row] = letter == '#' || letter == 'X' ? kWall : letter == '~' ? 1 << 16 : 0;
                if (letter == 'S')
                    start = {column, row};
                if (letter == 'T' || letter == 'X')
                    target = {column, row};
            }
        }
        finder.emplace(int32_t(terrain.size()), int32_t(rows.size()), terrain);
    }

    /// The initial of each step's direction.
    std::string route(int maxSteps = 0) {
        std::string steps;
        Tile last = start;
        const int16_t* found =
            finder->Pathfinding(start.column, start.row, target.column, target.row, maxSteps);
        // Null marks a refused search; a search that succeeds without a step gives an empty string
        // instead.
        if (!found)
            return "none";
        for (const auto tile : routeOf(*finder, found)) {
            const int dx = tile.column - last.column;
            const int dy = tile.row - last.row;
            // A step to anything but one of the four neighbours gives '?'. Otherwise dx = -1 picks
            // index 0, 'L', and dx = 1 picks index 2, 'R'; with dx = 0 the row difference picks
            // 'U' or 'D' in the same way.
            steps += std::abs(dx) + std::abs(dy) != 1 ? '?' : dx ? "L R"[dx + 1] : "U D"[dy + 1];
            last = tile;
        }
        return steps;
    }

    Tile start;
    Tile target;
    std::optional<A_Star> finder;
};

TEST(PathFinding, RoutesFollowTheTieRulesAndRepeat) {
    const struct {
        const char* what;
        std::vector<std::string> grid;
        const char* route;
    } cases[] = {
        {"open ground", {"S...", "....", "...T"}, "DRRRD"},
        {"and back", {"T...", "....", "...S"}, "ULLLU"},
        {"round a wall", {".....", "..#..", "S.#.T", "..#..", "....."}, "RUURRRDD"},
        {"only a full wall stops it", {"S~T"}, "RR"},
        {"up to a blocked target", {"S..", "...", "..X"}, "DRR"},
        {"a target that is cut off", {"S.#..", "..#.T", "..#.."}, "DR"},
        {"a target that is walled in", {".....", ".###.", "S#T#.", ".###.", "....."}, "D"},
        {"a start that is walled in", {"S#T"}, ""},
        {"already there", {"S."}, ""},
    };
    for (const auto& each : cases) {
        Drawn drawn(each.grid);
        EXPECT_EQ(drawn.route(), each.route) << each.what;
        // The same finder searches twice, so nothing left over from the first search may change
        // the second.
        EXPECT_EQ(drawn.route(), each.route) << each.what << ", again";
    }
}

/// The search as the rules give it word for word: node tables, a heap of node indices that is scanned for a
/// tile, and the best node's estimate read afresh at each comparison.
class LiteralSearch {
public:
    // Keeps only a reference to the terrain, which must outlive this object.
    LiteralSearch(int columns, int rows, const A_Star::Terrain& terrain)
        : columns_(columns), rows_(rows), terrain_(terrain) {}

    // Gives the tiles after the start, up to the target or, if that cannot be reached, up to the
    // most promising tile found. An end outside the grid gives nullopt.
    std::optional<Path> route(Tile start, Tile target) {
        if (!inside(start) || !inside(target))
            return std::nullopt;
        const size_t cells = size_t(columns_ * rows_);
        state_.assign(cells, 0);
        tiles_.clear();
        f_.clear();
        g_.clear();
        parent_.clear();
        heap_.assign(cells + 2, 0);
        open_ = 0;
        const bool targetBlocked = blocked(target);
        const int direct = distance(start, target);
        // The start is node 0. Its estimate lies above those these small grids produce, so the
        // first neighbour opened replaces it as `best`. It is not tested for being a wall, so a
        // search may begin in one.
        create(start, 9999, 0, 0);
        int best = 0;
        int end = 0;
        for (;;) {
            const int current = pop();
            // A blocked target is never opened, so this ends the search once the cheapest open
            // node costs more than the direct distance. Past node 0 at least one neighbour exists
            // and `best` is one of them, so `end` cannot stay -1.
            if (targetBlocked && current != 0 && direct < f_[current]) {
                const int least = f_[best];
                end = -1;
                for (int node = 1; node < std::ssize(tiles_); ++node) {
                    // Among nodes that share the best estimate the one with the most steps wins,
                    // and the earliest made on a tie.
                    if (f_[node] == least && (end < 0 || g_[node] > g_[end]))
                        end = node;
                }
                break;
            }
            state_[cell(tiles_[current])] = kClosed;
            // The target counts as found when it leaves the heap, not when it is opened, as a
            // shorter way to it may turn up in between. With equal ends this holds at once for
            // node 0.
            if (state_[cell(target)] == kClosed) {
                end = current;
                break;
            }
            const Tile here = tiles_[current];
            // The order up, down, left, right sets the node numbers and so helps decide between
            // equal routes.
            for (const Tile next : {Tile{here.column, here.row - 1},
                                    {here.column, here.row + 1},
                                    {here.column - 1, here.row},
                                    {here.column + 1, here.row}}) {
                if (!inside(next) || state_[cell(next)] == kClosed || blocked(next))
                    continue;
                if (state_[cell(next)] == kUntouched) {
                    const int steps = g_[current] + 1;
                    const int node = create(next, steps + distance(next, target), steps, current);
                    // Equal estimates go to the newer node. With a walled-in target two tiles to
                    // the right, the tiles above and below the start both cost 1 + 3 = 4; the
                    // lower one is made second and stays best, hence the route "D".
                    if (f_[node] <= f_[best])
                        best = node;
                    continue;
                }
                // An open tile is in the heap, so the scan needs no bound.
                int position = 1;
                while (!(tiles_[heap_[position]] == next))
                    ++position;
                const int node = heap_[position];
                if (g_[current] + 1 < g_[node]) {
                    parent_[node] = current;
                    // The distance to the target stays the same: a node at 9 steps now reached in
                    // 7 loses 2 from its estimate. A lower estimate can only move it up, so rising
                    // is enough.
                    f_[node] -= g_[node] - (g_[current] + 1);
                    g_[node] = g_[current] + 1;
                    rise(position);
                }
            }
            if (open_ == 0) {
                end = best;
                break;
            }
        }
        Path path;
        for (int node = end; node != 0; node = parent_[node])
            path.insert(path.begin(), tiles_[node]);
        return path;
    }

private:
    static constexpr int kUntouched = 0;
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;

    static int distance(Tile a, Tile b) { return std::abs(a.column - b.column) + std::abs(a.row - b.row); }
    bool inside(Tile tile) const {
        return tile.column >= 0 && tile.column < columns_ && tile.row >= 0 && tile.row < rows_;
    }
    bool blocked(Tile tile) const { return (terrain_[tile.column][tile.row] >> 16 & 0xFF) == 0xFF; }
    size_t cell(Tile tile) const { return size_t(tile.row * columns_ + tile.column); }

    int create(Tile tile, int f, int g, int parent) {
        tiles_.push_back(tile);
        f_.push_back(f);
        g_.push_back(g);
        parent_.push_back(parent);
        state_[cell(tile)] = kOpen;
        heap_[++open_] = int(tiles_.size()) - 1;
        rise(open_);
        return int(tiles_.size()) - 1;
    }
    void rise(int position) {
        // Slot 1 is the top, so the parent of slot 5 is slot 2. Equal estimates do not pass each
        // other, which is part of the tie rules.
        for (; position > 1 && f_[heap_[position]] < f_[heap_[position / 2]]; position /= 2)
            std::swap(heap_[position], heap_[position / 2]);
    }
    int pop() {
        const int top = heap_[1];
        // The last entry moves to the top and sinks. `open_` drops only afterwards, so the old
        // last slot still takes part, but it holds the same node and the strict comparison never
        // swaps a node with its own copy.
        heap_[1] = heap_[open_];
        for (int position = 1, child = 2; child <= open_; child = 2 * position) {
            if (child + 1 <= open_ && f_[heap_[child + 1]] < f_[heap_[child]])
                ++child;
            if (f_[heap_[position]] > f_[heap_[child]])
                std::swap(heap_[position], heap_[child]);
            position = child;
        }
        --open_;
        return top;
    }

    int columns_;
    int rows_;
    const A_Star::Terrain& terrain_;
    // Holds one entry for each cell, unlike the four vectors below, which run in parallel by node
    // number.
    std::vector<int> state_;
    std::vector<Tile> tiles_;
    std::vector<int> f_;
    std::vector<int> g_;
    std::vector<int> parent_;
    std::vector<int> heap_;
    int open_ = 0;
};

TEST(PathFinding, EveryRouteOfRandomGridsIsTheOneThatTheRulesGive) {
    // The fixed seed makes this engine yield the same numbers on every platform, so a failing grid
    // can be reproduced.
    std::mt19937 random(11);
    constexpr int kColumns = 14;
    constexpr int kRows = 11;
    for (int grid = 0; grid < 400; ++grid) {
        A_Star::Terrain terrain(kColumns, std::vector<int32_t>(kRows));
        const int walls = int(random() % 45);
        for (auto& column : terrain) {
            for (int32_t& tile : column)
                tile = int(random() % 100) < walls ? kWall : 0;
        }
        A_Star finder(kColumns, kRows, terrain);
        LiteralSearch literal(kColumns, kRows, terrain);
        for (int search = 0; search < 12; ++search) {
            const Tile start{int(random() % kColumns), int(random() % kRows)};
            const Tile target{int(random() % kColumns), int(random() % kRows)};
            const int16_t* found = finder.Pathfinding(start.column, start.row, target.column, target.row);
            // Even a target that is cut off gives a route, if only a partial one.
            ASSERT_TRUE(found);
            ASSERT_EQ(routeOf(finder, found), *literal.route(start, target))
                << "grid " << grid << ", from " << start.column << "," << start.row << " to " << target.column
                << "," << target.row;
        }
    }
}

TEST(PathFinding, LimitsItsStepsAndRefusesEndsOutsideTheGrid) {
    Drawn drawn({"S.........T"});
    EXPECT_EQ(drawn.route(3), "RRR");
    EXPECT_EQ(drawn.finder->getMoveCount(), 3);
    EXPECT_EQ(drawn.route(-1), "") << "no step lies within fewer than none";
    EXPECT_EQ(drawn.route(), "RRRRRRRRRR");
    EXPECT_FALSE(drawn.finder->Pathfinding(0, 0, 11, 0));
    EXPECT_FALSE(drawn.finder->Pathfinding(0, -1, 5, 0));
    EXPECT_EQ(drawn.finder->getMoveCount(), 0);
}

TEST(PathFinding, LeavesAWallThatItStartsInStanding) {
    Drawn drawn({"S#T"});
    ASSERT_TRUE(drawn.finder->Pathfinding(1, 0, 2, 0));
    EXPECT_EQ(drawn.finder->getMoveCount(), 1);
    // Had the search cleared the wall to get out of it, this route would now be "RR".
    EXPECT_EQ(drawn.route(), "");
}

TEST(PathFinding, SearchesAtMost200By200TilesAndIsForgottenWithIt) {
    {
        A_Star finder(400, 300, A_Star::Terrain(400, std::vector<int32_t>(300)));
        EXPECT_EQ(A_Star::getInstance(), &finder);
        ASSERT_TRUE(finder.Pathfinding(0, 0, 199, 199));
        EXPECT_EQ(finder.getMoveCount(), 398);
        // Column 200 exists in this terrain but lies beyond the searched part, whose last index is
        // 199.
        EXPECT_FALSE(finder.Pathfinding(0, 0, 200, 0));
        EXPECT_FALSE(finder.Pathfinding(0, 0, 0, 200));
    }
    EXPECT_EQ(A_Star::getInstance(), nullptr);
}

TEST(PathFinding, AStraightLineEndsBeforeAWallOrTheEdge) {
    const Drawn drawn({".~.#."});
    // Tiles measure 32, so the wall in column 3 begins at x = 96: 90.5 stops short of it and 100
    // lies inside. The '~' from 32 to 63 does not stop a line.
    EXPECT_TRUE(drawn.finder->checkLine(5, 5, 90.5f, 20));
    EXPECT_FALSE(drawn.finder->checkLine(5, 5, 100, 20));
    EXPECT_EQ(drawn.finder->getLastPoint(10, 10, 150, 10), Point(95, 10));
    EXPECT_EQ(drawn.finder->getLastPoint(10, 10, 10, 90), Point(10, 31));
    EXPECT_EQ(drawn.finder->getLastPoint(10, 10, 10.5f, 10), Point(10.5f, 10)) << "no sample on the way";
}

TEST(PathFinding, WaypointsLieWhereTheViewEndsAndCutNoWall) {
    // The middle row is open only in column 3. Waypoints are tile centres, such as 3 * 32 + 16 =
    // 112, and the corner tile at 112, 80 is left out because the diagonal from 112, 48 to 80, 80
    // meets no wall.
    Drawn drawn({"....", "###.", "...."});
    EXPECT_EQ(findWaypoints(*drawn.finder, {10, 16}, {5, 70}),
              (std::vector<Point>{{112, 16}, {112, 48}, {80, 80}, {16, 80}}));
}

} // namespace
} // namespace quivane
