// The VIP levels: the role stands at VIP 2 with 300 of the 500 diamonds that VIP 3 needs. Each level has its
// privilege lines and gifts, and a gift bag that is claimed once; the privilege functions open by level.

#include "sample/server/modules/Vip.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sample {
namespace {

// Answers the client's VIP screens and keeps the role's progress through the levels. That progress
// lives in two places: the level in `Role`, the diamonds and the claimed bags in `Standing`. The
// handlers read the fixed tables against it: `levels()` for thresholds, privileges and gifts,
// `kBagsOfLevels` for the bags, `kFunctionsOfLevels` for what is open. `claim` grants a bag and
// marks it as taken, while `countVipDiamonds`, which other modules call, adds diamonds, raises the
// level and sends the new standing unasked.
constexpr uint16_t kLevelAsked = 0x5600;
constexpr uint16_t kLevel = 0x5601;
constexpr uint16_t kBagsAsked = 0x5602;
constexpr uint16_t kBags = 0x5603;
constexpr uint16_t kFunctionsAsked = 0x5604;
constexpr uint16_t kFunctions = 0x5605;
constexpr uint16_t kClaimAsked = 0x5606;
constexpr uint16_t kClaimed = 0x5607;
constexpr uint16_t kStanding = 0x5608;
constexpr uint16_t kGoodsDetailAsked = 0x2B50;

/// The claim reply whose body gives the reason.
constexpr uint8_t kRefusedWithReason = 2;

struct Level {
    // A running total and not the step from the level before: VIP 3 asks for 500 in all, which is
    // 200 more than VIP 2. The totals must rise from level to level, as `countVipDiamonds` stops
    // at the first one not reached.
    uint32_t diamonds;                                    ///< The recharge that reaches it.
    std::vector<std::pair<const char*, bool>> privileges; ///< Line, and whether it is new at this level.
    std::vector<Item> gifts;
};

using Contents = std::vector<std::pair<uint32_t, uint16_t>>;

// What each level gives, which its gift bag holds.
const Contents kFirstLevelGifts{{kHealingDraught, 5}, {6002, 1}}; // Healing draughts and a gold pouch.
const Contents kSecondLevelGifts{{kManaDraught, 10}, {kSapphire, 1}, {7720, 1}}; // And a lucky key.
const Contents kThirdLevelGifts{{6006, 10}, {kEmerald, 2}, {112, 1}}; // Greater draughts and gilded mail.
// Rubies, a spell book, a treasure chest and a star ring.
const Contents kFourthLevelGifts{{kRuby, 3}, {6004, 1}, {7605, 1}, {7721, 1}};
const Contents kFifthLevelGifts{{503, 1}}; // Feather wings.

// Has to stay below the contents lists. Globals of one source file are initialised from top to
// bottom, so a shelf placed above them would read lists that are not yet built.
const ItemShelf kVipItems({
    {.id = 7720,
     .name = "Lucky Key",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 32,
     .price = 60,
     .stack = 10,
     .description = "A key of no lock anyone knows; merchants buy it for luck."},
    {.id = 7721,
     .name = "Star Ring",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kRing,
     .quality = 4,
     .icon = 13,
     .price = 650,
     .description = "A red stone that holds a point of starlight."},
    {.id = 7751,
     .name = "VIP 1 gift bag",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 59,
     .price = 50,
     .stack = 1,
     .description = "Tied with a green ribbon for the first step of VIP.",
     .holds = kFirstLevelGifts},
    {.id = 7752,
     .name = "VIP 2 gift bag",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 67,
     .price = 100,
     .stack = 1,
     .description = "Tied with a blue ribbon for VIP 2.",
     .holds = kSecondLevelGifts},
    {.id = 7753,
     .name = "VIP 3 gift bag",
     .kind = Item::kConsumable,
     .quality = 3,
     .icon = 60,
     .price = 200,
     .stack = 1,
     .description = "Tied with a purple ribbon for VIP 3.",
     .holds = kThirdLevelGifts},
    {.id = 7754,
     .name = "VIP 4 gift bag",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 79,
     .price = 400,
     .stack = 1,
     .description = "Tied with an orange ribbon for VIP 4.",
     .holds = kFourthLevelGifts},
    {.id = 7755,
     .name = "VIP 5 gift bag",
     .kind = Item::kConsumable,
     .quality = 5,
     .icon = 80,
     .price = 800,
     .stack = 1,
     .description = "Tied with a red ribbon for VIP 5.",
     .holds = kFifthLevelGifts},
});

// Turns each pair of template id and count into an item, in the order of the list.
std::vector<Item> gifts(const Contents& templates) {
    std::vector<Item> items;
    for (const auto& [id, count] : templates)
        items.push_back(itemOf(id, count));
    return items;
}

// Level n is at index n - 1.
const std::vector<Level>& levels() {
    // Built on the first call and then kept. A plain global would run `itemOf` during start-up,
    // when the order in which the globals of different source files are built is not fixed.
    static const std::vector<Level> kLevels{
        {100, {{"Warehouse from afar", true}, {"Repair all from afar", true}}, gifts(kFirstLevelGifts)},
        {300,
         {{"Warehouse from afar", false},
          {"Repair all from afar", false},
          {"General store from afar", true},
          {"Auction house from afar", true}},
         gifts(kSecondLevelGifts)},
        {500,
         {{"All of VIP 2", false}, {"Purchase orders from afar", true}, {"Battlefields from anywhere", true}},
         gifts(kThirdLevelGifts)},
        {1000,
         {{"All of VIP 3", false}, {"Gold exchange from afar", true}, {"Arena and honour shops", true}},
         gifts(kFourthLevelGifts)},
        {2000, {{"All of VIP 4", false}, {"A crown over your name", true}}, gifts(kFifthLevelGifts)},
    };
    return kLevels;
}

struct Bag {
    uint16_t icon; ///< Of the gift bags' own pictures.
    uint8_t level; ///< The VIP level that gives it.
    // Must be the id of a gift bag in `kVipItems`, because `claim` makes the granted item from it.
    uint32_t goodsId;
    const char* name;
};

// A bag's place here is also its place in `Standing::claimed`, so both must keep the same order.
// The array's size sets the number of flags, and a new bag gets its flag without further change.
constexpr std::array kBagsOfLevels{
    Bag{1, 1, 7751, "VIP 1 gift bag"}, Bag{2, 2, 7752, "VIP 2 gift bag"}, Bag{3, 3, 7753, "VIP 3 gift bag"},
    Bag{4, 4, 7754, "VIP 4 gift bag"}, Bag{5, 5, 7755, "VIP 5 gift bag"},
};

struct Function {
    uint16_t type;
    uint8_t level; ///< At which it opens.
};

// The order carries no meaning for what is open, since each entry is compared by its own level. At
// VIP 2 the functions 2, 6, 1 and 3 are open and the other five are closed.
constexpr std::array kFunctionsOfLevels{
    Function{2, 1}, Function{6, 1}, Function{1, 2}, Function{3, 2}, Function{4, 3},
    Function{5, 3}, Function{7, 4}, Function{8, 4}, Function{9, 4},
};

/// The level itself is the role's.
struct Standing {
    static constexpr bool kPerRole = true;

    /// A newcomer has recharged nothing yet.
    static Standing startingFor(Realm& realm, uint32_t roleId) {
        // Only the diamonds differ for a newcomer; the claimed flags start out false for both.
        return realm.stateOf<Role>(roleId).newcomer ? Standing{.diamonds = 0} : Standing{};
    }

    // Exactly the total of VIP 2. Nothing here derives the starting level from it, so the role's
    // own `vipLevel` has to agree; the two are next compared when a recharge is counted.
    uint32_t diamonds = 300;
    std::array<bool, kBagsOfLevels.size()> claimed{};
};

uint8_t highest() {
    return uint8_t(levels().size());
}

// Capped at the last level of the table, because callers use the result to index `levels()`.
uint8_t levelOf(Realm& realm) {
    return std::min(realm.state<Role>().vipLevel, highest());
}

// Level n is at index n - 1, so indexing with the level itself gives the one after it: level 2
// reads index 2, the 500 of VIP 3. At the highest level there is no next, and its own total, 2000,
// is given again.
uint32_t nextTotal(uint8_t level) {
    const auto& all = levels();
    return level < all.size() ? all[level].diamonds : all.back().diamonds;
}

// The count travels as a single byte, so a gift may hold at most 255 of an item; the largest here
// is 10.
void writeGift(Packet& packet, const Item& gift) {
    packet.u16(gift.icon).u8(gift.count).u32(gift.templateId).u8(gift.quality).u8(0);
}

// Writes the role's own level first and then the whole table, once for privileges and once for
// gifts. Every list is preceded by its length in one byte, and the order of the blocks is the
// format of the reply.
void sendLevel(Realm& realm, Request&) {
    const Standing& standing = realm.state<Standing>();
    const uint8_t level = levelOf(realm);
    const auto& all = levels();
    Packet reply(kLevel);
    reply.u8(highest()).u8(level).u32(standing.diamonds).u32(nextTotal(level));
    // Null at level 0, which has no entry in the table. Its two lists are then sent as a zero
    // length with nothing after it.
    const Level* own = level > 0 ? &all[level - 1] : nullptr;
    reply.u8(own ? own->privileges.size() : 0);
    if (own) {
        for (const auto& [line, fresh] : own->privileges)
            reply.string(line);
    }
    reply.u8(all.size());
    for (const Level& level : all) {
        reply.u8(level.privileges.size());
        // Here each line is followed by a mark, 2 for a privilege new at that level and 0 for one
        // carried over. The role's own list above goes without marks.
        for (const auto& [line, fresh] : level.privileges)
            reply.string(line).u8(fresh ? 2 : 0);
    }
    reply.u8(own ? own->gifts.size() : 0);
    if (own) {
        for (const Item& gift : own->gifts)
            writeGift(reply, gift);
    }
    reply.u8(all.size());
    for (const Level& level : all) {
        reply.u8(level.gifts.size());
        for (const Item& gift : level.gifts)
            writeGift(reply, gift);
    }
    realm.send(reply);
}

void sendBags(Realm& realm, Request&) {
    const Standing& standing = realm.state<Standing>();
    Packet reply(kBags);
    reply.u8(kBagsOfLevels.size());
    for (size_t index = 0; index < kBagsOfLevels.size(); ++index) {
        const Bag& bag = kBagsOfLevels[index];
        // Bags of lower levels stay claimable until taken: a role at VIP 2 that has claimed only
        // the first bag sees 0, 1, 0, 0, 0.
        const bool claimable = bag.level <= levelOf(realm) && !standing.claimed[index];
        reply.u16(bag.icon).u8(claimable ? 1 : 0).u32(bag.goodsId).string(bag.name);
    }
    realm.send(reply);
}

void sendFunctions(Realm& realm, Request&) {
    const uint8_t level = levelOf(realm);
    Packet reply(kFunctions);
    reply.u8(kFunctionsOfLevels.size());
    for (const Function& function : kFunctionsOfLevels)
        reply.u16(function.type).u16(function.type).u8(function.level <= level ? 1 : 0).u16(function.level);
    realm.send(reply);
}

// Checks that the bag exists, is unclaimed and is within the role's level before anything is
// granted, and each refusal leaves the standing as it was.
void claim(Realm& realm, Request& request) {
    const uint32_t goodsId = request.u32();
    Standing& standing = realm.state<Standing>();
    const auto found = std::ranges::find(kBagsOfLevels, goodsId, &Bag::goodsId);
    if (found == kBagsOfLevels.end())
        return realm.send(Packet(kClaimed, kRefusedWithReason).string("There is no such gift bag."));
    const auto index = size_t(found - kBagsOfLevels.begin());
    if (standing.claimed[index])
        return realm.send(Packet(kClaimed, kRefusedWithReason).string("You have claimed that bag already."));
    if (found->level > levelOf(realm))
        return realm.send(Packet(kClaimed, kRefusedWithReason).string(""));
    // The grant comes before the flag is set. If it fails, the bag stays unclaimed and the player
    // can ask again once there is room.
    if (!grant(realm, {.items = {itemOf(found->goodsId)}}))
        return realm.send(Packet(kClaimed, kRefusedWithReason).string("Your bag is full."));
    standing.claimed[index] = true;
    realm.send(Packet(kClaimed));
}

const PrizeList kVipPrizes(
    "Vip",
    [](Realm&) {
        // Everything the VIP screens can show: the gifts of all levels, then the five bags
        // themselves. The detail request is handed to the list below and is therefore absent from
        // the routes of `kVip`.
        std::vector<Item> all;
        for (const Level& level : levels())
            all.insert(all.end(), level.gifts.begin(), level.gifts.end());
        for (const Bag& bag : kBagsOfLevels)
            all.push_back(itemOf(bag.goodsId));
        return all;
    },
    kGoodsDetailAsked);

const Module kVip([](Routes& routes) {
    routes.on(kLevelAsked, sendLevel);
    routes.on(kBagsAsked, sendBags);
    routes.on(kFunctionsAsked, sendFunctions);
    routes.on(kClaimAsked, claim);
});

} // namespace

void countVipDiamonds(Realm& realm, uint32_t diamonds) {
    Standing& standing = realm.state<Standing>();
    standing.diamonds += diamonds;
    // A reference into the role's state, so the loop below raises the stored level directly.
    uint8_t& level = realm.state<Role>().vipLevel;
    // One recharge can pass several levels. With 300 diamonds at VIP 2, adding 800 makes 1100,
    // which passes 500 and 1000 but not 2000, and leaves the role at VIP 4. The test against the
    // highest level comes first, to keep the index inside the table.
    while (level < highest() && standing.diamonds >= levels()[level].diamonds)
        ++level;
    realm.send(Packet(kStanding).u8(highest()).u8(level).u32(standing.diamonds).u32(nextTotal(level)));
}

} // namespace sample
