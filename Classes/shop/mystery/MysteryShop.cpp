#include "Classes/shop/mystery/MysteryShop.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shop.h"
#include "engine/base/Create.h"

#include <algorithm>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shangdian/ui_shenmishangdian.gui.xml";

constexpr TextId kFreeRefreshesLeft{TextFile::Warning, 511};
constexpr TextId kFreeRefreshIn{TextFile::Warning, 512};
constexpr TextId kNoFreeRefreshLeft{TextFile::Warning, 513};
constexpr TextId kReallyBuy{TextFile::Warning, 514};
constexpr TextId kReallyRefreshFree{TextFile::Warning, 515};
constexpr TextId kReallyRefreshForPay{TextFile::Warning, 516};

enum RefreshKind : uint8_t { kFree = 0, kPaid = 1 };

// The components of a goods, whose file node is named by its slot from 1.
constexpr char kStatus[] = "l1";
constexpr int kStatusTextTag = 1103;
constexpr char kPicture[] = "2";
constexpr char kName[] = "1";
constexpr char kPrice[] = "6";
constexpr char kBuy[] = "7";
constexpr char kSold[] = "8";
/// The currency icons, by `MYSTERYSHOP_ITEM::Currency`, and the third's.
constexpr const char* kCurrencyIcons[] = {"3", "4", "5"};

const char* currencyPicture(uint8_t currency) {
    switch (currency) {
    case MYSTERYSHOP_ITEM::kDiamonds:
        return "img=\"txtimg/zsb.png\"";
    case MYSTERYSHOP_ITEM::kGold:
        return "img=\"txtimg/jb.png\"";
    default:
        return "img=\"txtimg/jq.png\"";
    }
}

size_t currencyIcon(uint8_t currency) {
    return currency <= MYSTERYSHOP_ITEM::kGold ? currency : 2;
}

std::string goodsText(const PropItemDisplay& item) {
    return qv::stringFormat("{0%s} X {1%d}", item.name.c_str(), int(item.count));
}

} // namespace

MysteryShop* MysteryShop::node() {
    return engine::create<MysteryShop>();
}

bool MysteryShop::init() {
    replies_.onSuccess(msg::MysteryShopInfoReply, {this, &MysteryShop::onContent},
                       {this, &MysteryShop::onRefused});
    replies_.onSuccess(msg::MysteryShopBuyReply, {this, &MysteryShop::onBought},
                       {this, &MysteryShop::onBuyRefused});
    replies_.onSuccess(msg::MysteryShopRefreshReply);
    showNetWait();
    SendHandler::mysteryShopInfo();
    return true;
}

void MysteryShop::onRefused(NetPackage& package) {
    showRefusal(package);
    setClosedEvent();
}

void MysteryShop::onContent(NetPackage& package) {
    auto content = std::make_unique<MySteryShopResponse>();
    content->read(package);
    if (package.truncated())
        return;
    content_ = std::move(content);
    freeRefresh_.stop();
    if (!getSurface()) {
        // Modal: it lies over the map, whose ground would otherwise take the touches beside it and walk.
        if (!openLayout(kLayoutFile, Presentation::Modal))
            return setClosedEvent();
        layout_.onTap("close", {this, &MysteryShop::close});
        layout_.onTap("b1", {this, &MysteryShop::askFreeRefresh});
        layout_.onTap("b2", {this, &MysteryShop::askPaidRefresh});
        layout_.onTap(kBuy, {this, &MysteryShop::askToBuy});
        layout_.onTap(kPicture, {this, &MysteryShop::showDetail});
        userData().addSaveIconConfig(UserData::kMysteryShopIcon, true);
        scheduleUpdate();
    }
    drawGoods();
    freeRefresh_.start(content_->secondsToFreeRefresh);
    counting_ = freeRefresh_.running();
    showTime(freeRefresh_.remaining());
}

void MysteryShop::update(float) {
    if (!counting_)
        return;
    counting_ = freeRefresh_.running();
    showTime(freeRefresh_.remaining());
}

void MysteryShop::drawGoods() {
    // The layout may have more places than there are goods; those are hidden, or a shorter set would still
    // show the goods of the set before, with their buy buttons. A place shows again only where this hid it:
    // the others stay as the layout has them.
    for (int number = int(content_->goods.size()) + 1; layout_.has(numbered("", number)); ++number) {
        const std::string place = numbered("", number);
        if (layout_.isVisible(place)) {
            layout_.hide(place);
            emptyPlaces_.insert(number);
        }
    }
    for (size_t index = 0; index < content_->goods.size(); ++index) {
        const std::string place = numbered("", int(index + 1));
        const LayoutView goods = layout_.find(place);
        if (!goods)
            continue;
        if (emptyPlaces_.erase(int(index + 1)))
            layout_.show(place);
        const MYSTERYSHOP_ITEM& entry = content_->goods[index];
        const PropItemDisplay& item = *entry.item;
        ItemShow* slot = ItemShow::node(goods.sizeOf(kPicture));
        slot->updateItem(int16_t(item.iconId), int16_t(item.count), int8_t(item.quality), 0);
        goods.empty(kPicture);
        goods.fillCentered(kPicture, slot);
        if (auto* picture = goods.get(kPicture))
            picture->setTag(int(item.templateId));
        goods.setText(kName, goodsText(item));
        for (size_t icon = 0; icon < std::size(kCurrencyIcons); ++icon)
            goods.setVisible(kCurrencyIcons[icon], icon == currencyIcon(entry.currency));
        goods.setNumber(kPrice, entry.price);
        goods.setVisible(kBuy, !entry.sold);
        goods.setVisible(kSold, entry.sold);
        if (auto* buy = goods.get(kBuy))
            buy->setTag(int(index));
    }
}

std::string MysteryShop::secondToTimeFormat(int32_t seconds) {
    return hoursMinutesSeconds(seconds);
}

bool MysteryShop::freeRefreshReady() const {
    return !freeRefresh_.running() && content_->freeRefreshes > 0;
}

void MysteryShop::showTime(double secondsLeft) {
    std::string status;
    if (secondsLeft > 0)
        status = text(kFreeRefreshIn, secondToTimeFormat(int32_t(std::min(secondsLeft, double(INT32_MAX)))),
                      int(content_->refreshPrice));
    else
        status = text(kFreeRefreshesLeft, int(content_->freeRefreshes));
    bool free = secondsLeft <= 0;
    if (content_->freeRefreshes == 0) {
        status = text(kNoFreeRefreshLeft, int(content_->refreshPrice));
        free = false;
    }
    layout_.setVisible("b1", free);
    layout_.setVisible("b2", !free);
    writeStatus(status);
}

void MysteryShop::writeStatus(const std::string& status) {
    auto* label = layout_.get(kStatus);
    if (!label)
        return;
    // One rich text of the label's size, made once.
    auto* view = dynamic_cast<TextShow*>(label->getChildByTag(kStatusTextTag));
    if (!view) {
        const engine::Size size = label->getContentSize();
        view = TextShow::node(size);
        view->setAnchorPoint(align::kLeft);
        view->setPosition(0, size.height / 2);
        label->addChild(view, 0, kStatusTextTag);
    }
    view->clearText();
    // The status texts are markup of their own, colours included.
    view->addText(status, qv::TextAnchor::Left);
}

void MysteryShop::close() {
    if (MailRepair* notices = MailRepair::getInstance())
        notices->setMysteryShopIconShow(0);
    setClosedEvent();
}

void MysteryShop::askFreeRefresh() {
    if (freeRefreshReady())
        boxes_.open({.text = text(kReallyRefreshFree),
                     .onOk = [this] { refresh(kFree); },
                     .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                     .okCommand = "mystery_free_refresh",
                     .cancelCommand = "back",
                     .owner = this});
}

void MysteryShop::askPaidRefresh() {
    if (freeRefreshReady())
        return;
    GameSetData& settings = *GameSetData::getInstance();
    if (settings.getMysteryShop())
        return refresh(kPaid);
    // A set renewed while the question is open may ask another price, or have a free refresh ready: the
    // answer pays only the price that it named, and never while refreshing is free.
    const uint32_t price = content_->refreshPrice;
    boxes_.open({.text = text(kReallyRefreshForPay, int(price)),
                 .onOk =
                     [this, price] {
                         GameSetData& chosen = *GameSetData::getInstance();
                         if (content_->refreshPrice != price || freeRefreshReady())
                             return chosen.setCheck(false);
                         chosen.setMysteryShop(chosen.getCheck(), true);
                         refresh(kPaid);
                     },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "mystery_refresh",
                 .cancelCommand = "back",
                 .withCheckBox = true,
                 .onCheck = [](bool on) { GameSetData::getInstance()->setCheck(on); },
                 .owner = this});
}

void MysteryShop::refresh(uint8_t kind) {
    showNetWait();
    SendHandler::mysteryShopRefresh(kind);
}

void MysteryShop::askToBuy(LayoutView::Component& button) {
    const auto index = size_t(button.getTag());
    if (index >= content_->goods.size())
        return;
    const MYSTERYSHOP_ITEM& entry = content_->goods[index];
    const PropItemDisplay& item = *entry.item;
    // The name is the server's: it goes into the question as text, never as markup of its own.
    const std::string goods =
        qv::stringFormat("<f color=\"{0%s}\">{1%s}</f>", markupColor(qualityColor(item.quality)).c_str(),
                         escapeMarkup(goodsText(item)).c_str());
    const auto slot = uint8_t(index);
    // The server knows the goods by their place, and a set that is renewed while the question is open may
    // put other goods there: the answer buys only the goods that it named, at the price that it named.
    boxes_.open({.text = text(kReallyBuy, currencyPicture(entry.currency), int(entry.price), goods),
                 .onOk =
                     [this, slot, asked = entry] {
                         if (!stillOffers(slot, asked))
                             return;
                         purchases_.asked(Purchase{slot, asked});
                         showNetWait();
                         SendHandler::mysteryShopBuy(slot);
                     },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "mystery_buy",
                 .cancelCommand = "back",
                 .owner = this});
}

bool MysteryShop::stillOffers(uint8_t slot, const MYSTERYSHOP_ITEM& asked) const {
    if (slot >= content_->goods.size())
        return false;
    const MYSTERYSHOP_ITEM& now = content_->goods[slot];
    return !now.sold && now.currency == asked.currency && now.price == asked.price && now.item &&
           asked.item && now.item->templateId == asked.item->templateId &&
           now.item->count == asked.item->count;
}

void MysteryShop::onBought(NetPackage&) {
    // The answer names no goods: it marks those that were asked for, and only while their place still
    // offers them. A set renewed in the meantime shows its own sold flags.
    const std::optional<Purchase> purchase = purchases_.answered();
    if (!purchase || !stillOffers(purchase->buyIndex, purchase->asked))
        return;
    const LayoutView goods = layout_.find(numbered("", purchase->buyIndex + 1));
    if (goods && goods.has(kBuy) && goods.has(kSold)) {
        goods.hide(kBuy);
        goods.show(kSold);
    }
}

void MysteryShop::onBuyRefused(NetPackage& package) {
    purchases_.answered();
    showRefusal(package);
}

void MysteryShop::showDetail(LayoutView::Component& canvas) {
    openScreen(ItemDetail::mysteryShopNode(uint32_t(canvas.getTag()), ItemContext::ViewOnly));
}

} // namespace quivane
