// The auction market: the listings of two other sellers, more than three pages of them, and the role's own;
// searching them by category, type, level and name in four orders; buying, which moves gold or diamonds;
// putting a stack up for sale for a fee, and taking a listing down again. A stack that the role offers at no
// more than the going price finds a buyer within a minute, who pays the role: at once while it plays, or in
// a letter. A role's listings show its name as it is now, and they go when it is deleted.

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Listings.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <optional>
#include <variant>

namespace sample {
namespace {

constexpr uint16_t kSell = 0x4000;
constexpr uint16_t kSellReply = 0x4001;
constexpr uint16_t kCancel = 0x4002;
constexpr uint16_t kCancelReply = 0x4003;
constexpr uint16_t kSearch = 0x4004;
constexpr uint16_t kSearchReply = 0x4005;
constexpr uint16_t kBuy = 0x4006;
constexpr uint16_t kBuyReply = 0x4007;
constexpr uint16_t kOwnListings = 0x4008;
constexpr uint16_t kOwnListingsReply = 0x4009;
constexpr uint16_t kSettings = 0x400C;
constexpr uint16_t kSettingsReply = 0x400D;
constexpr uint16_t kListingDetail = 0x4010;
constexpr uint16_t kListingDetailReply = 0x4011;
constexpr uint16_t kQuickSearch = 0x4023;
constexpr uint16_t kQuickSearchReply = 0x4024;

/// The result of a search that finds nothing.
constexpr uint8_t kNothingFound = 13;
constexpr uint8_t kListingUnit = 0x40;
constexpr uint8_t kListedItemUnit = 0x41;

constexpr uint8_t kListPercent = 3;
constexpr uint8_t kFeePercent = 5;
constexpr uint8_t kListingLimit = 6;
constexpr uint32_t kLeastFee = 100;
constexpr uint32_t kListingMinutes = 48 * 60;
/// A listing of the role's that asks no more than the going price finds a buyer after so many seconds.
constexpr double kBuyerComesAfter = 60;
/// A level option takes in the ten levels from its own.
constexpr uint8_t kLevelSpan = 10;
/// An equipment's marker 1 notes that it needs repair.
constexpr uint8_t kNeedsRepair = 1;

struct Category {
    uint8_t id;
    std::string name;
    std::vector<std::string> levels;
    std::vector<std::string> types; ///< Searched by position; the first stands for all of them.
};

const std::vector<Category>& categories() {
    static const std::vector<Category> all{
        {0, "All categories", {}, {}},
        {1,
         "Weapons",
         {"Any level", "10", "20", "30"},
         {"All weapons", "Swords", "Glaives", "Bows", "Staves"}},
        {2, "Armour", {"Any level", "10", "20", "30"}, {"All armour", "Helms", "Mail", "Greaves", "Gloves"}},
        {3, "Jewels", {"Any level", "10", "20"}, {"All jewels", "Rings", "Amulets"}},
        {4, "Gems", {}, {"All gems", "Rubies", "Sapphires", "Emeralds"}},
        {5, "Potions", {}, {"All potions", "Healing", "Mana"}},
    };
    return all;
}

/// What the market sells, and where a search finds it.
struct Goods {
    Item item;
    uint8_t category = 0;
    uint8_t type = 0;
    uint32_t unitPrice = 0;
};

/// The item of the template, which the market takes whatever its quality.
Item goods(uint32_t templateId) {
    Item item = itemOf(templateId);
    item.flags |= Item::kAuctionable;
    return item;
}

const std::vector<Goods>& catalogue() {
    static const std::vector<Goods> all{
        {goods(103), 1, 2, 900},  {goods(104), 1, 3, 1600}, {goods(105), 1, 4, 3200},
        {goods(106), 1, 1, 7500}, {goods(111), 2, 1, 600},  {goods(112), 2, 2, 2100},
        {goods(113), 2, 3, 800},  {goods(115), 2, 4, 500},  {goods(116), 3, 1, 2800},
        {goods(117), 3, 2, 5200}, {goods(301), 4, 1, 120},  {goods(302), 4, 2, 260},
        {goods(303), 4, 3, 480},  {goods(201), 5, 1, 15},   {goods(202), 5, 2, 18},
    };
    return all;
}

const Goods* goodsOf(uint32_t templateId) {
    for (const Goods& each : catalogue()) {
        if (each.item.templateId == templateId)
            return &each;
    }
    return nullptr;
}

struct Listing {
    Id id{};
    Item item;
    /// The role that listed it, or else the name of the other player who did.
    std::optional<uint32_t> owner{};
    std::string seller;
    uint32_t price = 0;
    uint32_t minutes = 0;
    bool inDiamonds = false;
    uint8_t marker = 0;
    uint8_t category = 0;
    uint8_t type = 0;
    uint8_t level = 0;
};

struct Market {
    Market();

    /// By a role, or by another player of that name.
    Listing& list(Item item, std::variant<uint32_t, std::string> seller, uint32_t price, uint32_t minutes) {
        const Goods* kind = goodsOf(item.templateId);
        // The level that the item's detail gives, and that wearing it asks; what asks for none, as a draught
        // or a gem, is for every role from the first level.
        const auto level = uint8_t(std::max<int16_t>(1, requiredLevelOf(item)));
        item.id = makeId(kListedItemUnit, ++lastItem);
        const uint32_t* role = std::get_if<uint32_t>(&seller);
        const std::string* other = std::get_if<std::string>(&seller);
        listings.push_back({.id = makeId(kListingUnit, ++lastListing),
                            .item = std::move(item),
                            .owner = role ? std::optional(*role) : std::nullopt,
                            .seller = other ? *other : std::string(),
                            .price = price,
                            .minutes = minutes,
                            .category = kind ? kind->category : uint8_t(0),
                            .type = kind ? kind->type : uint8_t(0),
                            .level = level});
        return listings.back();
    }

    std::vector<Listing> listings; ///< The newest last.
    uint32_t lastListing = 0;
    uint32_t lastItem = 0;
};

Market::Market() {
    // The demo hero's first, so that the others' are the newest.
    for (const uint32_t templateId : {112u, 301u, 202u, 116u}) {
        Item item = goodsOf(templateId)->item;
        item.count = item.kind == Item::kEquipment ? 1 : 5;
        list(item, kDemoRoleId, goodsOf(templateId)->unitPrice * item.count, 30 + templateId % 7 * 300);
    }
    const std::string sellers[] = {"Brenna", "Corwin"};
    const auto& wares = catalogue();
    for (uint32_t number = 0; number < 172; ++number) {
        const Goods& kind = wares[(number * 7) % wares.size()];
        Item item = kind.item;
        const bool equipment = item.kind == Item::kEquipment;
        item.count = equipment ? 1 : uint16_t(1 + number % 10);
        if (equipment && number % 5 == 0)
            item.refineLevel = uint16_t(1 + number % 4);
        const uint32_t price = kind.unitPrice * item.count * (85 + (number * 13) % 37) / 100;
        Listing& listing = list(item, sellers[number % 2], price, 30 + (number * 37) % 2880);
        if (equipment && number % 11 == 0)
            listing.marker = kNeedsRepair;
        if (number % 13 == 0) {
            listing.inDiamonds = true;
            listing.price = std::max<uint32_t>(1, price / 50);
        }
    }
}

Market& market(Realm& realm) {
    return realm.state<Market>();
}

bool isOwn(const Realm& realm, const Listing& listing) {
    return listing.owner == realm.playing();
}

/// The name that its role bears now, through any rename.
const std::string& sellerOf(Realm& realm, const Listing& listing) {
    return listing.owner ? realm.stateOf<Role>(*listing.owner).name : listing.seller;
}

Packet& writeListing(Realm& realm, Packet& packet, const Listing& listing) {
    writeItem(packet.id(listing.id), listing.item);
    packet.u32(listing.minutes).string(sellerOf(realm, listing)).u32(listing.price).u8(listing.level);
    return packet.u8(listing.inDiamonds).u8(uint8_t(listing.item.refineLevel)).u8(listing.marker);
}

/// A page of the listings; one past the last shows none.
Packet& writeListings(Realm& realm, Packet& packet, const std::vector<const Listing*>& found, uint32_t page,
                      uint8_t pageSize) {
    const auto write = [&](Packet& into, const Listing* listing) { writeListing(realm, into, *listing); };
    return writePage(packet, found, page, pageSize, write, PastTheEnd::Nothing);
}

/// Sort mode 2k orders column k from the highest down, 2k - 1 from the lowest up; 0 shows the newest first.
void sortListings(std::vector<const Listing*>& found, uint8_t mode) {
    const auto key = [column = (mode + 1) / 2](const Listing* listing) -> uint64_t {
        switch (column) {
        case 1:
            return listing->item.quality;
        case 2:
            return listing->level;
        case 3:
            return listing->item.count;
        default:
            return listing->price;
        }
    };
    if (mode == 0) {
        std::ranges::reverse(found);
        return;
    }
    if (mode % 2 == 0)
        std::ranges::stable_sort(found, [&](auto* a, auto* b) { return key(a) > key(b); });
    else
        std::ranges::stable_sort(found, [&](auto* a, auto* b) { return key(a) < key(b); });
}

struct Criteria {
    uint8_t category = 0;
    uint8_t type = 0;
    uint8_t levelFrom = 0;
    uint8_t levelTo = 0;
    std::string name;
};

bool matches(const Listing& listing, const Criteria& criteria) {
    if (criteria.category != 0 && listing.category != criteria.category)
        return false;
    if (criteria.type != 0 && listing.type != criteria.type)
        return false;
    if (criteria.levelFrom != 0 &&
        (listing.level < criteria.levelFrom || listing.level >= criteria.levelTo + kLevelSpan))
        return false;
    return containsFolded(listing.item.name, criteria.name);
}

void answerPage(Realm& realm, Packet reply, std::vector<const Listing*> found, uint32_t page,
                uint8_t pageSize, uint8_t sort) {
    if (found.empty()) {
        Packet nothing(reply.type, kNothingFound);
        return realm.send(nothing.string("Nothing on the market matches your search."));
    }
    sortListings(found, sort);
    realm.send(writeListings(realm, reply, found, page, pageSize));
}

void search(Realm& realm, Request& request) {
    request.id(); // The auctioneer.
    const uint32_t page = request.u32();
    const uint8_t pageSize = request.u8();
    Criteria criteria{.category = request.u8(), .type = request.u8()};
    request.u8(); // Two criteria that this market does not offer.
    request.u8();
    criteria.levelFrom = request.u8();
    criteria.levelTo = request.u8();
    const uint8_t sort = request.u8();
    criteria.name = request.string();
    std::vector<const Listing*> found;
    for (const Listing& listing : market(realm).listings) {
        if (matches(listing, criteria))
            found.push_back(&listing);
    }
    answerPage(realm, Packet(kSearchReply), std::move(found), page, pageSize, sort);
}

void quickSearch(Realm& realm, Request& request) {
    request.id();
    const uint32_t templateId = request.u32();
    const uint32_t page = request.u32();
    const uint8_t pageSize = request.u8();
    const uint8_t sort = request.u8();
    std::vector<const Listing*> found;
    for (const Listing& listing : market(realm).listings) {
        if (listing.item.templateId == templateId)
            found.push_back(&listing);
    }
    answerPage(realm, Packet(kQuickSearchReply).u32(templateId), std::move(found), page, pageSize, sort);
}

void ownListings(Realm& realm, Request& request) {
    request.id();
    const uint8_t pageSize = request.u8();
    const uint32_t page = request.u32();
    std::vector<const Listing*> own;
    for (const Listing& listing : market(realm).listings) {
        if (isOwn(realm, listing))
            own.push_back(&listing);
    }
    Packet reply = Packet(kOwnListingsReply).u8(0);
    realm.send(writeListings(realm, reply, own, page, pageSize));
}

void settings(Realm& realm, Request&) {
    Packet reply = Packet(kSettingsReply).u8(kListPercent).u8(kFeePercent).u8(kListingLimit);
    const std::vector<std::string> qualities{"Plain", "Fine", "Rare", "Epic", "Heroic", "Legendary"};
    reply.u8(qualities.size());
    for (size_t quality = 0; quality < qualities.size(); ++quality)
        reply.u8(quality).string(qualities[quality]);
    reply.u8(categories().size());
    for (const Category& category : categories()) {
        reply.u8(category.id).string(category.name).u8(category.levels.size());
        for (const std::string& level : category.levels)
            reply.string(level);
        reply.u8(category.types.size());
        for (size_t type = 0; type < category.types.size(); ++type)
            reply.u8(type).string(category.types[type]);
    }
    realm.send(reply);
}

std::vector<Listing>::iterator findListing(Realm& realm, const Id& id) {
    auto& listings = market(realm).listings;
    return std::ranges::find_if(listings, [&](const Listing& listing) { return listing.id == id; });
}

void detail(Realm& realm, Request& request) {
    request.id();
    const auto listing = findListing(realm, request.id());
    if (listing == market(realm).listings.end())
        return realm.send(Packet::refusal(kListingDetailReply, "That listing is no longer on the market."));
    Packet reply(kListingDetailReply);
    realm.send(writeDetail(reply, listing->item, &realm));
}

void buy(Realm& realm, Request& request) {
    request.id();
    const auto listing = findListing(realm, request.id());
    if (listing == market(realm).listings.end())
        return realm.send(Packet::refusal(kBuyReply, "Someone else has bought it already."));
    if (isOwn(realm, *listing))
        return realm.send(Packet::refusal(kBuyReply, "You cannot buy your own listing."));
    switch (
        purchase(realm, listing->inDiamonds ? kDiamondPurse : kGoldPurse, listing->price, {listing->item})) {
    case Purchase::TooFewFunds: {
        const char* currency = listing->inDiamonds ? " diamonds" : " gold";
        return realm.send(Packet::refusal(kBuyReply, "You need " + std::to_string(listing->price) + currency +
                                                         " to buy this."));
    }
    case Purchase::BagFull:
        return realm.send(Packet::refusal(kBuyReply, "Your bag is full."));
    case Purchase::Made:
        break;
    }
    market(realm).listings.erase(listing);
    realm.send(Packet(kBuyReply));
}

/// What the market's other players pay for those goods without haggling.
uint64_t goingPrice(const Item& item) {
    const Goods* kind = goodsOf(item.templateId);
    return kind ? uint64_t(kind->unitPrice) * item.count : 0;
}

/// Another player buys the listing, if it is still up, and its seller is paid: at once when the seller is the
/// role being played, or else in a letter.
void sellToABuyer(Realm& realm, const Id& listingId) {
    const auto listing = findListing(realm, listingId);
    if (listing == market(realm).listings.end() || !listing->owner)
        return;
    // The market keeps its sales tax, the percent that the seller's listings page shows.
    const uint32_t paid = listing->price - uint32_t(uint64_t(listing->price) * kListPercent / 100);
    const std::string line = "Your " + listing->item.name + " sold at the market for " +
                             std::to_string(listing->price) + " gold, " + std::to_string(paid) +
                             " after the sales tax.";
    if (realm.playing() == *listing->owner)
        changePurse(realm, kGoldPurse, paid, line);
    else
        post(realm, *listing->owner,
             {.title = "Your goods have sold", .sender = "Auctioneer", .text = line, .gold = paid});
    market(realm).listings.erase(listing);
}

std::optional<int16_t> bagSlotOf(Realm& realm, const Id& itemId) {
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.id == itemId)
            return slot;
    }
    return std::nullopt;
}

void sell(Realm& realm, Request& request) {
    request.id();
    const Id itemId = request.id();
    const uint16_t count = request.u16();
    const uint32_t price = request.u32();
    const auto slot = bagSlotOf(realm, itemId);
    const Item* item = slot ? realm.state<Containers>().find(Place::Bag, *slot) : nullptr;
    if (!item)
        return realm.send(Packet::refusal(kSellReply, "That item is no longer in your bag."));
    if (!(item->flags & Item::kAuctionable))
        return realm.send(Packet::refusal(kSellReply, "This item cannot be put up for auction."));
    if (count == 0 || count > item->count)
        return realm.send(Packet::refusal(kSellReply, "You do not have that many."));
    if (price == 0)
        return realm.send(Packet::refusal(kSellReply, "Set a price above nothing."));
    Role& role = realm.state<Role>();
    const auto own = std::ranges::count_if(market(realm).listings,
                                           [&](const Listing& listing) { return isOwn(realm, listing); });
    if (own >= kListingLimit)
        return realm.send(Packet::refusal(kSellReply, "You have as many listings as the market allows."));
    const uint64_t fee = std::max<uint64_t>(kLeastFee, uint64_t(item->price) * kFeePercent / 100 * count);
    if (role.money < fee)
        return realm.send(Packet::refusal(kSellReply, "The fee of " + std::to_string(fee) +
                                                          " gold is more than you have."));
    const Item listed = *takeItem(realm, Place::Bag, *slot, count);
    changePurse(realm, kGoldPurse, -int64_t(fee));
    const Listing& listing = market(realm).list(listed, realm.playing(), price, kListingMinutes);
    if (price <= goingPrice(listed))
        realm.after(kBuyerComesAfter, [id = listing.id](Realm& later) { sellToABuyer(later, id); });
    realm.send(Packet(kSellReply));
}

void cancel(Realm& realm, Request& request) {
    request.id();
    const auto listing = findListing(realm, request.id());
    if (listing == market(realm).listings.end() || !isOwn(realm, *listing))
        return realm.send(Packet::refusal(kCancelReply, "That listing is not yours."));
    if (!putIntoBag(realm, {listing->item}))
        return realm.send(Packet::refusal(kCancelReply, "Your bag is full."));
    market(realm).listings.erase(listing);
    realm.send(Packet(kCancelReply));
}

const Module kAuctionMarket([](Routes& routes) {
    routes.on(kSell, sell);
    routes.on(kCancel, cancel);
    routes.on(kSearch, search);
    routes.on(kBuy, buy);
    routes.on(kOwnListings, ownListings);
    routes.on(kSettings, settings);
    routes.on(kListingDetail, detail);
    routes.on(kQuickSearch, quickSearch);
    routes.whenRoleGone([](Realm& realm, uint32_t roleId) {
        std::erase_if(market(realm).listings,
                      [&](const Listing& listing) { return listing.owner == roleId; });
    });
});

} // namespace
} // namespace sample
