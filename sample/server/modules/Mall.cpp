// The item mall: its areas and goods for diamonds, the fashion filter, the prices that it asks about before a
// purchase, the tried-on set and gifts to other players.

#include "sample/server/modules/Mall.h"

#include "sample/server/Counted.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Items.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <array>

namespace sample {
namespace {

// Answers the mall's requests: it lists goods by area, style and colour, quotes prices, and sells
// single goods, tried-on sets and gifts for diamonds. What is shown and charged comes from one
// constant table, `kGoodsList`; a request brings only ids, counts and filter values, so a price is
// worked out afresh from the table each time. Quotes and purchases are separate requests, and a
// quote reserves nothing and takes nothing. Buying goes through `purchase`, which settles payment
// and bag together, while a gift is paid with `payFor`. The items behind the goods are defined in
// `kMallItems` and tied to the table by id.
constexpr uint16_t kAreas = 0x4E00;
constexpr uint16_t kAreasReply = 0x4E01;
constexpr uint16_t kGoods = 0x4E02;
constexpr uint16_t kGoodsReply = 0x4E03;
constexpr uint16_t kDetail = 0x4E04;
constexpr uint16_t kDetailReply = 0x4E05;
constexpr uint16_t kBuy = 0x4E06;
constexpr uint16_t kBuyReply = 0x4E07;
constexpr uint16_t kGift = 0x4E08;
constexpr uint16_t kGiftReply = 0x4E09;
constexpr uint16_t kBuySet = 0x4E0A;
constexpr uint16_t kBuySetReply = 0x4E0B;
constexpr uint16_t kDressOptions = 0x4E0C;
constexpr uint16_t kDressOptionsReply = 0x4E0D;
// Has no reply id of its own: the filtered list goes out as `kGoodsReply`, like that of `kGoods`.
constexpr uint16_t kFashionGoods = 0x4E0E;
constexpr uint16_t kSetPrice = 0x4E10;
constexpr uint16_t kSetPriceReply = 0x4E11;
constexpr uint16_t kPrice = 0x4E12;
constexpr uint16_t kPriceReply = 0x4E13;

// Sent in a group of its own ahead of the tabs, so it is not in `kTabAreas`.
constexpr uint16_t kHotArea = 1;
constexpr uint16_t kFashionArea = 14;
/// The areas of the mall's four tabs.
constexpr std::array<uint16_t, 4> kTabAreas{20, 21, kFashionArea, 22};

// Tells the client how goods are tried on. A row with `kNone` has an empty list of pieces.
enum TryOn : uint8_t { kNone = 0, kPiece = 1, kMount = 2, kSuit = 3 };
/// The filter's options: a style and a colour. 0 is any.
enum Style : uint8_t { kRobes = 1, kTrousers = 2, kHair = 3, kCapes = 4 };
// The values travel both ways: `sendDressOptions` offers them, and a `kFashionGoods` request
// brings one back to be compared with `Goods::colour`.
enum Colour : uint8_t { kRed = 2, kGold = 3, kViolet = 4 };

// One part of the look that a try-on shows. The mounts use slot 0, and a suit lists one piece for
// each slot that it changes.
struct Piece {
    uint8_t slot;
    uint16_t look;
    // Sent as a byte after the look. The rows that leave it out get 1; the cape of goods 102 and
    // the plain ring set it to 0.
    uint8_t shown = 1;
};

// One row of the mall. The rows are written by position, so a new member belongs at the end with a
// default, or the existing rows would fill the wrong members.
struct Goods {
    uint16_t id;
    uint16_t area;
    std::string name;
    uint8_t quality;
    // Only sent to the client, beside `price`; no purchase or quote uses it.
    uint32_t fullPrice;
    // The diamonds charged for one. Where it is below `fullPrice` the row also carries mark 2;
    // nothing derives the one from the other, so change them together.
    uint32_t price;
    uint8_t mark; ///< 0 none, 1 new, 2 on sale.
    uint16_t icon;
    uint8_t tryOn = kNone;
    std::vector<Piece> pieces{};
    bool stackable = false;
    uint32_t sold = 0;
    // Signed here but written as 16 unsigned bits, so -1 would travel as 65535.
    int16_t riderOffset = 0;
    uint8_t style = 0;
    uint8_t colour = 0;

    /// Each goods is the item of its own template.
    uint32_t itemId() const { return 9000u + id; }
    // A count of one serves the tried-on set and the detail box; `buy` passes the count that was
    // asked for.
    Item item(uint16_t count = 1) const { return itemOf(itemId(), count); }
};

using namespace worn_slot;

/// What the mall's goods are as items: worn things are equipment, a mount's whistle is used, and the others
/// are draughts and scrolls, gems or materials. Bought for diamonds, they sell to the shops for gold.
const ItemShelf kMallItems({
    {.id = 9101,
     .name = "Dragon steed",
     .kind = Item::kConsumable,
     .quality = 5,
     .icon = 42,
     .price = 2000,
     .stack = 1,
     .description = "Blow the whistle and a red dragon comes to carry you."},
    {.id = 9102,
     .name = "Rose suit",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 4,
     .icon = 17,
     .price = 800,
     .description = "Coat, trousers, hair and cape in rose red."},
    {.id = 9201,
     .name = "Healing draught",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 20,
     .price = 20,
     .description = "The mall's draught: restores 300 HP."},
    {.id = 9202,
     .name = "Lucky charm",
     .kind = Item::kMaterial,
     .quality = 3,
     .icon = 14,
     .price = 60,
     .description = "A clover in glass, for the forge's luck."},
    {.id = 9203,
     .name = "Travel scroll",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 23,
     .price = 30,
     .description = "Read it to travel to any town you have seen."},
    {.id = 9204,
     .name = "Spirit herb",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 29,
     .price = 25,
     .description = "Feeds a pet's spirit."},
    {.id = 9205,
     .name = "Iron ore",
     .kind = Item::kMaterial,
     .quality = 0,
     .icon = 28,
     .price = 3,
     .description = "Ore of the mall's mines, for any smith."},
    {.id = 9206,
     .name = "Ruby",
     .kind = Item::kGem,
     .quality = 3,
     .icon = 25,
     .price = 90,
     .description = "A cut ruby; set it for strength."},
    {.id = 9207,
     .name = "Mana draught",
     .kind = Item::kConsumable,
     .quality = 1,
     .icon = 21,
     .price = 20,
     .description = "The mall's draught: restores 120 MP."},
    {.id = 9211,
     .name = "Crimson plate",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 4,
     .icon = 17,
     .price = 600,
     .description = "Plate lacquered the red of a sunset."},
    {.id = 9212,
     .name = "Azure visor",
     .kind = Item::kEquipment,
     .subtype = kFashionFace,
     .quality = 3,
     .icon = 6,
     .price = 250,
     .description = "Blue steel over the eyes."},
    {.id = 9213,
     .name = "Purple cape",
     .kind = Item::kEquipment,
     .subtype = kFashionBack,
     .quality = 3,
     .icon = 15,
     .price = 300,
     .description = "Royal purple, lined with fur."},
    {.id = 9214,
     .name = "Plain ring",
     .kind = Item::kEquipment,
     .subtype = kRing,
     .quality = 1,
     .icon = 13,
     .price = 80,
     .description = "A band of plain silver."},
    {.id = 9141,
     .name = "Rose robe",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 4,
     .icon = 17,
     .price = 400,
     .description = "A long robe of rose silk."},
    {.id = 9142,
     .name = "Rose trousers",
     .kind = Item::kEquipment,
     .subtype = kFashionLegs,
     .quality = 3,
     .icon = 18,
     .price = 200,
     .description = "Wide trousers of rose silk."},
    {.id = 9143,
     .name = "Golden locks",
     .kind = Item::kEquipment,
     .subtype = kFashionHair,
     .quality = 3,
     .icon = 44,
     .price = 180,
     .description = "Hair like summer wheat."},
    {.id = 9144,
     .name = "Violet robe",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 4,
     .icon = 43,
     .price = 420,
     .description = "A robe the colour of dusk."},
    {.id = 9145,
     .name = "Rose suit",
     .kind = Item::kEquipment,
     .subtype = kFashionBody,
     .quality = 4,
     .icon = 17,
     .price = 800,
     .description = "Coat, trousers and hair in rose red."},
    {.id = 9221,
     .name = "Dragon steed",
     .kind = Item::kConsumable,
     .quality = 5,
     .icon = 42,
     .price = 2000,
     .stack = 1,
     .description = "Blow the whistle and a red dragon comes to carry you."},
    {.id = 9222,
     .name = "Brown mare",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 41,
     .price = 600,
     .stack = 1,
     .description = "Blow the whistle and a steady mare trots up."},
});

/// The look that the dragon steed is tried on and ridden in: a red beast of its own, as its words promise.
constexpr uint16_t kDragonSteedLook = 10;

// Ids must be unique, since `findGoods` stops at the first match, and each needs an entry in
// `kMallItems` under 9000 plus the id: goods 141 is item 9141. A row belongs to one area, so the
// dragon steed stands here twice, as 101 and 221, with two item templates to match. Within an area
// the client gets the goods in the order of the rows.
const std::vector<Goods> kGoodsList = {
    {101, kHotArea, "Dragon steed", 5, 600, 500, 2, 42, kMount, {{0, kDragonSteedLook}}, false, 31, 30},
    {102,
     kHotArea,
     "Rose suit",
     4,
     300,
     300,
     1,
     17,
     kSuit,
     {{15, 23}, {16, 23}, {13, 2}, {17, 1, 0}},
     false,
     12},
    {201, 20, "Healing draught", 1, 5, 5, 0, 20, kNone, {}, true, 120},
    {202, 20, "Lucky charm", 3, 30, 20, 2, 14, kNone, {}, true, 44},
    {203, 20, "Travel scroll", 2, 8, 8, 0, 23, kNone, {}, true, 80},
    {204, 20, "Spirit herb", 2, 12, 12, 0, 29, kNone, {}, true, 16},
    {205, 20, "Iron ore", 0, 2, 2, 0, 28, kNone, {}, true, 300},
    {206, 20, "Ruby", 3, 60, 45, 2, 25, kNone, {}, false, 9},
    {207, 20, "Mana draught", 1, 6, 6, 1, 21, kNone, {}, true, 75},
    {211, 21, "Crimson plate", 4, 240, 240, 0, 17, kPiece, {{15, 22}}, false, 5},
    {212, 21, "Azure visor", 3, 90, 90, 1, 6, kPiece, {{14, 1}}, false, 8},
    {213, 21, "Purple cape", 3, 120, 100, 2, 15, kPiece, {{17, 1}}, false, 6},
    {214, 21, "Plain ring", 1, 40, 40, 0, 13, kPiece, {{12, 1, 0}}, false, 2},
    {141, kFashionArea, "Rose robe", 4, 150, 150, 1, 17, kPiece, {{15, 23}}, false, 20, 0, kRobes, kRed},
    {142, kFashionArea, "Rose trousers", 3, 80, 80, 0, 18, kPiece, {{16, 23}}, false, 14, 0, kTrousers, kRed},
    {143, kFashionArea, "Golden locks", 3, 70, 60, 2, 44, kPiece, {{13, 3}}, false, 9, 0, kHair, kGold},
    {144, kFashionArea, "Violet robe", 4, 160, 160, 0, 43, kPiece, {{15, 10}}, false, 11, 0, kRobes, kViolet},
    {145,
     kFashionArea,
     "Rose suit",
     4,
     300,
     300,
     1,
     17,
     kSuit,
     {{15, 23}, {16, 23}, {13, 2}},
     false,
     12,
     0,
     0,
     kRed},
    {221, 22, "Dragon steed", 5, 600, 500, 2, 42, kMount, {{0, kDragonSteedLook}}, false, 31, 30},
    {222, 22, "Brown mare", 2, 200, 200, 0, 41, kMount, {{0, 1}}, false, 58, 30},
};

// Null for an id that is not in the table. The pointer leads into the constant table, so it stays
// valid after the request and is not to be freed.
const Goods* findGoods(uint16_t id) {
    const auto found = std::ranges::find(kGoodsList, id, &Goods::id);
    return found == kGoodsList.end() ? nullptr : &*found;
}

// Every area has the same layout, its id and then three strings that are sent empty, whether it is
// the hot area or a tab.
void writeArea(Packet& packet, uint16_t id) {
    packet.u16(id).string("").string("").string("");
}

// The fields are read by position, so their order and widths are part of the protocol. The pieces
// come with their count first, then four bytes each.
void writeGoods(Packet& packet, const Goods& goods) {
    packet.u16(goods.id).string(goods.name).u8(goods.quality).string("").u8(0);
    packet.u32(goods.fullPrice).u32(goods.price).u8(0).u8(goods.mark).u16(goods.icon).u8(0).u16(0);
    // This item id is the key that the `kDetail` route searches by; prices, purchases and gifts
    // use the shorter goods id instead.
    packet.u16(1).u32(goods.itemId()).string("").u16(0);
    packet.u8(goods.tryOn).u16(goods.pieces.size());
    for (const Piece& piece : goods.pieces)
        packet.u8(piece.slot).u16(piece.look).u8(piece.shown);
    packet.u8(goods.stackable).u32(goods.sold).u16(uint16_t(goods.riderOffset));
}

// Serves both list requests. A filter value of 0 lets everything through, and an area without
// goods gives an empty list rather than a refusal. In the fashion area, robes in red leave only
// goods 141, while any style in red gives 141, 142 and 145: the suit has style 0, so it drops out
// as soon as a style is chosen.
void sendGoods(Realm& realm, uint16_t area, uint8_t style = 0, uint8_t colour = 0) {
    std::vector<const Goods*> shown;
    for (const Goods& goods : kGoodsList) {
        if (goods.area == area && (style == 0 || goods.style == style) &&
            (colour == 0 || goods.colour == colour))
            shown.push_back(&goods);
    }
    // The count goes ahead of the records, which is why the matching goods are gathered before
    // anything is written.
    Packet list(kGoodsReply);
    list.u16(area).string("").u16(shown.size());
    for (const Goods* goods : shown)
        writeGoods(list, *goods);
    realm.send(list);
}

/// The goods of the tried-on set: a count, then each id.
std::vector<const Goods*> readSet(Request& request) {
    std::vector<const Goods*> set;
    // Each id is read even when it matches nothing, which keeps the next read in place. Unknown
    // ids are dropped, and an id sent twice stays in the set twice and is paid for twice.
    for (uint16_t left = request.u16(); left > 0; --left) {
        if (const Goods* goods = findGoods(request.u16()))
            set.push_back(goods);
    }
    return set;
}

// Both the quote and the purchase of a set use this sum, so the same ids cost what was quoted. 32
// bits are enough: the dearest goods cost 500 and a set has at most 65535 ids, which makes
// 32,767,500.
uint32_t priceOf(const std::vector<const Goods*>& set) {
    uint32_t total = 0;
    for (const Goods* goods : set)
        total += goods->price;
    return total;
}

// Only words the question; the purse is not looked at, so a role may be quoted a price that it
// cannot pay. Three healing draughts at 5 are quoted at 15 diamonds.
void askPrice(Realm& realm, Request& request) {
    const Goods* goods = findGoods(request.u16());
    const uint16_t count = request.u16();
    if (!goods || count == 0)
        return realm.send(Packet::refusal(kPriceReply, "That goods is not on sale."));
    realm.send(Packet(kPriceReply)
                   .string("Buy " + counted(count, goods->name) + " for " +
                           std::to_string(uint64_t(goods->price) * count) + " diamonds?"));
}

// Reads the same two fields as `askPrice` and multiplies the same table price, so the charge
// matches the quote for that id and count.
void buy(Realm& realm, Request& request) {
    const Goods* goods = findGoods(request.u16());
    const uint16_t count = request.u16();
    // A count of 0 must stop here, or it would become a purchase of nothing for 0 diamonds.
    if (!goods || count == 0)
        return realm.send(Packet::refusal(kBuyReply, "That goods is not on sale."));
    // The goods go in as one item that carries the whole count. Only `Made` leaves the switch; the
    // other outcomes have answered the client already.
    switch (purchase(realm, kDiamondPurse, uint64_t(goods->price) * count, {goods->item(count)})) {
    case Purchase::TooFewFunds:
        return realm.send(Packet::refusal(kBuyReply, "You have too few diamonds."));
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kBuyReply, "Your bag is full."));
    case Purchase::Made:
        break;
    }
    realm.send(Packet(kBuyReply).string("You bought " + goods->name + "."));
}

// The number in the question is that of the goods recognised, not of the ids sent. Goods 141 and
// 142 give 2 goods for 150 + 80 = 230 diamonds.
void askSetPrice(Realm& realm, Request& request) {
    const std::vector<const Goods*> set = readSet(request);
    if (set.empty())
        return realm.send(Packet::refusal(kSetPriceReply, "Try something on first."));
    realm.send(Packet(kSetPriceReply)
                   .string("Buy the " + std::to_string(set.size()) + " goods you tried on for " +
                           std::to_string(priceOf(set)) + " diamonds?"));
}

// The whole set is one `purchase` with one total, so there is a single outcome to report and not
// one for each goods.
void buySet(Realm& realm, Request& request) {
    const std::vector<const Goods*> set = readSet(request);
    if (set.empty())
        return realm.send(Packet::refusal(kBuySetReply, "Try something on first."));
    // One item of count one for each entry of the set, repeated goods included, in step with what
    // `priceOf` adds up.
    std::vector<Item> items;
    for (const Goods* goods : set)
        items.push_back(goods->item());
    switch (purchase(realm, kDiamondPurse, priceOf(set), items)) {
    case Purchase::TooFewFunds:
        return realm.send(Packet::refusal(kBuySetReply, "You have too few diamonds."));
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kBuySetReply, "Your bag has too little room for the set."));
    case Purchase::Made:
        break;
    }
    realm.send(Packet(kBuySetReply).string("The goods you tried on are yours."));
}

// Reads the receiver's name after the id and count, so all three are taken from the request before
// the first check.
void give(Realm& realm, Request& request) {
    const Goods* goods = findGoods(request.u16());
    const uint16_t count = request.u16();
    const std::string receiver = request.string();
    if (!goods || count == 0)
        return realm.send(Packet::refusal(kGiftReply, "That goods is not on sale."));
    if (receiver.empty())
        return realm.send(Packet::refusal(kGiftReply, "Write whom the gift is for."));
    // A gift may reach any of the sample's players.
    if (!samplePlayer(receiver))
        return realm.send(Packet::refusal(kGiftReply, "Nobody of that name can be found."));
    // Payment is the last check, so a refusal for the goods, the count or the name costs nothing.
    if (!payFor(realm, Currency::Diamonds, uint64_t(goods->price) * count))
        return realm.send(Packet::refusal(kGiftReply, "You have too few diamonds."));
    realm.send(Packet(kGiftReply).string(receiver + " has your gift."));
}

// Two groups of options, styles then colours. Each is a count, then pairs of value and label, then
// a closing 0. The counts 5 and 4 are written by hand and include the "any" entry, so a new option
// must raise them.
void sendDressOptions(Realm& realm, Request&) {
    Packet options(kDressOptionsReply);
    options.u8(2);
    options.u8(5).u8(0).string("Any style").u8(kRobes).string("Robes").u8(kTrousers).string("Trousers");
    options.u8(kHair).string("Hair").u8(kCapes).string("Capes").u8(0);
    options.u8(4).u8(0).string("Any colour").u8(kRed).string("Red").u8(kGold).string("Gold");
    options.u8(kViolet).string("Violet").u8(0);
    realm.send(options);
}

} // namespace

// Gold leaves the switch for the last return, so a value outside the enumeration draws on gold
// too. Without a default case, a compiler can warn when a new currency is not handled.
PurseKind purseKindOf(Currency currency) {
    switch (currency) {
    case Currency::Diamonds:
        return kDiamondPurse;
    case Currency::Coupons:
        return kCouponPurse;
    case Currency::Gold:
        break;
    }
    return kGoldPurse;
}

// The comparison has to come first: only a price that the purse covers reaches the cast and the
// minus sign. A price too large for a signed 64-bit number could otherwise turn negative and be
// credited instead of charged.
bool payFor(Realm& realm, Currency currency, uint64_t price) {
    return price <= balanceOf(realm.state<Role>(), purseKindOf(currency)) &&
           changePurse(realm, purseKindOf(currency), -int64_t(price));
}

namespace {

const Module kMall([](Routes& routes) {
    routes.on(kAreas, [](Realm& realm, Request&) {
        Packet areas(kAreasReply);
        // Writing the count hands back the packet, so the 1 lands before the area. The reply is
        // two counted groups: the hot area, then the four tabs.
        writeArea(areas.u16(1), kHotArea);
        areas.u16(kTabAreas.size());
        for (const uint16_t area : kTabAreas)
            writeArea(areas, area);
        realm.send(areas);
    });
    routes.on(kGoods, [](Realm& realm, Request& request) { sendGoods(realm, request.u16()); });
    routes.on(kFashionGoods, [](Realm& realm, Request& request) {
        // Area and style are read into locals because C++ does not fix the order in which
        // arguments are evaluated. With a single read left in the call, the bytes are taken in the
        // order they were sent.
        const uint16_t area = request.u16();
        const uint8_t style = request.u8();
        sendGoods(realm, area, style, request.u8());
    });
    routes.on(kDressOptions, sendDressOptions);
    routes.on(kDetail, [](Realm& realm, Request& request) {
        // Searches by the 32-bit item id, so 9101 finds goods 101.
        const uint32_t itemId = request.u32();
        const auto found = std::ranges::find(kGoodsList, itemId, &Goods::itemId);
        if (found == kGoodsList.end())
            return realm.send(Packet::refusal(kDetailReply, "That goods is not on sale."));
        Packet detail(kDetailReply);
        // Passes the diamond price of the row, since the item's own price in `kMallItems` is what
        // shops pay in gold.
        realm.send(writeDetailInDiamonds(detail, found->item(), found->price, realm));
    });
    routes.on(kPrice, askPrice);
    routes.on(kBuy, buy);
    routes.on(kSetPrice, askSetPrice);
    routes.on(kBuySet, buySet);
    routes.on(kGift, give);
});

} // namespace
} // namespace sample
