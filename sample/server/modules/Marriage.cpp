// The matchmaker's business: the wedding packages with their gifts, a proposal, which the one who proposes
// pays for in gold and which is refused for a package that the purse cannot pay for, and the wedding halls
// that are open, one of which has just closed.

#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

// Answers five requests from two fixed lists, packages() and halls(), which are the same for all
// roles. A package is known to the client only by its place in the list: onPackagesAsked sends
// that index, and onPropose takes it back and charges the price that belongs to it. A hall is
// known by an Id made from kHallUnit and its number, which onHallsAsked sends and onEnterHall
// compares. The handlers store nothing of their own; they touch only the purse and the place of
// the asking role.
constexpr uint16_t kPackagesAsked = 0x7200;
constexpr uint16_t kPackages = 0x7201;
constexpr uint16_t kEnterHall = 0x7204;
constexpr uint16_t kHallEntered = 0x7205;
constexpr uint16_t kPropose = 0x7213;
constexpr uint16_t kProposed = 0x7214;
constexpr uint16_t kHallsAsked = 0x7225;
constexpr uint16_t kHalls = 0x7226;
constexpr uint16_t kGiftAsked = 0x2B50;
constexpr uint16_t kGift = 0x2B51;

// The list and the entry check both build their Ids with this unit; if the two differed, no hall
// would ever be found.
constexpr uint8_t kHallUnit = 40;
constexpr Tile kHallTile{31, 22};

struct Package {
    uint32_t price;                                   ///< In gold.
    std::vector<std::pair<uint32_t, uint32_t>> gifts; ///< Templates, with their counts.
};

constexpr uint32_t kSweets = 6351;
constexpr uint32_t kRoseWine = 6352;
constexpr uint32_t kSilverRing = 6353;
constexpr uint32_t kCrownGem = 6354;
// onGiftAsked describes these templates only, so a gift added to a package belongs here and on the
// shelf below as well.
constexpr uint32_t kGifts[] = {kSweets, kRoseWine, kSilverRing, kCrownGem};

/// What the wedding packages give the guests.
const ItemShelf kWeddingGifts({
    {.id = kSweets,
     .name = "Wedding Sweets",
     .kind = Item::kMaterial,
     .quality = 1,
     .icon = 64,
     .price = 5,
     .description = "Sugared almonds in pink paper, handed round at every wedding."},
    {.id = kRoseWine,
     .name = "Rose Wine",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 38,
     .price = 30,
     .description = "A bottle from the wedding table, pink and sweet."},
    {.id = kSilverRing,
     .name = "Silver Band",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 39,
     .price = 120,
     .stack = 10,
     .description = "A plain silver band, the keepsake of a wedding that was seen."},
    {.id = kCrownGem,
     .name = "Crown Jewel",
     .kind = Item::kMaterial,
     .quality = 4,
     .icon = 34,
     .price = 500,
     .stack = 10,
     .description = "The jewel of a royal wedding's crown, given to its first guest."},
});

// The order is part of the protocol, since the index is the kind that the client sends back. Kind
// 0 costs 5000 gold and kind 2 costs 99000; a package put in front would shift them all.
const std::vector<Package>& packages() {
    static const std::vector<Package> list{
        {5000, {{kSweets, 10}}},
        {20000, {{kSweets, 20}, {kRoseWine, 5}, {kSilverRing, 1}}},
        {99000, {{kSweets, 50}, {kRoseWine, 20}, {kSilverRing, 2}, {kCrownGem, 1}}},
    };
    return list;
}

struct Hall {
    uint32_t number;
    std::string couple;
    std::string ceremony;
    std::string from;
    std::string to;
    // A closed hall is still listed for the client; only entering it is refused.
    bool open;
};

/// Two of the sample's players, as a hall names them.
std::string couple(const std::string& one, const std::string& other) {
    return thePlayer(one).name + " & " + thePlayer(other).name;
}

const std::vector<Hall>& halls() {
    // A local static is built at the first call, so couple() looks the players up then and not
    // during static initialisation, where the order between source files is not fixed.
    static const std::vector<Hall> list{
        {1, couple("Brenna", "Corwin"), "Grand wedding", "18:00", "18:30", true},
        {2, couple("Dara", "Hale"), "Simple wedding", "17:00", "17:30", false},
        {3, couple("Mira", "Fenwick"), "Royal wedding", "19:00", "20:00", true},
    };
    return list;
}

void onPackagesAsked(Realm& realm, Request&) {
    Packet reply(kPackages);
    reply.u32(uint32_t(packages().size()));
    for (size_t kind = 0; kind < packages().size(); ++kind) {
        const Package& package = packages()[kind];
        reply.u8(uint8_t(kind)).u32(package.price).u32(uint32_t(package.gifts.size()));
        for (const auto& [gift, count] : package.gifts) {
            // The icon and the quality come from the item's template, while the count is the
            // package's own.
            const Item item = itemOf(gift);
            reply.u32(item.templateId).u32(item.icon).u32(count).u8(item.quality);
        }
    }
    realm.send(reply);
}

void onPropose(Realm& realm, Request& request) {
    const uint8_t kind = request.u8();
    // Must come before the index is used: the byte can be as high as 255, and the list ends at
    // kind 2.
    if (kind >= packages().size())
        return realm.send(Packet::refusal(kProposed, "There is no such wedding."));
    // Stands last because a purchase that is made has already taken the gold; a check added after
    // it would have to give the price back.
    if (purchase(realm, kGoldPurse, packages()[kind].price, {}) != Purchase::Made)
        return realm.send(Packet::refusal(kProposed, "You have too little gold for that wedding."));
    realm.send(Packet(kProposed));
}

void onGiftAsked(Realm& realm, Request& request) {
    const uint32_t templateId = request.u32();
    // Any other template gets no reply at all, not even a refusal.
    if (std::ranges::find(kGifts, templateId) != std::end(kGifts)) {
        Packet reply(kGift);
        realm.send(writeDetail(reply, itemOf(templateId), &realm));
    }
}

void onHallsAsked(Realm& realm, Request&) {
    Packet reply(kHalls);
    reply.u32(uint32_t(halls().size()));
    for (const Hall& hall : halls())
        reply.id(makeId(kHallUnit, hall.number))
            .string(hall.couple)
            .string(hall.ceremony)
            .string(hall.from)
            .string(hall.to);
    realm.send(reply);
}

void onEnterHall(Realm& realm, Request& request) {
    const Id id = request.id();
    // The Id is rebuilt for each hall and compared whole; the one from the request is never taken
    // apart.
    const auto hall =
        std::ranges::find_if(halls(), [&](const Hall& each) { return makeId(kHallUnit, each.number) == id; });
    if (hall == halls().end())
        return realm.send(Packet::refusal(kHallEntered, "That hall is not open."));
    // Hall 2 is in the list and gets this answer, while an unknown hall 4 gets the one above.
    if (!hall->open)
        return realm.send(Packet::refusal(kHallEntered, "The wedding in that hall is over."));
    realm.send(Packet(kHallEntered));
    // The halls stand in the town, beside the matchmaker.
    travel(realm, kTown, kHallTile);
}

const Module kMarriage([](Routes& routes) {
    routes.on(kPackagesAsked, onPackagesAsked);
    routes.on(kPropose, onPropose);
    routes.on(kGiftAsked, onGiftAsked);
    routes.on(kHallsAsked, onHallsAsked);
    routes.on(kEnterHall, onEnterHall);
});

} // namespace
} // namespace sample
