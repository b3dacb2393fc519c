#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/Dungeons.h"

#include <gmock/gmock.h>

#include <cmath>

namespace sample {
namespace {

/// Auto-fight looks this far around the hero for its next monster; a little is kept back for where the
/// hero stands within its tile.
constexpr double kHuntReach = 320 - 20;

double pixelsBetween(Tile a, Tile b) {
    return 32 * std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

TEST(DungeonLayouts, EachDungeonHasAMapOfItsOwnWhoseGoalsNameMonstersWithinTheHuntsReach) {
    std::set<uint16_t> maps;
    for (const DungeonList& list : Dungeons().lists) {
        for (const Dungeon& dungeon : list.rows) {
            SCOPED_TRACE(dungeon.name);
            const DungeonLayout* layout = dungeonLayout(dungeon.id);
            ASSERT_NE(layout, nullptr);
            EXPECT_TRUE(maps.insert(layout->mapId).second) << "a map of its own";
            EXPECT_FALSE(layout->goals.empty());
            for (const DungeonGoal& goal : layout->goals) {
                EXPECT_TRUE(dungeonSpecies().contains(goal.species));
                EXPECT_FALSE(goal.rewards.empty()) << "a goal shows what it pays";
                const auto present =
                    std::ranges::count(layout->monsters, goal.species, &DungeonPlacement::species);
                EXPECT_GE(uint32_t(present), goal.needed) << goal.quarry;
            }
            // The hero walks within the knot of the entry and the monsters, so from wherever it stands it
            // sees every monster still standing.
            for (const DungeonPlacement& monster : layout->monsters) {
                EXPECT_LE(pixelsBetween(layout->entry, monster.tile), kHuntReach);
                for (const DungeonPlacement& other : layout->monsters)
                    EXPECT_LE(pixelsBetween(monster.tile, other.tile), kHuntReach);
            }
            const bool promisesFirstClear = dungeon.extraReward.starts_with("First clear: ");
            EXPECT_EQ(promisesFirstClear, layout->firstClear.has_value()) << dungeon.extraReward;
            if (layout->firstClear) {
                EXPECT_GT(layout->firstClear->price, 0u);
            }
        }
    }
}

} // namespace
} // namespace sample
