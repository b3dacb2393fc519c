// The first-recharge offer: what a first recharge earns, the main reward being the Ember blade, and the
// detail of each reward. The offer itself starts with a push of the time it runs, and ends with the first
// recharge, which gives its rewards.

#include "sample/server/modules/FirstRecharge.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/RoleChanges.h"

#include <array>

namespace sample {
namespace {

constexpr uint16_t kInfoAsked = 0x7603;
constexpr uint16_t kInfo = 0x7604;
constexpr uint16_t kDetailAsked = 0x7605;
constexpr uint16_t kDetail = 0x7606;
constexpr uint16_t kOfferOver = 0x7602;

struct FirstRecharge {
    static constexpr bool kPerRole = true;

    bool rewarded = false;
};

Item reward(uint32_t templateId, const char* name, uint8_t kind, uint16_t count, uint8_t quality,
            uint16_t icon) {
    return {.templateId = templateId,
            .count = count,
            .name = name,
            .kind = kind,
            .quality = quality,
            .icon = icon};
}

const std::array kSideRewards{
    reward(7802, "Bound Diamonds", Item::kMaterial, 500, 2, 34),
    reward(7803, "Greater Potion", Item::kConsumable, 20, 2, 38),
};
const std::array kMainRewards{
    reward(7801, "Ember Blade", Item::kEquipment, 1, 4, 2),
    reward(7804, "Treasure Chest", Item::kConsumable, 1, 3, 36),
};

void writeList(Packet& packet, const auto& rewards) {
    packet.u8(rewards.size());
    for (const Item& item : rewards)
        packet.u16(item.icon).u16(item.count).u32(item.templateId).u8(item.quality);
}

void sendInfo(Realm& realm, Request&) {
    Packet info(kInfo);
    writeList(info, kSideRewards);
    writeList(info, kMainRewards);
    realm.send(info);
}

void describe(Realm& realm, Request& request) {
    const uint32_t templateId = request.u32();
    for (const auto& list : {kSideRewards, kMainRewards}) {
        for (const Item& item : list) {
            if (item.templateId == templateId) {
                Packet detail(kDetail);
                return realm.send(writeDetail(detail, item));
            }
        }
    }
    realm.send(Packet::refusal(kDetail, "Nothing is known of that reward."));
}

} // namespace

void rechargeMade(Realm& realm) {
    FirstRecharge& first = realm.state<FirstRecharge>();
    if (first.rewarded)
        return;
    Gains gains;
    for (const auto& list : {kSideRewards, kMainRewards})
        gains.items.insert(gains.items.end(), list.begin(), list.end());
    if (!grant(realm, gains))
        return;
    first.rewarded = true;
    realm.send(Packet(kOfferOver));
}

namespace {

const Module kFirstRecharge([](Routes& routes) {
    routes.on(kInfoAsked, sendInfo);
    routes.on(kDetailAsked, describe);
});

} // namespace
} // namespace sample
