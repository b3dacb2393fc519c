// The on-line time gift: four steps, each ready a while after the one before was taken. The first is ready
// from the start; a taken step's item goes into the bag, and the next step is announced with its wait.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RewardItems.h"
#include "sample/server/modules/RoleChanges.h"

#include <string>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kGiftState = 0x5309;
constexpr uint16_t kList = 0x530B;
constexpr uint16_t kListReply = 0x530C;
constexpr uint16_t kClaim = 0x530D;
constexpr uint16_t kClaimReply = 0x530E;

enum StepState : uint8_t { kUpcoming = 0, kTaken = 1, kCurrent = 2 };
enum GiftState : uint8_t { kCounting = 0 };

struct Step {
    uint32_t reward; ///< The number of a reward item.
    uint32_t waitSeconds;
    std::string caption;
};

const std::vector<Step> kSteps{
    {710, 0, "At once"},
    {704, 60, "After 1 minute"},
    {705, 300, "After 5 minutes"},
    {708, 3600, "After 1 hour"},
};

struct Gift {
    static constexpr bool kPerRole = true;
    size_t current = 0;
    double readyAt = 0;
    /// Each dawn the gifts begin again, the first at once.
    uint32_t day = 0;
    void newDay() {
        current = 0;
        readyAt = 0;
    }
};

void sendList(Realm& realm, Request&) {
    const Gift& gift = ofToday<Gift>(realm);
    Packet list(kListReply);
    list.u16(uint16_t(kSteps.size()));
    for (size_t index = 0; index < kSteps.size(); ++index) {
        const Item& item = *rewardItem(kSteps[index].reward);
        const uint8_t state = index < gift.current ? kTaken : index == gift.current ? kCurrent : kUpcoming;
        list.u32(item.templateId).u32(item.icon).u8(item.quality).u16(item.count).u8(item.kind);
        list.string(item.name).string(index < gift.current ? "Taken" : kSteps[index].caption).u8(state);
    }
    realm.send(list);
}

void claim(Realm& realm, Request&) {
    Gift& gift = ofToday<Gift>(realm);
    if (gift.current >= kSteps.size())
        return realm.send(Packet::refusal(kClaimReply, "Every gift has been taken today."));
    if (realm.now() < gift.readyAt)
        return realm.send(Packet::refusal(kClaimReply, "The gift is not ready yet."));
    if (!grant(realm, {.items = {*rewardItem(kSteps[gift.current].reward)}}))
        return realm.send(Packet::refusal(kClaimReply, "Your bag is full."));
    ++gift.current;
    realm.send(Packet(kClaimReply));
    if (gift.current == kSteps.size())
        return;
    const uint32_t wait = kSteps[gift.current].waitSeconds;
    gift.readyAt = realm.now() + wait;
    realm.send(Packet(kGiftState).u8(kCounting).u32(wait).u32(wait));
}

const PrizeList kOnlinePrizes("OnlineGift", [](Realm&) {
    std::vector<Item> all;
    for (const Step& step : kSteps)
        all.push_back(*rewardItem(step.reward));
    return all;
});

const Module kOnlineGift([](Routes& routes) {
    routes.on(kList, sendList);
    routes.on(kClaim, claim);
});

} // namespace
} // namespace sample
