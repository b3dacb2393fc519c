// The world boss: joining and leaving it from the activity hall, and on its map the ranking of those who
// fight it, which grows and then shrinks, and the notices of its rage.

#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/SamplePlayers.h"

namespace sample {
namespace {

constexpr uint16_t kJoin = 0x6900;
constexpr uint16_t kJoinReply = 0x6901;
constexpr uint16_t kQuit = 0x6902;
constexpr uint16_t kQuitReply = 0x6903;
constexpr uint16_t kNotice = 0x6904;
constexpr uint16_t kRanking = 0x6906;

struct Fighter {
    std::string name;
    uint32_t damage;
    uint32_t colour;
};

struct WorldBoss {
    bool arriving = false;
};

Packet rankingOf(const std::vector<Fighter>& fighters) {
    Packet ranking(kRanking);
    ranking.u32(fighters.size());
    uint32_t place = 1;
    for (const Fighter& fighter : fighters)
        ranking.string(fighter.name).u32(place++).u32(fighter.damage).u32(fighter.colour);
    return ranking;
}

void greet(Realm& realm) {
    auto& boss = realm.state<WorldBoss>();
    if (!boss.arriving || !isOnMap(realm, kWorldBossMap))
        return;
    boss.arriving = false;
    const std::string& me = realm.state<Role>().name;
    realm.send(Packet(kNotice).u32(45).string("Gorrum wakes in {0%s}<br/>The Ogre Chief"));
    realm.send(rankingOf({{thePlayer("Brenna").name, 5400, 0xFFD700},
                          {thePlayer("Corwin").name, 3900, 0xC0C0C0},
                          {me, 2100, 0x00FFFF},
                          {thePlayer("Dara").name, 800, 0xFFFFFF}}));
    realm.after(8, [visit = eventVisit(realm)](Realm& later) {
        if (stillOnVisit(later, kWorldBossMap, visit))
            later.send(rankingOf(
                {{later.state<Role>().name, 7200, 0xFFD700}, {thePlayer("Brenna").name, 6100, 0xC0C0C0}}));
    });
}

const Module kWorldBoss([](Routes& routes) {
    routes.on(kJoin, [](Realm& realm, Request&) {
        realm.send(Packet(kJoinReply));
        realm.state<WorldBoss>().arriving = true;
        enterEventMap(realm, kWorldBossMap, "Ogre's Den", kWorldBossKind);
    });
    routes.on(kQuit, [](Realm& realm, Request&) {
        realm.send(Packet(kQuitReply));
        if (isOnMap(realm, kWorldBossMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, greet);
});

} // namespace
} // namespace sample
