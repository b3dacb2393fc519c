// The auction house's purchase orders: the open orders of two other players and the role's own, the goods an
// order may be for, filling an order from the bag, and publishing and withdrawing the role's orders. An order
// holds its gold from publishing until it is filled or withdrawn, and what another supplies to a role's order
// reaches it in a letter. A role's orders show its name as it is now, and they go when it is deleted.

#include "sample/server/Counted.h"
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

constexpr uint16_t kGoodsAsked = 0x400A;
constexpr uint16_t kGoods = 0x400B;
constexpr uint16_t kOrderDetailAsked = 0x400E;
constexpr uint16_t kOrderDetail = 0x400F;
constexpr uint16_t kPublish = 0x4012;
constexpr uint16_t kPublished = 0x4013;
constexpr uint16_t kOwnAsked = 0x4014;
constexpr uint16_t kOwn = 0xD040;
constexpr uint16_t kBoardAsked = 0x4016;
constexpr uint16_t kBoard = 0xD041;
constexpr uint16_t kWithdraw = 0x401A;
constexpr uint16_t kWithdrawn = 0x401B;
constexpr uint16_t kSupply = 0x401C;
constexpr uint16_t kSupplied = 0x401D;
// Answers two requests: kEvaluate, and kSupply in the mode kCountQuote. Both replies carry a total
// and then the price of one.
constexpr uint16_t kQuote = 0xD043;
constexpr uint16_t kEvaluate = 0x401F;
constexpr uint16_t kSettingsAsked = 0x4021;
constexpr uint16_t kSettings = 0x4022;
constexpr uint16_t kQuickAsked = 0x4025;
constexpr uint16_t kQuick = 0xD04F;

constexpr uint8_t kOrderKind = 0x40;
// Charged on top of the order's price when it is published, and no part of what withdrawing pays
// back.
constexpr uint8_t kFeePercent = 5;
constexpr uint8_t kMostOwnOrders = 5;
// The cap also keeps a role's order within the 16-bit count of the item that fill sends by letter.
constexpr uint32_t kMostToOrder = 200;
constexpr uint32_t kOrderMinutes = 48 * 60;
constexpr uint32_t kGoodsPerPage = 80;

// kToOrder names an order by its id, while the other two name a template and let the best paid
// order be chosen. supply tests for the first two only, so any other value fills an order as
// kConfirmed does.
enum SupplyMode : uint8_t { kToOrder = 1, kCountQuote = 2, kConfirmed = 3 };

struct Type {
    uint8_t id;
    const char* name;
};

struct Category {
    uint8_t id;
    const char* name;
    std::vector<std::string> grades; ///< The first is "any".
    std::vector<Type> types;         ///< The first, of id 0, is "any".
};

/// The first category, and the first type and grade of each, choose nothing.
const std::vector<Category>& categories() {
    // The ids of the types run on through the categories, so a type's id and its position in the
    // list may differ: Helmets has id 4 but stands at position 1 of Armour. answerGoods takes
    // positions, the board search takes ids.
    static const std::vector<Category> all{
        {0, "All goods", {}, {}},
        {1,
         "Weapons",
         {"Any level", "10", "20", "30"},
         {{0, "All weapons"}, {1, "Swords"}, {2, "Staves"}, {3, "Bows"}}},
        {2,
         "Armour",
         {"Any level", "10", "20"},
         {{0, "All armour"}, {4, "Helmets"}, {5, "Body"}, {6, "Boots"}}},
        {3, "Materials", {}, {{0, "All materials"}, {7, "Herbs"}, {8, "Ores"}}},
        {4, "Gems", {}, {}},
        {5, "Potions", {}, {}},
    };
    return all;
}

struct Goods {
    Item item;
    uint8_t category = 0;
    uint8_t type = 0;
    /// The level that the item's detail gives, and that wearing it asks; 0 for what anyone may use.
    uint8_t level = 0;
    uint32_t reference = 0; ///< A fair price for one.
};

Goods goods(uint32_t templateId, uint8_t category, uint8_t type, uint32_t reference) {
    Item item = itemOf(templateId);
    // The catalogue's items share one id, since each stands for a kind of goods and not for a
    // stack that somebody holds.
    item.id = makeId(0, 0);
    item.flags |= Item::kAuctionable;
    // The clamp comes before the cast, or a negative level would wrap: -1 would become 255.
    const auto level = uint8_t(std::max<int16_t>(0, requiredLevelOf(item)));
    return {item, category, type, level, reference};
}

/// What an order may be for. Some of it lies in the demo role's bag.
const std::vector<Goods>& catalogue() {
    // Built at the first call and never changed after, so the pointers that orders and searches
    // keep into it stay valid. The Board constructor picks the demo hero's goods by position, so
    // moving the rows changes those orders.
    static const std::vector<Goods> all{
        goods(102, 1, 1, 900),  goods(105, 1, 2, 5200), goods(104, 1, 3, 3100), goods(111, 2, 4, 700),
        goods(112, 2, 5, 2800), goods(114, 2, 6, 500),  goods(402, 3, 7, 60),   goods(401, 3, 8, 40),
        goods(403, 3, 8, 30),   goods(301, 4, 0, 450),  goods(302, 4, 0, 800),  goods(201, 5, 0, 35),
        goods(202, 5, 0, 40),
    };
    return all;
}

// Null for a template that the catalogue lacks; the handlers turn that into a refusal.
const Goods* findGoods(uint32_t templateId) {
    const auto found =
        std::ranges::find(catalogue(), templateId, [](const Goods& each) { return each.item.templateId; });
    return found != catalogue().end() ? &*found : nullptr;
}

struct Order {
    Id id;
    // Points into the catalogue, which outlives every order; never null, as add takes a reference.
    const Goods* goods;
    /// The role that published the order, or else the name of the other player who did.
    std::optional<uint32_t> owner;
    // Empty when a role owns the order; publisherOf then looks the name up.
    std::string publisher;
    // What is still wanted: fill lowers it with each supply and removes the order at 0.
    uint32_t quantity;
    // At least 1, which add sees to.
    uint32_t unitPrice;
    uint32_t minutes;
};

struct Board {
    Board() {
        const char* sellers[] = {"Brenna", "Corwin"};
        // Two pages and a little more, spread over the goods.
        for (uint32_t number = 1; number <= 64; ++number) {
            // The remainder walks the 13 goods in turn: order 1 wants the goods at position 1,
            // order 13 those at position 0.
            const Goods& wanted = catalogue()[number % catalogue().size()];
            // Quantities run from 5 to 34 and prices from 85 to 104 per cent of the reference,
            // rounded down. Order 1 is Corwin's, for 12 of template 105 at 5200 * 86 / 100 = 4472
            // each, with 121 minutes left.
            add(wanted, sellers[number % 2], 5 + number * 7 % 30, wanted.reference * (85 + number % 20) / 100,
                60 * (1 + number % 47) + number);
        }
        // The demo hero's.
        add(catalogue()[6], kDemoRoleId, 10, 55, kOrderMinutes);
        // Position 9 is template 301, so this asks for two at 400 against a reference of 450.
        add(catalogue()[9], kDemoRoleId, 2, 400, 30);
    }

    /// By a role, or by another player of that name.
    Order& add(const Goods& wanted, std::variant<uint32_t, std::string> publisher, uint32_t quantity,
               uint32_t price, uint32_t minutes) {
        // get_if gives null for the alternative that the variant does not hold, so just one of
        // these two pointers is set.
        const uint32_t* role = std::get_if<uint32_t>(&publisher);
        const std::string* other = std::get_if<std::string>(&publisher);
        // Ids count up from 1 and are not used again after an order goes. The vector may move its
        // orders as it grows, so the reference returned here, like a pointer from find, holds only
        // until orders are next added or erased.
        return orders.emplace_back(Order{makeId(kOrderKind, ++lastId), &wanted,
                                         role ? std::optional(*role) : std::nullopt, other ? *other : "",
                                         quantity, std::max<uint32_t>(price, 1), minutes});
    }
    Order* find(const Id& id) {
        const auto found = std::ranges::find(orders, id, &Order::id);
        return found != orders.end() ? &*found : nullptr;
    }
    // The orders of other players have an empty owner, which never equals a filled optional, so
    // they are not counted for any role.
    size_t countOf(uint32_t roleId) const {
        return size_t(std::ranges::count(orders, std::optional(roleId), &Order::owner));
    }

    std::vector<Order> orders;
    uint32_t lastId = 0;
};

Board& board(Realm& realm) {
    return realm.state<Board>();
}

// An empty owner compares unequal to every role id, so another player's order is never taken for
// the role's own.
bool isOwn(const Realm& realm, const Order& order) {
    return order.owner == realm.playing();
}

/// What the role's bag holds of that template.
uint32_t heldOf(Realm& realm, uint32_t templateId) {
    uint32_t held = 0;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.templateId == templateId)
            held += item.count;
    }
    return held;
}

// Draws on one stack after another until the count is met. It does not report a shortfall, so the
// caller must first check with heldOf that the bag holds enough.
void takeFromBag(Realm& realm, uint32_t templateId, uint32_t count) {
    // The slots are noted before anything is taken, because taking a stack may remove it from the
    // very container that the loop walks.
    std::vector<int16_t> slots;
    for (const auto& [slot, item] : realm.state<Containers>().at(Place::Bag).items) {
        if (item.templateId == templateId)
            slots.push_back(slot);
    }
    for (int16_t slot : slots) {
        if (count == 0)
            return;
        // takeItem counts in 16 bits, hence the cap on what is asked. Subtracting no more than
        // what is still owed keeps the unsigned count from wrapping below 0, and a slot that
        // yields nothing leaves it as it was.
        if (auto taken = takeItem(realm, Place::Bag, slot, uint16_t(std::min<uint32_t>(count, UINT16_MAX))))
            count -= std::min<uint32_t>(count, taken->count);
    }
}

/// The name that its role bears now, through any rename.
const std::string& publisherOf(Realm& realm, const Order& order) {
    return order.owner ? realm.stateOf<Role>(*order.owner).name : order.publisher;
}

// The item written is the catalogue's, the same for every order of those goods; how many are
// wanted follows separately as the quantity.
Packet& writeOrder(Realm& realm, Packet& packet, const Order& order) {
    packet.id(order.id);
    writeItem(packet, order.goods->item);
    return packet.u32(order.minutes)
        .string(publisherOf(realm, order))
        .u32(0)
        .u32(order.quantity)
        .u32(order.unitPrice)
        .u8(0)
        .u8(order.goods->level);
}

/// The page asked for, or the last one.
Packet& writeOrders(Realm& realm, Packet& packet, const std::vector<const Order*>& orders, uint32_t page,
                    uint32_t pageSize) {
    return writePage(packet, orders, page, pageSize,
                     [&](Packet& into, const Order* order) { writeOrder(realm, into, *order); });
}

/// With no pages the body ends after their count.
Packet& writeBoardPage(Realm& realm, Packet& packet, const std::vector<const Order*>& orders, uint32_t page,
                       uint32_t pageSize) {
    // The board and the quick search answer through here. The role's own list goes straight to
    // writeOrders, even when it is empty.
    if (orders.empty())
        return packet.u32(0);
    return writeOrders(realm, packet, orders, page, pageSize);
}

// Category, type, level and name count only when filtered is set, and a 0 in the first three means
// any. onlyHeld works without it. A default search therefore finds every order that is not the
// role's own, which the quick search relies on.
struct BoardSearch {
    bool onlyHeld = false;
    bool filtered = false;
    uint8_t category = 0;
    uint8_t type = 0;
    uint8_t level = 0;
    std::string name;
};

/// A grade takes in the ten levels from its own, as the market's level options do.
bool withinGrade(uint8_t level, uint8_t grade) {
    // Grade 10 takes in 10 to 19, and 20 belongs to the next. The sum is reckoned as int, so a
    // grade near 255 does not wrap.
    return level >= grade && level < grade + 10;
}

// The pointers returned lead into the board's vector: use them before an order is added or erased.
std::vector<const Order*> openOrders(Realm& realm, const BoardSearch& search) {
    std::vector<const Order*> found;
    for (const Order& order : board(realm).orders) {
        const Goods& wanted = *order.goods;
        // The role's own orders are left out because it cannot supply them. With onlyHeld, one
        // piece in the bag is enough to show an order, however many it wants.
        if (isOwn(realm, order) || (search.onlyHeld && heldOf(realm, wanted.item.templateId) == 0))
            continue;
        if (search.filtered && ((search.category && wanted.category != search.category) ||
                                (search.type && wanted.type != search.type) ||
                                (search.level && !withinGrade(wanted.level, search.level)) ||
                                !containsFolded(wanted.item.name, search.name)))
            continue;
        found.push_back(&order);
    }
    return found;
}

// Each list is preceded by its length, so a category without grades or types still sends a 0 for
// each. The order sent here is what gives the positions in answerGoods their meaning.
void sendSettings(Realm& realm) {
    Packet settings(kSettings);
    settings.u8(kFeePercent).u8(kMostOwnOrders).u8(categories().size());
    for (const Category& category : categories()) {
        settings.u8(category.id).string(category.name).u8(category.grades.size());
        for (const std::string& grade : category.grades)
            settings.string(grade);
        settings.u8(category.types.size());
        for (const Type& type : category.types)
            settings.u8(type.id).string(type.name);
    }
    realm.send(settings);
}

void answerBoard(Realm& realm, Request& request) {
    request.id(); // The NPC.
    const uint32_t page = request.u32();
    const uint8_t pageSize = request.u8();
    BoardSearch search;
    search.onlyHeld = request.u8() != 0;
    search.filtered = request.u8() != 0;
    search.category = request.u8();
    search.type = request.u8();
    // This byte and the one after the level are read and dropped, so that the fields behind them
    // are read from the right place.
    request.u8();
    search.level = request.u8();
    request.u8();
    search.name = request.string();
    Packet reply(kBoard);
    realm.send(writeBoardPage(realm, reply, openOrders(realm, search), page, pageSize));
}

void answerQuickSearch(Realm& realm, Request& request) {
    request.id();
    const uint32_t templateId = request.u32();
    const uint32_t page = request.u32();
    const uint8_t pageSize = request.u8();
    std::vector<const Order*> found;
    for (const Order* order : openOrders(realm, {})) {
        if (order->goods->item.templateId == templateId)
            found.push_back(order);
    }
    Packet reply(kQuick);
    // The template goes out ahead of the page even when no order was found.
    realm.send(writeBoardPage(realm, reply.u32(templateId), found, page, pageSize));
}

void answerOwn(Realm& realm, Request& request) {
    request.id();
    // Here the page size comes before the page, the reverse of the board's request.
    const uint8_t pageSize = request.u8();
    const uint32_t page = request.u32();
    std::vector<const Order*> own;
    for (const Order& order : board(realm).orders) {
        if (isOwn(realm, order))
            own.push_back(&order);
    }
    Packet reply(kOwn);
    realm.send(writeOrders(realm, reply.u8(0), own, page, pageSize));
}

void answerGoods(Realm& realm, Request& request) {
    request.id();
    const uint32_t page = request.u32();
    request.u8(); // The page size is the server's.
    const uint8_t categoryAt = request.u8();
    const uint8_t typeAt = request.u8();
    // A position past the end gives null, which narrows nothing, just as the first entry of id 0
    // does. Category 2 with type 1 means Armour and its second entry, Helmets of id 4, and so
    // finds template 111.
    const Category* category = categoryAt < categories().size() ? &categories()[categoryAt] : nullptr;
    const Type* type = category && typeAt < category->types.size() ? &category->types[typeAt] : nullptr;
    std::vector<const Item*> found;
    for (const Goods& each : catalogue()) {
        if ((!category || !category->id || each.category == category->id) &&
            (!type || !type->id || each.type == type->id))
            found.push_back(&each.item);
    }
    Packet reply(kGoods);
    realm.send(writePage(reply, found, page, kGoodsPerPage,
                         [](Packet& into, const Item* item) { writeItem(into, *item); }));
}

void answerOrderDetail(Realm& realm, Request& request) {
    request.id();
    const Goods* wanted = findGoods(request.u32());
    if (!wanted)
        return realm.send(Packet::refusal(kOrderDetail, "Nobody trades in that here."));
    Packet reply(kOrderDetail);
    // How many the bag holds and how many one order may ask for go ahead of the item's detail.
    reply.u32(heldOf(realm, wanted->item.templateId)).u32(kMostToOrder);
    realm.send(writeDetail(reply, wanted->item, &realm));
}

void publish(Realm& realm, Request& request) {
    request.id();
    const Goods* wanted = findGoods(request.u32());
    const uint32_t count = request.u32();
    const uint32_t price = request.u32();
    if (!wanted)
        return realm.send(Packet::refusal(kPublished, "Choose what you want to buy."));
    if (count == 0 || price == 0)
        return realm.send(Packet::refusal(kPublished, "Enter how many you want and what you pay for one."));
    if (count > kMostToOrder)
        return realm.send(Packet::refusal(kPublished, "That is more than one order may ask for."));
    // The demo hero starts with two orders on the board, so it may add three.
    if (board(realm).countOf(realm.playing()) >= kMostOwnOrders)
        return realm.send(Packet::refusal(kPublished, "You have as many orders as you may."));
    // Reckoned in 64 bits, as 200 pieces at a high price overflow 32. Ten at 55 make 550, the fee
    // of 27.5 is rounded down to 27, and 577 is due.
    const uint64_t total = uint64_t(count) * price;
    const uint64_t due = total + total * kFeePercent / 100;
    // This is both the check of the funds and the payment, so it comes after all other refusals
    // and before the order is added.
    if (!changePurse(realm, kGoldPurse, -int64_t(due)))
        return realm.send(Packet::refusal(kPublished, "You cannot pay for this order and its fee."));
    board(realm).add(*wanted, realm.playing(), count, price, kOrderMinutes);
    realm.send(Packet(kPublished)
                   .string("Your order for " + counted(count, wanted->item.name) + " is on the board."));
}

void withdraw(Realm& realm, Request& request) {
    request.id();
    Board& orders = board(realm);
    Order* order = orders.find(request.id());
    // A missing order and somebody else's get the same refusal.
    if (!order || !isOwn(realm, *order))
        return realm.send(Packet::refusal(kWithdrawn, "That order is no longer on the board."));
    // Only the part not yet supplied is paid back: an order for 10 at 55 of which 4 have come
    // returns 330. The sum is taken before the erase, since order points into the vector.
    const uint64_t refund = uint64_t(order->quantity) * order->unitPrice;
    changePurse(realm, kGoldPurse, int64_t(refund));
    std::erase_if(orders.orders, [&](const Order& each) { return each.id == order->id; });
    realm.send(Packet(kWithdrawn).string("Your order is withdrawn and its gold returned."));
}

// The order must be another's, which both calls in supply ensure. The refusals come before any
// change, so a refused supply leaves bag, purse and order as they were.
void fill(Realm& realm, Order& order, uint32_t count) {
    const Goods& wanted = *order.goods;
    if (count == 0 || count > order.quantity)
        return realm.send(Packet::refusal(kSupplied, "The order does not want that many."));
    if (heldOf(realm, wanted.item.templateId) < count)
        return realm.send(Packet::refusal(kSupplied, "Your bag does not hold that many."));
    takeFromBag(realm, wanted.item.templateId, count);
    // The gold was taken from the publishing role when it placed the order, so its purse is not
    // touched here.
    const uint64_t paid = uint64_t(count) * order.unitPrice;
    changePurse(realm, kGoldPurse, int64_t(paid));
    const std::string said =
        "You supplied " + counted(count, wanted.item.name) + " for " + std::to_string(paid) + " gold.";
    // The supplier is never the publisher, who is away: the goods wait in its mailbox.
    if (order.owner) {
        Item delivered = wanted.item;
        delivered.count = uint16_t(count);
        post(realm, *order.owner,
             {.title = "Your order is supplied",
              .sender = "Auctioneer",
              .text = "Another player supplied " + counted(count, wanted.item.name) + " to your order.",
              .items = {delivered}});
    }
    order.quantity -= count;
    // The id is copied into the lambda because erasing shifts the orders while the search still
    // runs. Afterwards order may no longer be used; the reply needs only the text made earlier.
    if (order.quantity == 0)
        std::erase_if(board(realm).orders, [id = order.id](const Order& each) { return each.id == id; });
    realm.send(Packet(kSupplied).string(said));
}

/// The best paid open order for that template.
Order* bestOrderFor(Realm& realm, uint32_t templateId) {
    // Among equal prices the order that stands first on the board wins, as only a higher price
    // replaces it.
    Order* best = nullptr;
    for (Order& order : board(realm).orders) {
        if (!isOwn(realm, order) && order.goods->item.templateId == templateId &&
            (!best || order.unitPrice > best->unitPrice))
            best = &order;
    }
    return best;
}

void supply(Realm& realm, Request& request) {
    request.id();
    const uint8_t mode = request.u8();
    const Id id = request.id();
    const uint32_t templateId = request.u32();
    const uint32_t count = request.u32();
    // Only this mode uses the order's id, and it ignores the template.
    if (mode == kToOrder) {
        Order* order = board(realm).find(id);
        if (!order || isOwn(realm, *order))
            return realm.send(Packet::refusal(kSupplied, "That order is no longer on the board."));
        return fill(realm, *order, count);
    }
    // Chosen afresh for each request, so a confirmed supply goes to the order that pays best at
    // that moment, which need not be the one quoted before.
    Order* order = bestOrderFor(realm, templateId);
    if (!order)
        return realm.send(
            Packet::refusal(mode == kCountQuote ? kQuote : kSupplied, "Nobody asks for that now."));
    // A quote changes nothing, and the count is not compared with the order or the bag until fill.
    // Three pieces at 4472 are quoted as 13416 and 4472.
    if (mode == kCountQuote)
        return realm.send(Packet(kQuote).u32(uint64_t(count) * order->unitPrice).u32(order->unitPrice));
    fill(realm, *order, count);
}

void evaluate(Realm& realm, Request& request) {
    request.id();
    const Goods* wanted = findGoods(request.u32());
    if (!wanted)
        return realm.send(Packet::refusal(kQuote, "Nobody trades in that here."));
    // The quote is for a single piece, so the total and the price of one are the same.
    realm.send(Packet(kQuote).u32(wanted->reference).u32(wanted->reference));
}

const Module kAuctionOrders([](Routes& routes) {
    routes.on(kSettingsAsked, [](Realm& realm, Request&) { sendSettings(realm); });
    routes.on(kBoardAsked, answerBoard);
    routes.on(kQuickAsked, answerQuickSearch);
    routes.on(kOwnAsked, answerOwn);
    routes.on(kGoodsAsked, answerGoods);
    routes.on(kOrderDetailAsked, answerOrderDetail);
    routes.on(kPublish, publish);
    routes.on(kWithdraw, withdraw);
    routes.on(kSupply, supply);
    routes.on(kEvaluate, evaluate);
    routes.whenRoleGone([](Realm& realm, uint32_t roleId) {
        // Orders of other players have no owner and stay. Removing the role's also keeps
        // publisherOf from asking for the name of a role that is gone.
        std::erase_if(board(realm).orders, [&](const Order& order) { return order.owner == roleId; });
    });
});

} // namespace
} // namespace sample
