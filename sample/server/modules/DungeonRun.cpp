// A dungeon run on the dungeon's own map: the monsters that its goals name, the goals on the side panel's
// challenge tab, counted kill by kill and each paid as it is met, and, once all are met, the score of the
// run, its reward and the card reward: the server's prices by turn, its two phases, the turn limit, and
// the stars. A mate of the role's
// party turns a card too; a solo run has nobody else to turn one. A card that the role turns puts its prize
// into the bag.

#include "sample/server/modules/DungeonRun.h"

#include "sample/server/Counted.h"
#include "sample/server/modules/ActivePoints.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/Dungeons.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/Teams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <set>

namespace sample {
namespace {

constexpr uint16_t kScore = 0x4317;
constexpr uint16_t kReward = 0x430A;
constexpr uint16_t kTurnAsked = 0x430B;
constexpr uint16_t kCard = 0x430C;
constexpr uint16_t kCardDetailAsked = 0x4318;
constexpr uint16_t kCardDetail = 0x4319;
constexpr uint16_t kStars = 0x4379;
constexpr uint16_t kLeaveAsked = 0x4308;
constexpr uint16_t kDungeonLeft = 0x4309;
constexpr uint16_t kSettingAsked = 0x4370;
constexpr uint16_t kSetting = 0x4371;
constexpr uint16_t kChallengeMissions = 0x4377;

constexpr uint8_t kCleared = 1;
/// Within this many seconds a run is graded the best.
constexpr uint32_t kSwiftRun = 120;
/// The score shows for four seconds on the map and five on its screen.
constexpr double kScoreSeconds = 9;
constexpr double kMateTurnsAfter = 3;
constexpr uint32_t kFirstPhase = 10;
constexpr uint32_t kSecondPhase = 20;
constexpr uint32_t kExitDelay = 10;
constexpr uint8_t kFirstPhaseTurns = 3;
constexpr uint8_t kCardCount = 12;
constexpr uint8_t kStarsEarned = 2;
/// The stars follow the reward's close.
constexpr double kStarsAfterClose = 1;
/// The friend that the dungeon's setting names.
constexpr const char* kFriendName = "Ulfar";

enum Cost : uint8_t { kFree = 0, kGold = 1, kDiamonds = 2 };

struct Price {
    Cost cost;
    uint32_t price;
};

// The prices climb turn by turn. Where the purse is short of a turn's gold, as a newcomer's is, the next turn
// in diamonds is offered instead.
constexpr std::array<Price, 6> kPrices{
    {{kFree, 0}, {kGold, 1000}, {kDiamonds, 10}, {kGold, 3000}, {kDiamonds, 20}, {kDiamonds, 40}}};
constexpr uint8_t kTurnLimit = 5;

// The prizes behind the cards, by the ids that the card reward and the goals' settings name. Their names
// fit on one line of a card.
const ItemShelf kCardPrizes({
    {.id = 41,
     .name = "Crypt Tonic",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 22,
     .price = 15,
     .description = "Bitter and green; restores 250 HP and steadies the nerves.",
     .restores = {.hp = 250}},
    {.id = 52,
     .name = "Moonstone",
     .kind = Item::kGem,
     .quality = 3,
     .icon = 34,
     .price = 45,
     .description = "Set it into a socket for a cool head."},
    {.id = 63,
     .name = "Crypt Ring",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kRing,
     .quality = 4,
     .icon = 39,
     .price = 450,
     .description = "Bone-white jade, found on a hand that no longer needed it."},
    {.id = 74,
     .name = "Grave Iron",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 28,
     .price = 3,
     .description = "Iron from the crypt's old gates; smiths say it holds an edge."},
    {.id = 85,
     .name = "Bone Helm",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kHead,
     .quality = 5,
     .icon = 6,
     .price = 1200,
     .description = "The Bone Warden's own, still cold inside."},
    {.id = 96,
     .name = "Old Key",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 78,
     .price = 25,
     .description = "It fits a door of the crypt that nobody has found."},
});

/// Made on first use, once every shelf is filled.
const std::array<Item, 6>& prizes() {
    static const std::array<Item, 6> all{itemOf(41, 3), itemOf(52), itemOf(63),
                                         itemOf(74, 5), itemOf(85), itemOf(96, 2)};
    return all;
}

/// The cards' prizes, and what every dungeon's goals, clear and first clear pay.
const PrizeList kRunPrizes("DungeonRun", [](Realm&) {
    std::vector<Item> all(prizes().begin(), prizes().end());
    for (const DungeonLayout& layout : dungeonLayouts()) {
        all.insert(all.end(), layout.reward.items.begin(), layout.reward.items.end());
        for (const DungeonGoal& goal : layout.goals)
            all.insert(all.end(), goal.rewards.begin(), goal.rewards.end());
        if (layout.firstClear)
            all.push_back(*layout.firstClear);
    }
    return all;
});

struct CardReward {
    bool open = false;
    double openedAt = 0;
    uint8_t nextSlot = 0;
    uint8_t ownTurns = 0;
    /// Card number to the prize it gave.
    std::map<uint8_t, const Item*> turned{};
    uint8_t mateCard = 0;
    /// Each card's prize, of `prizes()`, dealt anew for every reward: card n holds `dealt[n - 1]`.
    std::array<uint8_t, kCardCount> dealt{};
};

/// A goal of the run as it stands.
struct Goal {
    const DungeonGoal* aim;
    uint32_t slain = 0;
    /// The seconds into the run at which it was met.
    uint32_t metAfter = 0;

    bool met() const { return slain >= aim->needed; }
};

struct DungeonRun {
    static constexpr bool kPerRole = true;

    uint32_t dungeonId = 0;
    /// Each run has its own, so that the timers of an earlier one find it gone.
    uint32_t run = 0;
    double since = 0;
    uint16_t mapId = 0;
    uint32_t slain = 0;
    uint32_t deaths = 0;
    std::vector<Goal> goals{};
    bool cleared = false;
    /// Where the role stood before it went in.
    ReturnPoint before{};
    CardReward reward{};
    /// The prizes that the first card held in the last rewards, of dungeons and tower floors alike, the
    /// newest last.
    std::vector<uint8_t> recentFirsts{};
};

Monster placedMonster(uint32_t number, const DungeonPlacement& placement) {
    return {number,
            placement.species,
            {.tile = placement.tile,
             .direction = kLeft,
             .level = placement.level,
             .hp = placement.hp,
             .maxHp = placement.hp}};
}

/// The dungeon's map with all its monsters afresh, under the dungeon's name.
Region regionOf(const DungeonLayout& layout, const std::string& name) {
    Region region{.info = eventMapInfo(layout.mapId, name, kDungeonKind, layout.sceneId)};
    region.entrances = {{kTown, layout.entry}};
    uint32_t number = 0;
    for (const DungeonPlacement& placement : layout.monsters)
        region.monsters.push_back(placedMonster(++number, placement));
    return region;
}

std::string nameOf(uint32_t species) {
    return dungeonSpecies().at(species).name;
}

void writeReward(Packet& packet, const Item& prize) {
    packet.u32(prize.templateId).u32(prize.icon).u8(prize.quality).u16(prize.count).u8(0).string("");
}

/// 0x4377: each goal as a challenge mission: its name, its count, whether it is met, then its kills, the
/// role's deaths, the seconds that it took to meet and a combo, and what meeting it pays.
Packet goalList(const DungeonRun& run) {
    Packet packet(kChallengeMissions);
    packet.u8(run.goals.size());
    for (const Goal& goal : run.goals) {
        const DungeonGoal& aim = *goal.aim;
        const std::string quarry = aim.quarry;
        const std::string name =
            aim.needed == 1 ? "Slay the " + quarry : "Slay " + counted(aim.needed, quarry);
        packet.string(name)
            .string(nameOf(aim.species) + " slain: " + std::to_string(goal.slain) + "/" +
                    std::to_string(aim.needed))
            .u8(goal.met() ? 1 : 0);
        packet.u32(goal.slain).u32(run.deaths).u32(goal.met() ? goal.metAfter : 0).u32(0);
        packet.u8(aim.rewards.size());
        for (const Item& prize : aim.rewards)
            writeReward(packet, prize);
    }
    return packet;
}

/// Time, monsters slain, the two grades (5 the best), eight bonuses, and the experience and gold paid.
Packet scoreOf(const DungeonRun& run, uint32_t seconds, const Gains& paid) {
    const uint32_t speed = seconds <= kSwiftRun ? 5 : seconds <= 2 * kSwiftRun ? 4 : 3;
    const uint32_t safety = run.deaths == 0 ? 5 : 3;
    Packet packet = Packet(kScore).u8(kCleared).u32(seconds).u32(run.slain).u32(speed).u32(safety);
    for (int bonus = 0; bonus < 8; ++bonus)
        packet.u32(0);
    return packet.u32(paid.exp).u32(paid.gold);
}

Packet cardOf(uint8_t number, const Item& prize, std::string_view turner, uint32_t roleId) {
    return Packet(kCard)
        .string("")
        .string(turner)
        .u8(number)
        .u8(prize.quality)
        .u16(prize.icon)
        .u32(prize.templateId)
        .u16(prize.count)
        .string(prize.name)
        .u32(roleId);
}

/// How many of the last rewards the first card's prize differs from. Fewer than the prizes, so that one is
/// always left.
constexpr size_t kFirstsRemembered = 3;

/// Every prize as often as the cards allow, in an order drawn from the run and the moment of its clear, so
/// that a player's first run deals other cards each time it is played; the first card never holds a prize
/// that it held in one of the last few rewards, whatever other dungeon or floor dealt those.
std::array<uint8_t, kCardCount> dealFor(uint32_t run, double now, const std::vector<uint8_t>& recentFirsts) {
    std::array<uint8_t, kCardCount> dealt{};
    for (size_t card = 0; card < dealt.size(); ++card)
        dealt[card] = uint8_t(card % prizes().size());
    const auto milliseconds = uint32_t(std::fmod(now * 1000, 4294967296.0));
    std::shuffle(dealt.begin(), dealt.end(), std::minstd_rand(run * 2654435761u ^ milliseconds));
    const auto recent = [&](uint8_t prize) {
        return std::ranges::find(recentFirsts, prize) != recentFirsts.end();
    };
    if (recent(dealt[0])) {
        const auto other = std::ranges::find_if(dealt, [&](uint8_t prize) { return !recent(prize); });
        if (other != dealt.end())
            std::iter_swap(dealt.begin(), other);
    }
    return dealt;
}

const Item& prizeFor(const CardReward& reward, uint8_t number) {
    return prizes()[reward.dealt[number - 1]];
}

void announceTurn(Realm& realm, uint8_t number, std::string_view turner, uint32_t roleId) {
    CardReward& reward = realm.state<DungeonRun>().reward;
    const Item& prize = prizeFor(reward, number);
    reward.turned[number] = &prize;
    realm.send(cardOf(number, prize, turner, roleId));
}

/// The party's first mate, if the role has one, turns the first card still face down from the right.
void mateTurns(Realm& realm) {
    const std::vector<PartyMate> mates = partyMates(realm);
    if (mates.empty())
        return;
    CardReward& reward = realm.state<DungeonRun>().reward;
    for (uint8_t number = kCardCount; number >= 1; --number) {
        if (!reward.turned.count(number)) {
            reward.mateCard = number;
            return announceTurn(realm, number, mates.front().name, mates.front().roleId);
        }
    }
}

/// The slot that the turn is priced by: a gold slot beyond the purse gives way to the next diamond slot.
std::optional<uint8_t> slotToPay(const Role& role, uint8_t slot) {
    if (slot >= kPrices.size())
        return std::nullopt;
    if (kPrices[slot].cost != kGold || role.money >= kPrices[slot].price)
        return slot;
    for (uint8_t later = slot + 1; later < kPrices.size(); ++later) {
        if (kPrices[later].cost == kDiamonds)
            return later;
    }
    return std::nullopt;
}

void turnCard(Realm& realm, Request& request) {
    const uint8_t number = request.u8();
    CardReward& reward = realm.state<DungeonRun>().reward;
    const Role& role = realm.state<Role>();
    const auto refuse = [&](std::string_view why) { realm.send(Packet::refusal(kCard, why)); };
    if (!reward.open)
        return refuse("The reward has closed.");
    if (number < 1 || number > kCardCount)
        return refuse("There is no such card.");
    if (reward.turned.count(number))
        return refuse("That card is turned already.");
    if (reward.ownTurns >= kTurnLimit)
        return refuse("You have no turns left.");
    if (reward.nextSlot >= kFirstPhaseTurns && realm.now() - reward.openedAt < kFirstPhase)
        return refuse("The next turn is not open yet.");
    const auto slot = slotToPay(role, reward.nextSlot);
    if (!slot)
        return refuse("You are short of gold.");
    // The card's prize goes into the bag, paid for as the turn's slot prices it.
    const Price& price = kPrices[*slot];
    const PurseKind purse = price.cost == kDiamonds ? kDiamondPurse : kGoldPurse;
    switch (purchase(realm, purse, price.cost == kFree ? 0 : price.price, {prizeFor(reward, number)})) {
    case Purchase::TooFewFunds:
        return refuse(price.cost == kDiamonds ? "You are short of diamonds." : "You are short of gold.");
    case Purchase::BagFull:
        return refuse("Your bag is full.");
    case Purchase::Made:
        break;
    }
    reward.nextSlot = uint8_t(*slot + 1);
    ++reward.ownTurns;
    announceTurn(realm, number, role.name, role.id);
    // A careless server repeats a card that is face up and names one that no screen has.
    if (reward.ownTurns == 2 && reward.mateCard) {
        realm.send(cardOf(reward.mateCard, prizes()[0], role.name, role.id));
        realm.send(cardOf(kCardCount + 1, prizes()[1], role.name, role.id));
    }
}

/// The card reward of that run opens; once its phases and the exit delay after them have passed, the role
/// is taken out of the map by `leave`, as the way out of the reward's close counts down to.
void openReward(Realm& realm, uint32_t run, Task leave) {
    DungeonRun& state = realm.state<DungeonRun>();
    if (state.run != run)
        return;
    const auto dealt = dealFor(run, realm.now(), state.recentFirsts);
    state.reward = {.open = true, .openedAt = realm.now(), .dealt = dealt};
    state.recentFirsts.push_back(dealt[0]);
    if (state.recentFirsts.size() > kFirstsRemembered)
        state.recentFirsts.erase(state.recentFirsts.begin());
    Packet packet = Packet(kReward).u32(kFirstPhase).u32(kSecondPhase).u32(kExitDelay).u8(kPrices.size());
    for (const Price& slot : kPrices)
        packet.u8(slot.cost).u32(slot.price);
    realm.send(packet.u8(kTurnLimit));
    realm.after(kMateTurnsAfter, [run](Realm& later) {
        if (later.state<DungeonRun>().run == run)
            mateTurns(later);
    });
    realm.after(kFirstPhase + kSecondPhase + kStarsAfterClose, [run](Realm& later) {
        DungeonRun& ended = later.state<DungeonRun>();
        if (ended.run != run)
            return;
        ended.reward.open = false;
        later.send(Packet(kStars).u8(kStarsEarned));
    });
    realm.after(kFirstPhase + kSecondPhase + kExitDelay, [run, leave = std::move(leave)](Realm& later) {
        if (later.state<DungeonRun>().run == run)
            leave(later);
    });
}

void describeCard(Realm& realm, Request& request) {
    const uint8_t number = request.u8();
    const auto& turned = realm.state<DungeonRun>().reward.turned;
    const auto found = turned.find(number);
    if (found == turned.end())
        return realm.send(Packet::refusal(kCardDetail, "That card lies face down."));
    Packet reply(kCardDetail);
    realm.send(writeDetail(reply, *found->second, &realm));
}

struct Target {
    uint32_t id;
    const char* description;
    bool achieved;
    std::vector<uint8_t> prizes; ///< Of `prizes()`.
};

const Target kNormalTarget{21, "Clear the dungeon.", true, {0, 3, 5}};
// The last has four rewards, of which the setting shows three.
const Target kChallengeTargets[] = {
    {11, "Clear it within five minutes.", false, {1, 2}},
    {12, "Let nobody fall.", true, {4}},
    {13, "Slay its keeper last.", false, {2, 4, 1, 0}},
};
/// The dungeon of this id has a challenge now; the others have none.
constexpr uint32_t kChallengedDungeon = 21;
constexpr uint32_t kChallengeId = 7001;

void writeTarget(Packet& packet, const Target& target) {
    packet.u32(target.id).string(target.description).u8(target.achieved ? 1 : 0).u8(target.prizes.size());
    for (uint8_t index : target.prizes) {
        const Item& prize = prizes()[index];
        packet.u32(prize.templateId).u32(prize.icon).u8(prize.quality).u16(prize.count).u8(0).string("");
    }
}

void answerSetting(Realm& realm, Request& request) {
    const uint32_t dungeonId = request.u32();
    Packet reply = Packet(kSetting).u32(dungeonId == kChallengedDungeon ? kChallengeId : 0).u8(1);
    writeTarget(reply, kNormalTarget);
    reply.u8(std::size(kChallengeTargets));
    for (const Target& target : kChallengeTargets)
        writeTarget(reply, target);
    realm.send(reply.string(kFriendName));
}

/// Whether the role stands on the map of the run that it began last.
bool inDungeon(Realm& realm) {
    const DungeonRun& run = realm.state<DungeonRun>();
    return run.mapId != 0 && realm.state<Role>().map.id == run.mapId;
}

/// A monster of the dungeon has fallen: the goals that name its kind count it, and the last goal met ends
/// the run.
void dungeonMonsterSlain(Realm& realm, const Monster& monster) {
    DungeonRun& run = realm.state<DungeonRun>();
    if (!inDungeon(realm) || run.cleared || !dungeonSpecies().contains(monster.species))
        return;
    ++run.slain;
    keepDown(realm, monster);
    std::vector<const Goal*> newlyMet;
    for (Goal& goal : run.goals) {
        if (goal.aim->species != monster.species || goal.met())
            continue;
        ++goal.slain;
        if (goal.met()) {
            goal.metAfter = uint32_t(realm.now() - run.since);
            newlyMet.push_back(&goal);
        }
    }
    realm.send(goalList(run));
    // What a met goal pays follows the line that marks it met.
    for (const Goal* goal : newlyMet)
        grant(realm, {.items = goal->aim->rewards});
    if (std::ranges::all_of(run.goals, &Goal::met))
        clearDungeonRun(realm);
}

void leaveDungeon(Realm& realm) {
    if (!inDungeon(realm))
        return;
    DungeonRun& run = realm.state<DungeonRun>();
    ++run.run;
    run.reward.open = false;
    realm.send(Packet(kDungeonLeft));
    if (realm.state<Role>().hp == 0)
        reviveRole(realm);
    returnTo(realm, run.before);
}

const Module kDungeonRun([](Routes& routes) {
    routes.on(kSettingAsked, answerSetting);
    routes.on(kTurnAsked, turnCard);
    routes.on(kCardDetailAsked, describeCard);
    routes.on(kLeaveAsked, [](Realm& realm, Request&) { leaveDungeon(realm); });
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        realm.state<Combat>().onKill["dungeon"] = dungeonMonsterSlain;
        realm.state<Combat>().onRoleDeath["dungeon"] = [](Realm& later) {
            if (inDungeon(later))
                ++later.state<DungeonRun>().deaths;
        };
    });
    routes.when(
        Moment::MapEntered,
        [](Realm& realm) {
            if (inDungeon(realm))
                realm.send(goalList(realm.state<DungeonRun>()));
        },
        1);
});

} // namespace

void startDungeonRun(Realm& realm, uint32_t dungeonId) {
    const DungeonLayout* layout = dungeonLayout(dungeonId);
    const Dungeon* dungeon = realm.state<Dungeons>().find(dungeonId);
    if (!layout || !dungeon)
        return;
    DungeonRun& state = realm.state<DungeonRun>();
    const bool again = inDungeon(realm);
    std::vector<Goal> goals;
    for (const DungeonGoal& goal : layout->goals)
        goals.push_back({&goal});
    // A new run keeps only where the role stood and the first cards of the last rewards.
    DungeonRun next;
    next.dungeonId = dungeonId;
    next.run = state.run + 1;
    next.since = realm.now();
    next.mapId = layout->mapId;
    next.goals = std::move(goals);
    next.before = state.before;
    next.recentFirsts = std::move(state.recentFirsts);
    state = std::move(next);
    addSpecies(realm, dungeonSpecies());
    const Region region = regionOf(*layout, dungeon->name);
    realm.state<World>().regions[layout->mapId] = region;
    if (again)
        return travel(realm, layout->mapId, layout->entry);
    state.before = visitMap(realm, region, layout->entry);
}

void clearDungeonRun(Realm& realm) {
    DungeonRun& state = realm.state<DungeonRun>();
    const DungeonLayout* layout = dungeonLayout(state.dungeonId);
    if (state.cleared || !layout)
        return;
    state.cleared = true;
    const uint32_t run = state.run;
    Gains paid = layout->reward;
    if (!grant(realm, paid))
        paid = {};
    realm.send(scoreOf(state, uint32_t(realm.now() - state.since), paid));
    // The first clear adds its reward, and opens the fast clear.
    if (Dungeon* dungeon = realm.state<Dungeons>().find(state.dungeonId); dungeon && !dungeon->cleared) {
        dungeon->cleared = true;
        if (layout->firstClear)
            grant(realm, {.items = {*layout->firstClear}});
    }
    countDeed(realm, Deed::DungeonCleared);
    countDuty(realm, Duty::Clear, state.dungeonId);
    countActivity(realm, DayActivity::Dungeon);
    realm.after(kScoreSeconds, [run](Realm& later) { openReward(later, run, leaveDungeon); });
}

void offerCardReward(Realm& realm, Task leave) {
    const uint32_t run = ++realm.state<DungeonRun>().run;
    realm.after(kScoreSeconds,
                [run, leave = std::move(leave)](Realm& later) { openReward(later, run, leave); });
}

void endCardReward(Realm& realm) {
    DungeonRun& state = realm.state<DungeonRun>();
    ++state.run;
    state.reward.open = false;
}

} // namespace sample
