// The tower of fate: four groups of floors that are cleared, open or sealed, three free entries a day and a
// price in diamonds after them, the tower's map that an entry leads to and that the role leaves for where
// it stood, the progress reward and its waiting mark, the extra reward's notice, and the news of the
// tower's other pages that comes while the role climbs.

#include "sample/server/Realm.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

#include <algorithm>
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
constexpr uint16_t kGoodsDetail = 0x2B51;
constexpr uint16_t kInTower = 0x4339;
constexpr uint16_t kLeaveAsked = 0x4308;
constexpr uint16_t kLeft = 0x4309;

/// The floors are fought on one map of the dungeon kind, drawn on the field's scenery.
constexpr uint16_t kTowerMap = 61;
constexpr uint32_t kTowerLevel = 30;
constexpr Tile kTowerArrival{6, 22};

constexpr uint8_t kLocked = 0;
constexpr uint8_t kOpen = 1;
constexpr uint8_t kCleared = 2;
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

Item towerItem(uint32_t templateId, const char* name, uint16_t count, uint8_t quality, uint16_t icon) {
    return {.templateId = templateId, .count = count, .name = name, .quality = quality, .icon = icon};
}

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
        tower.rewardWaiting = false;
        return tower;
    }

    std::vector<Group> groups{
        {1,
         "The Lower Halls",
         {{101, "Hall of Dust", 1, kCleared, 20, 95},
          {102, "Hall of Echoes", 2, kCleared, 22, 120},
          {103, "Hall of Ash", 3, kCleared, 24, 140},
          {104, "Hall of Mirrors", 4, kCleared, 26, 180}}},
        {2,
         "The Winding Stair",
         {{201, "Stair of Wind", 5, kCleared, 28, 210},
          {202, "Stair of Rain", 6, kOpen, 30, 0},
          {203, "Stair of Frost", 7, kLocked, 32, 0},
          {204, "Stair of Thunder", 8, kLocked, 34, 0}}},
        {3,
         "The Upper Vaults",
         {{301, "Vault of Keys", 1, kLocked, 36, 0},
          {302, "Vault of Bones", 3, kLocked, 38, 0},
          {303, "Vault of Gold", 7, kLocked, 40, 0}}},
        {4,
         "The Crown",
         {{401, "Crown of Stars", 5, kLocked, 45, 0}, {402, "Throne of Fate", 2, kLocked, 50, 0}}},
    };
    uint16_t freeLeft = 2;
    uint16_t freeTotal = 3;
    bool extraRead = false;
    bool rewardWaiting = true;
    Item reward = towerItem(9301, "Tower Chest", 3, 4, 27);
    /// Where the role stood before it entered a floor.
    ReturnPoint before{kTown, {30, 22}};
    std::vector<Item> drops{
        towerItem(9311, "Fate Shard", 1, 2, 26),      towerItem(9312, "Star Dust", 1, 3, 27),
        towerItem(9313, "Healing Draught", 1, 1, 20), towerItem(9314, "Gilded Mail", 1, 4, 8),
        towerItem(9315, "Sapphire", 1, 3, 26),        towerItem(9316, "Emerald", 1, 5, 27),
        towerItem(9317, "Moonpetal", 1, 1, 20),
    };
};

const Floor* findFloor(const Tower& tower, uint32_t id) {
    for (const Group& group : tower.groups)
        for (const Floor& floor : group.floors)
            if (floor.id == id)
                return &floor;
    return nullptr;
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
    info.u16(tower.freeLeft).u16(tower.freeTotal).u8(tower.extraRead ? kExtraRead : kExtraUnread);
    info.u8(tower.groups.size());
    for (const Group& group : tower.groups) {
        info.u8(group.number).string(group.name).u8(group.floors.size());
        for (const Floor& floor : group.floors)
            info.u32(floor.id).string(floor.name).u32(floor.picture).u8(floor.state).string(noteOf(floor));
    }
    realm.send(info);
}

void sendFloor(Realm& realm, Request& request) {
    const Tower& tower = realm.state<Tower>();
    const Floor* floor = findFloor(tower, request.u32());
    if (!floor)
        return realm.send(Packet::refusal(kFloor, "There is no such floor."));
    Packet detail(kFloor);
    detail.u32(floor->id).string(floor->name).u16(floor->level).u32(floor->bestClear);
    detail.string(floor->state == kLocked ? "Clear the floor below to break its seal."
                                          : "Guardians: 3 waves");
    detail.string(floor->state == kCleared ? "You have cleared it; the drops are fewer now."
                                           : "Potions do not work on this floor.");
    detail.u32(kEntryPrice).u8(tower.drops.size());
    for (const Item& drop : tower.drops)
        detail.u32(drop.templateId).string(drop.name).u8(drop.quality).u32(drop.count);
    realm.send(detail);
}

void pushNews(Realm& realm) {
    realm.send(Packet(kStoneNews).string("A new soul stone place has woken in you."));
    realm.send(Packet(kStarNews).string("The Ram's third star can be lit now."));
}

Region towerRegion() {
    Region region{.info = eventMapInfo(kTowerMap, "Tower of Fate", kDungeonKind)};
    region.info.level = kTowerLevel;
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
    if (inTower(realm))
        return;
    tower.before = visitMap(realm, towerRegion(), kTowerArrival);
}

void leaveTower(Realm& realm) {
    if (!inTower(realm))
        return;
    const Tower& tower = realm.state<Tower>();
    realm.send(Packet(kLeft));
    returnTo(realm, tower.before);
}

/// The news of the tower's other pages comes while the role climbs.
void announceTower(Realm& realm) {
    if (!inTower(realm))
        return;
    realm.send(Packet(kInTower));
    pushNews(realm);
}

void sendReward(Realm& realm) {
    const Tower& tower = realm.state<Tower>();
    const Item& item = tower.reward;
    Packet reward(kReward);
    reward.string(tower.rewardWaiting ? "Floors cleared: 5. The chest for five floors waits."
                                      : "Floors cleared: 5. The next chest comes at eight.");
    reward.u8(tower.rewardWaiting ? 1 : 0)
        .u32(item.templateId)
        .u32(item.count)
        .u16(item.icon)
        .u32(item.quality);
    realm.send(reward);
}

void claimReward(Realm& realm) {
    Tower& tower = realm.state<Tower>();
    if (!tower.rewardWaiting)
        return realm.send(Packet::refusal(kClaimed, "There is nothing to claim yet."));
    tower.rewardWaiting = false;
    // The mark goes before the answer, so that the tower shows it cleared at once.
    realm.send(Packet(kRewardMark).u8(0));
    realm.send(Packet(kClaimed));
}

void sendExtra(Realm& realm) {
    realm.state<Tower>().extraRead = true;
    realm.send(Packet(kExtra)
                   .string("Clear a floor today: 200 gold.")
                   .string("Clear three floors today: a Fate Shard.")
                   .string("Clear a floor of the Crown: a Tower Chest."));
}

void describeItem(Realm& realm, Request& request) {
    const uint32_t templateId = request.u32();
    const Tower& tower = realm.state<Tower>();
    std::vector<const Item*> items{&tower.reward};
    for (const Item& drop : tower.drops)
        items.push_back(&drop);
    for (const Item* item : items) {
        if (item->templateId == templateId) {
            Packet detail(kGoodsDetail);
            return realm.send(writeDetail(detail, *item));
        }
    }
}

const Module kTowerOfFate([](Routes& routes) {
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        realm.state<Tower>() = {};
        realm.send(Packet(kRewardMark).u8(1));
    });
    routes.on(kTowerAsked, [](Realm& realm, Request&) { sendTower(realm); });
    routes.on(kFloorAsked, sendFloor);
    routes.on(kEnterAsked, enterFloor);
    routes.on(kRewardAsked, [](Realm& realm, Request&) { sendReward(realm); });
    routes.on(kClaimAsked, [](Realm& realm, Request&) { claimReward(realm); });
    routes.on(kExtraAsked, [](Realm& realm, Request&) { sendExtra(realm); });
    routes.on(kGoodsDetailAsked, describeItem);
    routes.on(kLeaveAsked, [](Realm& realm, Request&) { leaveTower(realm); });
    routes.when(Moment::MapEntered, announceTower);
});

} // namespace
} // namespace sample
