// The daily sign-in: the role signs in by entering the game, and the month's sign-ins earn rewards at one,
// three, seven, fourteen, twenty-one and twenty-eight days. Claimed rewards stay claimed.

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <bit>
#include <ctime>
#include <utility>

namespace sample {
namespace {

constexpr uint16_t kDays = 0x5310;
constexpr uint16_t kDaysReply = 0x5311;
constexpr uint16_t kRewards = 0x5312;
constexpr uint16_t kRewardsReply = 0x5313;
constexpr uint16_t kClaim = 0x5314;
constexpr uint16_t kClaimReply = 0x5315;
constexpr uint16_t kItemDetail = 0x5306;
constexpr uint16_t kWaitingBadge = 0x531D;

enum State : uint8_t { kNotYet = 0, kClaimable = 1, kClaimed = 2 };

struct Reward {
    uint32_t id;
    uint16_t days;
    Item item;
    bool claimed = false;
};

struct SignIns {
    static constexpr bool kPerRole = true;
    /// Bit d - 1 for day d of the month.
    uint32_t days = 0;
    /// The month that `days` counts, as years times 12 and months; -1 before the first sign-in.
    int month = -1;
    std::vector<Reward> rewards{
        // A spell book, moonpetal tea, a lucky charm, gold coins, a treasure chest and a phoenix feather. On
        // the first of a month the first is all there is to claim. The sample's bags hold none of them, so
        // that whichever the day lets a player claim is a new thing in the bag, which a full bag refuses.
        {1, 1, itemOf(6004)},       {2, 3, itemOf(205, 5)}, {3, 7, itemOf(409)},
        {4, 14, itemOf(6001, 300)}, {5, 21, itemOf(7605)},  {6, 28, itemOf(6005)},
    };

    int count() const { return std::popcount(days); }
    uint8_t stateOf(const Reward& reward) const {
        if (reward.claimed)
            return kClaimed;
        return count() >= reward.days ? kClaimable : kNotYet;
    }
    uint32_t waiting() const {
        return uint32_t(
            std::ranges::count_if(rewards, [&](const Reward& each) { return stateOf(each) == kClaimable; }));
    }
};

/// Signs the role in for today. The sample's roles come with the month behind them, signed on every day but
/// every third; a role that the player made has signed on the days of this month that it entered the game.
void signIn(Realm& realm) {
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    SignIns& signIns = realm.state<SignIns>();
    const int month = date.tm_year * 12 + date.tm_mon;
    if (!realm.state<Role>().newcomer) {
        signIns.days = 0;
        for (int day = 1; day < date.tm_mday; ++day)
            if (day % 3 != 0)
                signIns.days |= uint32_t(1) << (day - 1);
    } else if (std::exchange(signIns.month, month) != month) {
        signIns.days = 0;
    }
    signIns.days |= uint32_t(1) << (date.tm_mday - 1);
    realm.send(Packet(kWaitingBadge).u32(signIns.waiting()));
}

void sendRewards(Realm& realm, Request&) {
    const SignIns& signIns = realm.state<SignIns>();
    Packet list(kRewardsReply);
    list.u16(signIns.rewards.size());
    for (const Reward& reward : signIns.rewards)
        list.u32(reward.id)
            .string(std::to_string(reward.days) + (reward.days == 1 ? " day signed" : " days signed"))
            .u8(signIns.stateOf(reward))
            .u32(reward.item.templateId)
            .u32(reward.item.icon)
            .u8(reward.item.quality)
            .u16(reward.item.count)
            .u8(reward.item.kind)
            .string(reward.item.name);
    realm.send(list);
}

void claim(Realm& realm, Request& request) {
    SignIns& signIns = realm.state<SignIns>();
    const uint32_t id = request.u32();
    auto reward = std::ranges::find(signIns.rewards, id, &Reward::id);
    if (reward == signIns.rewards.end() || signIns.stateOf(*reward) != kClaimable)
        return realm.send(Packet::refusal(kClaimReply, "That reward cannot be claimed yet."));
    if (!grant(realm, {.items = {reward->item}}))
        return realm.send(Packet::refusal(kClaimReply, "Your bag is full."));
    reward->claimed = true;
    realm.send(Packet(kClaimReply));
    realm.send(Packet(kWaitingBadge).u32(signIns.waiting()));
}

const PrizeList kSignInPrizes(
    "SignIn",
    [](Realm& realm) {
        std::vector<Item> all;
        for (const Reward& reward : realm.state<SignIns>().rewards)
            all.push_back(reward.item);
        return all;
    },
    kItemDetail);

const Module kSignIn([](Routes& routes) {
    routes.on(kDays, [](Realm& realm, Request&) {
        const SignIns& signIns = realm.state<SignIns>();
        realm.send(Packet(kDaysReply).u16(signIns.count()).u32(signIns.days));
    });
    routes.on(kRewards, sendRewards);
    routes.on(kClaim, claim);
    routes.when(Moment::MapEntered, signIn);
});

} // namespace
} // namespace sample
