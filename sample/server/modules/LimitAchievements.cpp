// The limited-time activities and their achievements. The harvest festival's first achievement counts the
// role's harvest runs, and can be claimed once there have been three; what is claimed stays claimed.

#include "sample/server/Realm.h"
#include "sample/server/modules/Activities.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <set>

namespace sample {
namespace {

// Answers requests for the list of activities, for one activity's rows and for a claim. Rows are
// not stored: rowsOf builds them anew from the role's joins and its Claims, so what the client
// sees and what claim accepts follow the same rules. Claims is the state kept here; rowsOf changes
// it when the clock starts, and claim when a reward has been granted. The prize list walks the
// same rows.
constexpr uint16_t kList = 0x3C20;
constexpr uint16_t kListReply = 0x3C21;
constexpr uint16_t kRows = 0x3C16;
constexpr uint16_t kRowsReply = 0x3C17;
constexpr uint16_t kClaim = 0x3C18;
constexpr uint16_t kClaimReply = 0x3C19;

// sendRows writes these values as a byte, so their numbers are part of the protocol. Of the four,
// claim accepts kReached alone.
enum State : uint8_t { kNotReached = 0, kRunning = 1, kReached = 2, kClaimed = 3 };

constexpr int32_t kHarvestFestival = 0;
constexpr int32_t kWinterTrial = 1;
constexpr uint8_t kRunsNeeded = 3;
constexpr uint32_t kFestivalSeconds = 2 * 86400 + 5 * 3600;

struct Row {
    int32_t id;
    std::string title;
    uint8_t state;
    uint32_t seconds = 0;
    std::vector<Item> rewards;
};

// Claims are kept as pairs of activity and row id, because both activities number their rows from
// 1. A negative startedAt means that the clock has not started.
struct Claims {
    static constexpr bool kPerRole = true;
    std::set<std::pair<int32_t, int32_t>> taken;
    double startedAt = -1;
};

std::vector<Item> rewards(std::initializer_list<std::pair<uint32_t, uint16_t>> templates) {
    std::vector<Item> items;
    for (const auto& [id, count] : templates)
        items.push_back(itemOf(id, count));
    return items;
}

// Three healing draughts, ten old coins and a dragon egg.
constexpr std::pair<uint32_t, uint16_t> kDraught{201, 3};
constexpr std::pair<uint32_t, uint16_t> kCoins{404, 10};
constexpr std::pair<uint32_t, uint16_t> kEgg{6302, 1};

std::vector<Row> rowsOf(Realm& realm, int32_t activity) {
    Claims& claims = realm.state<Claims>();
    // The first call starts the clock, whichever activity it asks for; later calls leave it alone.
    if (claims.startedAt < 0)
        claims.startedAt = realm.now();
    // Clamped at zero before the cast, since a negative double cannot be converted to an unsigned
    // number. Started at 1000 and asked at 1800, it gives 190800 - 800 = 190000 seconds.
    const auto left = uint32_t(std::max(0.0, kFestivalSeconds - (realm.now() - claims.startedAt)));
    std::vector<Row> rows;
    if (activity == kHarvestFestival) {
        const uint32_t runs = realm.state<ActivityJoins>().everOf(ActivityJoins::kHarvestRun);
        // The count shown stops at the goal, so five runs read as (3/3). The 3 in the text is
        // written out and must follow a change of kRunsNeeded.
        const std::string counted = " (" + std::to_string(std::min<uint32_t>(runs, kRunsNeeded)) + "/3)";
        rows = {{1, "Three harvest runs" + counted, runs >= kRunsNeeded ? kReached : kRunning, left,
                 rewards({kDraught, kCoins})},
                {2, "First to the fields", kReached, 0, rewards({kCoins})},
                {3, "Bring in a golden sheaf", kRunning, 3700, rewards({kEgg, kDraught})},
                {4, "Festival of last year", kNotReached, 0, rewards({kCoins})}};
    } else if (activity == kWinterTrial) {
        rows = {{1, "Brave the frost", kNotReached, 0, rewards({kDraught})}};
    }
    // This comes last so that a claim overrides the state computed above; otherwise three runs
    // would make the first row kReached again after its claim.
    for (Row& row : rows) {
        if (claims.taken.contains({activity, row.id}))
            row.state = kClaimed;
    }
    return rows;
}

void sendList(Realm& realm, Request&) {
    Packet list(kListReply);
    // The leading 2 counts the activities that follow, so a new one must raise it.
    list.u32(2).u32(kHarvestFestival).string("Harvest festival").u16(7);
    list.u32(kWinterTrial).string("Winter trial").u16(8);
    realm.send(list);
}

void sendRows(Realm& realm, Request& request) {
    const auto activity = int32_t(request.u32());
    const std::vector<Row> rows = rowsOf(realm, activity);
    Packet reply(kRowsReply);
    reply.u32(rows.size());
    for (const Row& row : rows) {
        reply.u8(row.state).string(row.title).u32(row.seconds).u32(row.id).u32(row.rewards.size());
        for (const Item& reward : row.rewards)
            reply.u32(reward.templateId)
                .u32(reward.count)
                .u32(reward.icon)
                .u32(reward.quality)
                .string(reward.name);
    }
    realm.send(reply);
}

void claim(Realm& realm, Request& request) {
    const auto activity = int32_t(request.u32());
    const auto id = int32_t(request.u32());
    const std::vector<Row> rows = rowsOf(realm, activity);
    // An unknown activity has no rows, so it ends in the same refusal as an unknown id.
    const auto found = std::ranges::find(rows, id, &Row::id);
    if (found == rows.end() || found->state != kReached)
        return realm.send(Packet::refusal(kClaimReply, "There is nothing to claim there yet."));
    // Granted before it is recorded, so that a failed grant leaves the row open for another try.
    if (!grant(realm, {.items = found->rewards}))
        return realm.send(Packet::refusal(kClaimReply, "Your bag is full."));
    realm.state<Claims>().taken.insert({activity, id});
    realm.send(Packet(kClaimReply));
}

const PrizeList kFestivalPrizes("LimitAchievements", [](Realm& realm) {
    std::vector<Item> all;
    for (const int32_t activity : {kHarvestFestival, kWinterTrial})
        for (const Row& row : rowsOf(realm, activity))
            all.insert(all.end(), row.rewards.begin(), row.rewards.end());
    return all;
});

const Module kLimitAchievements([](Routes& routes) {
    routes.on(kList, sendList);
    routes.on(kRows, sendRows);
    routes.on(kClaim, claim);
});

} // namespace
} // namespace sample
