// The role's missions: the task list, accepts, abandons, hand-ins, details and the notices of change.

#include "sample/server/modules/Quests.h"

#include "sample/server/modules/Chat.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace sample {
namespace {

// Moves a role's missions between three lists: `missions`, which the client sees, `later`, whose
// entries wait for an earlier mission to be handed in, and `locked`, whose entries wait for a
// level. Requests find a mission by id in the first list, change its state, and send a reply
// followed by a notice of change. Progress arrives through countDeed, countKill and
// countGathering, which all end in advance, while talking to an NPC marks reports in takeReports.
// A hand-in pays the rewards, drops the mission and brings its successor out of `later`.
constexpr uint16_t kListAsked = 0x271A;
constexpr uint16_t kList = 0x271B;
constexpr uint16_t kChanged = 0x271C;
constexpr uint16_t kAcceptAsked = 0x2702;
constexpr uint16_t kAccepted = 0x2703;
constexpr uint16_t kAbandonAsked = 0x2704;
constexpr uint16_t kAbandoned = 0x2705;
constexpr uint16_t kHandInAsked = 0x2706;
constexpr uint16_t kHandedIn = 0x2707;
constexpr uint16_t kOfferDetailAsked = 0x2708;
constexpr uint16_t kOfferDetail = 0x2709;
constexpr uint16_t kDetailAsked = 0x270F;
constexpr uint16_t kDetail = 0x2710;
constexpr uint16_t kRewardDetailAsked = 0x2B1C;
constexpr uint16_t kRewardDetail = 0x2B1D;
constexpr uint16_t kDialogAsked = 0x3606;
constexpr uint16_t kNpcMissionsAsked = 0x2700;
constexpr uint16_t kNpcMissions = 0x2701;

enum ChangeKind : uint8_t { kAdd = 0, kUpdate = 1, kRemove = 2 };
// Three names share the value 1 because each belongs to a different reply, where the client reads
// it in that reply's own sense. Only the hand-in uses 2.
enum Refusal : uint8_t { kLevelTooLow = 1, kNotComplete = 1, kCannotAbandon = 1, kBagTooFull = 2 };

constexpr uint32_t kElder = 101;
constexpr uint32_t kTilda = 102;
constexpr uint32_t kSlime = 201;
constexpr uint32_t kOgre = 206;
/// From this level the day's board takes the role.
constexpr uint8_t kBoardLevel = 10;
constexpr uint32_t kMoonpetal = 401;
constexpr uint8_t kRewardKind = 9;
// The templates of the rewards.
constexpr uint32_t kMoonpetalTea = 205;
constexpr uint32_t kOldCoin = 404;
/// The task list's screen code of the day's board.
constexpr uint16_t kOpensTheBoard = 6;
/// The task list's screen code of the activity hall.
constexpr uint16_t kOpensTheActivityHall = 9;
/// The task list's screen code of the tower of fate.
constexpr uint16_t kOpensTheTower = 12;

enum MissionId : uint32_t {
    kWordFromTheElder = 1001,
    kSlimesInTheFields = 1002,
    kMoonpetals = 1003,
    kSortTheBag = 1040,
    kBarrowSecret = 1020,
    kBoardDuties = 1030,
    kTodaysEvents = 1035,
    kTowerClimb = 1036,
    kOgreChief = 1050,
};

// The id is built from the template alone, so it is the same whenever the mission is made, and
// onRewardDetail can find the item by it. Two rewards of one template in a mission would share an
// id, and the first would answer for both.
Item reward(uint32_t templateId, uint16_t count = 1) {
    Item item = itemOf(templateId, count);
    item.id = makeId(kRewardKind, templateId);
    return item;
}

QuestMission elderMission() {
    return {.id = kWordFromTheElder,
            .bracket = 2,
            .finishMode = 1,
            .name = "The elder's call",
            .goal = "Find Elder Maren by the well and hear her out.",
            .story = "The elder has sent for you. Nobody in Greenhollow keeps her waiting for long.",
            .target = QuestMission::Target{1, "Elder Maren", 30, 19, kElder},
            .gold = 200,
            .exp = 150,
            .rewards = {reward(kHealingDraught, 3)},
            .next = kSlimesInTheFields,
            .giver = kElder,
            .taker = kElder,
            .counted = "Elder Maren heard"};
}

/// The weapon that it pays fits the role's profession.
QuestMission slimeMission(uint8_t profession) {
    // Kills of species kSlime count up to 3. From then on leadsTo points at the elder instead of
    // the slimes, and the report to her is the second condition.
    return {.id = kSlimesInTheFields,
            .bracket = 3,
            .finishMode = 1,
            .name = "Slimes in the fields",
            .goal = "Clear three Pond Slimes from Windmere.",
            .story = "The slimes have crept up from the ponds and spoil the crops. Drive them back.",
            .target = QuestMission::Target{2, "Pond Slime", 12, 22, kSlime, true},
            .gold = 0,
            .exp = 400,
            .rewards = {reward(weaponFor(profession, 1)), reward(kManaDraught, 2), reward(kOldCoin, 5)},
            .next = kMoonpetals,
            .giver = kElder,
            .taker = kElder,
            .reportTo = QuestMission::Target{1, "Elder Maren", 30, 19, kElder},
            .counted = "Pond Slimes cleared",
            .slays = kSlime,
            .needed = 3};
}

QuestMission moonpetalMission() {
    return {.id = kMoonpetals,
            .bracket = 4,
            .finishMode = 1,
            .name = "Moonpetals for Tilda",
            .goal = "Pick a Moonpetal by the south wall.",
            .story = "Tilda brews her tea from moonpetals, and her garden has run dry.",
            .target = QuestMission::Target{1, "Moonpetal", 36, 28, kMoonpetal},
            .gold = 300,
            // Enough for a newcomer to reach the level at which the guilds take members.
            .exp = 400,
            .rewards = {reward(kMoonpetalTea)},
            .next = kFirstStoryMission,
            .giver = kTilda,
            .taker = kTilda,
            .reportTo = QuestMission::Target{1, "Tilda", 25, 19, kTilda},
            .counted = "Moonpetals picked",
            .gathers = kMoonpetal};
}

} // namespace

// Builds the lines from the current counts on each call. With 2 of 3 slimes slain they are "Pond
// Slimes cleared 2/3" and "Report to Elder Maren", both undone. A mission that is not accepted
// shows 0, and one without `counted` has no conditions.
std::vector<QuestMission::Condition> QuestMission::conditions() const {
    if (counted.empty())
        return {};
    // In a member function this name means the state QuestMission::kAccepted, not the reply code
    // kAccepted declared above.
    const bool accepted = state == kAccepted;
    const uint32_t shown = accepted ? std::min(reached, needed) : 0;
    std::vector<Condition> all{
        {counted + " " + std::to_string(shown) + "/" + std::to_string(needed), accepted && countReached()}};
    if (reportTo)
        all.push_back({"Report to " + reportTo->name, accepted && reported});
    return all;
}

// Gives the place to report to once the count is reached, the target before that, and null when
// the mission is not unfinished or has no target. The pointer leads into the mission itself and
// lasts no longer than it does.
const QuestMission::Target* QuestMission::leadsTo() const {
    if (!unfinished())
        return nullptr;
    if (reportTo && countReached())
        return &*reportTo;
    return target ? &*target : nullptr;
}

// Lists the starting missions whatever the level, so startingFor has to sort out those that must
// wait. The profession is needed for the weapon that the slime mission pays. `later` must hold the
// missions named by `next`, or the chain ends there.
Quests::Quests(uint8_t profession) {
    missions = {
        elderMission(),
        {.id = kSortTheBag,
         .state = QuestMission::kAccepted,
         .type = 2,
         .bracket = 2,
         .name = "Tidy pack",
         .goal = "Look through your bag.",
         .story = "A good traveller knows what she carries.",
         .openUiId = 1,
         .exp = 50,
         .canAbandon = false,
         .counted = "Bag looked through",
         .deed = Deed::BagLookedThrough},
        {.id = kBarrowSecret,
         .type = 4,
         .name = "What sleeps in the barrow",
         .story = "Nobody speaks of it."},
        {.id = kBoardDuties,
         .state = QuestMission::kAccepted,
         .type = 3,
         .bracket = kBoardLevel,
         .name = "Board duties",
         .story = "Today's duty from the board is done.",
         .openUiId = kOpensTheBoard,
         .exp = 120,
         .opensAt = kBoardLevel,
         .counted = "Duty of the board done",
         .deed = Deed::BoardTaskDone,
         .reached = 1},
        {.id = kTodaysEvents,
         .state = QuestMission::kAccepted,
         .type = 3,
         .name = "Today's events",
         .goal = "See what is on in the activity hall.",
         .story = "The hall lists the day's events and festivals.",
         .openUiId = kOpensTheActivityHall,
         .exp = 80,
         .counted = "Event joined",
         .deed = Deed::EventJoined},
        {.id = kTowerClimb,
         .state = QuestMission::kAccepted,
         .type = 3,
         .name = "Climb the tower",
         .goal = "Take a floor of the tower of fate.",
         .story = "Each day the tower lets its climbers in for free a few times.",
         .openUiId = kOpensTheTower,
         .exp = 80,
         .counted = "Floor entered",
         .deed = Deed::FloorEntered},
        {.id = kOgreChief,
         .type = 2,
         .bracket = 30,
         .name = "The ogre chief",
         .goal = "Defeat Gorrum.",
         .story =
             "Only the seasoned dare to face the ogre chief of the fields. Come back when you are ready.",
         .target = QuestMission::Target{2, "Gorrum", 46, 22, kOgre, true},
         .gold = 5000,
         .opensAt = 30,
         .counted = "Gorrum defeated",
         .slays = kOgre},
    };
    later = {slimeMission(profession), moonpetalMission()};
    std::ranges::move(storyMissions(), std::back_inserter(later));
}

Quests Quests::startingFor(Realm& realm, uint32_t roleId) {
    Quests quests(realm.stateOf<Role>(roleId).profession);
    // Has to come before the split below: find looks in `missions` alone and would return null
    // once a low level had moved the board's duties to `locked`.
    if (realm.stateOf<Role>(roleId).newcomer)
        quests.find(kBoardDuties)->reached = 0;
    // What the role's level does not open yet waits.
    const uint8_t level = realm.stateOf<Role>(roleId).level;
    const auto waits = [level](const QuestMission& mission) { return mission.opensAt > level; };
    // Copying and erasing use the same test, so a mission ends up in exactly one of the two lists.
    // At level 12 the board duties, open from 10, stay, while the ogre chief, open from 30, waits.
    for (const QuestMission& mission : quests.missions) {
        if (waits(mission))
            quests.locked.push_back(mission);
    }
    std::erase_if(quests.missions, waits);
    return quests;
}

// Returns null for an id that is still in `later` or `locked`, so the client cannot act on a
// mission that it has not been offered. The pointer leads into the vector: adding or erasing
// missions may leave it dangling.
QuestMission* Quests::find(uint32_t id) {
    const auto found = std::ranges::find(missions, id, &QuestMission::id);
    return found != missions.end() ? &*found : nullptr;
}

// Writes the entry that the task list and the notices of change have in common, so a change of
// layout here alters both. The target's fields follow only when the byte before them is 1.
Packet& writeMission(Packet& packet, const QuestMission& mission) {
    packet.u32(mission.id)
        .u8(mission.state)
        .u8(mission.type)
        .u8(mission.bracket)
        .u8(mission.unfinished() ? 1 : 0);
    packet.string(mission.name);
    const auto conditions = mission.conditions();
    packet.u8(conditions.size());
    for (const auto& condition : conditions)
        packet.string(condition.text).u8(condition.done);
    packet.u8(0).u8(mission.finishMode);
    // One on offer has no target yet.
    const QuestMission::Target* leadsTo = mission.leadsTo();
    packet.u8(leadsTo != nullptr);
    if (leadsTo) {
        const QuestMission::Target& target = *leadsTo;
        packet.u32(target.mapId).u8(0).string(target.name).u8(1);
        packet.u8(target.x).u8(target.y).u32(target.unit).u8(target.autoFight);
    }
    return packet.u16(mission.openUiId);
}

namespace {

using Change = std::pair<ChangeKind, const QuestMission*>;

// Puts several changes into one packet. A removal carries little more than the id, the other kinds
// the whole mission. The pointers must stay valid until the packet is written, so the list may not
// grow or shrink in between.
void sendChanges(Realm& realm, const std::vector<Change>& changes) {
    Packet notice = Packet(kChanged).u16(changes.size());
    for (const auto& [kind, mission] : changes) {
        notice.u8(kind);
        if (kind == kRemove)
            notice.u32(mission->id).u8(0);
        else
            writeMission(notice, *mission);
    }
    realm.send(notice);
}

void sendChange(Realm& realm, ChangeKind kind, const QuestMission& mission) {
    sendChanges(realm, {{kind, &mission}});
}

} // namespace

void addMissions(Realm& realm, std::vector<QuestMission> added) {
    if (added.empty())
        return;
    std::vector<QuestMission>& missions = realm.state<Quests>().missions;
    const size_t first = missions.size();
    std::ranges::move(added, std::back_inserter(missions));
    // The pointers are taken only after the whole batch has been moved in, because a growing
    // vector may move its elements and leave earlier pointers dangling.
    std::vector<Change> changes;
    for (size_t index = first; index < missions.size(); ++index)
        changes.emplace_back(kAdd, &missions[index]);
    sendChanges(realm, changes);
}

namespace {

void writeRewards(Packet& packet, const QuestMission& mission) {
    packet.u32(mission.gold).u32(mission.exp).u32(0).u32(mission.diamonds).u32(0).u32(0);
    packet.u8(mission.rewards.size());
    for (const Item& item : mission.rewards) {
        notePlaceholder(item);
        packet.id(item.id).u16(item.icon).u8(0).string(item.name).u16(item.count).u8(item.quality);
        packet.u8(uint8_t(item.refineLevel));
    }
    packet.u8(0);
}

void writeConditions(Packet& packet, const QuestMission& mission) {
    // The quest window shows the first condition alone: what is left to do comes first, so that a mission
    // whose slaying is done but whose report is not says where to go.
    auto conditions = mission.conditions();
    // Works on a copy and keeps the order within both groups. With the slimes at 3/3 and no report
    // yet, "Report to Elder Maren" moves to the front.
    std::ranges::stable_partition(conditions, [](const QuestMission::Condition& each) { return !each.done; });
    packet.u8(conditions.size());
    for (const auto& condition : conditions)
        packet.string(condition.text).u8(condition.done);
    packet.u8(0);
}

void onList(Realm& realm, Request&) {
    const Quests& quests = realm.state<Quests>();
    Packet list = Packet(kList).u16(quests.missions.size());
    for (const QuestMission& mission : quests.missions)
        writeMission(list, mission);
    realm.send(list);
}

void onAccept(Realm& realm, Request& request) {
    QuestMission* mission = realm.state<Quests>().find(request.u32());
    // One refusal covers an unknown id, a mission that is not on offer and a level that is too
    // low.
    if (!mission || mission->state != QuestMission::kOffered || realm.state<Role>().level < mission->opensAt)
        return realm.send(Packet(kAccepted, kLevelTooLow));
    mission->state = QuestMission::kAccepted;
    mission->reached = 0;
    mission->reported = false;
    realm.send(Packet(kAccepted));
    sendChange(realm, kUpdate, *mission);
}

void onAbandon(Realm& realm, Request& request) {
    QuestMission* mission = realm.state<Quests>().find(request.u32());
    if (!mission || mission->state != QuestMission::kAccepted || !mission->canAbandon)
        return realm.send(Packet(kAbandoned, kCannotAbandon));
    // The mission stays in the list and is on offer again, hence an update and not a removal. Its
    // progress is lost.
    mission->state = QuestMission::kOffered;
    mission->reached = 0;
    mission->reported = false;
    realm.send(Packet(kAbandoned));
    sendChange(realm, kUpdate, *mission);
}

void onHandIn(Realm& realm, Request& request) {
    Quests& quests = realm.state<Quests>();
    QuestMission* mission = quests.find(request.u32());
    if (!mission || mission->state != QuestMission::kAccepted || mission->unfinished())
        return realm.send(Packet(kHandedIn, kNotComplete));
    // Room for the rewards is checked before anything changes, so a full bag leaves the mission
    // ready to be handed in again.
    if (bagSlotsNeeded(realm, mission->rewards) > freeBagSlots(realm))
        return realm.send(Packet(kHandedIn, kBagTooFull));
    // A copy is needed because the erase below leaves `mission` dangling, while the pay and the
    // removal notice still need its contents.
    const QuestMission done = *mission;
    std::erase_if(quests.missions, [&](const QuestMission& each) { return each.id == done.id; });
    const auto next = std::ranges::find(quests.later, done.next, &QuestMission::id);
    const bool follows = done.next != 0 && next != quests.later.end();
    // The reply comes first, so that the client knows which mission to show when the list changes. It names
    // the next only when the level that the pay brings opens it: one that waits is offered once it opens.
    const bool offered = follows && next->opensAt <= levelReachedWith(realm.state<Role>(), done.exp);
    realm.send(Packet(kHandedIn).u32(offered ? done.next : 0));
    // The pay must come before the level test below, since its experience may open the next
    // mission. `next` is used again after it, so nothing in between may add to or erase from
    // `later`.
    grant(realm, {.exp = done.exp, .gold = done.gold, .diamonds = done.diamonds, .items = done.rewards});
    if (done.joinsAnEvent)
        countDeed(realm, Deed::EventJoined);
    if (done.id == kLastStoryMission)
        systemLine(realm, kStoryToldWords);
    if (!follows)
        return sendChange(realm, kRemove, done);
    // Copied before the erase, which invalidates `next`.
    const QuestMission following = *next;
    quests.later.erase(next);
    // The client hears of the removal alone, which agrees with the 0 in the reply. A successor
    // open from level 10 waits here while the role is at 9, and takeOpened brings it out later.
    if (following.opensAt > realm.state<Role>().level) {
        quests.locked.push_back(following);
        return sendChange(realm, kRemove, done);
    }
    quests.missions.push_back(following);
    // Both changes travel in one notice. The pointer to the new mission is taken after push_back,
    // when the vector has finished growing.
    sendChanges(realm, {{kRemove, &done}, {kAdd, &quests.missions.back()}});
}

// The flag comes from the kind of request, not from the mission's state, and picks both the reply
// code and the layout. The two layouts order goal and story differently, so they cannot be merged.
void onDetail(Realm& realm, Request& request, bool accepted) {
    const uint16_t replyType = accepted ? kDetail : kOfferDetail;
    const QuestMission* mission = realm.state<Quests>().find(request.u32());
    if (!mission)
        return realm.send(Packet::refusal(replyType, "That mission is gone."));
    Packet detail = Packet(replyType).u32(mission->id).string(mission->name);
    if (accepted) {
        detail.u8(0).string(mission->goal);
        writeConditions(detail, *mission);
        detail.string(mission->story);
        writeRewards(detail, *mission);
        detail.u8(0).u8(mission->canAbandon);
    } else {
        detail.u16(0).string(mission->story).string(mission->goal);
        writeConditions(detail, *mission);
        writeRewards(detail, *mission);
    }
    realm.send(detail);
}

void onRewardDetail(Realm& realm, Request& request) {
    const QuestMission* mission = realm.state<Quests>().find(request.u32());
    const Id id = request.id();
    // Mixing a stored vector with a temporary makes this expression a copy, which the reference
    // keeps alive to the end of the function. The iterator found in it therefore stays valid, and
    // an unknown mission acts as an empty list.
    const auto& rewards = mission ? mission->rewards : std::vector<Item>{};
    const auto item = std::ranges::find(rewards, id, &Item::id);
    if (item == rewards.end())
        return realm.send(Packet::refusal(kRewardDetail, "That reward is gone."));
    Packet reply(kRewardDetail);
    realm.send(writeDetail(reply, *item, &realm));
}

/// Moves an accepted mission on by one, and tells the client.
void advance(Realm& realm, uint32_t id) {
    // Does nothing unless the mission is listed, accepted and short of its count, so callers need
    // not check first and the client gets no empty notices. It alters a mission in place and never
    // the list's length, which lets callers loop over the list while calling it.
    QuestMission* mission = realm.state<Quests>().find(id);
    if (!mission || mission->state != QuestMission::kAccepted || mission->countReached())
        return;
    ++mission->reached;
    sendChange(realm, kUpdate, *mission);
}

} // namespace

void countDeed(Realm& realm, Deed deed) {
    // Several missions may wait for the same deed, and each of them moves on by one.
    for (const QuestMission& mission : realm.state<Quests>().missions) {
        if (mission.deed == deed)
            advance(realm, mission.id);
    }
}

void countKill(Realm& realm, uint32_t species) {
    for (const QuestMission& mission : realm.state<Quests>().missions) {
        // A 0 in `slays` means that the mission counts no kills, so it is ruled out before
        // comparing. Species 201 takes an accepted slime mission from 0/3 to 1/3.
        if (mission.slays != 0 && mission.slays == species)
            advance(realm, mission.id);
    }
}

void countGathering(Realm& realm, uint32_t templateId) {
    for (const QuestMission& mission : realm.state<Quests>().missions) {
        // The same rule as for kills, with the template of what was gathered: 401 counts for the
        // moonpetal mission.
        if (mission.gathers != 0 && mission.gathers == templateId)
            advance(realm, mission.id);
    }
}

namespace {

/// Talking to an NPC is the report of each mission whose count is reached and which reports there. Its menu
/// asks for its words and its missions together, and either request may come first.
void takeReports(Realm& realm, const Id& npc) {
    for (QuestMission& mission : realm.state<Quests>().missions) {
        // Missions store the bare number of the unit, while the request carries a full id, so one
        // is built from the number for the comparison.
        const bool reportsHere = mission.reportTo && makeId(kNpcUnit, mission.reportTo->unit) == npc;
        if (reportsHere && mission.state == QuestMission::kAccepted && mission.countReached() &&
            !mission.reported) {
            // Setting the mark keeps the second of the two requests from sending the same notice
            // again.
            mission.reported = true;
            sendChange(realm, kUpdate, mission);
        }
    }
}

/// How an NPC's row names a mission: what the player may do there with it.
std::string npcRowOf(const QuestMission& mission) {
    if (mission.state == QuestMission::kOffered)
        return mission.name;
    return mission.name + (mission.unfinished() ? " (under way)" : " (to hand in)");
}

/// The NPC lists what it offers and what it takes back, whether finished or not. Each entry carries the
/// mission's state, in which the finished ones are 2.
void onNpcMissionsAsked(Realm& realm, Request& request) {
    const Id npc = request.id();
    // Must run before the rows are built, so that a mission reported by this very request is
    // already listed as one to hand in.
    takeReports(realm, npc);
    std::vector<const QuestMission*> listed;
    for (const QuestMission& mission : realm.state<Quests>().missions) {
        const bool offers = mission.state == QuestMission::kOffered && makeId(kNpcUnit, mission.giver) == npc;
        const bool takes = mission.state == QuestMission::kAccepted && makeId(kNpcUnit, mission.taker) == npc;
        if (offers || takes)
            listed.push_back(&mission);
    }
    Packet reply = Packet(kNpcMissions).u16(listed.size());
    for (const QuestMission* mission : listed) {
        // Missions on offer are tested for separately, so that they keep their own state and are
        // not shown as finished.
        const uint8_t state =
            mission->unfinished() || mission->state == QuestMission::kOffered ? mission->state : 2;
        reply.u32(mission->id).u8(state).string(npcRowOf(*mission)).u16(mission->type).u16(mission->bracket);
    }
    realm.send(reply);
}

void onDialogAsked(Realm& realm, Request& request) {
    const Id npc = request.id();
    takeReports(realm, npc);
    // Hearing the elder is itself what her mission counts. Talking to her before accepting it has
    // no effect, as advance passes over missions that are not accepted.
    if (npc == makeId(kNpcUnit, kElder))
        advance(realm, kWordFromTheElder);
}

/// Takes out of the waiting missions those that the role's level opens.
std::vector<QuestMission> takeOpened(Realm& realm) {
    const uint8_t level = realm.state<Role>().level;
    std::vector<QuestMission> opened;
    // The test also copies each mission that it removes, so one pass empties `locked` of them and
    // collects them in order. The caller must put the result into `missions`, or they are lost.
    std::erase_if(realm.state<Quests>().locked, [&](const QuestMission& mission) {
        if (mission.opensAt > level)
            return false;
        opened.push_back(mission);
        return true;
    });
    return opened;
}

const Module kQuests([](Routes& routes) {
    // Looks again and again instead of at each gain of experience, so a level reached by any means
    // opens its missions.
    routes.every(1, [](Realm& realm) {
        if (realm.state<World>().watched)
            openMissionsOfLevel(realm);
    });
    routes.on(kListAsked, onList);
    routes.on(kAcceptAsked, onAccept);
    routes.on(kAbandonAsked, onAbandon);
    routes.on(kHandInAsked, onHandIn);
    routes.on(kOfferDetailAsked, [](Realm& realm, Request& request) { onDetail(realm, request, false); });
    routes.on(kDetailAsked, [](Realm& realm, Request& request) { onDetail(realm, request, true); });
    routes.on(kRewardDetailAsked, onRewardDetail);
    routes.on(kDialogAsked, onDialogAsked);
    routes.on(kNpcMissionsAsked, onNpcMissionsAsked);
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        // Before the client asks for the list, which then holds what the role's level has opened.
        std::ranges::move(takeOpened(realm), std::back_inserter(realm.state<Quests>().missions));
        // Storing under a fixed key means that entering again replaces the handler and does not
        // add a second one, which would count a kill twice. The realm arrives as a parameter, so
        // no reference to it is kept.
        realm.state<Combat>().onKill["Quests"] = [](Realm& later, const Monster& monster) {
            countKill(later, monster.species);
        };
    });
});

} // namespace

// The story counts as told when its last mission is in none of the three lists, as happens after
// its hand-in. Code that drops a mission in another way would make this true too early.
bool storyTold(Realm& realm) {
    const Quests& quests = realm.state<Quests>();
    for (const auto* list : {&quests.missions, &quests.later, &quests.locked}) {
        if (std::ranges::find(*list, kLastStoryMission, &QuestMission::id) != list->end())
            return false;
    }
    return true;
}

// When nothing has opened, addMissions returns without sending, so the repeated calls stay silent.
void openMissionsOfLevel(Realm& realm) {
    addMissions(realm, takeOpened(realm));
}

} // namespace sample
