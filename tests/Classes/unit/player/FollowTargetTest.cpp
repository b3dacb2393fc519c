#include "Classes/unit/player/FollowTarget.h"

#include "Classes/battle/Fast.h"
#include "Classes/unit/Direction.h"
#include "Classes/world/map/A_Star.h"

#include <gtest/gtest.h>

#include <tuple>

namespace quivane {
namespace {

using engine::Point;

constexpr int32_t kWall = 0xFF << 16;

/// A map drawn in letters, '#' a wall; it is the current map's finder while it lives.
A_Star drawn(const std::vector<std::string>& rows) {
    A_Star::Terrain terrain(rows[0].size(), std::vector<int32_t>(rows.size()));
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < terrain.size(); ++column)
            terrain[column][row] = rows[row][column] == '#' ? kWall : 0;
    return A_Star(int32_t(terrain.size()), int32_t(rows.size()), terrain);
}

/// Kind, position, direction and angle of each entry.
std::vector<std::tuple<int, Point, int, int>> entries(const FollowTarget::Route& route) {
    std::vector<std::tuple<int, Point, int, int>> seen;
    for (const ActPack& entry : route)
        seen.emplace_back(entry.kind, entry.position, entry.direction, entry.angle);
    return seen;
}

TEST(FollowRoute, TurnsOnlyWhereTheStraightLineBreaksAndStopsOnTheTileBeforeTheGoal) {
    const A_Star finder = drawn({".......", ".......", "...#...", "...#...", "...#..."});
    const Point start = tileCentre({0, 4});
    const Point goal = tileCentre({6, 4});
    // Over the wall's top, then straight down to the tile before the goal's. The route opens with an entry
    // at its first waypoint, each move heads for the next (y upwards), and a stop faces its direction.
    using Entry = std::tuple<int, Point, int, int>;
    EXPECT_EQ(entries(FollowTarget::findRoute(start, goal)),
              (std::vector<Entry>{{ActPack::kMove, {112, 48}, dir::kDown, 0},
                                  {ActPack::kMove, {112, 48}, dir::kDown, -56},
                                  {ActPack::kStop, {176, 144}, dir::kDown, 270}}));

    // A goal one step away: the route ends at the goal's own position.
    const Point beside = tileCentre({1, 4}) + Point{3, -5};
    EXPECT_EQ(entries(FollowTarget::findRoute(start, beside)),
              (std::vector<Entry>{{ActPack::kMove, beside, dir::kDown, 0},
                                  {ActPack::kStop, beside, dir::kDown, 270}}));

    // Nowhere to go: no route at all.
    EXPECT_TRUE(FollowTarget::findRoute(start, tileCentre({9, 9})).empty());

    // Each stop faces the way it was walked.
    FollowTarget::Route route;
    FollowTarget::createRoots(route, {100, 100});
    for (const auto& [to, facing, leg, heading] :
         {std::tuple{Point{100, 40}, dir::kUp, 90, 90}, std::tuple{Point{20, 40}, dir::kLeft, 180, 180},
          std::tuple{Point{20, 90}, dir::kDown, -90, 270}, std::tuple{Point{80, 90}, dir::kRight, 0, 0}}) {
        FollowTarget::createRoots(route, to);
        EXPECT_EQ(entries({route.back()}), (std::vector<Entry>{{ActPack::kStop, to, facing, heading}}));
        const ActPack& before = route[route.size() - 2];
        EXPECT_EQ(std::tuple(before.kind, before.direction, before.angle),
                  std::tuple(ActPack::kMove, facing, leg))
            << "the leg heads straight for it";
    }
}

TEST(FollowRoute, ASkillsRangeInTilesIsTheReach) {
    FollowTarget follow(nullptr, 20);
    const auto skill = engine::makeRef<SkillFast>();
    skill->targetRange = 3;
    follow.setSkillFast(skill.get());
    EXPECT_EQ(follow.getReach(), 96);
    follow.setSkillFast(nullptr);
    EXPECT_EQ(follow.getReach(), 1600);
}

} // namespace
} // namespace quivane
