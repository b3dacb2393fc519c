// The login rewards: the role has logged in three days in a row; the first two days' rewards are taken and
// the third's waits. A claimed reward goes into the bag and stays claimed.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RewardItems.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <vector>

namespace sample {
namespace {

// Shows the run of login days and hands out a day's rewards on request. Both handlers work on the
// role's LoginRun, where each day carries its own state; sendInfo only reads it, and claim moves a
// day from kClaimable to kClaimed. The rewards are stored as numbers and turned into items by
// rewardItem whenever they are shown, granted or listed as prizes.
constexpr uint16_t kInfo = 0x531F;
constexpr uint16_t kInfoReply = 0x5320;
constexpr uint16_t kClaim = 0x5321;
constexpr uint16_t kClaimReply = 0x5322;

enum DayState : uint8_t { kUpcoming = 0, kClaimable = 1, kClaimed = 2 };

struct Day {
    uint32_t id;
    std::vector<uint32_t> rewards; ///< Numbers of reward items.
    uint8_t state;
};

struct LoginRun {
    static constexpr bool kPerRole = true;

    /// A newcomer has logged in on its first day alone.
    static LoginRun startingFor(Realm& realm, uint32_t roleId) {
        // Starts from the defaults below, which describe the role with three days; a newcomer's
        // copy is then set back so that only day 1 can be claimed.
        LoginRun run;
        if (!isNewcomer(realm, roleId))
            return run;
        run.days = 1;
        for (Day& day : run.rewardDays)
            day.state = kUpcoming;
        run.rewardDays.front().state = kClaimable;
        return run;
    }

    uint32_t days = 3;
    // Each reward number must be known to rewardItem, whose result is dereferenced directly.
    std::vector<Day> rewardDays{
        {1, {701, 702}, kClaimed},
        {2, {703, 706}, kClaimed},
        {3, {704, 701, 702}, kClaimable},
        {4, {705, 710}, kUpcoming},
        {5, {709, 706, 702}, kUpcoming},
        {6, {708}, kUpcoming},
        {7, {707, 704, 705, 702}, kUpcoming},
    };
};

void sendInfo(Realm& realm, Request&) {
    const LoginRun& run = realm.state<LoginRun>();
    Packet info(kInfoReply);
    info.u32(run.days).u32(uint32_t(run.rewardDays.size()));
    for (const Day& day : run.rewardDays) {
        info.u32(day.id).u32(uint32_t(day.rewards.size()));
        for (uint32_t id : day.rewards) {
            const Item& item = *rewardItem(id);
            info.u32(item.templateId).u16(item.count).u32(item.icon).u8(item.quality).u8(item.kind);
        }
        info.u8(day.state);
    }
    realm.send(info);
}

void claim(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    // Taken by reference, so that the new state set below stays in the role's run.
    auto& days = realm.state<LoginRun>().rewardDays;
    const auto day = std::ranges::find(days, id, &Day::id);
    if (day == days.end() || day->state != kClaimable)
        return realm.send(Packet::refusal(kClaimReply, "That day's reward cannot be claimed now."));
    Gains gains;
    // The whole day goes into one grant. Day 3 gathers 704, 701 and 702, and is marked claimed
    // only once the grant has succeeded; after a failure it can be asked for again.
    for (uint32_t reward : day->rewards)
        gains.items.push_back(*rewardItem(reward));
    if (!grant(realm, gains))
        return realm.send(Packet::refusal(kClaimReply, "Your bag is full."));
    day->state = kClaimed;
    realm.send(Packet(kClaimReply));
}

// Counts the rewards of the whole run, whatever the state of the day.
const PrizeList kLoginPrizes("LoginRewards", [](Realm& realm) {
    std::vector<Item> all;
    for (const Day& day : realm.state<LoginRun>().rewardDays)
        for (uint32_t reward : day.rewards)
            all.push_back(*rewardItem(reward));
    return all;
});

const Module kLoginRewards([](Routes& routes) {
    routes.on(kInfo, sendInfo);
    routes.on(kClaim, claim);
});

} // namespace
} // namespace sample
