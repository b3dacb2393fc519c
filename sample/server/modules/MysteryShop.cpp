// The mystery shop: six goods, each sold once, and a set that is renewed for free every so often, a few times
// a day, or at once for diamonds.

#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Mall.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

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

/// Each refresh shows the next six of these, round.
const Goods kStock[] = {
    {kDiamonds,
     30,
     {.templateId = 41,
      .count = 5,
      .name = "Healing draught",
      .kind = Item::kConsumable,
      .quality = 1,
      .icon = 20}},
    {kGold, 1500, {.templateId = 42, .count = 10, .name = "Iron ore", .quality = 0, .icon = 28}},
    {kCoupons, 40, {.templateId = 43, .name = "Ruby", .kind = Item::kGem, .quality = 3, .icon = 25}},
    {kDiamonds,
     120,
     {.templateId = 44, .name = "Wolf helm", .kind = Item::kEquipment, .quality = 4, .icon = 6}},
    {kGold, 800, {.templateId = 45, .count = 3, .name = "Spirit herb", .quality = 2, .icon = 29}},
    {kDiamonds, 60, {.templateId = 46, .count = 2, .name = "Lucky charm", .quality = 5, .icon = 14}},
    {kGold,
     2400,
     {.templateId = 47, .name = "Oak shield", .kind = Item::kEquipment, .quality = 2, .icon = 45}},
    {kCoupons,
     25,
     {.templateId = 48,
      .count = 4,
      .name = "Travel scroll",
      .kind = Item::kConsumable,
      .quality = 1,
      .icon = 23}},
};

struct Shop {
    static constexpr bool kPerRole = true;
    std::vector<Goods> goods;
    size_t first = 0;
    uint8_t freeRefreshes = kFreeRefreshesADay;
    double freeRefreshAt = 0; ///< Realm time.

    void restock() {
        goods.clear();
        for (size_t index = 0; index < 6; ++index)
            goods.push_back(kStock[(first + index) % std::size(kStock)]);
        first = (first + 6) % std::size(kStock);
    }
};

Shop& shopOf(Realm& realm) {
    Shop& shop = realm.state<Shop>();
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
    switch (purchase(realm, purseKindOf(purseOf(goods.currency)), goods.price, {goods.item})) {
    case Purchase::TooFewFunds:
        return realm.send(Packet::refusal(kBuyReply, "You cannot pay for that."));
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
        const auto found =
            std::ranges::find(goods, templateId, [](const Goods& each) { return each.item.templateId; });
        if (found == goods.end())
            return realm.send(Packet::refusal(kDetailReply, "That goods is no longer on sale."));
        Packet detail(kDetailReply);
        realm.send(writeDetail(detail, found->item));
    });
});

} // namespace
} // namespace sample
