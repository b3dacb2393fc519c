// The dungeon gifts that a player may share with friends, and the answer to sharing them.

#include "sample/server/Realm.h"

namespace sample {
namespace {

constexpr uint16_t kGiftsAsked = 0x4372;
constexpr uint16_t kGifts = 0x4373;
constexpr uint16_t kShareAsked = 0x4374;
constexpr uint16_t kShared = 0x4375;

struct Reward {
    uint32_t key;
    uint32_t icon;
    uint8_t quality;
    uint16_t count;
};

struct Gift {
    std::string name;
    std::string text;
    std::vector<Reward> rewards;
};

const std::vector<Gift>& gifts() {
    static const std::vector<Gift> list{
        {"Cellar <Explorer> pack",
         "For each friend who clears the Mossy Cellar.",
         {{7701, 20, 1, 5}, {7702, 33, 1, 1}, {7704, 26, 2, 1}, {7705, 32, 2, 1}}},
        {"Drowned Hall pack", "For a friend's first run of the Drowned Hall.", {{7706, 38, 3, 10}}},
    };
    return list;
}

struct Sharing {
    static constexpr bool kPerRole = true;
    int shared = 0;
};

const Module kDungeonGifts([](Routes& routes) {
    routes.on(kGiftsAsked, [](Realm& realm, Request&) {
        Packet list(kGifts);
        list.u8(gifts().size());
        for (const Gift& gift : gifts()) {
            list.string(gift.name).string(gift.text).u8(gift.rewards.size());
            for (const Reward& reward : gift.rewards)
                list.u32(reward.key).u32(reward.icon).u8(reward.quality).u16(reward.count).u8(0).string("");
        }
        realm.send(list);
    });
    routes.on(kShareAsked, [](Realm& realm, Request&) {
        ++realm.state<Sharing>().shared;
        realm.send(
            Packet(kShared).u32(realm.state<Sharing>().shared).string("Your friends have your gifts."));
    });
});

} // namespace
} // namespace sample
