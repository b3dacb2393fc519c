// The day's activity points: the activities that earn them, how often each was done, and four chests that
// open as the points add up. A better-equipment errand, asked for from its go button, counts at once, and
// a dungeon cleared, a duty of the board done, a harvest and a line said in the chat count as they happen;
// the points earned stay for the day.

#include "sample/server/modules/ActivePoints.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kPoints = 0x5400;
constexpr uint16_t kPointsReply = 0x5401;
constexpr uint16_t kItemDetail = 0x5409;
constexpr uint16_t kItemDetailReply = 0x540A;
constexpr uint16_t kWayToEquipment = 0x2819;
constexpr uint16_t kWayToEquipmentReply = 0x2820;

enum ChestState : uint8_t { kLocked = 0, kOpen = 1, kTaken = 2 };
enum ActivityState : uint8_t { kUnderWay = 0, kDone = 2, kFinished = 4 };

using enum DayActivity;

/// Garrick, the town's smith, who sells better equipment.
constexpr uint32_t kSmith = 105;

struct Activity {
    DayActivity kind;
    std::string name;
    uint8_t limit;
    uint8_t progress;
    uint32_t points;
    uint32_t levelOrSeconds;
    Item reward{};

    bool done() const { return progress >= limit; }
};

struct Chest {
    uint32_t needs;
    Item reward;
};

// The chests that the day's points open.
const ItemShelf kChests({
    {.id = 7711,
     .name = "Small Chest",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 24,
     .price = 40,
     .stack = 10,
     .description = "A plain box for twenty points of a busy day.",
     .holds = {{kHealingDraught, 3}, {kGoldCoin, 50}}},
    {.id = 7712,
     .name = "Silver Chest",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 36,
     .price = 90,
     .stack = 10,
     .description = "Silver hasps, and something rattles inside.",
     .holds = {{kManaDraught, 5}, {kSapphire, 1}}},
    {.id = 7713,
     .name = "Golden Chest",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 24,
     .price = 250,
     .stack = 10,
     .description = "Gilded at every corner; it takes seventy points to earn.",
     .holds = {{6006, 5}, {kRuby, 2}}},
    {.id = 7714,
     .name = "Royal Chest",
     .kind = Item::kConsumable,
     .quality = 5,
     .icon = 36,
     .price = 600,
     .stack = 10,
     .description = "Sealed with the crown's own wax, for a full day's work.",
     .holds = {{6005, 1}, {kEmerald, 2}, {6004, 1}}},
});

struct ActivePoints {
    static constexpr bool kPerRole = true;

    /// A newcomer has done none of the day's activities and opened none of its chests.
    static ActivePoints startingFor(Realm& realm, uint32_t roleId) {
        ActivePoints points;
        if (isNewcomer(realm, roleId)) {
            for (Activity& activity : points.activities)
                activity.progress = 0;
            points.takenBelow = 0;
        }
        return points;
    }

    std::vector<Activity> activities{
        {OnlineHour, "Stay an hour", 1, 0, 10, 1800},
        {NightMarket, "Night market", 1, 0, 10, 5400},
        {BetterEquipment, "Visit the smith", 1, 0, 10, 1, itemOf(kIronOre, 5)},
        {Dungeon, "Dungeon run", 3, 1, 15, 10, itemOf(kGoldCoin, 200)},
        {Caravan, "Caravan run", 1, 0, 15, 36, itemOf(kSapphire)},
        {Mounts, "Feed your mount", 1, 0, 5, 5},
        {DailyTasks, "Daily duties", 5, 5, 20, 1, itemOf(kHealingDraught, 3)},
        {Manor, "Tend the manor", 2, 0, 10, 10},
        {Chat, "Greet the world", 3, 3, 5, 1},
    };
    std::vector<Chest> chests{
        {20, itemOf(7711)},
        {40, itemOf(7712)},
        {70, itemOf(7713)},
        {100, itemOf(7714)},
    };
    /// The chests below this many points have been opened.
    uint32_t takenBelow = 20;
    /// Each dawn the day's activities begin again, with their points and chests.
    uint32_t day = 0;
    void newDay() {
        for (Activity& activity : activities)
            activity.progress = 0;
        takenBelow = 0;
    }

    uint32_t points() const {
        uint32_t sum = 0;
        for (const Activity& activity : activities)
            sum += activity.done() ? activity.points : 0;
        return sum;
    }
    /// Null for 0, the id of an activity without a reward.
    const Item* find(uint32_t templateId) const {
        if (templateId == 0)
            return nullptr;
        for (const Activity& activity : activities)
            if (activity.reward.templateId == templateId)
                return &activity.reward;
        for (const Chest& chest : chests)
            if (chest.reward.templateId == templateId)
                return &chest.reward;
        return nullptr;
    }
};

uint8_t stateOf(const ActivePoints& day, const Chest& chest) {
    if (chest.needs <= day.takenBelow)
        return kTaken;
    return day.points() >= chest.needs ? kOpen : kLocked;
}

uint8_t stateOf(const Activity& activity) {
    if (!activity.done())
        return kUnderWay;
    return activity.kind == Chat ? kFinished : kDone;
}

void sendPoints(Realm& realm, Request&) {
    const ActivePoints& day = ofToday<ActivePoints>(realm);
    Packet reply(kPointsReply);
    reply.u32(day.points()).u8(day.chests.size());
    for (const Chest& chest : day.chests)
        reply.u32(chest.needs)
            .u8(stateOf(day, chest))
            .u32(chest.reward.icon)
            .u8(0)
            .u32(chest.reward.templateId);
    reply.u32(day.activities.size());
    for (const Activity& activity : day.activities)
        reply.u32(uint32_t(activity.kind))
            .string(activity.name)
            .u8(activity.limit)
            .u8(activity.progress)
            .u32(activity.points)
            .u8(stateOf(activity))
            .u32(activity.reward.icon)
            .u8(activity.reward.quality)
            .u32(activity.reward.templateId)
            .u8(activity.reward.count)
            .u32(activity.levelOrSeconds);
    realm.send(reply);
}

void sendWayToEquipment(Realm& realm, Request&) {
    const Npc* smith = findNpc(realm, kTown, kSmith);
    if (!smith)
        return realm.send(Packet::refusal(kWayToEquipmentReply, "No smith works in the town today."));
    ActivePoints& day = ofToday<ActivePoints>(realm);
    for (Activity& activity : day.activities)
        if (activity.kind == BetterEquipment)
            activity.progress = activity.limit;
    // The hero stops in front of the smith, not on his tile, where he would stand over him.
    realm.send(
        Packet(kWayToEquipmentReply).u32(kTown).u8(smith->tile.x).u8(uint8_t(smith->tile.y + 1)).u32(0));
}

const PrizeList kDayPrizes("ActivePoints", [](Realm& realm) {
    const ActivePoints& day = ofToday<ActivePoints>(realm);
    std::vector<Item> all;
    for (const Activity& activity : day.activities)
        if (activity.reward.templateId != 0)
            all.push_back(activity.reward);
    for (const Chest& chest : day.chests)
        all.push_back(chest.reward);
    return all;
});

} // namespace

void countActivity(Realm& realm, DayActivity kind) {
    for (Activity& activity : ofToday<ActivePoints>(realm).activities)
        if (activity.kind == kind && !activity.done())
            ++activity.progress;
}

namespace {

const Module kActivePoints([](Routes& routes) {
    routes.on(kPoints, sendPoints);
    routes.on(kWayToEquipment, sendWayToEquipment);
    routes.on(kItemDetail, [](Realm& realm, Request& request) {
        const Item* item = ofToday<ActivePoints>(realm).find(request.u32());
        if (!item)
            return realm.send(Packet::refusal(kItemDetailReply, "That reward is not known."));
        Packet detail(kItemDetailReply);
        realm.send(writeDetail(detail, *item, &realm));
    });
});

} // namespace
} // namespace sample
