#include "Classes/shop/auction/AuctionReplies.h"

#include "Classes/app/Text.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/market.h"

namespace quivane {

namespace {

constexpr TextId kHourWord{TextFile::UtilExt, 75};
constexpr uint32_t kMinutesPerHour = 60;
/// The least an order on the wire can take: its id, and the shortest item and name.
constexpr uint32_t kLeastOrderSize = 8;
// The least bytes of the settings' lists: a quality or type is an id and a name, a level a name, and a
// category an id, a name and the counts of its levels and types.
constexpr uint32_t kLeastNamedSize = 1 + NetPackage::kLeastStringSize;
constexpr uint32_t kLeastLevelSize = NetPackage::kLeastStringSize;
constexpr uint32_t kLeastCategorySize = 1 + NetPackage::kLeastStringSize + 1 + 1;

MarketSettings::Named readNamed(NetPackage& package) {
    MarketSettings::Named named;
    named.id = package.popU8();
    named.name = package.popString();
    return named;
}

std::vector<OrderFormItem> readOrders(NetPackage& package) {
    return readElements(package, package.popCount<uint8_t>(kLeastOrderSize), [](NetPackage& body) {
        OrderFormItem order;
        order.read(body);
        return order;
    });
}

} // namespace

MyPublishResponse::MyPublishResponse() : Response(msg::MyPublishReply) {}

void MyPublishResponse::read(NetPackage& package) {
    package.popU8(); // The client has no use for it.
    pageCount = package.popU32();
    pageIndex = package.popU32();
    orders = readOrders(package);
}

PublishedOrderResponse::PublishedOrderResponse() : Response(msg::PublishedOrderReply) {}

void PublishedOrderResponse::read(NetPackage& package) {
    pageCount = package.popU32();
    pageIndex = 0;
    orders.clear();
    if (pageCount == 0)
        return;
    pageIndex = package.popU32();
    orders = readOrders(package);
}

OrderListResponse::OrderListResponse() : Response(msg::GetOrderListReply) {}

void OrderListResponse::read(NetPackage& package) {
    pageCount = package.popU32();
    pageIndex = package.popU32();
    goods = readList<uint8_t>(package, PropItemDisplay::readWithoutSlot);
}

MarketSettings MarketSettings::read(NetPackage& package) {
    MarketSettings settings;
    settings.listPercent = package.popU8();
    settings.feePercent = package.popU8();
    settings.listingLimit = package.popU8();
    settings.qualities = readElements(package, package.popCount<uint8_t>(kLeastNamedSize), readNamed);
    settings.categories = readCategories(package);
    return settings;
}

std::vector<MarketSettings::Category> MarketSettings::readCategories(NetPackage& package) {
    return readElements(package, package.popCount<uint8_t>(kLeastCategorySize), [](NetPackage& body) {
        Category category;
        category.id = body.popU8();
        category.name = body.popString();
        category.levels = readElements(body, body.popCount<uint8_t>(kLeastLevelSize), &NetPackage::popString);
        category.types = readElements(body, body.popCount<uint8_t>(kLeastNamedSize), readNamed);
        return category;
    });
}

std::string remainingTimeText(uint32_t minutes) {
    if (minutes < kMinutesPerHour)
        return qv::stringFormat("{0%s}{1%s}", "<1", text(kHourWord));
    return qv::stringFormat("{0%d}{1%s}", minutes / kMinutesPerHour, text(kHourWord));
}

} // namespace quivane
