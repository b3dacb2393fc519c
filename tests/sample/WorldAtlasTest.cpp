/*
 * Looks through the sample world's maps for pictures and names that a player could confuse. The
 * first two tests walk the regions of a World built on the spot, while the last starts the servers
 * on the sample content and checks the World held in their realm. A clash is noted and the walk
 * goes on.
 */
#include "sample/server/Servers.h"
#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/World.h"
#include "tests/support/SampleContent.h"

#include <gmock/gmock.h>

#include <map>

namespace sample {
namespace {

TEST(WorldAtlas, EachKindOfGatherableHasAPictureOfItsOwn) {
    std::map<uint16_t, std::string> kindOfActor;
    for (const auto& [mapId, region] : World().regions) {
        for (const Gatherable& gatherable : region.gatherables) {
            // The map outlives the region loop, so a clash between two maps counts too.
            // try_emplace keeps the first name: if "Herb" came first, a later "Ore" with the same
            // actor leaves "Herb" stored and fails below.
            const auto [drawn, first] = kindOfActor.try_emplace(gatherable.actor, gatherable.name);
            EXPECT_EQ(drawn->second, gatherable.name) << "map " << mapId << " draws two kinds alike";
        }
    }
    EXPECT_GE(kindOfActor.size(), 3u);
}

TEST(WorldAtlas, EachPersonOfAMapHasAFigureOfTheirOwn) {
    for (const auto& [mapId, region] : World().regions) {
        // Begins empty for each region, so one figure may serve different people on different
        // maps.
        std::map<uint16_t, std::string> personOfActor;
        for (const Npc& npc : region.npcs) {
            // A statue stands for a champion, whatever figure it is carved in.
            if (npc.statueType != 0)
                continue;
            const auto [drawn, first] = personOfActor.try_emplace(npc.actor, npc.name);
            EXPECT_EQ(drawn->second, npc.name) << "map " << mapId << " draws two people alike";
        }
    }
}

TEST(WorldAtlas, NoTownsmanBearsTheNameOfARoleOrOfAPlayer) {
    Servers servers{test::sampleContent()};
    servers.game.with([](Realm& realm) {
        for (const auto& [mapId, region] : realm.state<World>().regions) {
            for (const Npc& npc : region.npcs) {
                EXPECT_FALSE(roleNamed(realm, npc.name)) << npc.name << " of map " << mapId;
                EXPECT_FALSE(samplePlayer(npc.name)) << npc.name << " of map " << mapId;
            }
        }
    });
}

} // namespace
} // namespace sample
