// The window that rewards fetching the whole game: its offer, and the claim.

#include "sample/server/modules/DownloadReward.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RoleChanges.h"

namespace sample {
namespace {

// The offer and the claim both go by stateOf, which works the window's state out of the two flags
// in DownloadReward. A claim passes only in kMayClaim, and sets claimed once the items are
// granted.
constexpr uint16_t kRewardList = 0x5318;
constexpr uint16_t kRewardListReply = 0x5319;
constexpr uint16_t kClaim = 0x531A;
constexpr uint16_t kClaimReply = 0x531B;

// These numbers go to the client as the offer's first byte, so they can't be reordered freely.
enum State : uint8_t { kMayDownload = 0, kMayClaim = 1, kClaimed = 2 };

/// Gold coins, mana draughts and a sapphire.
std::vector<Item> rewards() {
    return {itemOf(6001, 500), itemOf(202, 10), itemOf(302)};
}

// Built from the same rewards() as the offer and the grant, so that one change reaches all three.
const PrizeList kDownloadPrizes("DownloadReward", [](Realm&) { return rewards(); });

constexpr uint8_t kItemReward = 1;

State stateOf(const DownloadReward& reward) {
    // Tested first, because everythingFetched stays set after the claim.
    if (reward.claimed)
        return kClaimed;
    return reward.everythingFetched ? kMayClaim : kMayDownload;
}

void sendOffer(Realm& realm, Request&) {
    Packet offer(kRewardListReply);
    const std::vector<Item> items = rewards();
    offer.u8(stateOf(realm.state<DownloadReward>())).u16(items.size());
    for (const Item& item : items)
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
    // A failed grant returns before claimed is set, so the player can make room and claim again.
    if (!grant(realm, {.items = rewards()}))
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
