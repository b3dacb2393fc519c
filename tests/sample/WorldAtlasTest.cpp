#include "sample/server/modules/World.h"

#include <gmock/gmock.h>

#include <map>

namespace sample {
namespace {

TEST(WorldAtlas, EachKindOfGatherableHasAPictureOfItsOwn) {
    std::map<uint16_t, std::string> kindOfActor;
    for (const auto& [mapId, region] : World().regions) {
        for (const Gatherable& gatherable : region.gatherables) {
            const auto [drawn, first] = kindOfActor.try_emplace(gatherable.actor, gatherable.name);
            EXPECT_EQ(drawn->second, gatherable.name) << "map " << mapId << " draws two kinds alike";
        }
    }
    EXPECT_GE(kindOfActor.size(), 3u);
}

} // namespace
} // namespace sample
