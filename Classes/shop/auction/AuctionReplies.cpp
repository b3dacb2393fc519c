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

std::vector<OrderFormItem> readOrders(NetPackage& package) {
    return readElements(package, package.popCount<uint8_t>(kLeastOrderSize), OrderFormItem::read);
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
    settings.qualities.resize(package.popCount<uint8_t>(3));
    for (Named& quality : settings.qualities) {
        quality.id = package.popU8();
        quality.name = package.popString();
    }
    settings.categories = readCategories(package);
    return settings;
}

std::vector<MarketSettings::Category> MarketSettings::readCategories(NetPackage& package) {
    // The least a category takes: its id, an empty name and two empty counts.
    std::vector<Category> categories(package.popCount<uint8_t>(5));
    for (Category& category : categories) {
        category.id = package.popU8();
        category.name = package.popString();
        category.levels.resize(package.popCount<uint8_t>(2));
        for (std::string& level : category.levels)
            level = package.popString();
        category.types.resize(package.popCount<uint8_t>(3));
        for (Named& type : category.types) {
            type.id = package.popU8();
            type.name = package.popString();
        }
    }
    return categories;
}

std::string remainingTimeText(uint32_t minutes) {
    if (minutes < kMinutesPerHour)
        return qv::stringFormat("{0%s}{1%s}", "<1", text(kHourWord));
    return qv::stringFormat("{0%d}{1%s}", minutes / kMinutesPerHour, text(kHourWord));
}

} // namespace quivane
