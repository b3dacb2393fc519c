// The NPC shops: their goods by page, the stock of the limited ones, what each shop has bought and sells
// back, and a balance for every currency that a shop takes. A shop refuses what the player cannot pay for.

#include "sample/server/modules/NpcShops.h"

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

#include <algorithm>
#include <deque>

namespace sample {
namespace {

constexpr uint16_t kGoodsAsked = 0x2600;
constexpr uint16_t kGoods = 0x2601;
constexpr uint16_t kBuy = 0x2602;
constexpr uint16_t kBought = 0x2603;
constexpr uint16_t kBuyBackPage = 0x2606;
constexpr uint16_t kHonourAsked = 0x2607;
constexpr uint16_t kHonour = 0x2608;
constexpr uint16_t kQuickSale = 0x2609;
constexpr uint16_t kGoodsDetailAsked = 0x260B;
constexpr uint16_t kGoodsDetail = 0x260C;
constexpr uint16_t kQuickSold = 0x260A;
constexpr uint16_t kContributionAsked = 0x260E;
constexpr uint16_t kContribution = 0x260F;
constexpr uint16_t kMarksAsked = 0x2611;
constexpr uint16_t kMarks = 0x2612;
constexpr uint16_t kRemoteShopAsked = 0x2613;
constexpr uint16_t kRemoteShop = 0x2614;
constexpr uint16_t kArenaAsked = 0x2616;
constexpr uint16_t kArena = 0x2617;

constexpr uint8_t kCouponsShort = 25;
constexpr uint32_t kBuyBackPackId = 9;
constexpr size_t kBuyBackSlots = 16;
constexpr uint8_t kEquipmentKind = 1;

/// What a shop takes, which is also the shop kind that its goods reply names.
enum class Currency : uint8_t {
    Gold = 0,
    Honour = 1,
    Contribution = 2,
    Marks = 3,
    Coupons = 4,
    ArenaMedals = 5
};

struct Goods {
    Item item;
    uint16_t badge = 0;
    int32_t stock = -1; ///< -1 for as many as asked.
};

struct Page {
    std::string name;
    uint32_t packId;
    std::vector<Goods> goods;
};

struct Shop {
    Currency currency = Currency::Gold;
    std::vector<Page> pages;
    std::deque<Item> soldBack{};
};

/// The goods of that template, at its own price in gold or at `price` in the shop's currency.
Item ware(uint32_t templateId, uint32_t price = 0) {
    Item item = itemOf(templateId);
    item.id = makeId(0, templateId);
    if (price != 0)
        item.price = price;
    return item;
}

Id shopId(uint32_t number) {
    return makeId(0, number);
}

std::map<Id, Shop> openingShops() {
    const auto potions = Page{"Wares", 1, {{ware(201)}, {ware(206)}, {ware(207)}, {ware(405)}}};
    const auto tools = Page{"Tools", 2, {{ware(406)}, {ware(407)}}};
    const auto arms = Page{"Wares", 1, {{ware(122)}, {ware(123)}}};
    const auto rare = Page{"Rare", 3, {{ware(124), 0, 1}, {ware(125), 0, 2}}};
    const auto trophies = [](uint32_t price) {
        return Page{"Rare", 3, {{ware(408, price)}, {ware(126, price * 3), 0, 3}}};
    };
    const auto finery = Page{"Finery", 4, {{ware(409), 1}, {ware(127), 2, 5}, {ware(410), 1}}};
    const auto sold = Page{"Sold", kBuyBackPackId, {}};
    // The grocer, the smith and the shops of the other currencies stand in the town, and the scout in the
    // field takes honour.
    std::map<Id, Shop> shops{
        {makeId(0, 102), {Currency::Gold, {potions, tools, sold}}},
        {makeId(0, 105), {Currency::Gold, {arms, rare, sold}}},
        {makeId(0, 106), {Currency::Honour, {trophies(40), sold}}},
        {makeId(0, 111), {Currency::Contribution, {trophies(25), sold}}},
        {makeId(0, 108), {Currency::Marks, {trophies(10), sold}}},
        {makeId(0, 109), {Currency::Coupons, {finery, sold}}},
        {makeId(0, 110), {Currency::ArenaMedals, {trophies(30), sold}}},
    };
    // The shops without an NPC on the map, by the numbers that their openers use.
    shops[shopId(0)] = shops[makeId(0, 102)];
    shops[shopId(1)] = shops[makeId(0, 109)];
    shops[shopId(2)] = shops[makeId(0, 102)];
    shops[shopId(3)] = shops[makeId(0, 106)];
    shops[shopId(4)] = shops[makeId(0, 110)];
    shops[shopId(5)] = shops[makeId(0, 111)];
    return shops;
}

/// The balances of their currencies are the role's.
struct NpcShops {
    static constexpr bool kPerRole = true;
    std::map<Id, Shop> shops = openingShops();
};

NpcShops& shops(Realm& realm) {
    return realm.state<NpcShops>();
}

Shop* shopOf(Realm& realm, const Id& id) {
    auto& all = shops(realm).shops;
    const auto found = all.find(id);
    return found == all.end() ? nullptr : &found->second;
}

Packet& writeGoodsItem(Packet& packet, uint8_t slot, const Goods& goods) {
    Item shown = goods.item;
    shown.count = uint16_t(goods.stock >= 0 ? goods.stock : 1);
    packet.u8(slot).u16(goods.badge).u8(goods.stock == 0 ? 1 : 0);
    return writeItem(packet, shown);
}

Packet buyBackPage(const Shop& shop) {
    Packet page(kBuyBackPage);
    page.u8(shop.soldBack.size());
    for (size_t slot = 0; slot < shop.soldBack.size(); ++slot)
        writeItem(page.u8(slot), shop.soldBack[slot]);
    return page;
}

void onGoodsAsked(Realm& realm, Request& request) {
    const Shop* shop = shopOf(realm, request.id());
    if (!shop)
        return realm.send(Packet::refusal(kGoods, "Nothing is for sale here."));
    Packet goods(kGoods);
    goods.u8(shop->pages.size());
    for (const Page& page : shop->pages) {
        const bool buyBack = page.packId == kBuyBackPackId;
        const size_t count = buyBack ? shop->soldBack.size() : page.goods.size();
        goods.string(page.name).u32(page.packId).u8(count);
        for (size_t slot = 0; slot < count; ++slot) {
            if (buyBack)
                writeGoodsItem(goods, uint8_t(slot), Goods{shop->soldBack[slot]});
            else
                writeGoodsItem(goods, uint8_t(slot), page.goods[slot]);
        }
    }
    realm.send(goods.u8(uint8_t(shop->currency)));
}

/// The balance of the shop's currency. Gold and coupons are purses; the others are the role's tallies of
/// honour, contribution, marks and arena medals.
uint32_t balanceOf(Realm& realm, Currency currency) {
    Role& role = realm.state<Role>();
    switch (currency) {
    case Currency::Honour:
        return role.honour;
    case Currency::Contribution:
        return role.contribution;
    case Currency::Marks:
        return role.marks;
    case Currency::ArenaMedals:
        return role.arenaMedals;
    case Currency::Coupons:
        return role.coupons;
    case Currency::Gold:
        break;
    }
    return role.money;
}

/// Takes a price that the balance covers, and tells the client of the new balance with the currency's own
/// notice.
void spend(Realm& realm, Currency currency, uint32_t price) {
    switch (currency) {
    case Currency::Honour:
        changeTally(realm, Tally::Honour, -int64_t(price));
        return;
    case Currency::Contribution:
        changeTally(realm, Tally::Contribution, -int64_t(price));
        return;
    case Currency::Marks:
        changeTally(realm, Tally::Marks, -int64_t(price));
        return;
    case Currency::ArenaMedals:
        changeTally(realm, Tally::ArenaMedals, -int64_t(price));
        return;
    case Currency::Coupons:
        changePurse(realm, kCouponPurse, -int64_t(price));
        return;
    case Currency::Gold:
        break;
    }
    changePurse(realm, kGoldPurse, -int64_t(price));
}

std::string shortOf(Currency currency) {
    switch (currency) {
    case Currency::Honour:
        return "You have too few honour medals.";
    case Currency::Contribution:
        return "Your contribution to the guild is too small.";
    case Currency::Marks:
        return "You have too few marks.";
    case Currency::Coupons:
        return "You have too few coupons.";
    case Currency::ArenaMedals:
        return "You have too few arena medals.";
    case Currency::Gold:
        break;
    }
    return "You cannot afford that.";
}

/// Gives the reason against, or the empty text once the player has it.
std::string buy(Realm& realm, Shop& shop, const Id& wanted, uint16_t count, bool& couponsShort) {
    if (count == 0)
        return "Choose how many to buy.";
    Goods* goods = nullptr;
    for (Page& page : shop.pages) {
        for (Goods& each : page.goods) {
            if (makeId(0, each.item.templateId) == wanted)
                goods = &each;
        }
    }
    const auto back = std::ranges::find(shop.soldBack, wanted, &Item::id);
    if (!goods && back == shop.soldBack.end())
        return "That is not for sale here.";
    if (goods && goods->stock >= 0 && goods->stock < count)
        return goods->stock == 0 ? "That is sold out." : "There are not that many left.";
    if (!goods && count > back->count)
        return "You did not sell that many.";
    const Currency currency = goods ? shop.currency : Currency::Gold;
    const uint64_t price = uint64_t(goods ? goods->item.price : back->price) * count;
    if (price > balanceOf(realm, currency)) {
        couponsShort = currency == Currency::Coupons;
        return shortOf(currency);
    }
    Item bought = goods ? itemOf(goods->item.templateId) : *back;
    bought.count = count;
    if (bagSlotsNeeded(realm, {bought}) > freeBagSlots(realm))
        return "Your bag is full.";
    spend(realm, currency, uint32_t(price));
    putIntoBag(realm, {bought});
    if (goods && goods->stock >= 0)
        goods->stock -= count;
    if (!goods) {
        back->count = uint16_t(back->count - count);
        if (back->count == 0)
            shop.soldBack.erase(back);
        realm.send(buyBackPage(shop));
    }
    return "";
}

void onBuy(Realm& realm, Request& request) {
    Shop* shop = shopOf(realm, request.id());
    const Id wanted = request.id();
    const uint16_t count = request.u16();
    if (!shop)
        return realm.send(Packet::refusal(kBought, "Nobody sells here."));
    bool couponsShort = false;
    const std::string refusal = buy(realm, *shop, wanted, count, couponsShort);
    if (refusal.empty())
        return realm.send(Packet(kBought));
    realm.send(couponsShort ? Packet(kBought, kCouponsShort).string(refusal)
                            : Packet::refusal(kBought, refusal));
}

/// Goods of the shop, at a price in its currency; or an item sold back to it, at its price in gold.
struct Offer {
    const Item* item = nullptr;
    Currency currency = Currency::Gold;
};

Offer offered(const Shop& shop, const Id& wanted) {
    for (const Page& page : shop.pages) {
        for (const Goods& each : page.goods) {
            if (makeId(0, each.item.templateId) == wanted)
                return {&each.item, shop.currency};
        }
    }
    const auto back = std::ranges::find(shop.soldBack, wanted, &Item::id);
    return {back == shop.soldBack.end() ? nullptr : &*back, Currency::Gold};
}

/// The price group that ends the goods' detail, whose sign is the currency's. A price in gold is the sale
/// price that the record carries already; the marks have no sign of their own, and no group.
void writePrice(Packet& detail, const Offer& offer) {
    enum PriceKind : uint8_t { kNone = 0, kBattlefield = 1, kGroupB = 3, kGroupC = 4, kArena = 5 };
    constexpr uint8_t kNoItemNeeded = 0;
    constexpr uint8_t kBuyable = 1;
    const uint32_t price = offer.item->price;
    switch (offer.currency) {
    case Currency::Honour:
        detail.u8(kBattlefield).u8(kNoItemNeeded).u16(uint16_t(std::min<uint32_t>(price, UINT16_MAX)));
        return;
    case Currency::ArenaMedals:
        detail.u8(kArena).u8(kNoItemNeeded).u16(uint16_t(std::min<uint32_t>(price, UINT16_MAX)));
        return;
    case Currency::Contribution:
        detail.u8(kGroupB).u8(kNoItemNeeded).u16(uint16_t(std::min<uint32_t>(price, UINT16_MAX)));
        detail.u8(kBuyable).string("");
        return;
    case Currency::Coupons:
        detail.u8(kGroupC).u8(kBuyable).u32(price).u8(0).u32(0).u32(0);
        return;
    case Currency::Gold:
    case Currency::Marks:
        break;
    }
    detail.u8(kNone);
}

void onGoodsDetailAsked(Realm& realm, Request& request) {
    const Shop* shop = shopOf(realm, request.id());
    request.u8();
    const Id wanted = request.id();
    const Offer offer = shop ? offered(*shop, wanted) : Offer{};
    if (!offer.item)
        return realm.send(Packet::refusal(kGoodsDetail, "That is not for sale here."));
    Packet detail(kGoodsDetail);
    writePrice(writeDetailBeforePrice(detail, *offer.item, &realm), offer);
    realm.send(detail);
}

/// Equipment of the ticked grades, 1 for white to 3 for blue, and with the rubbish flag, plain white
/// materials.
bool sellsInQuickSale(const Item& item, const std::vector<uint8_t>& grades, bool rubbish) {
    if (item.kind == Item::kEquipment)
        return std::ranges::find(grades, uint8_t(item.quality + 1)) != grades.end();
    return rubbish && item.kind == Item::kMaterial && item.quality == 0;
}

void onQuickSale(Realm& realm, Request& request) {
    const Id shop = request.id();
    std::vector<uint8_t> kinds(request.u8());
    for (uint8_t& kind : kinds)
        kind = request.u8();
    std::vector<uint8_t> grades(request.u8());
    for (uint8_t& grade : grades)
        grade = request.u8();
    const bool rubbish = request.u8() == 1;
    if (!shopOf(realm, shop))
        return realm.send(Packet::refusal(kQuickSold, "Nobody buys here."));
    if (std::ranges::find(kinds, kEquipmentKind) == kinds.end())
        grades.clear();
    std::vector<int16_t> slots;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if ((item.flags & Item::kSellable) && sellsInQuickSale(item, grades, rubbish))
            slots.push_back(slot);
    }
    if (slots.empty())
        return realm.send(Packet::refusal(kQuickSold, "Nothing in the bag is of that kind."));
    uint32_t earned = 0;
    for (int16_t slot : slots) {
        if (const auto taken = takeItem(realm, Place::Bag, slot)) {
            earned += taken->price * taken->count;
            soldToShop(realm, shop, *taken);
        }
    }
    changePurse(realm, kGoldPurse, earned);
    realm.send(Packet(kQuickSold));
}

const Module kNpcShops([](Routes& routes) {
    routes.on(kGoodsAsked, onGoodsAsked);
    routes.on(kBuy, onBuy);
    routes.on(kGoodsDetailAsked, onGoodsDetailAsked);
    routes.on(kQuickSale, onQuickSale);
    // The bag's shop opens at once: it has no cool-down here.
    routes.on(kRemoteShopAsked, [](Realm& realm, Request&) { realm.send(Packet(kRemoteShop).u32(0)); });
    routes.on(kHonourAsked, [](Realm& realm, Request&) {
        const Role& role = realm.state<Role>();
        realm.send(Packet(kHonour).u32(role.honour).u32(role.battleScore));
    });
    routes.on(kContributionAsked, [](Realm& realm, Request&) {
        realm.send(Packet(kContribution).u32(realm.state<Role>().contribution));
    });
    routes.on(kMarksAsked,
              [](Realm& realm, Request&) { realm.send(Packet(kMarks).u32(realm.state<Role>().marks)); });
    routes.on(kArenaAsked, [](Realm& realm, Request&) {
        const Role& role = realm.state<Role>();
        realm.send(Packet(kArena).u32(role.arenaMedals).u32(role.arenaScore));
    });
});

} // namespace

void soldToShop(Realm& realm, const Id& shop, const Item& item) {
    // A sale counts for the board as one to the NPC whose shop it is; the shops that the bag and the home
    // panel open stand for nobody.
    for (const auto& [map, region] : realm.state<World>().regions) {
        for (const Npc& npc : region.npcs) {
            if (npc.id() == shop)
                countDuty(realm, Duty::Sell, npc.templateId);
        }
    }
    Shop* bought = shopOf(realm, shop);
    if (!bought)
        return;
    bought->soldBack.push_front(item);
    if (bought->soldBack.size() > kBuyBackSlots)
        bought->soldBack.pop_back();
    realm.send(buyBackPage(*bought));
}

} // namespace sample
