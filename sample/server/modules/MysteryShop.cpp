// The mystery shop: six goods, each sold once, and a set that is renewed for free every so often, a few times
// a day, or at once for diamonds.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

// Keeps six goods for the role, taken in turn from a fixed list, and answers requests to show
// them, buy one, renew the set or describe one of the goods. Handlers reach the set through
// shopOf, which fills it on first use, so none of them meets an empty one. Buying leaves a mark
// inside the set, and only restock replaces the set and its marks. A refresh sends its own reply
// first and then the whole content, the same packet that an information request gets.
constexpr uint16_t kInfo = 0x7B00;
constexpr uint16_t kInfoReply = 0x7B01;
constexpr uint16_t kBuy = 0x7B02;
constexpr uint16_t kBuyReply = 0x7B03;
constexpr uint16_t kRefresh = 0x7B04;
constexpr uint16_t kRefreshReply = 0x7B05;
constexpr uint16_t kDetail = 0x7B06;
constexpr uint16_t kDetailReply = 0x7B07;

enum WireCurrency : uint8_t { kDiamonds = 0, kGold = 1, kCoupons = 2 };
enum RefreshKind : uint8_t { kFree = 0, kPaid = 1 };

constexpr uint32_t kRefreshPrice = 20;
constexpr double kFreeRefreshEvery = 2 * 3600;
constexpr uint8_t kFreeRefreshesADay = 2;

struct Goods {
    uint8_t currency;
    uint32_t price;
    Item item;
    bool sold = false;
};

constexpr uint32_t kLuckyCharm = 409;
constexpr uint32_t kOakShield = 128;
constexpr uint32_t kWolfHelm = 6311;

/// What only the mystery shop sells.
const ItemShelf kMysteryGoods({
    {.id = kWolfHelm,
     .name = "Wolf Helm",
     .kind = Item::kEquipment,
     .subtype = worn_slot::kHead,
     .quality = 4,
     .icon = 6,
     .price = 500,
     .description = "A steel cap under a grey wolf's pelt; it keeps the ears warm."},
});

/// Each refresh shows the next six of these, round. Made once the shelves are all up.
const std::vector<Goods>& stock() {
    static const std::vector<Goods> all{
        {kDiamonds, 30, itemOf(kHealingDraught, 5)},
        {kGold, 1500, itemOf(kIronOre, 10)},
        {kCoupons, 40, itemOf(kRuby)},
        {kDiamonds, 120, itemOf(kWolfHelm)},
        {kGold, 800, itemOf(kSpiritHerb, 3)},
        {kDiamonds, 60, itemOf(kLuckyCharm, 2)},
        {kGold, 2400, itemOf(kOakShield)},
        {kCoupons, 25, itemOf(kTownScroll, 4)},
    };
    return all;
}

struct Shop {
    static constexpr bool kPerRole = true;
    // Copies of the stock's entries, so a sold mark made here never reaches the shared list.
    std::vector<Goods> goods;
    size_t first = 0;
    uint8_t freeRefreshes = kFreeRefreshesADay;
    double freeRefreshAt = 0; ///< Realm time.
    uint32_t day = 0;
    // Only the count is renewed: freeRefreshAt stands, so a wait begun late in one day runs on
    // into the next.
    void newDay() { freeRefreshes = kFreeRefreshesADay; }

    // With eight goods in stock, the first set is 0 to 5 and leaves first at 6; the second is 6,
    // 7, 0, 1, 2, 3 and leaves it at 4. The remainder keeps both indexes in range, and the fresh
    // copies come unsold.
    void restock() {
        goods.clear();
        for (size_t index = 0; index < 6; ++index)
            goods.push_back(stock()[(first + index) % stock().size()]);
        first = (first + 6) % stock().size();
    }
};

Shop& shopOf(Realm& realm) {
    Shop& shop = ofToday<Shop>(realm);
    // True only before the first restock: sold goods stay in the vector with their mark, so a set
    // that is bought out is not renewed here.
    if (shop.goods.empty())
        shop.restock();
    return shop;
}

Currency purseOf(uint8_t currency) {
    switch (currency) {
    case kDiamonds:
        return Currency::Diamonds;
    case kGold:
        return Currency::Gold;
    default:
        return Currency::Coupons;
    }
}

void sendContent(Realm& realm) {
    Shop& shop = shopOf(realm);
    const double wait = std::max(0.0, shop.freeRefreshAt - realm.now());
    Packet content(kInfoReply);
    // Part of a second counts as a whole one: 0.2 s left gives 1.199 and goes out as 1, while no
    // wait gives 0.999 and goes out as 0.
    content.u8(shop.freeRefreshes).u32(uint32_t(wait + 0.999)).u32(kRefreshPrice).u8(shop.goods.size());
    for (const Goods& goods : shop.goods)
        writeItem(content.u8(goods.currency).u32(goods.price).u8(goods.sold), goods.item);
    realm.send(content);
}

void buy(Realm& realm, Request& request) {
    Shop& shop = shopOf(realm);
    const uint8_t index = request.u8();
    if (index >= shop.goods.size())
        return realm.send(Packet::refusal(kBuyReply, "That goods is not on sale."));
    Goods& goods = shop.goods[index];
    if (goods.sold)
        return realm.send(Packet::refusal(kBuyReply, "That goods is sold already."));
    // Both refusals return before the sold mark is set, so the goods stay on sale after them.
    switch (purchase(realm, purseKindOf(purseOf(goods.currency)), goods.price, {goods.item})) {
    case Purchase::TooFewFunds:
        return realm.send(Packet::refusal(kBuyReply, tooLittleIn(purseKindOf(purseOf(goods.currency)))));
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kBuyReply, "Your bag is full."));
    case Purchase::Made:
        break;
    }
    goods.sold = true;
    realm.send(Packet(kBuyReply));
}

void refresh(Realm& realm, Request& request) {
    Shop& shop = shopOf(realm);
    const bool free = request.u8() == kFree;
    if (free && (shop.freeRefreshes == 0 || realm.now() < shop.freeRefreshAt))
        return realm.send(Packet::refusal(kRefreshReply, "No free refresh is ready."));
    if (free) {
        // The next free one opens 7200 seconds from now. A paid refresh skips this branch and
        // changes neither the count nor the wait.
        --shop.freeRefreshes;
        shop.freeRefreshAt = realm.now() + kFreeRefreshEvery;
    } else if (!payFor(realm, Currency::Diamonds, kRefreshPrice)) {
        return realm.send(Packet::refusal(kRefreshReply, "You have too few diamonds to refresh."));
    }
    shop.restock();
    realm.send(Packet(kRefreshReply));
    sendContent(realm);
}

const Module kMysteryShop([](Routes& routes) {
    routes.on(kInfo, [](Realm& realm, Request&) { sendContent(realm); });
    routes.on(kBuy, buy);
    routes.on(kRefresh, refresh);
    routes.on(kDetail, [](Realm& realm, Request& request) {
        const uint32_t templateId = request.u32();
        const std::vector<Goods>& goods = shopOf(realm).goods;
        // Sold goods are still in the set, so their details can be asked for; goods that a refresh
        // took away are refused.
        const auto found =
            std::ranges::find(goods, templateId, [](const Goods& each) { return each.item.templateId; });
        if (found == goods.end())
            return realm.send(Packet::refusal(kDetailReply, "That goods is no longer on sale."));
        Packet detail(kDetailReply);
        realm.send(writeDetail(detail, found->item, &realm));
    });
});

} // namespace
} // namespace sample
