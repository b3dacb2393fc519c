// The challenge missions of a dungeon run, which the server pushes when the role arrives on the dungeon's
// map.

#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kChallengeMissions = 0x4377;

struct Reward {
    uint32_t key;
    uint32_t icon;
    uint8_t quality;
    uint16_t count;
};

// The write order in missionList() is set there by hand, so a field added here is not sent until
// that function writes it too.
struct Mission {
    std::string name;
    std::string text;
    uint8_t state;
    // Sent without a count in front, so a different array size would shift everything the reader
    // expects after it.
    std::array<uint32_t, 4> figures;
    std::vector<Reward> rewards;
};

// The list is built on the first call and then shared by every realm, so it is const and holds no
// progress of a single role.
const std::vector<Mission>& missions() {
    static const std::vector<Mission> list{
        {"Swift",
         "Clear the crypt within five minutes.",
         1,
         {12, 0, 240, 6},
         {{7701, 20, 1, 5}, {7703, 21, 2, 10}, {7704, 26, 2, 1}, {7705, 32, 2, 1}, {7707, 27, 3, 2}}},
        {"Unhurt", "Take three hits at most from its lord.", 0, {3, 1, 0, 0}, {{7706, 38, 3, 10}}},
        {"Relics",
         "Open every sarcophagus on the way.",
         2,
         {4, 0, 310, 2},
         {{7709, 25, 4, 3}, {7702, 33, 1, 1}}},
    };
    return list;
}

Packet missionList() {
    Packet packet(kChallengeMissions);
    // The count goes out as one byte, which limits the list to 255 missions.
    packet.u8(missions().size());
    for (const Mission& mission : missions()) {
        packet.string(mission.name).string(mission.text).u8(mission.state);
        for (uint32_t figure : mission.figures)
            packet.u32(figure);
        // Rewards vary in number, so their count precedes them: "Unhurt" writes 3, 1, 0, 0, then
        // 1, then its single reward 7706, 38, 3, 10.
        packet.u8(mission.rewards.size());
        for (const Reward& reward : mission.rewards)
            packet.u32(reward.key).u32(reward.icon).u8(reward.quality).u16(reward.count).u8(0).string("");
    }
    return packet;
}

const Module kChallenges([](Routes& routes) {
    routes.when(
        Moment::MapEntered,
        [](Realm& realm) {
            if (currentRegion(realm).info.id == kCryptMap)
                realm.send(missionList());
        },
        1);
});

} // namespace
} // namespace sample
