#include "Classes/shop/activity/ActivityShop.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/QualityColors.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shop.h"
#include "Classes/shop/ActivityShopItem.h"
#include "Classes/shop/ActivityShopRecords.h"
#include "Classes/shop/ShopPages.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "shangdian/ui_huodongshangdian.gui.xml";
constexpr char kPages[] = "nk";
constexpr char kPageTemplate[] = "1";
constexpr char kIndicators[] = "nk1";
constexpr char kCellAction[] = "item";
/// An offer's item cell is tagged, and its buy button user-tagged, with these plus its place in the list.
constexpr int kCellTagBase = 4000;
/// The components of an offer's slot, each followed by the slot's number.
constexpr const char* kSlotParts[] = {"kuang",         "mingcheng",     "goldimage", "diamondimage",
                                      "diamondnumber", "xianzhinumber", "buxiangou", "meiri",
                                      "yongjiu",       "quanfu",        "buy",       "shouwan"};
constexpr int kBuyTagBase = 5000;

constexpr TextId kExpired{TextFile::Warning, 216};
constexpr TextId kReallyBuy{TextFile::Warning, 575};
constexpr TextId kFirstBound{TextFile::Warning, 576};
constexpr TextId kSecondBound{TextFile::Warning, 577};
constexpr TextId kBothBounds{TextFile::Warning, 578};

constexpr int kMostAtOnce = 1000;
constexpr int kSecondsADay = 86400;
/// Before the keypad, the count that the player is asked about.
constexpr uint32_t kFirstQuantity = 1;

// The layout's page indicators, for pages 1 to 4. More pages get copies of the first.
const std::vector<std::string> kIndicatorNames = numbered("but", 6, 9);
constexpr float kIndicatorStep = 30;
constexpr float kIndicatorHalfWidth = 19;
/// The purses and the time left are outlined in black, to read on any backdrop.
constexpr int kOutline = 8;
/// The shop's components take their touches before the world's and the HUD's, and keep them.
constexpr int kTouchPriority = -128;

const char* currencyPicture(uint8_t currency) {
    switch (ActivityShopItem::Currency{currency}) {
    case ActivityShopItem::Currency::Gold:
        return "img=\"txtimg/jb.png\"";
    case ActivityShopItem::Currency::Diamonds:
        return "img=\"txtimg/zsb.png\"";
    case ActivityShopItem::Currency::Third:
        return "img=\"txtimg/jq.png\"";
    }
    return "";
}

std::string nameWithBounds(const ActivityShopItem& offer) {
    const std::string& name = offer.item->name;
    if (offer.firstBound != 0 && offer.secondBound == 0)
        return name + text(kFirstBound, int(offer.firstBound));
    if (offer.firstBound == 0 && offer.secondBound != 0)
        return name + text(kSecondBound, int(offer.secondBound));
    if (offer.firstBound != 0 && offer.secondBound != 0)
        return name + text(kBothBounds, int(offer.firstBound), int(offer.secondBound));
    return name;
}

/// Whether an offer still shows its buy button: always without a limit.
bool showsBuy(const ActivityShopItem& offer) {
    return offer.buyable || offer.limit == uint8_t(ActivityShopItem::Limit::None);
}

} // namespace

ActivityShop* ActivityShop::create(Offers offers, uint32_t secondsLeft, uint32_t value) {
    return engine::create<ActivityShop>(std::move(offers), secondsLeft, value);
}

ActivityShop::ActivityShop(Offers offers, uint32_t secondsLeft, uint32_t value)
    : offers_(std::move(offers)), secondsLeft_(secondsLeft), value_(value) {}

bool ActivityShop::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onOtherTap({this, &ActivityShop::onTap});
    replies_.on(msg::ActivityShopReply, {this, &ActivityShop::onOffers});
    replies_.onAnswer(msg::ActivityShopDetailReply);
    createUI();
    return true;
}

void ActivityShop::createUI() {
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(true, kTouchPriority, true);
    layout_.surface()->setTouchEnable(false);
    showPurses();
    showTimeLeft();
    buildPages();
    buildIndicators();
    if (qv::UIScrollView* pane = layout_.scrollView(kPages)) {
        turnByPages(*pane, [this](engine::Node* moved) { updatePage(moved); });
    }
    updatePage(nullptr);
}

void ActivityShop::showOutlined(const char* canvas, const std::string& markup) {
    const auto* component = layout_.get(canvas);
    if (!component)
        return;
    // The outline is given to the glyphs as they are laid out, so it comes before the text.
    TextShow* shown = TextShow::node(0, kOutline, qv::COLOR_BLACK);
    shown->addText(colored(markup, rgb::kWhite), qv::TextAnchor::Left);
    shown->setAnchorPoint({0, 0.5f});
    shown->setPosition(0, component->getContentSize().height / 2);
    layout_.fill(canvas, shown);
}

void ActivityShop::showPurses() {
    showOutlined("goldshowed", std::to_string(userData().getMoney()));
    showOutlined("diamondshowed", std::to_string(userData().getDiamond()));
}

void ActivityShop::showTimeLeft() {
    const auto seconds = int(std::min<uint32_t>(secondsLeft_, INT32_MAX));
    std::string left;
    if (seconds <= 0)
        left = text(kExpired);
    else
        left = UtilExt::secondToString(seconds, seconds > kSecondsADay ? TimeUnit::Hours : TimeUnit::Minutes);
    showOutlined("daojishi", left);
}

void ActivityShop::buildPages() {
    qv::UIScrollView* pane = layout_.scrollView(kPages);
    auto* first = layout_.get(kPageTemplate);
    if (!pane || !first)
        return;
    for (size_t page = 1; page < pages_.size(); ++page)
        pane->removeComponent(pages_[page].get());
    pages_.clear();
    pageCount_ = (offers_.size() + kOffersPerPage - 1) / kOffersPerPage;
    first->setTag(0);
    if (drawnOffers_ == 0) {
        const LayoutView own(first);
        for (size_t slot = 0; slot < kOffersPerPage; ++slot) {
            const std::string n = std::to_string(slot + 1);
            marksAsLaid_[slot] = {own.isVisible("meiri" + n), own.isVisible("yongjiu" + n)};
        }
    }
    addShelfPages(layout_, *pane, *first, kPageTemplate, pageCount_, pages_);
    // Without offers the layout's page stays as the file gives it, but keeps its slots at hand to be cleared.
    if (pages_.empty())
        pages_.emplace_back(first);
    pane->resetBounds();
    pane->setPageIndex(qv::ScrollAxis::Horizontal, 0, false);
    // A slot past the last offer keeps what the page's template shows; on the layout's own page, one that an
    // earlier, longer list filled would still offer what is no longer sold.
    for (size_t index = 0; index < offers_.size(); ++index)
        fillSlot(index);
    for (size_t index = offers_.size(); index < std::min(drawnOffers_, size_t(kOffersPerPage)); ++index)
        hideSlot(index);
    drawnOffers_ = std::max(drawnOffers_, offers_.size());
}

LayoutView ActivityShop::slotOf(size_t index, std::string& suffix) const {
    return shelfSlot(pages_, index, kOffersPerPage, suffix);
}

void ActivityShop::fillSlot(size_t index) {
    std::string n;
    const LayoutView page = slotOf(index, n);
    if (!page)
        return;
    if (index >= offers_.size())
        return;
    const ActivityShopItem& offer = *offers_[index];
    if (index < kOffersPerPage && hiddenSlots_.test(index)) {
        for (const char* part : kSlotParts)
            page.show(part + n);
        hiddenSlots_.reset(index);
    }
    // The daily and lifetime marks keep the layout's look unless the offer's limit is theirs.
    if (index < kOffersPerPage) {
        page.setVisible("meiri" + n, marksAsLaid_[index][0]);
        page.setVisible("yongjiu" + n, marksAsLaid_[index][1]);
    }
    const auto currency = ActivityShopItem::Currency{offer.currency};
    const auto limit = ActivityShopItem::Limit{offer.limit};

    ItemShow* cell = ItemShow::node(page.sizeOf("kuang" + n));
    cell->updateItem(offer.item.get());
    cell->setTag(kCellTagBase + int(index));
    cell->setItemAction(intptr_t(index), this, kCellAction);
    cell->setEnableDragging(true);
    cell->setEnableChildren(false);
    page.fill("kuang" + n, cell);

    if (auto* name = page.get<qv_uiedit::UELabel>("mingcheng" + n))
        name->setTextAnchor(qv::ImageAnchor::CenterLeft);
    page.setText("mingcheng" + n, nameWithBounds(offer));
    page.setVisible("goldimage" + n, currency == ActivityShopItem::Currency::Gold);
    page.setVisible("diamondimage" + n, currency == ActivityShopItem::Currency::Diamonds);
    page.setNumber("diamondnumber" + n, offer.price);
    page.setVisible("buxiangou" + n, limit == ActivityShopItem::Limit::None);
    page.setVisible("quanfu" + n, limit == ActivityShopItem::Limit::ServerWide);
    if (limit == ActivityShopItem::Limit::Daily)
        page.show("meiri" + n);
    if (limit == ActivityShopItem::Limit::Permanent)
        page.show("yongjiu" + n);
    if (auto* buy = page.get("buy" + n))
        buy->setUEUserTag(kBuyTagBase + int(index));
    showLeft(page, n, offer);
}

void ActivityShop::showLeft(const LayoutView& page, const std::string& n, const ActivityShopItem& offer) {
    // An offer without a limit has no count to show: its label keeps the layout's text, hidden.
    if (offer.limit == uint8_t(ActivityShopItem::Limit::None)) {
        page.hide("xianzhinumber" + n);
    } else {
        page.setNumber("xianzhinumber" + n, offer.left);
        page.show("xianzhinumber" + n);
    }
    page.setVisible("buy" + n, showsBuy(offer));
    page.setVisible("shouwan" + n, !showsBuy(offer));
}

void ActivityShop::hideSlot(size_t index) {
    std::string n;
    const LayoutView page = slotOf(index, n);
    for (const char* part : kSlotParts)
        page.hide(part + n);
    hiddenSlots_.set(index);
}

void ActivityShop::buildIndicators() {
    auto* strip = layout_.get(kIndicators);
    if (!strip)
        return;
    for (const auto& added : addedIndicators_)
        added->removeFromParent();
    addedIndicators_.clear();
    indicators_.clear();
    // The layout's own indicators are found once: those that a list does not need leave the strip, and come
    // back, in their order, for a longer one.
    if (layoutIndicators_.empty()) {
        for (const std::string& name : kIndicatorNames) {
            auto* indicator = layout_.get(name);
            if (!indicator) {
                layoutIndicators_.clear();
                return;
            }
            layoutIndicators_.emplace_back(indicator);
        }
    }
    const size_t pages = pageCount_;
    for (size_t page = 0; page < layoutIndicators_.size(); ++page) {
        LayoutView::Component* indicator = layoutIndicators_[page].get();
        indicator->setUEUserTag(int(page + 1));
        // One page needs no indicator.
        const bool kept = pages > 1 && page < pages;
        if (!kept) {
            indicator->removeFromParent();
            continue;
        }
        if (!indicator->getParent())
            strip->addChild(indicator);
        indicators_.emplace_back(indicator);
    }
    for (size_t page = layoutIndicators_.size(); page < pages; ++page) {
        auto* copy = layout_.copy(kIndicatorNames.front());
        if (!copy)
            break;
        copy->setUEUserTag(int(page + 1));
        copy->setPositionY(indicators_.front()->getPositionY());
        strip->addChild(copy);
        indicators_.emplace_back(copy);
        addedIndicators_.emplace_back(copy);
    }
    resetButtonPos();
}

size_t ActivityShop::indicatorCount() const {
    return indicators_.size();
}

void ActivityShop::resetButtonPos() {
    const auto count = int(indicators_.size());
    if (count < 2)
        return;
    const float centre = layout_.sizeOf(kIndicators).width / 2 - kIndicatorHalfWidth;
    const float first =
        centre + float(count / 2) * -kIndicatorStep + (count % 2 == 0 ? kIndicatorStep / 2 : 0);
    for (int each = 0; each < count; ++each)
        indicators_[size_t(each)]->setPositionX(first + kIndicatorStep * float(each));
}

void ActivityShop::updatePage(engine::Node*) {
    checkShownPage(indicators_, layout_.scrollView(kPages));
}

void ActivityShop::onTap(LayoutView::Component& component) {
    const std::string& name = component.getName();
    if (name.starts_with("but"))
        return jumpToPage(component.getEditUserTag() - 1);
    if (name.starts_with("buy"))
        return askQuantity(size_t(component.getEditUserTag() - kBuyTagBase));
}

void ActivityShop::jumpToPage(int page) {
    turnToPage(layout_.scrollView(kPages), page, pages_.size());
    updatePage(nullptr);
}

void ActivityShop::askQuantity(size_t index) {
    if (index >= offers_.size())
        return;
    selected_ = index;
    selectedOfferId_ = offers_[index]->goodsId;
    NumInput* keypad = NumInput::node(this, 1, kMostAtOnce);
    if (!keypad)
        return;
    keypad->initNum(kFirstQuantity);
    openScreen(keypad);
}

void ActivityShop::getInputNum(int32_t quantity, uint8_t) {
    // The keypad answers later, and a list that came meanwhile may hold the offer at another place, or not at
    // all: the question is about the offer whose buy button was tapped, or is not asked.
    selected_ = offerIndex(selectedOfferId_);
    if (selected_ >= offers_.size())
        return;
    quantity_ = uint16_t(quantity);
    ActivityShopItem& offer = *offers_[selected_];
    const std::string name = qv::stringFormat("<f color=\"{0%s}\">{1%s}</f>",
                                              markupColor(qualityColor(offer.item->quality)).c_str(),
                                              escapeMarkup(offer.item->name).c_str());
    const int64_t total = int64_t(offer.price) * quantity_;
    // The box buys what it asks about, whatever is selected by the time it is answered.
    boxes_.open({.text = text(kReallyBuy, currencyPicture(offer.currency), total, name),
                 .onOk = [this, offerId = offer.goodsId, count = quantity_] { buy(offerId, count); },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "actShopBuy",
                 .cancelCommand = "back",
                 .subject = reinterpret_cast<intptr_t>(&offer),
                 .owner = this});
}

void ActivityShop::buy(uint32_t offerId, uint16_t quantity) {
    showNetWait();
    // The reply says nothing of what it answers, and the wait may run out before it comes: by then another
    // buy button may have been tapped. It lowers the offer and count that were sent, and is heard once.
    replies_.inTurn(msg::ActivityShopBuyReply,
                    [this, offerId, quantity](NetPackage& package) { onBought(package, offerId, quantity); });
    SendHandler::activityShopBuy(offerId, quantity);
}

void ActivityShop::onBought(NetPackage& package, uint32_t offerId, uint16_t quantity) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    showPurses();
    lowerOffer(offerId, quantity);
}

size_t ActivityShop::offerIndex(uint32_t offerId) const {
    const auto found =
        std::ranges::find_if(offers_, [offerId](const auto& offer) { return offer->goodsId == offerId; });
    return size_t(found - offers_.begin());
}

void ActivityShop::updataCoinAndDiamond(int32_t count, int32_t index) {
    showPurses();
    // The detail tells of the place that its offer had when it opened, and a list that came meanwhile may
    // hold another offer there: what is lowered is the offer that the detail was opened for, wherever it
    // stands now, or nothing once it is gone.
    const auto opened = detailOffers_.find(index);
    if (opened != detailOffers_.end())
        lowerOffer(opened->second, count);
}

void ActivityShop::lowerOffer(uint32_t offerId, int32_t count) {
    const size_t index = offerIndex(offerId);
    if (index >= offers_.size())
        return;
    ActivityShopItem& offer = *offers_[index];
    if (offer.limit != uint8_t(ActivityShopItem::Limit::None)) {
        offer.left = uint32_t(std::max<int64_t>(0, int64_t(offer.left) - count));
        if (offer.left == 0)
            offer.buyable = false;
    }
    std::string n;
    if (const LayoutView page = slotOf(index, n))
        showLeft(page, n, offer);
}

void ActivityShop::onOffers(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    const uint32_t secondsLeft = package.popU32();
    const uint32_t value = package.popU32();
    auto offers = readList<uint8_t>(package, [](NetPackage& body) {
        auto offer = engine::makeRef<ActivityShopItem>(false);
        offer->read(body);
        return offer;
    });
    if (package.truncated())
        return;
    offers_ = std::move(offers);
    secondsLeft_ = secondsLeft;
    value_ = value;
    // The grid is drawn again from the new list: the slots and buy buttons know their offers by place, and
    // a grid left as it was would sell, at a slot, another offer than the one it shows.
    buildPages();
    buildIndicators();
    updatePage(nullptr);
}

void ActivityShop::openDetail(size_t index) {
    if (index >= offers_.size())
        return;
    const ActivityShopItem& offer = *offers_[index];
    auto detail = engine::makeRef<tActivityShopIemDetail>();
    detail->offerId = offer.goodsId;
    detail->currency = offer.currency;
    detail->unitPrice = offer.price;
    detail->limitType = offer.limit;
    detail->value1 = offer.detailA;
    detail->value2 = offer.detailB;
    detail->remaining = offer.left;
    detail->canBuy = offer.buyable;
    detailOffers_[int32_t(index)] = offer.goodsId;
    openScreenAbove(*this, ItemDetail::activityNode(detail.get(), offer.goodsId, int32_t(index),
                                                    offer.item.get(), ItemContext::ActivityShop,
                                                    offer.item ? offer.item->templateId : 0, this));
}

void ActivityShop::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    auto* cell = dynamic_cast<ItemShow*>(source);
    if (cell && event && event->name() == kCellAction)
        openDetail(size_t(cell->getTag() - kCellTagBase));
}

} // namespace quivane
