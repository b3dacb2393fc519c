#include "Classes/card/shop/SoulShop.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CardIcon.h"
#include "Classes/card/CardMessages.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/divination.h"
#include "Classes/shop/ShopPages.h"
#include "Classes/unit/SpriteExt1.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <utility>

namespace quivane {
namespace {

constexpr char kPages[] = "nk";
constexpr char kPageTemplate[] = "1";
constexpr char kPageButtons[] = "nk1";
constexpr char kFloats[] = "dic";
constexpr char kGoldCanvas[] = "goldshowed";
constexpr char kFragmentCanvas[] = "hunshowed";
constexpr char kCellAction[] = "item";
constexpr char kPageButtonPrefix[] = "but";
constexpr char kBuyPrefix[] = "buy";
/// Of the buy buttons' user tags.
constexpr int kBuyTag = 5000;
constexpr int kTouchPriority = -128;
/// Of the icons in their cells and the cells in their canvases, on full pages.
constexpr int kFullPageZ = 1;
/// How much further right a name stands on a last page that is not full.
constexpr float kLastPageNameShift = 50;

constexpr TextId kReallyBuy{TextFile::Warning, 567};
constexpr TextId kFragmentsSpent{TextFile::Warning, 570};
constexpr TextId kGoldSpent{TextFile::Warning, 571};

// The layout's page buttons, for pages 1 to 4; more pages get copies of the first.
const std::vector<std::string> kPageButtonNames = numbered("but", 6, 9);
constexpr float kPageButtonStep = 30;
constexpr float kPageButtonHalfWidth = 19;
constexpr int kBalanceOutline = 8;
constexpr char kFloatFont[] = "Arial";
constexpr float kFloatSize = 20;

uint32_t lessBy(uint32_t balance, uint32_t price) {
    // The server judges the purchase; a stale balance goes no lower than nothing.
    return balance > price ? balance - price : 0;
}

struct ShopAttribute {
    std::string name;
    uint32_t value = 0;
    uint32_t next = 0;
};

} // namespace

SoulShop* SoulShop::create(std::unique_ptr<SoulShopResponse> response, uint32_t fragments,
                           uint32_t soulPoints, CSoulShopListener* listener) {
    if (!response)
        return nullptr;
    return engine::create<SoulShop>(std::move(response), fragments, soulPoints, listener);
}

SoulShop::SoulShop() {
    replies_.onAnswer(msg::SoulShopBuyReply, {this, &SoulShop::onBought});
    replies_.onAnswer(msg::GetSoulShopItemInfoReply, {this, &SoulShop::onCardDetail});
}

SoulShop::~SoulShop() = default;

bool SoulShop::init(std::unique_ptr<SoulShopResponse> response, uint32_t fragments, uint32_t soulPoints,
                    CSoulShopListener* listener) {
    if (!response)
        return false;
    response_ = std::move(response);
    fragments_ = fragments;
    soulPoints_ = soulPoints;
    listener_ = listener;
    // Modal: the divination screen beneath would otherwise take the touches beside the shop's main root.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.onOtherTap({this, &SoulShop::onTap});
    createUI();
    return true;
}

const std::vector<std::unique_ptr<SoulShopItem>>& SoulShop::cards() const {
    return response_->items;
}

void SoulShop::createUI() {
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(true, kTouchPriority, true);
    layout_.surface()->setTouchEnable(false);
    gold_ = uint32_t(std::max(userData().getMoney(), 0));
    createMoney(gold_, &goldView_, kGoldCanvas);
    createMoney(fragments_, &fragmentView_, kFragmentCanvas);

    qv::UIScrollView* pane = layout_.scrollView(kPages);
    auto* first = layout_.get(kPageTemplate);
    const size_t count = (cards().size() + kCardsPerPage - 1) / kCardsPerPage;
    if (pane && first) {
        // A last page that is not full is tagged with the page count, not with its index.
        const bool partLast = cards().size() % kCardsPerPage != 0;
        addShelfPages(layout_, *pane, *first, kPageTemplate, count, pages_,
                      partLast ? std::optional<int>(int(count)) : std::nullopt);
    }
    if (pane) {
        turnByPages(*pane, [this](engine::Node* view) { updatePage(view); });
        pane->setEnableScrollX(true);
    }
    for (size_t index = 0; index < cards().size(); ++index)
        fillCell(index);
    buildPageButtons();
    resetButtonPos();
    updatePage();
}

LayoutView SoulShop::pageOf(size_t index, std::string& number) const {
    return shelfSlot(pages_, index, kCardsPerPage, number);
}

void SoulShop::fillCell(size_t index) {
    std::string n;
    const LayoutView page = pageOf(index, n);
    if (!page)
        return;
    const SoulShopItem& card = *cards()[index];
    SpriteExt1* icon = nullptr;
    createIconAnimation(card.colour, card.iconId, &icon);
    ItemShow* cell = ItemShow::node(page.sizeOf("kuang" + n));
    cell->setTag(kCellTag + int(index));
    cell->setItemAction(kCellTag + intptr_t(index), this, kCellAction);
    place(cell, icon);
    page.fill("kuang" + n, cell);
    cell->setEnableChildren(false);
    // The cards of a full page stand a layer up and may be dragged about for a try; those of a last page that
    // is not full stand at the default layer and may not.
    const bool fullPage = index < cards().size() / kCardsPerPage * kCardsPerPage;
    if (fullPage) {
        if (icon)
            icon->setZOrder(kFullPageZ);
        cell->setZOrder(kFullPageZ);
    }
    cell->setTryDrag(fullPage);

    // The name picture stands at its label's own position, taken inside the label, 50 further right on a
    // last page that is not full.
    auto* label = page.get("mingcheng" + n);
    if (engine::Sprite* name = label ? ui::UIResourcesManage::create(
                                           qv::stringFormat(CCardpack::kNamePicture, card.nameId), false)
                                     : nullptr) {
        const float shift = fullPage ? 0 : kLastPageNameShift;
        name->setPosition(label->getPositionX() + shift, label->getPositionY());
        name->setAnchorPoint({0, 1});
        name->setColor(engine::Color3::fromRgb(cardNameColor(card.colour)));
        label->addChild(upright(name));
    }
    page.show("goldimage" + n, "hunimage" + n);
    if (auto* buy = page.get("buy" + n))
        buy->setUEUserTag(kBuyTag + int(index));
    page.show("buy" + n);
    showPrices(index);
}

void SoulShop::showPrices(size_t index) {
    std::string n;
    const LayoutView page = pageOf(index, n);
    const SoulShopItem& card = *cards()[index];
    // A price that the balance covers keeps the label's own colour; the balances only fall while the shop is
    // open, so a red one stays red.
    const auto showPrice = [&page](const std::string& label, uint32_t price, uint32_t balance) {
        page.setNumber(label, price);
        if (price > balance)
            page.setColor(label, rgb::kRed);
    };
    showPrice("goldnumber" + n, card.goldPrice, gold_);
    showPrice("hunnumber" + n, card.fragmentPrice, fragments_);
}

void SoulShop::updateUI() {
    for (size_t index = 0; index < cards().size(); ++index)
        showPrices(index);
}

void SoulShop::createIconAnimation(uint8_t colour, uint32_t iconId, SpriteExt1** sprite) {
    if (sprite)
        *sprite = cardIconAnimation(colour, iconId);
}

void SoulShop::createMoney(uint32_t value, TextShow** view, const char* canvas) {
    auto* holder = layout_.get(canvas);
    if (!holder)
        return;
    auto* shown = TextShow::node(0, kBalanceOutline, qv::COLOR_BLACK);
    shown->setAnchorPoint(align::kCenter);
    const engine::Size size = holder->getContentSize();
    shown->setPosition({size.width / 2, size.height / 2});
    holder->addChild(shown);
    *view = shown;
    setMoney(shown, value);
}

void SoulShop::setMoney(TextShow* view, uint32_t value) {
    if (!view)
        return;
    view->clearText();
    view->setText(qv::stringFormat("{0%d}", value), rgb::kWhite, qv::TextAnchor::Center);
}

// Page buttons.

void SoulShop::buildPageButtons() {
    auto* strip = layout_.get(kPageButtons);
    if (!strip)
        return;
    const size_t pages = pages_.size();
    for (size_t page = 0; page < kPageButtonNames.size(); ++page) {
        auto* button = layout_.get(kPageButtonNames[page]);
        if (!button)
            return;
        button->setUEUserTag(int(page + 1));
        // One page needs no buttons.
        if (pages > 1 && page < pages)
            pageButtons_.emplace_back(button);
        else
            button->removeFromParent();
    }
    for (size_t page = kPageButtonNames.size(); page < pages && !pageButtons_.empty(); ++page) {
        auto* copy = layout_.copy(kPageButtonNames.front(), int(page));
        if (!copy)
            break;
        copy->setUEUserTag(int(page + 1));
        copy->setPositionY(pageButtons_.front()->getPositionY());
        strip->addComponent(copy);
        pageButtons_.emplace_back(copy);
    }
}

std::vector<engine::Node*> SoulShop::stripComponents() const {
    std::vector<engine::Node*> components;
    if (auto* strip = layout_.find(kPageButtons)) {
        for (engine::Node* each : strip->getComponents()) {
            if (!strip->checkOwnNode(each))
                components.push_back(each);
        }
    }
    return components;
}

size_t SoulShop::pageButtonCount() const {
    return stripComponents().size();
}

void SoulShop::resetButtonPos() {
    // Whatever the strip holds is spread out, not only the page buttons.
    const std::vector<engine::Node*> components = stripComponents();
    const auto count = int(components.size());
    if (count < 2)
        return;
    const auto centre = float(int(layout_.sizeOf(kPageButtons).width / 2 - kPageButtonHalfWidth));
    const float first =
        centre - kPageButtonStep * float(count / 2) + (count % 2 == 0 ? kPageButtonStep / 2 : 0);
    for (int each = 0; each < count; ++each)
        components[size_t(each)]->setPositionX(first + kPageButtonStep * float(each));
}

void SoulShop::updatePage(engine::Node*) {
    const qv::UIScrollView* pane = layout_.scrollView(kPages);
    const int shown = pane ? pane->getPageIndex(qv::ScrollAxis::Horizontal) : 0;
    const std::vector<engine::Node*> components = stripComponents();
    for (size_t each = 0; each < components.size(); ++each) {
        if (auto* toggle = dynamic_cast<qv_uiedit::UEToggleButton*>(components[each]))
            toggle->setChecked(int(each) == shown);
    }
}

void SoulShop::onTap(Layout::Component& component) {
    // The page buttons and the buy buttons are told by the start of their names, copies included.
    const std::string& name = component.getName();
    if (name.starts_with(kPageButtonPrefix))
        return turnTo(component);
    if (name.starts_with(kBuyPrefix))
        return askToBuy(component);
}

void SoulShop::turnTo(Layout::Component& button) {
    turnToPage(layout_.scrollView(kPages), button.getEditUserTag() - 1, pages_.size());
    updatePage();
}

// Buying.

void SoulShop::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    const intptr_t index = event->data() - kCellTag;
    if (event->name() != kCellAction || index < 0 || size_t(index) >= cards().size())
        return;
    selected_ = cards()[size_t(index)].get();
    detailAsked_.start();
    SendHandler::getSoulShopItemInfo(selected_->nameId, selected_->colour);
    showNetWait();
}

void SoulShop::askToBuy(Layout::Component& button) {
    const int index = button.getEditUserTag() - kBuyTag;
    if (index < 0 || size_t(index) >= cards().size())
        return;
    selected_ = cards()[size_t(index)].get();
    const std::string name = qv::stringFormat("<f color=\"{0%X}\">{1%s}</f>",
                                              0xFF000000u | qualityColor(selected_->colour), selected_->name);
    boxes_.open({.text = text(kReallyBuy, "img=\"txtimg/xhsp.png\"", selected_->fragmentPrice,
                              "img=\"txtimg/jb.png\"", selected_->goldPrice, name),
                 .onOk = [card = selected_] { buy(*card); },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "soulShopBuy",
                 .cancelCommand = "back",
                 .owner = this});
}

void SoulShop::buy(const SoulShopItem& card) {
    SendHandler::soulShopBuy(card.nameId, card.colour);
    showNetWait();
}

void SoulShop::onCardDetail(NetPackage& package) {
    // Only the answer to the shop's own request opens the info box: one that comes unasked would offer a
    // card nobody touched, and one that comes again would stack a second box.
    const bool asked = detailAsked_.take();
    if (!package.succeeded() || !asked)
        return;
    CCardInfo detail;
    detail.figure = package.popU32();
    detail.fragments = package.popU32();
    detail.levelUpCost = package.popU32();
    const auto attributes = readList<uint8_t>(package, [](NetPackage& body) {
        ShopAttribute line;
        line.name = body.popString();
        line.value = body.popU32();
        line.next = body.popU32();
        return line;
    });
    CCardAtt card = readCardRecord(package, false);
    detail.hasAttributes = package.popU8() != 0;
    if (package.truncated())
        return;
    for (const ShopAttribute& line : attributes) {
        detail.attrNames.push_back(line.name);
        detail.attrValues.push_back(line.value);
        detail.nextValues.push_back(line.next);
    }
    detail.id = card.id;
    card.detail = std::move(detail);
    shownCard_ = card;
    if (CCardMegBox* box = CCardMegBox::node(shownCard_, CCardMegBox::kSoulShopBox, soulPoints_, nullptr)) {
        // The box turns and scales about its middle; its position still places its origin, as a screen's
        // does.
        box->setIgnoreAnchorForPosition(true);
        box->setAnchorPoint(align::kCenter);
        openScreenAbove(*this, box);
    }
}

void SoulShop::onBought(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    const CCardAtt card = readCardRecord(package, false);
    if (package.truncated())
        return;
    // The card that came pays, though the player may have touched another while the answer was on its way;
    // one that the list lacks is charged as the chosen card. Without either there is no price to charge, and
    // the card still comes.
    const SoulShopItem* paid = selected_;
    for (const auto& offered : cards()) {
        if (offered->nameId == card.nameId && offered->colour == card.colour) {
            paid = offered.get();
            break;
        }
    }
    const uint32_t fragmentPrice = paid ? paid->fragmentPrice : 0;
    const uint32_t goldPrice = paid ? paid->goldPrice : 0;
    fragments_ = lessBy(fragments_, fragmentPrice);
    gold_ = lessBy(gold_, goldPrice);
    setMoney(goldView_, gold_);
    setMoney(fragmentView_, fragments_);
    if (listener_)
        listener_->updateSoulItem(card, fragments_);
    if (fragmentPrice != 0)
        floatSpent(kFragmentCanvas, kFragmentsSpent, fragmentPrice, &SoulShop::soulAniCallBack);
    if (goldPrice != 0)
        floatSpent(kGoldCanvas, kGoldSpent, goldPrice, &SoulShop::goldAniCallBack);
    updateUI();
}

void SoulShop::floatSpent(const char* canvas, TextId what, uint32_t amount,
                          void (*gone)(engine::Node*, engine::Node*)) {
    auto* from = layout_.get(canvas);
    auto* floats = layout_.get(kFloats);
    if (!from || !floats)
        return;
    auto* label =
        uprightLabel(qv::stringFormat("{0%s}-{1%d}", text(what), amount), kFloatSize, rgb::kRed, kFloatFont);
    const engine::Point start = from->getPosition();
    label->setPosition(start);
    label->runAction(
        engine::act::sequence(engine::act::moveTo(kFloatSeconds, {start.x, start.y - kFloatRise}),
                              engine::act::call([gone, floats](engine::Node* node) { gone(node, floats); })));
    floats->addChild(label);
}

void SoulShop::soulAniCallBack(engine::Node* label, engine::Node* canvas) {
    canvas->removeChild(label, true);
}

void SoulShop::goldAniCallBack(engine::Node* label, engine::Node* canvas) {
    canvas->removeChild(label, true);
}

} // namespace quivane
