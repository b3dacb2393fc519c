// The first-recharge offer: what a first recharge earns, the main reward being the Ember blade, and the
// detail of each reward. The offer itself starts with a push of the time it runs, and ends with the first
// recharge, which gives its rewards.

#include "sample/server/modules/FirstRecharge.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RoleChanges.h"

#include <vector>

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

const ItemShelf kFirstRechargeItems({
    {.id = 7801,
     .name = "Ember Blade",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kWeapon,
     .quality = 4,
     .icon = 2,
     .look = 21,
     .wornType = 1,
     .price = 800,
     .description = "Its edge glows like a coal; the reward of a first recharge."},
    {.id = 7802,
     .name = "Bound Diamonds",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 34,
     .price = 1,
     .stack = 999,
     .description = "Diamonds sworn to their owner; a merchant takes them only as trinkets."},
});

/// Bound diamonds and greater draughts. Made on first use, once every shelf is filled.
const std::vector<Item>& sideRewards() {
    static const std::vector<Item> all{itemOf(7802, 500), itemOf(6006, 20)};
    return all;
}

/// The blade, and a treasure chest.
const std::vector<Item>& mainRewards() {
    static const std::vector<Item> all{itemOf(7801), itemOf(7605)};
    return all;
}

const PrizeList kFirstRechargePrizes("FirstRecharge", [](Realm&) {
    std::vector<Item> all = sideRewards();
    all.insert(all.end(), mainRewards().begin(), mainRewards().end());
    return all;
});

void writeList(Packet& packet, const auto& rewards) {
    packet.u8(rewards.size());
    for (const Item& item : rewards)
        packet.u16(item.icon).u16(item.count).u32(item.templateId).u8(item.quality);
}

void sendInfo(Realm& realm, Request&) {
    Packet info(kInfo);
    writeList(info, sideRewards());
    writeList(info, mainRewards());
    realm.send(info);
}

void describe(Realm& realm, Request& request) {
    const uint32_t templateId = request.u32();
    for (const auto* list : {&sideRewards(), &mainRewards()}) {
        for (const Item& item : *list) {
            if (item.templateId == templateId) {
                Packet detail(kDetail);
                return realm.send(writeDetail(detail, item, &realm));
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
    for (const auto* list : {&sideRewards(), &mainRewards()})
        gains.items.insert(gains.items.end(), list->begin(), list->end());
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
