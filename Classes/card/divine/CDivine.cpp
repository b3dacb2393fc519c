/*
 * Runs the card-drawing screen: it asks the server for the full state, builds its layout and
 * panels once, and afterwards keeps counters, texts and cards in step with replies and listeners.
 * An accepted draw ends in getCardInfo(), either at once or after a confirm box whose answer
 * returns through itemAction() as a string. While it lives, the screen is the installed
 * CardPanelHost, which is how the card panels reach it. Pack space, remaining discounts and the
 * month card together price a month-card draw, so code that adds a card must update freeSlots_
 * too.
 */
#include "Classes/card/divine/CDivine.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/look/RoleShow.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/CardMessages.h"
#include "Classes/card/divine/PopUpSoulConsume.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CLicensing.h"
#include "Classes/card/swallow/CQuickenUpgradeUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/divination.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <charconv>

namespace quivane {
namespace {

// This text is read as a number by lowestLevel(), so it must begin with digits.
constexpr TextId kLowestLevel{TextFile::Warning, 546};
constexpr TextId kLevelTooLow{TextFile::Warning, 547};
constexpr TextId kPriceUnit{TextFile::Warning, 568};
constexpr TextId kFillThePack{TextFile::Warning, 572};

constexpr char kAutoBadge[] = "fonts/zi/name/autoUpdate.png";

// Bases to which the slot is added, so that nodes of different cells keep apart: slot 3 has cell
// 5003, picture 3003 and badge 6003.
constexpr int kCellTag = 5000;
constexpr int kPictureTag = 3000;
constexpr int kBadgeTag = 6000;
constexpr int kShopZ = 999;
/// The drag tags that the equipped area and the pack area accept.
constexpr int kEquippedDrag = 90;
constexpr int kPackDrag = 91;

// The values go to the server as the argument of getCardInfo(), so they are part of the protocol
// and must not be renumbered.
enum DrawType : uint8_t { Gold = 0, GoldTen = 1, Diamond = 2, MonthCard = 3 };

// Parsing stops at the first character that is no digit: "30 or more" gives 30. Text that does not
// start with a number leaves 0, and then no level is too low.
int lowestLevel() {
    const std::string words = text(kLowestLevel);
    int level = 0;
    std::from_chars(words.data(), words.data() + words.size(), level);
    return level;
}

} // namespace

CDivine* CDivine::getInstance() {
    if (CDivine* screen = openInstance())
        return screen;
    return node();
}

CDivine* CDivine::node() {
    auto* screen = engine::create<CDivine>();
    return screen;
}

// Installed already in the constructor, so that divine() finds the screen before init() or any
// panel runs.
CDivine::CDivine() {
    install(this);
}

// uninstall() clears the host only if it is still this screen, so a newer screen that has
// installed itself stays. The message goes out on every destruction, also after the early close
// for a low level.
CDivine::~CDivine() {
    uninstall(this);
    SendHandler::sendMessage(Request(msg::MenuShown));
}

bool CDivine::init() {
    windowSize_ = engine::Director::instance().getWinSize();
    if (int(playerLevel()) < lowestLevel()) {
        // A screen with nothing to show closes at once, so that the next opening asks again.
        showNoticeBox(text(kLevelTooLow), "cdivine");
        setClosed();
        // True although nothing was built: create() hands back null after a false, and callers
        // expect a screen.
        return true;
    }
    showNetWait();
    // The replies that change the pack or the equipped cards wait for the state, which builds both.
    const auto onceBuilt = [this](void (CDivine::*handler)(NetPackage&)) {
        // A wrapped reply that arrives before the layout exists is dropped, not queued. The
        // handler is captured by value, since onceBuilt's parameter is gone by the time a reply
        // comes.
        return Replies::Handler([this, handler](NetPackage& package) {
            if (layout_.surface())
                (this->*handler)(package);
        });
    };
    // All handlers are registered before the state is requested at the end, so no answer can
    // arrive unheard.
    replies_.on(msg::GetCardInfoReply, onceBuilt(&CDivine::onDraw));
    // Not wrapped: it brings the state the wrapped handlers depend on, so waiting for the layout
    // here would block the screen for good.
    replies_.on(msg::GetAllCardInfoReply, {this, &CDivine::onState});
    replies_.on(msg::AdornEquReply, onceBuilt(&CDivine::onEquip));
    replies_.on(msg::EquippedCardPush, onceBuilt(&CDivine::onEquippedPush));
    replies_.on(msg::PackCardPush, onceBuilt(&CDivine::onPackPush));
    replies_.on(msg::SellCardReply, {this, &CDivine::onSale});
    replies_.on(msg::GetMoreCardInfoReply, onceBuilt(&CDivine::onDetail));
    replies_.on(msg::GetBloodsoulSwallowListReply, onceBuilt(&CDivine::onSwallowList));
    replies_.on(msg::BolldsoulSwalloObjReply, onceBuilt(&CDivine::onSwallowResult));
    replies_.on(msg::GetPackUpdateReply, onceBuilt(&CDivine::onPack));
    replies_.on(msg::BolldsouLockReply, onceBuilt(&CDivine::onLock));
    // The handlers registered directly can run with no layout, so they must not take the panels
    // for granted.
    replies_.on(msg::GetAutoSwallowTimeReply, {this, &CDivine::onAutoQuote});
    replies_.on(msg::AutoSwallowReply, {this, &CDivine::onAutoStarted});
    replies_.on(msg::GetAutoSwallowExpReply, {this, &CDivine::onAutoStatus});
    replies_.on(msg::QuickenUpgardeReply, {this, &CDivine::onQuicken});
    replies_.on(msg::OpenSoulShopReply, {this, &CDivine::onSoulShop});
    // Until the state arrives the screen shows nothing but the wait.
    SendHandler::getAllCardInfo();
    return true;
}

// Building.

void CDivine::createDivineUI() {
    // Modal: the world beneath would otherwise take the touches beside the screen's components.
    if (layout_.surface() || !openLayout(kLayout, Presentation::Modal))
        return;
    // The screen itself holds the touches; its surface, root and card container take none of their own, so
    // that the cards and buttons over them get theirs, whatever the layout gives.
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    layout_.forwardTo(this);
    // The first number names the tapped button and is remembered as the place the drawn cards fly
    // from; the second is the draw type.
    layout_.onTap("but6", [this] { draw(6, Gold); });
    layout_.onTap("but3", [this] { draw(3, GoldTen); });
    layout_.onTap("but7", [this] { draw(7, Diamond); });
    layout_.onTap("but8", {this, &CDivine::drawMonthCard});
    layout_.onTap("but4", {this, &CDivine::openSoulShop});
    layout_.onTap("but5", {this, &CDivine::openConsumeBox});
    if (auto* figure = layout_.get("kang")) {
        figure->setEnable(false);
        // Without a local user the place for the figure stays empty.
        if (RoleShow* role = GameWorld::localUser() ? RoleShow::node(GameWorld::localUser()) : nullptr) {
            const engine::Size size = figure->getContentSize();
            role->setContentSize(size);
            role->setAnchorPoint(align::kCenter);
            role->setPosition(size.width / 2, size.height / 2);
            role->show();
            figure->addChild(role);
        }
    }
    createAnmiation();
    createMoney(uint32_t(userData().getMoney()), &goldText_, "goldshowed2");
    createMoney(uint32_t(userData().getDiamond()), &diamondText_, "diamondshowed2");
    // The test of surface() at the top lets a screen get here only once, so neither panel is ever
    // built twice.
    equipPanel_ = CLicensing::node(layout_.surface());
    cardPack_ = CCardpack::node(layout_.surface());
    for (engine::Node* panel :
         {static_cast<engine::Node*>(equipPanel_), static_cast<engine::Node*>(cardPack_)})
        layout_.surface()->addChild(panel);
    // Hidden until showMonthCard() knows whether the player has the card.
    layout_.hide("yueka");
}

void CDivine::createMoney(uint32_t value, TextShow** text, const std::string& canvasName) {
    // A second full state rewrites the texts that the first made.
    if (*text)
        return upDatePrice(value, *text, canvasName);
    // A layout without this canvas leaves the pointer null, which upDatePrice() accepts and
    // ignores.
    auto* canvas = layout_.get(canvasName);
    if (!canvas)
        return;
    *text = TextShow::node(0, 8, qv::COLOR_BLACK);
    (*text)->setAnchorPoint({0, 0.5f});
    (*text)->setPosition(0, canvas->getContentSize().height / 2);
    canvas->addChild(*text);
    upDatePrice(value, *text, canvasName);
}

// The canvas name picks the format. With the value 500, "goldshowed" gives "500/" and the price
// unit, while "goldshowed2", a balance, gives just "500".
void CDivine::upDatePrice(uint32_t value, TextShow* text, const std::string& canvasName) {
    if (!text)
        return;
    text->clearText();
    const bool price = canvasName == "goldshowed" || canvasName == "diamondshowed";
    // The qualified name is needed, because the parameter text hides the function text() here.
    text->setText(price ? qv::stringFormat("{0%d}/{1%s}", value, quivane::text(kPriceUnit))
                        : qv::stringFormat("{0%d}", value),
                  rgb::kWhite);
}

// The empty name matches neither price canvas, so the bare number is written.
void CDivine::setNumberText(TextShow* text, uint32_t value) {
    upDatePrice(value, text, "");
}

void CDivine::rewriteGold() {
    setNumberText(goldText_, uint32_t(userData().getMoney()));
}

void CDivine::showMonthCard() {
    layout_.setVisible("yueka", monthCard_);
    layout_.setVisible("times", monthCard_);
    layout_.setNumber("times", discountLeft_);
}

// Touches.

void CDivine::draw(int button, uint8_t type) {
    // A tap while cards are in the air is ignored; otherwise it would change lastDrawButton_ under
    // cards that still fly from the old button.
    if (flyingCount_ != 0)
        return;
    lastDrawButton_ = int16_t(button);
    drawType_ = type;
    showNetWait();
    // Noted before the request leaves, so that the button and type are on record whenever the
    // reply comes.
    drawsAsked_.asked({lastDrawButton_, type});
    SendHandler::getCardInfo(type);
}

// The price of filling every free slot, discounted draws first; 0 when there is no offer.
uint32_t CDivine::monthCardTotal() const {
    // A pack that holds more cards than its slots has no free slot: the count must not wrap into a price.
    if (!monthCard_ || discountLeft_ == 0 || freeSlots_ <= 0)
        return 0;
    const auto free = uint32_t(freeSlots_);
    // With 10 free slots, 4 discounts, a discount price of 50 and a normal price of 80, this is 4
    // * 50 + 6 * 80 = 680. With 12 discounts the line below gives 10 * 50 = 500.
    if (discountLeft_ <= free)
        return discountLeft_ * discountPrice_ + (free - discountLeft_) * normalPrice_;
    return free * discountPrice_;
}

void CDivine::drawMonthCard() {
    if (flyingCount_ != 0)
        return;
    // Pressed, the button is the one the cards of its draw fly from, whether the box asks first or not; the
    // type is the one sent, once it is.
    lastDrawButton_ = 8;
    const uint32_t total = monthCardTotal();
    // A total of 0 can mean no offer or an offer that costs nothing. Only the first draws at once;
    // the second still asks, so the offer's conditions are tested again here.
    if (total == 0 && !(monthCard_ && discountLeft_ != 0 && freeSlots_ > 0))
        return draw(8, MonthCard);
    boxes_.open({.text = text(kFillThePack, discountLeft_, total),
                 .onOk = [this] { itemAction("onesupper"); },
                 .onCancel = [this] { itemAction("back"); },
                 .okCommand = "onesupper",
                 .cancelCommand = "back",
                 .owner = this});
}

// The second half of a draw that was confirmed in a box. Unlike draw() it leaves lastDrawButton_
// alone, because the tap that opened the box has already set it.
void CDivine::sendDraw(uint8_t type) {
    drawType_ = type;
    showNetWait();
    drawsAsked_.asked({lastDrawButton_, type});
    SendHandler::getCardInfo(type);
}

// The card is remembered before the request, so the status reply can be matched to it.
void CDivine::askUpgradeStatus(uint64_t cardId) {
    followedCard_ = cardId;
    SendHandler::getAutoSwallowExp(cardId);
}

void CDivine::setSwallowUI(CSwallowUI* panel) {
    swallowPanel_ = panel;
}

void CDivine::setMessageBox(CCardMegBox* box) {
    infoBox_ = box;
}

void CDivine::setQuickUpgrade(CQuickenUpgradeUI* dialog) {
    speedUpDialog_ = dialog;
}

// The box starts from the current filter, and the handle is kept so that closeConsumeBox() can
// shut it later.
void CDivine::openConsumeBox() {
    consumeBox_ = PopUpSoulConsume::create(consumeFilter_);
    openScreenAbove(*this, consumeBox_.get());
}

void CDivine::openSoulShop() {
    SendHandler::openSoulShop();
    showNetWait();
}

// Empty before the layout is built, when there is no pack yet.
std::vector<CCardAtt> CDivine::getPackCardInfo() const {
    return cardPack_ ? cardPack_->getPackCardInfo() : std::vector<CCardAtt>();
}

void CDivine::setSwallowState(bool on) {
    if (cardPack_)
        cardPack_->setSwallowState(on);
}

// Receives the commands of the boxes this screen opens. An unknown one, such as "back" from a
// cancelled month-card offer, matches nothing and so does nothing.
void CDivine::itemAction(const std::string& action) {
    if (action == "confirm")
        return closeSchedule();
    if (action == "QuickenConfirm") {
        // The dialog may already be gone; the request for the followed card is sent either way.
        if (speedUpDialog_)
            speedUpDialog_->setClosedEvent();
        return SendHandler::quickenUpgarde(getFollowedCard());
    }
    if (action == "onesupper")
        return sendDraw(MonthCard);
    if (action == "supper")
        return sendDraw(Diamond);
}

// Equal tags end the drop without a change. Otherwise the target decides who acts: a component
// tagged 91 dropped on a target accepting 90 goes to the pack, and one tagged 90 dropped on 91
// goes to the equipped panel.
void CDivine::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    if (!target || !dragged || target->getAcceptDragDropTag() == dragged->getDragDropTag())
        return;
    if (target->getAcceptDragDropTag() == kEquippedDrag)
        cardPack_->dragDrop(target, dragged);
    else if (target->getAcceptDragDropTag() == kPackDrag)
        equipPanel_->doDrag(target, dragged);
}

void CDivine::setShiLi(uint32_t value) {
    // Without the component nothing is stored either, so strength_ keeps its former value.
    if (!layout_.find("shili1"))
        return;
    strength_ = value;
    layout_.setNumber("shili1", strength_);
}

void CDivine::showAutoSwallowIcon(CCardAtt card) {
    // Slots count from 0 but canvas names from 1: slot 2 is "itemshow3" among the equipped cards
    // and "3" in the pack. The tags below use the slot unshifted, so its cell is 5002.
    const std::string canvasName = card.equipped ? qv::stringFormat("itemshow{0%d}", card.slot + 1)
                                                 : qv::stringFormat("{0%d}", card.slot + 1);
    auto* canvas = layout_.find(canvasName);
    engine::Node* cell = canvas ? canvas->getChildByTag(kCellTag + card.slot) : nullptr;
    engine::Node* icon = cell ? cell->getChildByTag(kPictureTag + card.slot) : nullptr;
    // Canvas, cell and picture are looked up in turn, and a gap at any step, such as an empty
    // slot, ends here.
    if (!icon)
        return;
    if (card.lockState == CCardAtt::Upgrading) {
        // A cell drawn again keeps one badge: a second under the same tag would outlast the upgrade, since
        // the end of it takes only one away.
        if (icon->getChildByTag(kBadgeTag + card.slot))
            return;
        engine::Sprite* badge = uprightSprite(kAutoBadge);
        if (!badge)
            return;
        badge->setAnchorPoint({1, 1});
        badge->setPosition(icon->getContentSize().width, 0);
        icon->addChild(badge, 1, kBadgeTag + card.slot);
    } else if (card.lockState == CCardAtt::Free) {
        // Only the free state removes the badge; a lock state other than these two leaves the cell
        // as it is.
        icon->removeChildByTag(kBadgeTag + card.slot);
    }
}

// Listeners.

void CDivine::updateUpLevelItem(unsigned int strength, unsigned int soulSpent) {
    // The soul spent is a difference and is taken off the local total, so 500 less 120 shows 380.
    // The strength is a new total and replaces the old one.
    soulPoints_ -= soulSpent;
    setNumberText(soulText_, soulPoints_);
    setShiLi(strength);
}

// Brings the screen up to date after one card was bought. The gold is read again from the user
// data, and fragments is the new total, not an increase.
void CDivine::updateSoulItem(CCardAtt card, unsigned int fragments) {
    rewriteGold();
    if (cardPack_)
        cardPack_->addCardInfo(card, false, card.slot);
    createAnimation(card.slot, card.colour, int(card.animId), kShopZ);
    drawQueue_.push_back(card);
    fragmentCount_ = fragments;
    // The new card fills a slot, and monthCardTotal() would price one draw too many without this.
    freeSlots_ -= 1;
}

// Ends the countdown of a running upgrade. The flag is cleared together with the timer so that the
// two agree, and the speed-up dialog closes because it has nothing left to shorten.
void CDivine::closeSchedule() {
    unschedule(&CDivine::remainderTimeUpdate);
    countdownRunning_ = false;
    if (speedUpDialog_)
        speedUpDialog_->setClosedEvent();
}

void CDivine::closeInfoBox() {
    if (infoBox_)
        infoBox_->setClosedEvent();
}

void CDivine::closeConsumeBox() {
    if (consumeBox_)
        consumeBox_->setClosedEvent();
}

} // namespace quivane
