#include "Classes/world/map/A_Star.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

using engine::Point;

constexpr int32_t kWall = 0xFF << 16;

/// A grid drawn in letters: '#' is a wall, 'S' the start, 'T' the target and 'X' a target in a wall. '~'
/// stops a walk but not a route.
struct Drawn {
    explicit Drawn(const std::vector<std::string>& rows) {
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
        A_Star::Tile last = start;
        for (const auto tile :
             *finder->Pathfinding(start.column, start.row, target.column, target.row, maxSteps)) {
            const int dx = tile.column - last.column;
            const int dy = tile.row - last.row;
            steps += std::abs(dx) + std::abs(dy) != 1 ? '?' : dx ? "L R"[dx + 1] : "U D"[dy + 1];
            last = tile;
        }
        return steps;
    }

    A_Star::Tile start;
    A_Star::Tile target;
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
        EXPECT_EQ(drawn.route(), each.route) << each.what << ", again";
    }
}

TEST(PathFinding, LimitsItsStepsAndRefusesEndsOutsideTheGrid) {
    Drawn drawn({"S.........T"});
    EXPECT_EQ(drawn.route(3), "RRR");
    EXPECT_EQ(drawn.finder->getMoveCount(), 3);
    EXPECT_FALSE(drawn.finder->Pathfinding(0, 0, 11, 0));
    EXPECT_FALSE(drawn.finder->Pathfinding(0, -1, 5, 0));
    EXPECT_EQ(drawn.finder->getMoveCount(), 0);
}

TEST(PathFinding, LeavesAWallThatItStartsInStanding) {
    Drawn drawn({"S#T"});
    EXPECT_EQ(drawn.finder->Pathfinding(1, 0, 2, 0)->size(), 1u);
    EXPECT_EQ(drawn.route(), "");
}

TEST(PathFinding, CrossesALargeGridAndIsForgottenWithIt) {
    {
        A_Star finder(400, 300, A_Star::Terrain(400, std::vector<int32_t>(300)));
        EXPECT_EQ(A_Star::getInstance(), &finder);
        EXPECT_EQ(finder.Pathfinding(0, 0, 399, 299)->size(), 698u);
    }
    EXPECT_EQ(A_Star::getInstance(), nullptr);
}

TEST(PathFinding, AStraightLineEndsBeforeAWallOrTheEdge) {
    const Drawn drawn({".~.#."});
    EXPECT_TRUE(drawn.finder->checkLine({5, 5}, {90.5f, 20}));
    EXPECT_EQ(drawn.finder->getLastPoint({10, 10}, {150, 10}), Point(95, 10));
    EXPECT_EQ(drawn.finder->getLastPoint({10, 10}, {10, 90}), Point(10, 31));
}

TEST(PathFinding, WaypointsLieWhereTheViewEndsAndCutNoWall) {
    Drawn drawn({"....", "###.", "...."});
    EXPECT_EQ(drawn.finder->findWaypoints({10, 16}, {5, 70}),
              (std::vector<Point>{{112, 16}, {112, 48}, {80, 80}, {16, 80}}));
}

} // namespace
} // namespace quivane
