// The activity shop: eight offers for gold, diamonds or coupons, most of them limited, and the time that the
// activity has left.

#include "sample/server/modules/ActivityShop.h"
#include "sample/server/modules/DayClock.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

// Lists eight offers to the role, sells from them and describes their items, answering each
// request with a reply or a refusal. The offers and the time of the first listing live in a
// per-role Shop, which the three request handlers reach through ofToday. A purchase looks up the
// offer, checks the count against what is left, has purchase settle payment and goods, and only
// then lowers what is left. Entering the realm sends a separate notice, which depends on
// ActivityShopNotice alone and not on the Shop.
constexpr uint16_t kList = 0x7D00;
constexpr uint16_t kListReply = 0x7D01;
constexpr uint16_t kBuy = 0x7D02;
constexpr uint16_t kBuyReply = 0x7D03;
constexpr uint16_t kDetail = 0x7D04;
constexpr uint16_t kDetailReply = 0x7D05;
constexpr uint16_t kOpenState = 0x7D06;

// These values go out in the list as they stand, so renumbering them changes what the client
// receives.
enum WireCurrency : uint8_t { kGold = 1, kDiamonds = 2, kCoupons = 3 };
enum Limit : uint8_t { kNoLimit = 0, kDaily = 1, kLifetime = 2, kServerWide = 3 };

// Three days and five hours: 259200 + 18000 = 277200 seconds.
constexpr uint32_t kActivitySeconds = 3 * 86400 + 5 * 3600;

constexpr uint32_t kLuckyCharm = 409;
constexpr uint32_t kOakShield = 128;
constexpr uint32_t kPhoenixCape = 6301;
constexpr uint32_t kDragonEgg = 6302;

using namespace worn_slot;

/// What the activity brings that no other shop sells.
const ItemShelf kActivityGoods({
    {.id = kPhoenixCape,
     .name = "Phoenix Cape",
     .kind = Item::kEquipment,
     .subtype = kFashionBack,
     .quality = 4,
     .icon = 61,
     .price = 400,
     .description = "Red feathers that glow like embers when the wearer runs."},
    {.id = kDragonEgg,
     .name = "Dragon Egg",
     .kind = Item::kMaterial,
     .quality = 5,
     .icon = 62,
     .price = 800,
     .stack = 10,
     .description = "Warm and heavy; now and then something inside it knocks."},
});

struct Offer {
    uint32_t id;
    uint8_t currency;
    uint32_t price;
    uint8_t limit;
    // Counts purchases, not pieces: offer 5 starts with 5, each of ten ore. It means nothing under
    // kNoLimit, where 0 does not stand for sold out.
    uint32_t left;
    uint32_t fromLevel;
    uint32_t toLevel;
    // Its count is what a single purchase gives; buy multiplies a copy of it.
    Item item;
    /// What a daily offer gives again at each dawn.
    uint32_t aDay = 0;
};

struct Shop {
    static constexpr bool kPerRole = true;
    std::vector<Offer> offers{
        {1, kDiamonds, 50, kDaily, 2, 0, 0, itemOf(kDragonEgg), 2},
        {2, kGold, 2000, kNoLimit, 0, 0, 0, itemOf(kManaDraught, 5)},
        {3, kDiamonds, 120, kLifetime, 1, 20, 0, itemOf(kPhoenixCape)},
        {4, kCoupons, 30, kServerWide, 100, 0, 0, itemOf(kLuckyCharm, 2)},
        {5, kGold, 800, kDaily, 5, 0, 0, itemOf(kIronOre, 10), 5},
        {6, kDiamonds, 15, kNoLimit, 0, 0, 30, itemOf(kTownScroll)},
        {7, kGold, 5000, kLifetime, 1, 10, 40, itemOf(kOakShield)},
        {8, kDiamonds, 80, kDaily, 0, 0, 0, itemOf(kSpiritHerb), 1},
    };
    // Negative until the role first asks for the list; sendList then sets it once.
    double openedAt = -1;
    uint32_t day = 0;
    // Sets the daily offers back instead of adding to them, so a leftover 3 of offer 5 becomes 5,
    // not 8. Lifetime and server-wide offers keep what they have left.
    void newDay() {
        for (Offer& offer : offers)
            if (offer.limit == kDaily)
                offer.left = offer.aDay;
    }

    // The pointer leads into the offers themselves, so lowering left through it lasts. It would
    // dangle if the vector were to grow or shrink while in use.
    Offer* find(uint32_t id) {
        auto found = std::ranges::find(offers, id, &Offer::id);
        return found == offers.end() ? nullptr : &*found;
    }
};

Currency purseOf(uint8_t currency) {
    switch (currency) {
    case kGold:
        return Currency::Gold;
    case kDiamonds:
        return Currency::Diamonds;
    // Coupons, and any value without a case of its own, end up here.
    default:
        return Currency::Coupons;
    }
}

void sendList(Realm& realm, Request&) {
    Shop& shop = ofToday<Shop>(realm);
    if (shop.openedAt < 0)
        shop.openedAt = realm.now();
    // Held at zero because a negative double cannot be converted to the unsigned value sent below.
    // An hour after the first listing it is 277200 - 3600 = 273600.
    const double left = std::max(0.0, kActivitySeconds - (realm.now() - shop.openedAt));
    Packet list(kListReply);
    list.u32(uint32_t(left)).u32(0).u8(shop.offers.size());
    for (const Offer& offer : shop.offers) {
        // Offer 2 has 0 left yet stays buyable, having no limit; offer 3 stops being buyable once
        // its single purchase is made.
        const bool buyable = offer.limit == kNoLimit || offer.left > 0;
        list.u32(offer.id).u8(offer.currency).u32(offer.price).u8(offer.limit).u32(0).u32(0).u32(offer.left);
        writeItem(list.u8(buyable).u32(offer.fromLevel).u32(offer.toLevel), offer.item);
    }
    realm.send(list);
}

void buy(Realm& realm, Request& request) {
    const uint32_t id = request.u32();
    const uint16_t count = uint16_t(request.u16());
    Offer* offer = ofToday<Shop>(realm).find(id);
    if (!offer)
        return realm.send(Packet::refusal(kBuyReply, "That offer is over."));
    if (count == 0)
        return realm.send(Packet::refusal(kBuyReply, "Choose how many to buy."));
    // This check also keeps the unsigned subtraction at the end from wrapping below zero.
    if (offer->limit != kNoLimit && offer->left < count)
        return realm.send(Packet::refusal(kBuyReply, offer->left == 0 ? "That offer is sold out."
                                                                      : "You cannot buy that many of it."));
    // A copy, so that multiplying the count leaves the offer's own item as it was.
    Item bought = offer->item;
    // Three of offer 2 make 5 * 3 = 15 draughts. The total is checked before it is narrowed to 16
    // bits: 13107 purchases make 65535 and pass, 13108 make 65540 and are refused.
    const uint32_t total = uint32_t(bought.count) * count;
    if (total > UINT16_MAX)
        return realm.send(Packet::refusal(kBuyReply, "You cannot buy that many of it."));
    bought.count = uint16_t(total);
    // The price is widened before it is multiplied, so the cost is worked out in 64 bits.
    switch (
        purchase(realm, purseKindOf(purseOf(offer->currency)), uint64_t(offer->price) * count, {bought})) {
    case Purchase::TooFewFunds:
        return realm.send(Packet::refusal(kBuyReply, tooLittleIn(purseKindOf(purseOf(offer->currency)))));
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kBuyReply, "Your bag is full."));
    case Purchase::Made:
        break;
    }
    // Reached only once the purchase is made, so a refusal uses up nothing of the limit.
    if (offer->limit != kNoLimit)
        offer->left -= count;
    realm.send(Packet(kBuyReply));
}

const Module kActivityShop([](Routes& routes) {
    // Before the map, so that the HUD shows the shop's icon as it is built.
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        if (realm.state<ActivityShopNotice>().announced)
            realm.send(Packet(kOpenState).u8(1));
    });
    routes.on(kList, sendList);
    routes.on(kBuy, buy);
    routes.on(kDetail, [](Realm& realm, Request& request) {
        const Offer* offer = ofToday<Shop>(realm).find(request.u32());
        if (!offer)
            return realm.send(Packet::refusal(kDetailReply, "That offer is over."));
        Packet detail(kDetailReply);
        realm.send(writeDetail(detail, offer->item, &realm));
    });
});

} // namespace
} // namespace sample
