// The dungeon gifts that a player may share with friends, and the answer to sharing them.

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemTemplates.h"

namespace sample {
namespace {

constexpr uint16_t kGiftsAsked = 0x4372;
constexpr uint16_t kGifts = 0x4373;
constexpr uint16_t kShareAsked = 0x4374;
constexpr uint16_t kShared = 0x4375;

/// The client asks for a reward's detail by its template id, as for the VIP goods.
constexpr uint16_t kGoodsDetailAsked = 0x2B50;

struct Gift {
    std::string name;
    std::string text;
    std::vector<Item> rewards;
};

const std::vector<Gift>& gifts() {
    static const std::vector<Gift> list{
        {"Cellar Explorer pack",
         "For each friend who clears the Mossy Cellar.",
         // Healing draughts, a gold pouch, a sapphire and a lucky key.
         {itemOf(201, 5), itemOf(6002), itemOf(302), itemOf(7720)}},
        {"Sunken Hall pack", "For a friend's first run of the Sunken Hall.", {itemOf(6006, 10)}},
    };
    return list;
}

const PrizeList kGiftPrizes(
    "DungeonGifts",
    [](Realm&) {
        std::vector<Item> all;
        for (const Gift& gift : gifts())
            all.insert(all.end(), gift.rewards.begin(), gift.rewards.end());
        return all;
    },
    kGoodsDetailAsked);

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
            for (const Item& reward : gift.rewards)
                list.u32(reward.templateId)
                    .u32(reward.icon)
                    .u8(reward.quality)
                    .u16(reward.count)
                    .u8(0)
                    .string("");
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
