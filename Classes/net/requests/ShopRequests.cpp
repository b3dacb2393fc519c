/*
 * Builds the requests for the market, purchase orders, the coin exchange and the shops, each as a
 * message type and its fields handed to `send`. Market calls mostly begin with the id of an npc,
 * eight bytes in the body, while shop calls begin with an item, area or goods number or have no
 * fields at all. The width of every integer parameter is part of the format, and it differs
 * between calls that look related. The dress purchases are the one case with preparation:
 * `chosenItems` filters the set before it is sent.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/market.h"
#include "Classes/net/messages/shop.h"
#include "Classes/net/requests/RequestBody.h"
#include "engine/base/Log.h"

namespace quivane {

using namespace request;

namespace {

/// The items go without a count; the server takes it from the length of the body.
std::vector<uint16_t> chosenItems(const DressSet& items) {
    // Keeps the order of the set and drops its zero entries: 0, 5, 0, 9 becomes 5, 9. A set of
    // zeros yields an empty vector, which adds nothing to the body.
    std::vector<uint16_t> chosen;
    for (const uint16_t item : items) {
        // Zero stands for no item. As the body has no count, a zero left in would lengthen it and
        // be taken for one more item.
        if (item == 0)
            continue;
        engine::log("is %d", int(item));
        chosen.push_back(item);
    }
    return chosen;
}

} // namespace

// The market, purchase orders and the coin exchange.

void SendHandler::auctionOnSale(UnitIdRef npc, UnitIdRef item, uint16_t count, uint32_t price, uint8_t flag) {
    // The fields come to 8 + 8 + 2 + 4 + 1 = 23 bytes. The count has two bytes here but four in
    // `orderPublish`, so the two parameter lists cannot be aligned without changing a body.
    send(msg::AuctionOnSale, npc, item, count, price, flag);
}

void SendHandler::cancelAuction(UnitIdRef npc, UnitIdRef sale) {
    send(msg::CancelAuction, npc, sale);
}

// Page before page size; `onSaleInfo`, `myPublish` and the exchange lists have them the other way
// round. Both are integers, so a swapped call compiles and the page number is cut to eight bits.
void SendHandler::marketSearch(UnitIdRef npc, uint32_t page, uint8_t pageSize, const MarketFilters& filters,
                               std::string_view name) {
    send(msg::MarketSearch, npc, page, pageSize, filters, name);
}

void SendHandler::auctionBuy(UnitIdRef npc, UnitIdRef sale) {
    send(msg::AuctionBuy, npc, sale);
}

// Page size first: size 10 and page 2 give 0A 02 00 00 00 after the npc's eight bytes.
void SendHandler::onSaleInfo(UnitIdRef npc, uint8_t pageSize, uint32_t page) {
    send(msg::OnSaleInfo, npc, pageSize, page);
}

void SendHandler::getOrderList(UnitIdRef npc, uint32_t page, uint8_t pageSize, uint8_t filter1,
                               uint8_t filter2, uint8_t filter3) {
    send(msg::GetOrderList, npc, page, pageSize, filter1, filter2, filter3);
}

void SendHandler::searchSet(UnitIdRef npc) {
    send(msg::SearchSet, npc);
}

void SendHandler::orderItemDetail(UnitIdRef npc, uint32_t templateId, uint8_t detailSource) {
    send(msg::OrderItemDetail, npc, templateId, detailSource);
}

void SendHandler::onSaleDetail(UnitIdRef npc, UnitIdRef sale) {
    send(msg::OnSaleDetail, npc, sale);
}

void SendHandler::orderPublish(UnitIdRef npc, uint32_t templateId, uint32_t count, uint32_t price,
                               uint8_t flag) {
    send(msg::OrderPublish, npc, templateId, count, price, flag);
}

void SendHandler::myPublish(UnitIdRef npc, uint8_t pageSize, uint32_t page) {
    send(msg::MyPublish, npc, pageSize, page);
}

void SendHandler::publishedOrder(UnitIdRef npc, uint32_t page, uint8_t pageSize, const MarketFilters& filters,
                                 std::string_view name) {
    send(msg::PublishedOrder, npc, page, pageSize, filters, name);
}

void SendHandler::publishesItemDetail(UnitIdRef npc, uint32_t templateId) {
    send(msg::PublishesItemDetail, npc, templateId);
}

void SendHandler::cancelPurchase(UnitIdRef npc, UnitIdRef order) {
    send(msg::CancelPurchase, npc, order);
}

// The one-byte kind sits between the two unit ids, and nothing is padded, so the order id starts
// at byte 9 of the body.
void SendHandler::supply(UnitIdRef npc, uint8_t supplyKind, UnitIdRef order, uint32_t templateId,
                         uint32_t count) {
    send(msg::Supply, npc, supplyKind, order, templateId, count);
}

void SendHandler::marketTypeSearch(UnitIdRef npc, uint32_t page, uint8_t pageSize,
                                   const MarketFilters& filters, std::string_view name) {
    send(msg::MarketTypeSearch, npc, page, pageSize, filters, name);
}

void SendHandler::evaluatePrice(UnitIdRef npc, uint32_t templateId) {
    send(msg::EvaluatePrice, npc, templateId);
}

void SendHandler::supplySet(UnitIdRef npc) {
    send(msg::SupplySet, npc);
}

void SendHandler::quickSearch(UnitIdRef npc, uint32_t templateId, uint32_t page, uint8_t pageSize,
                              uint8_t filter) {
    send(msg::QuickSearch, npc, templateId, page, pageSize, filter);
}

// The same fields as `quickSearch` without the closing filter byte, 17 bytes against 18.
void SendHandler::quickSearchOrder(UnitIdRef npc, uint32_t templateId, uint32_t page, uint8_t pageSize) {
    send(msg::QuickSearchOrder, npc, templateId, page, pageSize);
}

void SendHandler::exchange(UnitIdRef npc, uint32_t amount, uint32_t price, uint8_t flag) {
    send(msg::Exchange, npc, amount, price, flag);
}

void SendHandler::exchangeCancel(UnitIdRef npc, UnitIdRef offer) {
    send(msg::ExchangeCancel, npc, offer);
}

void SendHandler::exchangeMyList(UnitIdRef npc, uint8_t pageSize, uint32_t page) {
    send(msg::ExchangeMyList, npc, pageSize, page);
}

void SendHandler::exchangeList(UnitIdRef npc, uint8_t pageSize, uint32_t page, uint32_t low, uint32_t high,
                               uint8_t sort) {
    send(msg::ExchangeList, npc, pageSize, page, low, high, sort);
}

void SendHandler::exchangeConfirm(UnitIdRef npc, UnitIdRef offer) {
    send(msg::ExchangeConfirm, npc, offer);
}

// Unlike `searchSet` and `supplySet`, this names no npc. `send` without fields still builds a
// package and files it, with nothing appended to the body.
void SendHandler::exchangeSet() {
    send(msg::ExchangeSet);
}

// The item mall and the other shops.

void SendHandler::requestShoppingKindList() {
    send(msg::RequestShoppingKindList);
}

void SendHandler::requestShoppingDetail(uint16_t shopAreaId) {
    send(msg::RequestShoppingDetail, shopAreaId);
}

// The item id is four bytes wide here and two in the buying calls, so an id above 65535 fits this
// request but not those.
void SendHandler::shopItemDetail(uint32_t shopItemId) {
    send(msg::ShopItemDetail, shopItemId);
}

void SendHandler::shopItemBuy(uint16_t shopItemId, uint16_t count) {
    send(msg::ShopItemBuy, shopItemId, count);
}

void SendHandler::shopSend(uint16_t shopItemId, uint16_t count, std::string_view receiverName) {
    send(msg::ShopSend, shopItemId, count, receiverName);
}

// The items have to stay the last field, because their number follows from what remains of the
// body. Value plus items 5 and 9 makes six bytes: two for the value, and the other four divided by
// two give two items.
void SendHandler::shopDressBuy(uint16_t value, const DressSet& items) {
    send(msg::ShopDressBuy, value, chosenItems(items));
}

void SendHandler::getDressOption() {
    send(msg::GetDressOption);
}

void SendHandler::getDressList(uint16_t areaId, uint8_t option1, uint8_t option2) {
    send(msg::GetDressList, areaId, option1, option2);
}

void SendHandler::shopDressBuyInfo(uint16_t value, const DressSet& items) {
    send(msg::ShopDressBuyInfo, value, chosenItems(items));
}

// Has the same four-byte body as `shopItemBuy`; the message type alone separates the two steps.
// `shopSend` and `shopSendConfirm` form such a pair too.
void SendHandler::shopItemBuyConfirm(uint16_t shopItemId, uint16_t count) {
    send(msg::ShopItemBuyConfirm, shopItemId, count);
}

void SendHandler::shopSendConfirm(uint16_t shopItemId, uint16_t count, std::string_view receiverName) {
    send(msg::ShopSendConfirm, shopItemId, count, receiverName);
}

void SendHandler::mysteryShopInfo() {
    send(msg::MysteryShopInfo);
}

void SendHandler::mysteryShopBuy(uint8_t goodsIndex) {
    send(msg::MysteryShopBuy, goodsIndex);
}

void SendHandler::mysteryShopRefresh(uint8_t refreshKind) {
    send(msg::MysteryShopRefresh, refreshKind);
}

void SendHandler::mysteryShopDetail(uint32_t itemId) {
    send(msg::MysteryShopDetail, itemId);
}

void SendHandler::activityShop() {
    send(msg::ActivityShop);
}

// Goods are named by a four-byte id here, whereas `mysteryShopBuy` sends a one-byte index.
void SendHandler::activityShopBuy(uint32_t goodsId, uint16_t count) {
    send(msg::ActivityShopBuy, goodsId, count);
}

void SendHandler::activityShopDetail(uint32_t goodsId) {
    send(msg::ActivityShopDetail, goodsId);
}

void SendHandler::getOnlineShopList() {
    send(msg::GetOnlineShopList);
}

} // namespace quivane
