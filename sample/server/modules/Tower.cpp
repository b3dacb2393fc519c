// The tower of fate: four groups of floors that are cleared, open or sealed, three free entries a day and a
// price in diamonds after them, the floor's hall that an entry leads to, where the floor's guardians come in
// waves, each when the last has fallen, and whose clearing scores the climb, pays its reward, breaks the
// next floor's seal and ends in the dungeon's card reward; the role leaves the hall for where it stood.
// Besides: the progress chests, each waiting, and marked so, once the role has cleared its number of floors,
// the extra rewards of the day, which its notice promises and the clearing pays, and the news of the tower's
// other pages that comes while the role climbs.

#include "sample/server/modules/Tower.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SoulStones.h"
#include "sample/server/modules/TowerConstellations.h"
#include "sample/server/modules/World.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kTowerAsked = 0x4330;
constexpr uint16_t kTower = 0x4331;
constexpr uint16_t kFloorAsked = 0x4332;
constexpr uint16_t kFloor = 0x4333;
constexpr uint16_t kEnterAsked = 0x4336;
constexpr uint16_t kEntered = 0x4337;
constexpr uint16_t kRewardMark = 0x433A;
constexpr uint16_t kRewardAsked = 0x433B;
constexpr uint16_t kReward = 0x433C;
constexpr uint16_t kClaimAsked = 0x433D;
constexpr uint16_t kClaimed = 0x433E;
constexpr uint16_t kExtraAsked = 0x4363;
constexpr uint16_t kExtra = 0x4364;
constexpr uint16_t kStoneNews = 0x6717;
constexpr uint16_t kStarNews = 0x7A09;
constexpr uint16_t kGoodsDetailAsked = 0x2B50;
constexpr uint16_t kInTower = 0x4339;
constexpr uint16_t kLeaveAsked = 0x4308;
constexpr uint16_t kLeft = 0x4309;
constexpr uint16_t kFloorScore = 0x4338;

/// The floors are fought in one hall of the dungeon kind, which has a scenery of its own.
constexpr uint16_t kTowerMap = kTowerFloorMap;
constexpr uint32_t kTowerLevel = 30;
/// What every cleared floor pays, and the chest of the progress and of the Crown.
constexpr uint32_t kFateShard = 9311;
constexpr uint32_t kTowerChest = 9301;
constexpr Tile kTowerArrival{10, 15};
/// The next wave comes this long after the last guardian of a wave has fallen.
constexpr double kWaveSeconds = 3;
/// The score's grades, 5 the best: within this many seconds a floor is cleared at the best.
constexpr uint32_t kSwiftClear = 60;

enum GuardianKind : uint32_t { kSentinel = 221, kAdept, kWarden };

constexpr uint8_t kLocked = 0;
constexpr uint8_t kOpen = 1;
constexpr uint8_t kCleared = 2;
/// The floors cleared that bring each progress chest.
constexpr std::array<uint32_t, 2> kChestFloors{5, 8};
/// The extra reward's flag: 1 once its notice has been read today, anything else before.
constexpr uint8_t kExtraRead = 1;
constexpr uint8_t kExtraUnread = 2;
constexpr uint32_t kEntryPrice = 30;

struct Floor {
    uint32_t id;
    const char* name;
    uint32_t picture;
    uint8_t state;
    uint16_t level;
    uint32_t bestClear;
};

struct Group {
    uint8_t number;
    const char* name;
    std::vector<Floor> floors;
};

const ItemShelf kTowerItems({
    {.id = kTowerChest,
     .name = "Tower Chest",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 36,
     .price = 350,
     .stack = 10,
     .description = "The chest for five floors climbed, sealed with the tower's star.",
     .holds = {{kFateShard, 2}, {kGoldCoin, 100}}},
    {.id = kFateShard,
     .name = "Fate Shard",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 66,
     .price = 30,
     .description = "A splinter of the tower's crystal; the constellations drink them."},
    {.id = 9312,
     .name = "Fate Dust",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 65,
     .price = 50,
     .description = "Swept from the tower's stair; it glitters like a night sky."},
    {.id = 9317,
     .name = "Moonpetal",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 50,
     .price = 6,
     .description = "A pale petal that opens only under the moon; Tilda brews tea of it."},
});

struct Tower {
    static constexpr bool kPerRole = true;

    /// A newcomer stands before the first floor, with every other locked and no chest waiting.
    static Tower startingFor(Realm& realm, uint32_t roleId) {
        Tower tower;
        if (!isNewcomer(realm, roleId))
            return tower;
        for (Group& group : tower.groups) {
            for (Floor& floor : group.floors)
                floor = {floor.id, floor.name, floor.picture, kLocked, floor.level, 0};
        }
        tower.groups.front().floors.front().state = kOpen;
        tower.freeLeft = tower.freeTotal;
        return tower;
    }

    /// The Lower Halls are for those who have just come to the tower: the first is for a newcomer of level 5.
    std::vector<Group> groups{
        {1,
         "The Lower Halls",
         {{101, "Hall of Dust", 1, kCleared, 5, 95},
          {102, "Hall of Bells", 2, kCleared, 10, 120},
          {103, "Hall of Ash", 3, kCleared, 15, 140},
          {104, "Hall of Mist", 4, kCleared, 20, 180}}},
        {2,
         "The Winding Stair",
         {{201, "Stair of Wind", 5, kCleared, 28, 210},
          {202, "Stair of Rain", 6, kOpen, 30, 0},
          {203, "Stair of Frost", 7, kLocked, 32, 0},
          {204, "Stair of Hail", 8, kLocked, 34, 0}}},
        {3,
         "The Upper Vaults",
         {{301, "Vault of Keys", 1, kLocked, 36, 0},
          {302, "Vault of Ore", 3, kLocked, 38, 0},
          {303, "Vault of Salt", 7, kLocked, 40, 0}}},
        {4, "The Crown", {{401, "Star Crown", 5, kLocked, 45, 0}, {402, "Seat of Fate", 2, kLocked, 50, 0}}},
    };
    uint16_t freeLeft = 2;
    uint16_t freeTotal = 3;
    /// The progress chests that the role has taken, in the order of `kChestFloors`.
    size_t chestsTaken = 0;
    Item reward = itemOf(kTowerChest, 3);
    /// Where the role stood before it entered a floor.
    ReturnPoint before{kTown, {30, 22}};
    /// Fate shards and dust, a healing draught, gilded mail, a sapphire, an emerald and a moonpetal.
    std::vector<Item> drops{itemOf(kFateShard), itemOf(9312), itemOf(201), itemOf(112),
                            itemOf(302),        itemOf(303),  itemOf(9317)};

    uint32_t floorsCleared() const {
        uint32_t cleared = 0;
        for (const Group& group : groups)
            cleared += uint32_t(std::ranges::count(group.floors, kCleared, &Floor::state));
        return cleared;
    }
    /// The floors that the next chest wants, or 0 once every chest is taken.
    uint32_t nextChestAt() const { return chestsTaken < kChestFloors.size() ? kChestFloors[chestsTaken] : 0; }
    bool rewardWaiting() const { return nextChestAt() != 0 && floorsCleared() >= nextChestAt(); }
};

/// The extra rewards of the day: the first floor cleared pays gold, the third a Fate Shard and the first of
/// the Crown a Tower Chest.
struct TowerExtras {
    static constexpr bool kPerRole = true;
    static constexpr uint32_t kFirstFloorGold = 200;
    static constexpr uint32_t kFloorsForTheShard = 3;
    static constexpr uint8_t kCrown = 4;

    uint32_t day = 0;
    uint32_t floorsCleared = 0;
    bool crownCleared = false;
    /// Whether the notice of them has been read today.
    bool read = false;

    void newDay() { *this = {.day = day}; }
};

/// The climb of the floor that the role fights on.
struct Climb {
    static constexpr bool kPerRole = true;

    uint32_t floorId = 0;
    size_t wave = 0;
    uint32_t slain = 0;
    double since = 0;
    /// Tells the next wave of this climb from one of an earlier.
    uint32_t number = 0;
    bool cleared = false;
};

Floor* findFloor(Tower& tower, uint32_t id) {
    for (Group& group : tower.groups)
        for (Floor& floor : group.floors)
            if (floor.id == id)
                return &floor;
    return nullptr;
}

/// The floor after that one, in the groups' order, or null after the last.
Floor* floorAfter(Tower& tower, uint32_t id) {
    bool found = false;
    for (Group& group : tower.groups) {
        for (Floor& floor : group.floors) {
            if (found)
                return &floor;
            found = floor.id == id;
        }
    }
    return nullptr;
}

const std::map<uint32_t, Species>& guardianSpecies() {
    static const std::map<uint32_t, Species> species{
        {kSentinel, {kSentinelActor, "Tower Sentinel"}},
        {kAdept, {kWarlockActor, "Tower Adept"}},
        {kWarden, {kOgreActor, "Floor Warden", "Keeper of the Stair", 3}},
    };
    return species;
}

/// The guardians of a floor: two sentinels, then two adepts, then the floor's warden, each wave stronger on
/// a higher floor. Their levels stay within a climber's reach.
std::vector<std::vector<Monster>> wavesOf(const Floor& floor) {
    const uint8_t level = uint8_t(std::min<uint16_t>(floor.level / 5, 10));
    const auto guardian = [&](uint32_t number, uint32_t kind, Tile tile, uint32_t hp) {
        return Monster{number,
                       kind,
                       {.tile = tile, .direction = Direction::kLeft, .level = level, .hp = hp, .maxHp = hp}};
    };
    const uint32_t hp = 40 + 2 * floor.level;
    return {{guardian(1, kSentinel, {16, 13}, hp), guardian(2, kSentinel, {16, 17}, hp)},
            {guardian(3, kAdept, {17, 12}, hp), guardian(4, kAdept, {17, 18}, hp)},
            {guardian(5, kWarden, {18, 15}, 3 * hp)}};
}

std::string waveNotice(size_t wave, const std::vector<std::vector<Monster>>& waves) {
    const std::vector<Monster>& guardians = waves[wave];
    return "Wave " + std::to_string(wave + 1) + " of " + std::to_string(waves.size()) + ": " +
           guardianSpecies().at(guardians.front().species).name +
           (guardians.size() > 1 ? "s come." : " comes.");
}

/// What a floor pays when it is cleared.
Gains rewardOf(const Floor& floor) {
    return {.exp = 20u * floor.level, .gold = 10u * floor.level, .items = {itemOf(kFateShard)}};
}

const char* noteOf(const Floor& floor) {
    switch (floor.state) {
    case kCleared:
        return "Cleared";
    case kOpen:
        return "Open to you";
    default:
        return "Sealed";
    }
}

void sendTower(Realm& realm) {
    const Tower& tower = realm.state<Tower>();
    Packet info(kTower);
    const bool extraRead = ofToday<TowerExtras>(realm).read;
    info.u16(tower.freeLeft).u16(tower.freeTotal).u8(extraRead ? kExtraRead : kExtraUnread);
    info.u8(tower.groups.size());
    for (const Group& group : tower.groups) {
        info.u8(group.number).string(group.name).u8(group.floors.size());
        for (const Floor& floor : group.floors)
            info.u32(floor.id).string(floor.name).u32(floor.picture).u8(floor.state).string(noteOf(floor));
    }
    realm.send(info);
}

void sendFloor(Realm& realm, Request& request) {
    Tower& tower = realm.state<Tower>();
    const Floor* floor = findFloor(tower, request.u32());
    if (!floor)
        return realm.send(Packet::refusal(kFloor, "There is no such floor."));
    Packet detail(kFloor);
    detail.u32(floor->id).string(floor->name).u16(floor->level).u32(floor->bestClear);
    detail.string(floor->state == kLocked
                      ? "Clear the floor below to break its seal."
                      : "Guardians: " + std::to_string(wavesOf(*floor).size()) + " waves");
    detail.string(floor->state == kCleared ? "You have cleared it; the drops are fewer now."
                                           : "Potions do not work on this floor.");
    detail.u32(kEntryPrice).u8(tower.drops.size());
    for (const Item& drop : tower.drops)
        detail.u32(drop.templateId).string(drop.name).u8(drop.quality).u32(drop.count);
    realm.send(detail);
}

/// The news that the role has been told, so that a climb of floor after floor tells each once.
struct TowerNewsTold {
    static constexpr bool kPerRole = true;

    std::optional<std::string> stones;
    std::optional<std::string> stars;
};

/// A piece of news while it is true of the role, once until it changes.
void tellOnce(Realm& realm, uint16_t type, const std::optional<std::string>& news,
              std::optional<std::string>& told) {
    if (news && news != told)
        realm.send(Packet(type).string(*news));
    told = news;
}

/// The news of the tower's other pages, each only while it is true of the role.
void pushNews(Realm& realm) {
    TowerNewsTold& told = realm.state<TowerNewsTold>();
    tellOnce(realm, kStoneNews, soulStoneNews(realm), told.stones);
    tellOnce(realm, kStarNews, starNews(realm), told.stars);
}

Region towerRegion(const Floor& floor) {
    Region region{.info = eventMapInfo(kTowerMap, floor.name, kDungeonKind, kTowerFloorMap)};
    region.info.level = kTowerLevel;
    region.monsters = wavesOf(floor).front();
    return region;
}

bool inTower(Realm& realm) {
    return realm.state<Role>().map.id == kTowerMap;
}

void enterFloor(Realm& realm, Request& request) {
    Tower& tower = realm.state<Tower>();
    const Floor* floor = findFloor(tower, request.u32());
    if (!floor || floor->state == kLocked)
        return realm.send(Packet::refusal(kEntered, "This floor is still sealed."));
    if (tower.freeLeft > 0)
        --tower.freeLeft;
    else if (!changePurse(realm, kDiamondPurse, -int64_t(kEntryPrice)))
        return realm.send(Packet::refusal(kEntered, "You have too few diamonds."));
    realm.send(Packet(kEntered));
    countDeed(realm, Deed::FloorEntered);
    addSpecies(realm, guardianSpecies());
    Climb& climb = realm.state<Climb>();
    climb = {.floorId = floor->id, .since = realm.now(), .number = climb.number + 1};
    // A floor entered from the hall is fought where the role stands; its way back stays the first.
    const bool climbing = inTower(realm);
    realm.state<World>().regions[kTowerMap] = towerRegion(*floor);
    if (climbing)
        return travel(realm, kTowerMap, kTowerArrival);
    tower.before = visitMap(realm, towerRegion(*floor), kTowerArrival);
}

void leaveTower(Realm& realm) {
    if (!inTower(realm))
        return;
    const Tower& tower = realm.state<Tower>();
    realm.state<Climb>() = {.number = realm.state<Climb>().number};
    endCardReward(realm);
    realm.send(Packet(kLeft));
    returnTo(realm, tower.before);
}

/// 0x4338: a byte, then the score in the tower's form, without the dungeon's seventh value: the seconds,
/// the guardians slain, the two grades (5 the best), the seven bonuses, and the experience and gold paid.
Packet scoreOf(const Climb& climb, uint32_t seconds, const Gains& paid) {
    const uint32_t grade = seconds <= kSwiftClear ? 5 : seconds <= 2 * kSwiftClear ? 4 : 3;
    Packet score = Packet(kFloorScore).u8(1).u32(seconds).u32(climb.slain).u32(grade).u32(grade);
    for (int bonus = 0; bonus < 7; ++bonus)
        score.u32(0);
    return score.u32(paid.exp).u32(paid.gold);
}

/// Whether the floor is one of the Crown's.
bool ofTheCrown(const Tower& tower, uint32_t floorId) {
    const auto crown = std::ranges::find(tower.groups, TowerExtras::kCrown, &Group::number);
    return crown != tower.groups.end() &&
           std::ranges::find(crown->floors, floorId, &Floor::id) != crown->floors.end();
}

/// Pays what the extra rewards' notice promises for the floor just cleared, each once a day.
void payTheExtras(Realm& realm, uint32_t floorId) {
    TowerExtras& extras = ofToday<TowerExtras>(realm);
    ++extras.floorsCleared;
    if (extras.floorsCleared == 1)
        changePurse(realm, kGoldPurse, TowerExtras::kFirstFloorGold,
                    "The tower's extra reward: " + std::to_string(TowerExtras::kFirstFloorGold) + " gold.");
    std::vector<Item> items;
    if (extras.floorsCleared == TowerExtras::kFloorsForTheShard)
        items.push_back(itemOf(kFateShard));
    if (!extras.crownCleared && ofTheCrown(realm.state<Tower>(), floorId)) {
        extras.crownCleared = true;
        items.push_back(itemOf(kTowerChest));
    }
    if (!items.empty() && !grant(realm, {.items = items}))
        post(realm, realm.state<Role>().id,
             {.title = "The tower's extra reward",
              .sender = "Tower of Fate",
              .text = "Your bag was full, so the tower's extra reward for today comes with this letter.",
              .items = items});
}

/// The last wave has fallen: the floor is cleared, the next one opens, and the climb is paid and scored.
void clearFloor(Realm& realm, Climb& climb) {
    Tower& tower = realm.state<Tower>();
    Floor* floor = findFloor(tower, climb.floorId);
    if (!floor)
        return;
    climb.cleared = true;
    const uint32_t seconds = uint32_t(realm.now() - climb.since);
    if (floor->bestClear == 0 || seconds < floor->bestClear)
        floor->bestClear = seconds;
    const bool chestWasWaiting = tower.rewardWaiting();
    floor->state = kCleared;
    if (Floor* next = floorAfter(tower, floor->id); next && next->state == kLocked)
        next->state = kOpen;
    if (tower.rewardWaiting() && !chestWasWaiting)
        realm.send(Packet(kRewardMark).u8(1));
    Gains paid = rewardOf(*floor);
    if (!grant(realm, paid)) {
        noticeLine(realm, "Your bag is full: the floor's reward waits in the progress chest.");
        paid = {};
    }
    realm.send(scoreOf(climb, seconds, paid));
    noticeLine(realm, std::string(floor->name) + " is cleared.");
    payTheExtras(realm, floor->id);
    countDuty(realm, Duty::Climb);
    // As a dungeon's run, the floor ends in the card reward, whose close offers the way out.
    offerCardReward(realm, leaveTower);
}

void sendWave(Realm& realm, uint32_t number) {
    Climb& climb = realm.state<Climb>();
    const Floor* floor = findFloor(realm.state<Tower>(), climb.floorId);
    if (climb.number != number || !inTower(realm) || !floor)
        return;
    const auto waves = wavesOf(*floor);
    noticeLine(realm, waveNotice(climb.wave, waves));
    bringOn(realm, waves[climb.wave]);
}

/// A guardian has fallen. When it was the last of its wave the next comes, or the floor is cleared.
void guardianSlain(Realm& realm, const Monster& monster) {
    Climb& climb = realm.state<Climb>();
    if (!inTower(realm) || climb.floorId == 0 || climb.cleared ||
        !guardianSpecies().contains(monster.species))
        return;
    ++climb.slain;
    keepDown(realm, monster);
    if (standing(realm) > 0)
        return;
    const Floor* floor = findFloor(realm.state<Tower>(), climb.floorId);
    if (!floor)
        return;
    if (++climb.wave >= wavesOf(*floor).size())
        return clearFloor(realm, climb);
    realm.after(kWaveSeconds, [number = climb.number](Realm& later) { sendWave(later, number); });
}

/// The news of the tower's other pages comes while the role climbs, and the first wave is told.
void announceTower(Realm& realm) {
    if (!inTower(realm))
        return;
    realm.send(Packet(kInTower));
    pushNews(realm);
    const Climb& climb = realm.state<Climb>();
    if (const Floor* floor = findFloor(realm.state<Tower>(), climb.floorId); floor && climb.wave == 0) {
        noticeLine(realm, waveNotice(0, wavesOf(*floor)));
    }
}

std::string progressLine(const Tower& tower) {
    const std::string cleared = "Floors cleared: " + std::to_string(tower.floorsCleared()) + ". ";
    const std::string next = std::to_string(tower.nextChestAt());
    if (tower.nextChestAt() == 0)
        return cleared + "Every chest is taken.";
    return cleared + (tower.rewardWaiting() ? "The chest for " + next + " floors waits."
                                            : "The next chest comes at " + next + ".");
}

void sendReward(Realm& realm) {
    const Tower& tower = realm.state<Tower>();
    const Item& item = tower.reward;
    Packet reward(kReward);
    reward.string(progressLine(tower));
    reward.u8(tower.rewardWaiting() ? 1 : 0)
        .u32(item.templateId)
        .u32(item.count)
        .u16(item.icon)
        .u32(item.quality);
    realm.send(reward);
}

void claimReward(Realm& realm) {
    Tower& tower = realm.state<Tower>();
    if (!tower.rewardWaiting())
        return realm.send(Packet::refusal(kClaimed, "There is nothing to claim yet."));
    if (!grant(realm, {.items = {tower.reward}}))
        return realm.send(Packet::refusal(kClaimed, "Your bag is full."));
    ++tower.chestsTaken;
    // The mark goes before the answer, so that the tower shows it cleared at once.
    realm.send(Packet(kRewardMark).u8(tower.rewardWaiting() ? 1 : 0));
    realm.send(Packet(kClaimed));
}

void sendExtra(Realm& realm) {
    ofToday<TowerExtras>(realm).read = true;
    realm.send(Packet(kExtra)
                   .string("Clear a floor today: " + std::to_string(TowerExtras::kFirstFloorGold) + " gold.")
                   .string("Clear three floors today: a Fate Shard.")
                   .string("Clear a floor of the Crown: a Tower Chest."));
}

const PrizeList kTowerPrizes(
    "Tower",
    [](Realm& realm) {
        const Tower& tower = realm.state<Tower>();
        std::vector<Item> all{tower.reward};
        all.insert(all.end(), tower.drops.begin(), tower.drops.end());
        for (const Group& group : tower.groups)
            for (const Floor& floor : group.floors)
                for (const Item& paid : rewardOf(floor).items)
                    all.push_back(paid);
        return all;
    },
    kGoodsDetailAsked);

const Module kTowerOfFate([](Routes& routes) {
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        realm.send(Packet(kRewardMark).u8(realm.state<Tower>().rewardWaiting() ? 1 : 0));
        realm.state<Combat>().onKill["tower"] = guardianSlain;
    });
    routes.on(kTowerAsked, [](Realm& realm, Request&) { sendTower(realm); });
    routes.on(kFloorAsked, sendFloor);
    routes.on(kEnterAsked, enterFloor);
    routes.on(kRewardAsked, [](Realm& realm, Request&) { sendReward(realm); });
    routes.on(kClaimAsked, [](Realm& realm, Request&) { claimReward(realm); });
    routes.on(kExtraAsked, [](Realm& realm, Request&) { sendExtra(realm); });
    routes.on(kLeaveAsked, [](Realm& realm, Request&) { leaveTower(realm); });
    routes.when(Moment::MapEntered, announceTower);
});

} // namespace

void forgetTowerNews(Realm& realm) {
    realm.state<TowerNewsTold>() = {};
}

void forgetTheExtraNotice(Realm& realm) {
    ofToday<TowerExtras>(realm).read = false;
}

} // namespace sample
