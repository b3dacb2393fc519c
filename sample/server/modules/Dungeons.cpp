// The dungeon lists, entering and waiting for a team, fast clears, power and its recovery, and the drops of
// every dungeon, the guild's too.

#include "sample/server/modules/Dungeons.h"

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/DungeonRun.h"
#include "sample/server/modules/GuildDungeon.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace sample {
namespace {

// Answers a role's requests about dungeons from its `Dungeons` state, which holds four lists of
// rows, one shared store of energy and the id of the dungeon waited for. Energy has no timer:
// `recoverPower` works out from the clock what is due, so the handlers that weigh it against a
// run's cost call it first. A solo entry passes its checks, spends energy and one entry, and hands
// over to `startDungeonRun`. The first clear of that run sets `cleared` on the same row, and that
// flag is what a fast clear asks for.
constexpr uint16_t kListAsked = 0x4300;
constexpr uint16_t kList = 0x4301;
constexpr uint16_t kWaiting = 0x4302;
constexpr uint16_t kCancelAsked = 0x4306;
constexpr uint16_t kCancelled = 0x4307;
constexpr uint16_t kPowerFeeAsked = 0x431B;
constexpr uint16_t kPowerFee = 0x431C;
constexpr uint16_t kPowerAsked = 0x431D;
constexpr uint16_t kPower = 0x431E;
constexpr uint16_t kFastAsked = 0x431F;
constexpr uint16_t kFast = 0x4320;
constexpr uint16_t kDropsAsked = 0x4321;
constexpr uint16_t kDrops = 0x4322;
constexpr uint16_t kRecoveryAsked = 0x4323;
constexpr uint16_t kEnterAsked = 0xD030;
// Has no handler among the routes below; it is handed to `kDropPrizes` instead.
constexpr uint16_t kGoodsDetailAsked = 0x2B50;

// These ids tie the shelf to `drops`: the constructor lists them, and `sendDrops` and
// `kDropPrizes` turn them into items with `itemOf`.
constexpr uint32_t kEmberRing = 61001;
constexpr uint32_t kMossPotion = 61002;
constexpr uint32_t kForgeKey = 61003;

// What the dungeons' lists show as their drops.
const ItemShelf kDungeonDrops({
    {.id = kEmberRing,
     .name = "Ember Ring",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kRing,
     .quality = 4,
     .icon = 13,
     .price = 400,
     .description = "Warm to the touch, even in the crypt."},
    {.id = kMossPotion,
     .name = "Moss Potion",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 22,
     .price = 18,
     .description = "Brewed from cellar moss: restores 250 HP, and tastes of it.",
     .restores = {.hp = 250}},
    {.id = kForgeKey,
     .name = "Forge Key",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 32,
     .price = 90,
     .stack = 10,
     .description = "Opens the sealed forges of the deep halls."},
});

/// The list kind of each mode: the second list has marks and shared counts, the third daily rewards.
uint32_t kindOf(int32_t mode) {
    // Modes 1 and 2 are their own kind; anything else is 0. So mode 3 gets the fourth list's rows
    // but kind 0, and mode -1 gets kind 0 too.
    return mode == 1 || mode == 2 ? uint32_t(mode) : 0;
}

// Keeps the fields of the reply that `enter` sends when a wait begins: id, text, estimate. Here
// the id is `kNotWaiting` and the estimate 0, and the text says why.
Packet waitingRefused(const std::string& why) {
    return Packet(kWaiting, 1).u32(Dungeons::kNotWaiting).string(why).u32(0);
}

// A refusal and the start of a wait both answer with `kWaiting`; a solo entry that succeeds sends
// nothing from here and leaves the rest to `startDungeonRun`. The checks run from dungeon to level
// to entries to energy, and the first that fails gives the only reason the player sees.
void enter(Realm& realm, Request& request) {
    Dungeons& dungeons = ofToday<Dungeons>(realm);
    const uint32_t id = request.u32();
    const bool waitForTeam = request.u32() == 1;
    const Dungeon* dungeon = dungeons.find(id);
    if (!dungeon)
        return realm.send(waitingRefused("That dungeon is closed."));
    if (realm.state<Role>().level < dungeon->level)
        return realm.send(waitingRefused(dungeon->name + " is for heroes of level " +
                                         std::to_string(dungeon->level) + " and above."));
    if (dungeon->usedUp())
        return realm.send(waitingRefused("No entries are left today."));
    // Besides crediting what is due, this moves the recovery clock to now when the energy is full,
    // so that the first round after the spending below starts at this moment and not at some
    // earlier one.
    recoverPower(realm);
    if (dungeons.power < dungeons.runCost)
        return realm.send(waitingRefused("You have too little energy."));
    // Waiting costs neither energy nor an entry. Only one id is kept, so a later wait replaces an
    // earlier one.
    if (waitForTeam) {
        dungeons.waitingId = id;
        return realm.send(Packet(kWaiting).u32(id).string("").u32(dungeons.estimate));
    }
    // The check above keeps this from going below zero.
    dungeons.power -= dungeons.runCost;
    // Looked up again because `dungeon` points to a const row; the id was found above, so the
    // result is not null. Both costs are spent before the run starts, and `startDungeonRun`
    // returns without a word for an id that has no layout, so every row of the lists needs one.
    ++dungeons.find(id)->used;
    startDungeonRun(realm, id);
}

void cancel(Realm& realm, Request&) {
    Dungeons& dungeons = ofToday<Dungeons>(realm);
    if (dungeons.waitingId == Dungeons::kNotWaiting)
        return realm.send(Packet(kCancelled, 1));
    dungeons.waitingId = Dungeons::kNotWaiting;
    realm.send(Packet(kCancelled));
}

// Only asks the question and changes no purse; `buyPower` does the trade when its own request
// comes. Recovery runs first, so that energy which time alone has filled is not offered for sale.
void offerPower(Realm& realm, Request&) {
    recoverPower(realm);
    const Dungeons& dungeons = ofToday<Dungeons>(realm);
    if (dungeons.power >= dungeons.maxPower)
        return realm.send(Packet::refusal(kPowerFee, "Your energy is full."));
    realm.send(Packet(kPowerFee).string("Buy " + std::to_string(dungeons.powerBought) + " energy for " +
                                        std::to_string(dungeons.powerPrice) + " diamonds?"));
}

void buyPower(Realm& realm, Request&) {
    Dungeons& dungeons = ofToday<Dungeons>(realm);
    // The price is widened to a signed type before the minus; negating an unsigned price would
    // give a huge positive amount. The purse is charged first, so a payment that fails leaves the
    // energy as it was.
    if (!changePurse(realm, kDiamondPurse, -int64_t(dungeons.powerPrice)))
        return realm.send(Packet(kPower, 1).u32(dungeons.power).string("You have too few diamonds."));
    // What would go over the maximum is lost: with a maximum of 100, say, 95 and 20 bought make
    // 100.
    dungeons.power = std::min(dungeons.maxPower, dungeons.power + dungeons.powerBought);
    realm.send(Packet(kPower).u32(dungeons.power).string(""));
}

void clearFast(Realm& realm, Request& request) {
    Dungeons& dungeons = ofToday<Dungeons>(realm);
    // May be null for an unknown id, which gets the same refusal as a dungeon not yet cleared. The
    // pointer stays good across `recoverPower`, which adds and removes no rows.
    Dungeon* dungeon = dungeons.find(request.u32());
    recoverPower(realm);
    if (!dungeon || !dungeon->cleared)
        return realm.send(Packet::refusal(kFast, "Clear it once before you clear it fast."));
    if (dungeon->usedUp())
        return realm.send(Packet::refusal(kFast, "No entries are left today."));
    if (dungeons.power < dungeons.runCost)
        return realm.send(Packet::refusal(kFast, "You have too little energy."));
    dungeons.power -= dungeons.runCost;
    ++dungeon->used;
    realm.send(Packet(kFast));
}

void sendDrops(Realm& realm, Request& request) {
    Dungeons& dungeons = ofToday<Dungeons>(realm);
    const uint32_t id = request.u32();
    // May be null, hence the test before its dungeons are searched. Guild dungeons are not in the
    // lists here, so an id is accepted if either place knows it.
    const GuildDungeonRecord* guild = guildDungeonsOf(realm);
    const auto givesDrops = [id](const GuildDungeon& each) { return each.dungeonId == id; };
    if (!dungeons.find(id) && !(guild && std::ranges::any_of(guild->dungeons, givesDrops)))
        return realm.send(Packet::refusal(kDrops, "That dungeon gives nothing."));
    // The odd dungeons give soul skills alone.
    const bool itemsToo = id % 2 == 1 || id > 30;
    Packet drops(kDrops);
    // The count and the loop below hang on the same condition and must stay in step. Id 12 is even
    // and not above 30, so it writes 0 and no items; ids 11 and 32 write all the drops.
    drops.u32(itemsToo ? dungeons.drops.size() : 0);
    for (const uint32_t templateId : dungeons.drops) {
        const Item drop = itemOf(templateId);
        if (itemsToo)
            drops.u32(drop.templateId).string(drop.name).u8(drop.quality).u32(drop.icon);
    }
    // Soul skills are sent for every accepted id, and they and the items are the same for all
    // dungeons.
    drops.u32(dungeons.soulSkills.size());
    for (const DungeonSoulSkill& skill : dungeons.soulSkills)
        drops.u32(skill.id)
            .u16(skill.icon)
            .u16(skill.level)
            .u32(skill.power)
            .string(skill.name)
            .string(skill.effect);
    realm.send(drops);
}

// Reads the same `drops` that `sendDrops` writes, so an id added there reaches both.
const PrizeList kDropPrizes(
    "Dungeons",
    [](Realm& realm) {
        std::vector<Item> all;
        for (const uint32_t templateId : ofToday<Dungeons>(realm).drops)
            all.push_back(itemOf(templateId));
        return all;
    },
    kGoodsDetailAsked);

const Module kDungeons([](Routes& routes) {
    // The mode arrives unsigned and is cast back, so that 0xFFFFFFFF becomes -1 and `dungeonList`
    // falls back to the first list.
    routes.on(kListAsked,
              [](Realm& realm, Request& request) { realm.send(dungeonList(realm, int32_t(request.u32()))); });
    routes.on(kEnterAsked, enter);
    routes.on(kCancelAsked, cancel);
    routes.on(kPowerFeeAsked, offerPower);
    routes.on(kPowerAsked, buyPower);
    routes.on(kFastAsked, clearFast);
    routes.on(kDropsAsked, sendDrops);
    routes.on(kRecoveryAsked, [](Realm& realm, Request&) { realm.send(powerRecovery(realm)); });
});

} // namespace

Dungeons::Dungeons() {
    // Every state of a row: cleared with stars, used up, extra entries, a GS too high, a missing package, a
    // level too high; the third is marked.
    lists[0].rows = {
        {.id = 11,
         .name = "Mossy Cellar",
         .picture = 1,
         .level = 5,
         .gs = 500,
         .opens = 8,
         .closes = 22,
         .used = 1,
         .allowed = 3,
         .rating = 45,
         .stars = 4,
         .teamLow = 1,
         .teamHigh = 3,
         .cleared = true,
         .extraReward = "First clear: a moss charm"},
        {.id = 12,
         .name = "Sunken Hall",
         .picture = 2,
         .level = 8,
         .gs = 800,
         .used = 3,
         .allowed = 3,
         .rating = 60,
         .stars = 2,
         .cleared = true,
         .extraReward = "First clear: a pearl of the deep"},
        {.id = 13,
         .name = "Ember Forge",
         .picture = 5,
         .level = 10,
         .gs = 1500,
         .used = 2,
         .allowed = 2,
         .extra = 1,
         .rating = 80,
         .stars = 3,
         .highlight = true,
         .cleared = true,
         .extraReward = "Double ore this week"},
        {.id = 14,
         .name = "Frost Keep",
         .picture = 4,
         .level = 12,
         .gs = 5000,
         .rating = 120,
         .stars = 1,
         .extraReward = "First clear: a frost crystal"},
        {.id = 15,
         .name = "Lost Archive",
         .picture = 6,
         .level = 12,
         .gs = 1000,
         .allowed = 5,
         .rating = 95,
         .package = 77,
         .extraReward = "First clear: a lost folio"},
        {.id = 16,
         .name = "Fire Maw",
         .picture = 3,
         .level = 60,
         .gs = 9000,
         .allowed = 1,
         .rating = 300,
         .extraReward = "First clear: a dragon's tooth"},
    };
    // The place in `lists` is the mode that a client asks for. This one is mode 1, the only one
    // whose marks, counts and share flag are sent.
    lists[1].rows = {
        {.id = 21,
         .name = "Heroic Cellar",
         .picture = 1,
         .level = 65,
         .gs = 2500,
         .rating = 200,
         .stars = 3,
         .cleared = true,
         .markPanel = true,
         .marks = 2},
        {.id = 22,
         .name = "Heroic Forge",
         .picture = 5,
         .level = 70,
         .gs = 3200,
         .rating = 240,
         .markPanel = true},
    };
    // Only the first count starts again with a new day; the other two stay as set here.
    lists[1].globalCounts = {2, 5, 1};
    lists[1].share = true;
    lists[2].rows = {
        {.id = 31,
         .name = "Elite Hall",
         .picture = 2,
         .level = 48,
         .gs = 2500,
         .used = 0,
         .allowed = 1,
         .rating = 150,
         .stars = 2},
        {.id = 32, .name = "Elite Keep", .picture = 4, .level = 50, .gs = 2800, .allowed = 1, .rating = 170},
    };
    lists[3].rows = {
        {.id = 41,
         .name = "Grain Vault",
         .picture = 7,
         .level = 10,
         .gs = 0,
         .rating = 30,
         .stars = 1,
         .extraReward = "First clear: a golden sheaf"},
    };
    drops = {kEmberRing, kMossPotion, kForgeKey};
    // Two of the soul tree's skills, whose details the soul module gives.
    soulSkills = {{.id = 3001,
                   .icon = 31,
                   .level = 2,
                   .power = 150,
                   .name = "Ember Wraith",
                   .effect = "Burns the foes around you."},
                  {.id = 3005,
                   .icon = 35,
                   .level = 1,
                   .power = 90,
                   .name = "Wailing Tide",
                   .effect = "Drags your foes back."}};
}

// A role that is no newcomer keeps the constructor's varied rows. A newcomer has the progress
// wiped and the energy filled, while levels, limits and rewards stay.
Dungeons Dungeons::startingFor(Realm& realm, uint32_t roleId) {
    Dungeons dungeons;
    if (!isNewcomer(realm, roleId))
        return dungeons;
    for (DungeonList& list : dungeons.lists) {
        for (Dungeon& dungeon : list.rows) {
            dungeon.used = 0;
            dungeon.extra = 0;
            dungeon.stars = 0;
            dungeon.cleared = false;
            dungeon.marks = 0;
        }
        list.globalCounts[0] = 0;
    }
    dungeons.power = dungeons.maxPower;
    return dungeons;
}

// Resets only what is counted by day. Extra entries, stars, clears, marks, energy and a wait all
// carry over.
void Dungeons::newDay() {
    for (DungeonList& list : lists) {
        for (Dungeon& dungeon : list.rows)
            dungeon.used = 0;
        list.globalCounts[0] = 0;
    }
}

// Searches all lists and returns the first match, so an id must be unique across them, not just
// within its own. The pointer leads into the row itself: what a caller changes through it is kept.
Dungeon* Dungeons::find(uint32_t id) {
    for (DungeonList& list : lists) {
        for (Dungeon& dungeon : list.rows) {
            if (dungeon.id == id)
                return &dungeon;
        }
    }
    return nullptr;
}

Packet dungeonList(Realm& realm, int32_t mode) {
    recoverPower(realm);
    const Dungeons& dungeons = ofToday<Dungeons>(realm);
    // The sign is tested before the cast, as a negative mode would otherwise turn into a huge
    // index. Modes out of range show the first list.
    const DungeonList& list = dungeons.lists[mode >= 0 && size_t(mode) < Dungeons::kListCount ? mode : 0];
    Packet packet(kList);
    packet.u32(list.rows.size());
    std::string waitingName;
    for (const Dungeon& row : list.rows) {
        // The id goes out in 16 bits here but the waiting id below in 32, so row ids must stay
        // under 65536.
        packet.u16(row.id).string(row.name).u32(row.picture).u32(row.level).u32(row.gs).u32(row.opens);
        packet.u32(row.closes).u32(row.used).u32(row.allowed).u32(row.extra).u32(row.rating).u32(row.stars);
        packet.u32(row.teamLow).u32(row.teamHigh).u8(row.highlight ? 1 : 0).u8(row.cleared ? 1 : 0);
        packet.u32(row.package).string(row.extraReward);
    }
    // The dungeon waited for may stand on another list than the one shown, so all are searched.
    // With no wait the name stays empty, which relies on no row having the id `kNotWaiting`.
    for (const DungeonList& any : dungeons.lists) {
        for (const Dungeon& row : any.rows) {
            if (row.id == dungeons.waitingId)
                waitingName = row.name;
        }
    }
    packet.u32(dungeons.waitingId).u32(dungeons.power).u32(dungeons.maxPower);
    packet.u32(rolePower(realm));
    packet.u8(dungeons.purchase ? 1 : 0).u8(dungeons.fastClear ? 1 : 0).string(waitingName);
    const uint32_t kind = kindOf(mode);
    packet.u32(kind);
    if (kind == 1) {
        packet.u8(0).u8(list.globalCounts[0]).u8(list.globalCounts[1]).u8(list.globalCounts[2]).u8(0);
        // These pairs carry no count of their own: they follow the order and number of the rows
        // written above.
        for (const Dungeon& row : list.rows)
            packet.u8(row.markPanel ? 1 : 0).u8(row.marks);
        packet.u8(list.share ? 1 : 0);
    }
    return packet;
}

void recoverPower(Realm& realm) {
    Dungeons& dungeons = ofToday<Dungeons>(realm);
    // Time spent at full energy earns nothing. Without moving the start, hours at the maximum
    // would be paid out at once after the next run.
    if (dungeons.power >= dungeons.maxPower) {
        dungeons.recoveryStart = realm.now();
        return;
    }
    // Only whole rounds count. With rounds of 300 s, say, 750 s give 2 rounds.
    const auto rounds = uint32_t((realm.now() - dungeons.recoveryStart) / dungeons.recoverySeconds);
    dungeons.power = std::min(dungeons.maxPower, dungeons.power + rounds * dungeons.recoveryAmount);
    // Moves on by the rounds paid and not to now, so the rest is kept: in that example the start
    // moves 600 s, and 150 s already count towards the next round. Setting it to now would let
    // frequent requests hold recovery back.
    dungeons.recoveryStart += double(rounds) * dungeons.recoverySeconds;
}

// Recovery must run first: it leaves less than one round since the start, so the seconds left
// cannot be negative when cast to unsigned. With 150 s of a 300 s round gone, 150 are sent;
// fractions are cut off, so the last moment shows 0. Full energy sends 0 for both the time and the
// amount.
Packet powerRecovery(Realm& realm) {
    recoverPower(realm);
    const Dungeons& dungeons = ofToday<Dungeons>(realm);
    if (dungeons.power >= dungeons.maxPower)
        return Packet(0x4324).u32(dungeons.power).u32(dungeons.maxPower).u32(0).u32(0);
    const auto left = uint32_t(dungeons.recoverySeconds - (realm.now() - dungeons.recoveryStart));
    return Packet(0x4324).u32(dungeons.power).u32(dungeons.maxPower).u32(left).u32(dungeons.recoveryAmount);
}

} // namespace sample
