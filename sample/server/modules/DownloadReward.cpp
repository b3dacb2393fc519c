// The window that rewards fetching the whole game: its offer, and the claim.

#include "sample/server/modules/DownloadReward.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/RoleChanges.h"

namespace sample {
namespace {

constexpr uint16_t kRewardList = 0x5318;
constexpr uint16_t kRewardListReply = 0x5319;
constexpr uint16_t kClaim = 0x531A;
constexpr uint16_t kClaimReply = 0x531B;

enum State : uint8_t { kMayDownload = 0, kMayClaim = 1, kClaimed = 2 };

struct RewardItem {
    uint32_t templateId;
    uint32_t icon;
    uint8_t quality;
    uint16_t count;
    const char* name;
};

constexpr RewardItem kItems[] = {
    {5301, 33, 1, 500, "Gold coins"},
    {5302, 21, 2, 10, "Mana potion"},
    {5303, 26, 3, 1, "Sapphire"},
};
constexpr uint8_t kItemReward = 1;

State stateOf(const DownloadReward& reward) {
    if (reward.claimed)
        return kClaimed;
    return reward.everythingFetched ? kMayClaim : kMayDownload;
}

void sendOffer(Realm& realm, Request&) {
    Packet offer(kRewardListReply);
    offer.u8(stateOf(realm.state<DownloadReward>())).u16(std::size(kItems));
    for (const RewardItem& item : kItems)
        offer.u32(item.templateId)
            .u32(item.icon)
            .u8(item.quality)
            .u16(item.count)
            .u8(kItemReward)
            .string(item.name);
    realm.send(offer);
}

void claim(Realm& realm, Request&) {
    DownloadReward& reward = realm.state<DownloadReward>();
    if (stateOf(reward) != kMayClaim)
        return realm.send(Packet::refusal(kClaimReply, "Fetch the whole game first."));
    Gains gains;
    for (const RewardItem& item : kItems)
        gains.items.push_back({.templateId = item.templateId,
                               .count = item.count,
                               .name = item.name,
                               .quality = item.quality,
                               .icon = uint16_t(item.icon)});
    if (!grant(realm, gains))
        return realm.send(Packet::refusal(kClaimReply, "Your bag is full."));
    reward.claimed = true;
    realm.send(Packet(kClaimReply));
}

const Module kDownloadReward([](Routes& routes) {
    routes.on(kRewardList, sendOffer);
    routes.on(kClaim, claim);
});

} // namespace
} // namespace sample
