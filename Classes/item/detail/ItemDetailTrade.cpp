// Buying and selling through the pop-up: NPC shops, the item mall, the activity shop, the auction and the
// purchase orders; and the counts that the keypad brings back.

#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/market.h"
#include "Classes/net/messages/npctrade.h"
#include "Classes/net/messages/shop.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/shop/ActivityShopRecords.h"
#include "Classes/shop/AuctionRecords.h"
#include "Classes/shop/NpcTradeMessages.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

constexpr TextId kNothingToSupply{TextFile::Warning, 139};
constexpr TextId kBuyWithGoldKorean{TextFile::Warning, 314};
constexpr TextId kSaleWordsKorean{TextFile::Warning, 310};
constexpr TextId kSaleEndKorean{TextFile::Warning, 311};
constexpr TextId kActivityPurchase{TextFile::Warning, 575};

constexpr int32_t kMostFromTheMall = 999;
constexpr int32_t kMostFromAnNpc = 1000;
constexpr uint8_t kBoxPriority = 1;
constexpr uint8_t kOrderPageSize = 5;

enum SupplyMode : uint8_t { kSupplyToOrder = 1, kSupplyCount = 2, kSupplyConfirmed = 3 };

std::string currencyPicture(uint8_t currency) {
    switch (currency) {
    case tActivityShopIemDetail::kGold:
        return "img=\"txtimg/jb.png\"";
    case tActivityShopIemDetail::kDiamonds:
        return "img=\"txtimg/zsb.png\"";
    case tActivityShopIemDetail::kThird:
        return "img=\"txtimg/jq.png\"";
    default:
        return {};
    }
}

uint16_t asCount(int32_t count) {
    return uint16_t(std::clamp<int32_t>(count, 0, UINT16_MAX));
}

} // namespace

// The item mall.

void ItemDetail::tryOn(uint8_t form) {
    report("", form);
    parabyte_ = kTriedOn;
    show();
}

void ItemDetail::takeOffTried() {
    report(std::to_string(mall_.type), kTriedOn);
    parabyte_ = mall_.type;
    show();
}

void ItemDetail::buyFromMall() {
    if (mall_.stack != 0)
        return askCount(ItemFunction::BuyFromMall, kMostFromTheMall, 1);
    askMallPrice(1);
}

void ItemDetail::askMallPrice(int32_t count) {
    mall_.buyCount = count;
    waiting_ = true;
    showNetWait();
    // Once the wait has run out the player may ask the price of another count before the first answer
    // comes: each answer is taken in turn, and its box buys the count that it gives the price of.
    replies_.inTurn(msg::ShopItemBuyConfirmReply, [this, count](NetPackage& package) {
        waiting_ = false;
        closeNetWait();
        if (!package.succeeded())
            return showRefusal(package);
        mall_.buyCount = count;
        onMallPrice(package);
    });
    SendHandler::shopItemBuyConfirm(uint16_t(mall_.goodsId), asCount(count));
}

void ItemDetail::confirmMallPurchase() {
    waiting_ = true;
    showNetWait();
    expect(msg::ShopItemBuyReply, {this, &ItemDetail::onMallBought});
    SendHandler::shopItemBuy(uint16_t(mall_.goodsId), asCount(mall_.buyCount));
}

// NPC shops.

bool ItemDetail::knowsNpc() {
    if (npcTold_)
        return true;
    // Nothing is traded with no one: a holder that was not told the shop's NPC ends. The remote shop's
    // all-zero id names one.
    engine::log("item detail: a trade without the NPC's id");
    closeIfHolder();
    return false;
}

void ItemDetail::buyFromNpc() {
    if (!display_ || display_->singleBuy != 1) {
        if (tradeByInstance_ && display_)
            return askCount(ItemFunction::BuyFromNpc, display_->count, std::nullopt);
        return askCount(ItemFunction::BuyFromNpc, kMostFromAnNpc, 1);
    }
    npcSaleSure(1);
}

void ItemDetail::npcSaleSure(int32_t count) {
    if (!display_ || !knowsNpc())
        return;
    const UnitId goods =
        tradeByInstance_ ? display_->unitId : NpcBuyRequest::goodsOfTemplate(display_->templateId);
    waiting_ = true;
    showNetWait();
    SendHandler::sendMessage(NpcBuyRequest(npcId_, goods, asCount(count)));
}

void ItemDetail::sellToNpc() {
    const uint16_t count = display_ ? display_->count : 0;
    if (count > 1)
        return askCount(ItemFunction::SellToNpc, count, count);
    sell(count);
}

void ItemDetail::sell(int32_t count) {
    if (!display_ || !knowsNpc())
        return;
    waiting_ = true;
    showNetWait();
    SendHandler::sendMessage(NpcSaleRequest(npcId_, display_->unitId, asCount(count)));
}

void ItemDetail::inputForNpcGoods(int32_t count) {
    if (ThirdSdkMgr::isKoreaVersion() && detail_ && !detail_->priceA &&
        detail_->priceKind == PriceKind::None && display_) {
        trade_.goldBuyCount = count;
        return ask(text(kBuyWithGoldKorean, display_->name, count, display_->salePrice * count),
                   "gold_buy_sure", "cancel", 0, kBoxPriority);
    }
    npcSaleSure(count);
}

void ItemDetail::inputForNpcShop(int32_t count) {
    if (ThirdSdkMgr::isKoreaVersion() && display_) {
        trade_.saleCount = count;
        return ask(qv::stringFormat("{0%s}{1%d}{2%s}{3%d}{4%s}", display_->name, count,
                                    text(kSaleWordsKorean), display_->salePrice * count,
                                    text(kSaleEndKorean)),
                   "sale_my_self", "cancel");
    }
    sell(count);
}

// The activity shop.

void ItemDetail::askActivityPurchase(int32_t count) {
    activity_.buyCount = count;
    const tActivityShopIemDetail* goods = activity_.goods;
    const std::string name = detail_ ? qv::stringFormat("<f color=\"{0%s}\">{1%s}</f>",
                                                        description::qualityColorText(detail_->quality),
                                                        escapeMarkup(detail_->name))
                                     : "";
    askTied(text(kActivityPurchase, currencyPicture(goods ? goods->currency : 0),
                 int64_t(goods ? goods->unitPrice : 0) * count, name),
            "actShopBuy", "back", reinterpret_cast<intptr_t>(goods));
}

void ItemDetail::buyFromActivityShop() {
    waiting_ = true;
    showNetWait();
    // The count that was sent: once the wait has run out, another may be typed before the reply comes.
    replies_.on(msg::ActivityShopBuyReply, [this, count = activity_.buyCount](NetPackage& package) {
        replies_.stop(msg::ActivityShopBuyReply);
        closeNetWait();
        if (!package.succeeded())
            return showRefusal(package);
        onActivityBought(package, count);
    });
    SendHandler::activityShopBuy(activity_.goodsId, asCount(activity_.buyCount));
}

// The auction.

void ItemDetail::buyOffer() {
    waiting_ = true;
    showNetWait();
    SendHandler::auctionBuy(NpcMarket::getNpcId(), market_.lotId);
}

void ItemDetail::cancelAuction() {
    waiting_ = true;
    showNetWait();
    SendHandler::cancelAuction(NpcMarket::getNpcId(), market_.lotId);
}

// Purchase orders.

void ItemDetail::sellToOrder() {
    NpcSupply::display = display_;
    ItemMarketListener* market = marketListener_.get();
    setClosed();
    if (market)
        market->setsupplyID(0);
}

void ItemDetail::askSupplyCount() {
    const uint32_t wanted = market_.order ? market_.order->quantity : 0;
    const uint32_t most = std::min(wanted, market_.supplyLimit);
    if (most == 0)
        return showError(kNothingToSupply);
    askCount(ItemFunction::SupplyOrder, int32_t(std::min<uint32_t>(most, INT32_MAX)), 0);
}

void ItemDetail::askOrderCount() {
    market_.supplyCount = 0;
    askCount(ItemFunction::ChooseSupplyCount, int32_t(std::min<uint32_t>(market_.supplyLimit, INT32_MAX)), 0);
}

void ItemDetail::publishOrder() {
    // The open orders for this item, five to a page; only the low byte of the template travels.
    MarketFilters filters{};
    filters[0] = uint8_t(getTempId() & 0xFF);
    // The page, and the end of the wait, are the board's.
    showNetWait();
    // At the NPC whose menu is open.
    const NpcMenu* menu = NpcMenu::getNpcMenu();
    SendHandler::publishedOrder(menu ? menu->getNpcId() : npcId_, 0, kOrderPageSize, filters, "");
    if (marketListener_)
        marketListener_->setsupplyID(getTempId());
}

void ItemDetail::confirmSupply() {
    waiting_ = true;
    showNetWait();
    expectSupplied();
    SendHandler::supply(npcId_, kSupplyConfirmed, npcId_, getTempId(), market_.supplyCount);
}

void ItemDetail::supplyCount(int32_t count) {
    waiting_ = true;
    showNetWait();
    // The board under the pop-up asks for counts as well: each takes the answer to its own question.
    replies_.inTurn(msg::SupplyCountReply, [this, count](NetPackage& package) {
        waiting_ = false;
        closeNetWait();
        if (!package.succeeded())
            return showRefusal(package);
        // The quote is of the count this answer accepts, which a later question may have changed since.
        market_.supplyCount = uint32_t(count);
        onSupplyCountAccepted(package);
    });
    SendHandler::supply(npcId_, kSupplyCount, npcId_, getTempId(), uint32_t(count));
    market_.supplyCount = uint32_t(count);
}

void ItemDetail::supplyOrder(int32_t count) {
    if (!market_.order)
        return;
    waiting_ = true;
    showNetWait();
    expectSupplied();
    SendHandler::supply(npcId_, kSupplyToOrder, market_.order->orderId, 0, uint32_t(count));
}

void ItemDetail::cancelOrder() {
    waiting_ = true;
    showNetWait();
    expect(msg::CancelPurchaseReply, {this, &ItemDetail::onOrderCancelled});
    SendHandler::cancelPurchase(npcId_, market_.lotId);
}

// The keypad.

void ItemDetail::getInputNum(int32_t count, uint8_t function) {
    const auto asked = static_cast<ItemFunction>(function);
    if (count < 1)
        return closeIfHolder();
    switch (context_) {
    case ItemContext::BagBesideMail:
        return addToMail(count);
    case ItemContext::Bag:
        return asked == ItemFunction::Discard ? discardFrame(count) : void();
    case ItemContext::BagBesideWarehouse:
        return asked == ItemFunction::Discard ? discardFrame(count) : doPutin(count);
    case ItemContext::Warehouse:
        return asked == ItemFunction::Discard ? discardFrame(count) : doWithdraw(count);
    case ItemContext::SupplyCount:
        return supplyCount(count);
    case ItemContext::OrderToSupply:
        return supplyOrder(count);
    case ItemContext::NpcGoods:
        return inputForNpcGoods(count);
    case ItemContext::BagBesideNpcShop:
        return inputForNpcShop(count);
    default:
        break;
    }
    if (asked == ItemFunction::BuyFromMall)
        return askMallPrice(count);
    askActivityPurchase(count);
}

} // namespace quivane
