// A thousand searches on 200 x 200 grids with walls, against Boost.Graph's A* on the same.

#include "Classes/world/map/A_Star.h"
#include "bench/Bench.h"

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

#include <deque>
#include <random>

namespace {

using quivane::A_Star;
using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, boost::no_property,
                                                 boost::no_property, uint32_t, uint32_t>;

constexpr int kSide = 200;
constexpr int kGrids = 4;
constexpr int kSearchesPerGrid = 250;
constexpr int kWalls = 250;
constexpr int kLongestWall = 25;
constexpr int32_t kWall = 0xFF << 16;
constexpr int kRounds = 5;
constexpr double kLimit = 0.5;

// A vertex is a tile, counted row by row.
int columnOf(uint32_t vertex) {
    return int(vertex % kSide);
}

int rowOf(uint32_t vertex) {
    return int(vertex / kSide);
}

// Lays straight walls of 1 to 25 tiles, odd ones growing along the columns and even ones along the
// rows. They may cross, and a wall that meets the border is cut there: one of 25 tiles from column
// 190 stops after 10.
A_Star::Terrain walledTerrain(std::mt19937& random) {
    A_Star::Terrain terrain(kSide, std::vector<int32_t>(kSide));
    for (int wall = 0; wall < kWalls; ++wall) {
        size_t column = random() % kSide;
        size_t row = random() % kSide;
        // A reference, so that advancing it in the loop moves the very coordinate that the write
        // below uses.
        size_t& along = wall % 2 ? column : row;
        for (size_t left = 1 + random() % kLongestWall; left > 0 && along < kSide; --left, ++along)
            terrain[column][row] = kWall;
    }
    return terrain;
}

// Joins each free tile to its free neighbours by one edge each way. Vertices are visited in rising
// order, which keeps the edges sorted by source, as edges_are_sorted demands.
Graph graphOf(const A_Star::Terrain& terrain) {
    const auto isFree = [&](int column, int row) {
        return column >= 0 && column < kSide && row >= 0 && row < kSide && terrain[column][row] != kWall;
    };
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (uint32_t vertex = 0; vertex < kSide * kSide; ++vertex) {
        for (const auto& [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
            // The test is on column and row, not on the vertex number: 199 and 200 are consecutive
            // numbers, but one ends row 0 and the other starts row 1. A wall tile fails as a
            // source too, so it gets no edges at all.
            if (isFree(columnOf(vertex), rowOf(vertex)) && isFree(columnOf(vertex) + dx, rowOf(vertex) + dy))
                edges.emplace_back(vertex, vertex + dy * kSide + dx);
        }
    }
    return {boost::edges_are_sorted, edges.begin(), edges.end(), kSide * kSide};
}

/// Throwing is the library's way to end a search early.
struct StopAtTarget : boost::default_astar_visitor {
    struct Found {};

    // Called when a vertex leaves the queue, not when it is first seen. With an estimate that
    // never exceeds the steps left, the distance is final by then.
    void examine_vertex(uint32_t vertex, const Graph&) const {
        if (vertex == target)
            throw Found();
    }

    uint32_t target = 0;
};

/// One terrain for both finders, with the ends of searches that have a route.
class Grid {
public:
    Grid(const A_Star::Terrain& terrain, std::mt19937& random)
        : finder_(kSide, kSide, terrain), graph_(graphOf(terrain)) {
        while (searches_.size() < kSearchesPerGrid) {
            const auto from = uint32_t(random() % (kSide * kSide));
            const auto to = uint32_t(random() % (kSide * kSide));
            // Drops pairs without a route and also those that start on their target, since both
            // give 0. Pairs are drawn until 250 remain, so a terrain needs some connected tiles
            // for this loop to end.
            if (baselineSteps(from, to) > 0)
                searches_.emplace_back(from, to);
        }
    }

    // Both give the steps of all routes together.

    int searchOurs() {
        int steps = 0;
        for (const auto& [from, to] : searches_) {
            finder_.Pathfinding(columnOf(from), rowOf(from), columnOf(to), rowOf(to));
            steps += finder_.getMoveCount();
        }
        return steps;
    }

    int searchBaseline() {
        int steps = 0;
        for (const auto& [from, to] : searches_)
            steps += baselineSteps(from, to);
        return steps;
    }

private:
    /// 0 when there is no route.
    int baselineSteps(uint32_t from, uint32_t to) {
        // Columns plus rows between the two tiles. Moves go in four directions at a cost of 1, so
        // no route can be shorter, and the route found is a shortest one.
        const auto estimate = [to](uint32_t vertex) {
            return std::abs(columnOf(vertex) - columnOf(to)) + std::abs(rowOf(vertex) - rowOf(to));
        };
        try {
            // The search resets these maps for all vertices before it starts, so the arrays can
            // serve one search after another without being cleared here.
            boost::astar_search(graph_, from, estimate,
                                boost::weight_map(boost::static_property_map<int>(1))
                                    .predecessor_map(parents_.data())
                                    .distance_map(distances_.data())
                                    .rank_map(ranks_.data())
                                    .color_map(colors_.data())
                                    .visitor(StopAtTarget{{}, to}));
        } catch (StopAtTarget::Found) {
            return distances_[to];
        }
        return 0;
    }

    A_Star finder_;
    Graph graph_;
    std::vector<std::pair<uint32_t, uint32_t>> searches_;
    std::array<uint32_t, kSide * kSide> parents_{};
    std::array<int, kSide * kSide> distances_{};
    std::array<int, kSide * kSide> ranks_{};
    std::array<boost::default_color_type, kSide * kSide> colors_{};
};

} // namespace

int main() {
    // Seeded by default, so each run gets the same walls and the same searches.
    std::mt19937 random;
    // A deque builds each grid in place and does not move the earlier ones, whose four arrays hold
    // 40,000 elements each.
    std::deque<Grid> grids;
    for (int grid = 0; grid < kGrids; ++grid)
        grids.emplace_back(walledTerrain(random), random);

    // Our steps are added and the baseline's subtracted, so it comes back to zero when both have
    // run equally often and their routes add up to the same length.
    int surplus = 0;
    const auto ours = [&] {
        for (Grid& grid : grids)
            surplus += grid.searchOurs();
    };
    const auto baseline = [&] {
        for (Grid& grid : grids)
            surplus -= grid.searchBaseline();
    };
    const double measured = bench::ratio(ours, baseline, kRounds);
    if (surplus != 0) {
        std::fputs("path: the routes differ in length\n", stderr);
        return 1;
    }
    return bench::report("path", measured, kLimit);
}
