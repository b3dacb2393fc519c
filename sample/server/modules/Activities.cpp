// The activity hall: the HUD's button that opens it, the activities of its three lists, and the answers to
// joining them. An activity is joined by running to a place, by opening a screen, or with the crier's word;
// some may be joined only a few times.

#include "sample/server/modules/Activities.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Battlefields.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/WorldBoss.h"

#include <algorithm>
#include <optional>

namespace sample {
namespace {

constexpr uint16_t kFirstList = 0x3C00;
constexpr uint16_t kFirstListReply = 0x3C01;
constexpr uint16_t kSecondList = 0x3C02;
constexpr uint16_t kSecondListReply = 0x3C03;
constexpr uint16_t kOpeningList = 0x3C14;
constexpr uint16_t kOpeningListReply = 0x3C15;
constexpr uint16_t kHudAsked = 0x3C04;
constexpr uint16_t kOpenHall = 0x3C05;
constexpr uint16_t kJoin = 0x3C06;
constexpr uint16_t kJoinReply = 0x3C07;
constexpr uint16_t kItemDetail = 0x3C09;
constexpr uint16_t kItemDetailReply = 0x3C0A;
constexpr uint16_t kQuizInvitation = 0x6F02;
constexpr uint8_t kQuizAnswerSeconds = 20;

enum Kind : uint8_t {
    kRun = 1,
    kScreen = 2,
    kNotice = 3,
    // The event modes: a granted join has the hall ask the mode's own module to let the player in.
    kSealBattle = 5,
    kWorldBoss = 8,
    kEndlessTrial = 9,
    kSnowBattle = 10,
};
enum Mark : uint8_t { kNoMark = 0, kHot = 1, kPrize = 2 };
enum ScreenCode : uint8_t {
    kMall = 2,
    kBattlefieldList = 10,
    kSignIn = 12,
    kWishingWell = 14,
    kRanking = 17
};
enum Caption : uint16_t { kJoinCaption = 1, kGoCaption = 2, kOpenCaption = 3 };

struct RewardItem {
    uint32_t id; ///< The template's.
    uint16_t count;
};

struct Place {
    uint8_t map;
    uint16_t x;
    uint16_t y;
};

/// The daily hours of a run, by the game's clock, in minutes of the day: it may be joined from `opens` and
/// until `closes`.
struct Hours {
    uint32_t opens;
    uint32_t closes;

    bool include(uint32_t minute) const { return minute >= opens && minute < closes; }
};

constexpr uint32_t hourOf(uint32_t hour) {
    return hour * 60;
}

std::string clockText(uint32_t minute) {
    const auto twoDigits = [](uint32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(minute / 60) + ":" + twoDigits(minute % 60);
}

struct Activity {
    int32_t id;
    uint16_t icon;
    std::string name;
    std::string intro;
    std::string tips;
    uint8_t kind;
    /// As the hall shows them; a run with `hours` shows those.
    std::string times;
    std::optional<Hours> hours;
    /// An event's own hours, which its `times` tells.
    const EventHours* eventHours = nullptr;
    uint8_t most = 0; ///< 0 for no limit.
    /// Of a mode that keeps its own day: how much of `most` the role has used today, in place of the hall's
    /// count of its joins, and what the hall says once it is all used.
    uint8_t (*usedToday)(Realm&) = nullptr;
    std::string usedUp = "You have joined it as often as you may today.";
    /// The hall shows how much of `most` is used and leaves the refusing to the mode's own screen, which
    /// also offers what is not limited.
    bool modeRefuses = false;
    uint16_t caption = kJoinCaption;
    std::string rewardText;
    uint32_t gold = 0;
    uint32_t exp = 0;
    std::vector<RewardItem> items;
    uint8_t mark = kNoMark;
    // What joining gives.
    std::optional<Place> place;
    uint8_t screen = 0;
    uint8_t page = 0;
    std::string word;
    bool asNotice = false;
    /// The quiz on its own map: after the crier's word its invitation follows.
    bool invitesToQuiz = false;
    /// The mission that a run gives, whose hand-in is the run done; 0 for a run that is done on arrival.
    uint32_t errand = 0;
};

constexpr uint32_t kHarvestErrand = 1061;
constexpr uint8_t kSpecialMission = 6;
constexpr uint32_t kElder = 101;
constexpr uint32_t kWheatSheaf = 403;

/// The harvest run's errand: the sheaves of the fields, brought to the elder, who pays the run with what the
/// hall shows of it: its gold, its experience and its items.
QuestMission harvestErrand(const Activity& run) {
    std::vector<Item> items;
    for (const RewardItem& reward : run.items)
        items.push_back(itemOf(reward.id, reward.count));
    // A special mission, as a daily one is a duty of the board, whose hand-in opens the board again.
    return {.id = kHarvestErrand,
            .state = QuestMission::kAccepted,
            .type = kSpecialMission,
            .finishMode = 1,
            .name = run.name,
            .goal = "Reap three wheat sheaves in Windmere.",
            .story = run.intro,
            .target = QuestMission::Target{2, "Wheat Sheaf", 31, 26, kWheatSheaf},
            .gold = run.gold,
            .exp = run.exp,
            .rewards = std::move(items),
            .taker = kElder,
            .reportTo = QuestMission::Target{1, "Elder Maren", 30, 19, kElder},
            .joinsAnEvent = true,
            .counted = "Wheat sheaves reaped",
            .gathers = kWheatSheaf,
            .needed = 3};
}

const std::vector<Activity> kFirst = {
    {.id = ActivityJoins::kHarvestRun,
     .icon = 1,
     .name = "Harvest run",
     .intro = "Help the farmers of Greenhollow bring in the harvest before the rain.",
     .tips = "Reap three wheat sheaves in Windmere, and Elder Maren pays you by the well.",
     .kind = kRun,
     .hours = Hours{hourOf(8), hourOf(22)},
     .most = 3,
     .caption = kGoCaption,
     .rewardText = "Gold and experience for every run.",
     .gold = 500,
     .exp = 300,
     // Healing draughts and old coins.
     .items = {{201, 3}, {404, 6}},
     .mark = kHot,
     // On the road above the wheat, in sight of its sheaves; not on one, which the hero would hide.
     .place = Place{2, 27, 24},
     .errand = kHarvestErrand},
    {.id = 102,
     .icon = 2,
     .name = "Daily sign-in",
     .intro = "Sign in every day of the month for a growing pile of rewards.",
     .kind = kScreen,
     .caption = kOpenCaption,
     .screen = kSignIn},
    {.id = 103,
     .icon = 3,
     .name = "Activity ranking",
     .intro = "See who has been busiest this week.",
     .tips = "The ranking is drawn up every Monday.",
     .kind = kScreen,
     .caption = kOpenCaption,
     .mark = kPrize,
     .screen = kRanking,
     .page = 1},
    {.id = 104,
     .icon = 4,
     .name = "Town crier",
     .intro = "Hear what the crier has to say today.",
     .kind = kNotice,
     .times = "Whenever the bell rings",
     .word = "Hear ye! The bridge to Ironpeak opens at noon, and the market stays open late.",
     .asNotice = true},
    {.id = 105,
     .icon = 5,
     .name = "Daily events",
     .intro = "Riddles by lantern light in the square.",
     .kind = kNotice,
     .caption = kJoinCaption,
     .word = "The riddles start at dusk. Come back then."},
};

const std::vector<Activity> kSecond = {
    {.id = 201,
     .icon = 6,
     .name = "Evening market",
     .intro = "The night traders set up their stalls in Windmere.",
     .kind = kRun,
     .hours = Hours{hourOf(19), hourOf(21)},
     .caption = kGoCaption,
     .place = Place{2, 12, 22}},
    {.id = 202,
     .icon = 7,
     .name = "Limited events",
     .intro = "Festivals that come but once a season.",
     .kind = kNotice,
     .caption = kJoinCaption,
     .word = "The Harvest festival is on: three harvest runs earn its first prize.",
     .asNotice = true},
    {.id = 203,
     .icon = 9,
     .name = "Wishing well",
     .intro = "Toss a coin into the old well in the square and make a wish.",
     .tips = "Every wish counts toward the well's rewards.",
     .kind = kScreen,
     .caption = kOpenCaption,
     .screen = kWishingWell},
    {.id = 204,
     .icon = 10,
     .name = "Seal battle",
     .intro = "Break the seals of the Sealed Vale before the other side does.",
     .tips = "Each warden slain breaks a seal for your side.",
     .kind = kSealBattle,
     .times = "Every day, 20:00 to 20:30",
     .eventHours = &sealBattleHours()},
    {.id = 205,
     .icon = 11,
     .name = "World boss",
     .intro = "A beast of the old wars wakes in its lair. Everyone who strikes it shares the spoils.",
     .tips = "The hardest hitters are named when it falls.",
     .kind = kWorldBoss,
     .times = "Every day, 12:30 and 21:00",
     .eventHours = &worldBossHours(),
     // He may be fought until he falls, once a day.
     .most = 1,
     .usedToday = [](Realm& realm) { return uint8_t(worldBossFallenToday(realm) ? 1 : 0); },
     .usedUp = "Gorrum has fallen today. He wakes again after the next dawn."},
    {.id = 206,
     .icon = 12,
     .name = "Snow battle",
     .intro = "Two sides, one field of snow, and as many snowballs as you can throw.",
     .kind = kSnowBattle,
     .times = "Every evening, 19:30",
     .eventHours = &snowBattleHours()},
    {.id = 207,
     .icon = 13,
     .name = "Endless trial",
     .intro = "Wave after wave of foes, each harder than the last. How far can you go?",
     .tips = "Stones won in the trial buy blessings in its shop.",
     .kind = kEndlessTrial,
     .times = "Any time"},
    {.id = 208,
     .icon = 14,
     .name = "Battlefields",
     .intro =
         "Two camps fight for the banners. Queue for a field, or see the honour shop and the battle scores.",
     .tips = "Each field admits heroes of its own levels.",
     .kind = kScreen,
     .times = "Every day",
     .most = kBattlesADay,
     .usedToday = battlesFoughtToday,
     .modeRefuses = true,
     .caption = kOpenCaption,
     .screen = kBattlefieldList},
    {.id = 209,
     .icon = 5,
     .name = "Meadow quiz",
     .intro =
         "Questions are called out on the meadow; stand on the tile of your answer before time runs out.",
     .tips = "Three wrong answers and you watch from the side.",
     .kind = kNotice,
     .times = "Every day",
     .word = "The meadow quiz is about to begin.",
     .invitesToQuiz = true},
};

const std::vector<Activity> kOpening = {
    {.id = 301,
     .icon = 8,
     .name = "Launch week",
     .intro = "Special offers in the mall for the first week of the realm.",
     .kind = kScreen,
     .caption = kOpenCaption,
     .screen = kMall,
     .page = 1},
};

std::string timesOf(const Activity& activity) {
    if (!activity.hours)
        return activity.times;
    return "Every day, " + clockText(activity.hours->opens) + " to " + clockText(activity.hours->closes);
}

uint8_t joinedToday(Realm& realm, const ActivityJoins& joins, const Activity& activity) {
    return activity.usedToday ? activity.usedToday(realm) : joins.of(activity.id);
}

void writeActivity(Packet& packet, const Activity& activity, uint8_t joined) {
    packet.u32(activity.id)
        .u16(activity.icon)
        .string(activity.name)
        .string(activity.intro)
        .string(activity.tips);
    packet.string("").u8(activity.kind).string(timesOf(activity)).u8(0).u8(activity.most).u8(joined);
    packet.u16(activity.caption).string(activity.rewardText).u32(activity.gold).u32(activity.exp);
    packet.u8(activity.items.size());
    for (const RewardItem& reward : activity.items) {
        const Item item = itemOf(reward.id, reward.count);
        packet.u32(item.templateId).u32(item.icon).u16(item.count).u8(item.quality);
    }
    packet.u8(activity.mark).u8(0).u32(0).u32(0);
}

void sendList(Realm& realm, uint16_t type, const std::vector<Activity>& activities) {
    const ActivityJoins& joins = ofToday<ActivityJoins>(realm);
    Packet list(type);
    list.u16(activities.size());
    for (const Activity& activity : activities)
        writeActivity(list, activity, joinedToday(realm, joins, activity));
    realm.send(list);
}

const Activity* find(int32_t id) {
    for (const auto* list : {&kFirst, &kSecond, &kOpening}) {
        const auto found = std::ranges::find(*list, id, &Activity::id);
        if (found != list->end())
            return &*found;
    }
    return nullptr;
}

void join(Realm& realm, Request& request) {
    const Activity* activity = find(int32_t(request.u32()));
    if (!activity)
        return realm.send(Packet::refusal(kJoinReply, "That activity is over."));
    if (activity->hours && !activity->hours->include(minuteOfDay(realm)))
        return realm.send(Packet::refusal(kJoinReply, "The " + activity->name + " is held from " +
                                                          clockText(activity->hours->opens) + " to " +
                                                          clockText(activity->hours->closes) + "."));
    if (activity->eventHours && !isOpen(realm, *activity->eventHours))
        return realm.send(Packet::refusal(kJoinReply, activity->eventHours->closedWord));
    ActivityJoins& joins = ofToday<ActivityJoins>(realm);
    uint8_t& joined = joins.counts[activity->id];
    if (activity->most != 0 && !activity->modeRefuses &&
        joinedToday(realm, joins, *activity) >= activity->most)
        return realm.send(Packet::refusal(kJoinReply, activity->usedUp));
    if (activity->errand && realm.state<Quests>().find(activity->errand))
        return realm.send(Packet::refusal(kJoinReply, "Finish the run that you are on first."));
    joined = uint8_t(std::min(joined + 1, 255));
    ++joins.totals[activity->id];
    Packet answer(kJoinReply);
    switch (activity->kind) {
    case kRun:
        answer.u8(activity->place->map).u16(activity->place->x).u16(activity->place->y);
        break;
    case kScreen:
        answer.u8(activity->screen).u8(activity->page);
        break;
    case kNotice:
        answer.string(activity->word).u8(activity->asNotice);
        break;
    default:
        // An event mode: the bare grant, after which the hall asks the mode itself.
        break;
    }
    realm.send(answer);
    // A run with an errand counts as joined once the errand is handed in.
    if (activity->errand)
        return addMissions(realm, {harvestErrand(*activity)});
    countDeed(realm, Deed::EventJoined);
    if (activity->invitesToQuiz)
        realm.after(1, [](Realm& later) {
            later.send(Packet(kQuizInvitation)
                           .string("The meadow quiz begins. Will you take part?")
                           .u8(kQuizAnswerSeconds));
        });
}

/// The detail of a reward that an activity lists: body u32 activity id, u32 the item's template.
void sendItemDetail(Realm& realm, Request& request) {
    const Activity* activity = find(int32_t(request.u32()));
    const uint32_t templateId = request.u32();
    const bool listed =
        activity && std::ranges::any_of(activity->items, [templateId](const RewardItem& item) {
            return item.id == templateId;
        });
    if (!listed || !itemTemplate(templateId))
        return realm.send(Packet::refusal(kItemDetailReply, "That reward is not known."));
    Packet detail(kItemDetailReply);
    realm.send(writeDetail(detail, itemOf(templateId), &realm));
}

const PrizeList kActivityPrizes("Activities", [](Realm&) {
    std::vector<Item> all;
    for (const auto* activities : {&kFirst, &kSecond, &kOpening})
        for (const Activity& activity : *activities)
            for (const RewardItem& reward : activity.items)
                all.push_back(itemOf(reward.id, reward.count));
    return all;
});

const Module kActivities([](Routes& routes) {
    // The HUD's button: the hall, on its first tab.
    routes.on(kHudAsked, [](Realm& realm, Request&) { realm.send(Packet(kOpenHall).u8(0).u8(0)); });
    routes.on(kFirstList, [](Realm& realm, Request&) { sendList(realm, kFirstListReply, kFirst); });
    routes.on(kSecondList, [](Realm& realm, Request&) { sendList(realm, kSecondListReply, kSecond); });
    routes.on(kOpeningList, [](Realm& realm, Request&) { sendList(realm, kOpeningListReply, kOpening); });
    routes.on(kJoin, join);
    routes.on(kItemDetail, sendItemDetail);
});

} // namespace
} // namespace sample
