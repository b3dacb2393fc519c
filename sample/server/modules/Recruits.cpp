// The recruit rewards: the role's recruit code, three recruits of level 30 so far, and four rewards of which
// the first has been claimed. A reward is claimed once, when enough recruits count.

#include "sample/server/Realm.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <vector>

namespace sample {
namespace {

// Keeps a recruit record for the role and answers two requests: one sends the whole record, the
// other claims a reward. Both work on the same per-role state, so a claim shows as taken the next
// time the record is sent. A claim goes by the reward's stored state and does not compare the
// recruit count itself. The reward items are also published as a prize list for detail requests.
constexpr uint16_t kRecruitAsked = 0x4C4A;
constexpr uint16_t kRecruit = 0x4C4B;
constexpr uint16_t kClaimAsked = 0x4C4C;
constexpr uint16_t kClaimed = 0x4C4D;
constexpr uint16_t kRewardDetailAsked = 0x2B50;

enum RewardState : uint8_t { kNotEarned = 0, kClaimable = 1, kTaken = 2 };

struct Reward {
    uint16_t needed = 0;
    Item item;
    RewardState state = kNotEarned;
};

constexpr uint32_t kGildedMail = 112;

struct Recruits {
    static constexpr bool kPerRole = true;

    /// A newcomer has recruited nobody.
    static Recruits startingFor(Realm& realm, uint32_t roleId) {
        Recruits recruits;
        // The member defaults describe a role already under way, with one reward taken and one
        // claimable, so only a newcomer is reset. The code, the counting level and the rewards
        // themselves stay as they are.
        if (!isNewcomer(realm, roleId))
            return recruits;
        recruits.recruited = 0;
        for (Reward& reward : recruits.rewards)
            reward.state = kNotEarned;
        return recruits;
    }

    std::string code = "AL-7Q42";
    uint16_t countingLevel = 30;
    uint16_t recruited = 3;
    std::vector<Reward> rewards{
        {1, itemOf(kHealingDraught, 5), kTaken},
        {3, itemOf(kSapphire, 2), kClaimable},
        {5, itemOf(kGildedMail), kNotEarned},
        {10, itemOf(kEmerald), kNotEarned},
    };
};

void sendState(Realm& realm) {
    const Recruits& recruits = realm.state<Recruits>();
    Packet state(kRecruit);
    state.string(recruits.code)
        .u16(recruits.countingLevel)
        .u16(recruits.recruited)
        .u16(recruits.rewards.size());
    for (const Reward& reward : recruits.rewards) {
        const Item& item = reward.item;
        state.u16(reward.needed).u32(item.icon).u8(item.quality).u32(item.templateId).string(item.name);
        state.u16(item.count).u8(reward.state);
    }
    realm.send(state);
}

void claim(Realm& realm, Request& request) {
    // The client names a reward by the recruits it needs, not by its position: 3 finds the second
    // row, the sapphires. Each row's needed count must therefore be unique, as the search stops at
    // the first match.
    const auto needed = int32_t(request.u32());
    auto& rewards = realm.state<Recruits>().rewards;
    const auto found = std::ranges::find(rewards, needed, [](const Reward& reward) { return reward.needed; });
    if (found == rewards.end())
        return realm.send(Packet::refusal(kClaimed, "There is no such reward."));
    if (found->state == kTaken)
        return realm.send(Packet::refusal(kClaimed, "You have claimed this reward already."));
    if (found->state == kNotEarned)
        return realm.send(Packet::refusal(kClaimed, "Not enough of your recruits count yet."));
    // Granting comes before marking, so a refused grant leaves the reward claimable for another
    // try.
    if (!grant(realm, {.items = {found->item}}))
        return realm.send(Packet::refusal(kClaimed, "Your bag is full."));
    found->state = kTaken;
    realm.send(Packet(kClaimed));
}

// Lists rewards in every state, taken ones included. This module routes no detail request itself;
// the shared handler in RewardItems.cpp takes it.
const PrizeList kRecruitPrizes(
    "Recruits",
    [](Realm& realm) {
        std::vector<Item> all;
        for (const Reward& reward : realm.state<Recruits>().rewards)
            all.push_back(reward.item);
        return all;
    },
    kRewardDetailAsked);

const Module kRecruits([](Routes& routes) {
    routes.on(kRecruitAsked, [](Realm& realm, Request&) { sendState(realm); });
    routes.on(kClaimAsked, claim);
});

} // namespace
} // namespace sample
