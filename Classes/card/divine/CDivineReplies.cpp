// The card replies that the divination screen answers for itself and for its panels.

#include "Classes/app/MenuManage.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/CardMessages.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/divine/PopUpSoulConsume.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/card/pack/CLicensing.h"
#include "Classes/card/shop/SoulShop.h"
#include "Classes/card/swallow/CQuickenUpgradeUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/divination.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kAutoUpgradeQuote{TextFile::Warning, 237};
constexpr TextId kAutoUpgradeFinished{TextFile::Warning, 239};
constexpr TextId kPriceUnit{TextFile::Warning, 568};
constexpr char kDrawSound[] = "ninghun";
constexpr float kCountdownTick = 1.0f;
constexpr int kPackSlots = 15;

} // namespace

bool CDivine::refused(NetPackage& package) {
    if (package.succeeded())
        return false;
    showRefusal(package);
    return true;
}

void CDivine::onDraw(NetPackage& package) {
    closeNetWait();
    // The cards fly from the button of the draw that this result answers, and its own free mark goes.
    const std::optional<AskedDraw> asked = drawsAsked_.answered();
    const AskedDraw answered = asked.value_or(AskedDraw{lastDrawButton_, drawType_});
    rewriteGold();
    setNumberText(diamondText_, uint32_t(userData().getDiamond()));
    CardDrawResponse reply(package.succeeded());
    reply.read(package);
    // A refused draw holds only the server's text, whose length, read as the number of cards, would draw
    // cards that do not exist: the text is shown instead, as every refusal is.
    if (!reply.success)
        return showError(reply.error);
    if (package.truncated())
        return;
    const auto drawn = int(reply.cards.size());
    for (int i = 0; i < drawn; ++i) {
        const CCardAtt& card = reply.cards[size_t(i)];
        cardPack_->addCardInfo(card, false, card.slot);
        createAnimationFrom(answered.button, card.slot, card.colour, int(card.animId), drawn - i);
        drawQueue_.push_back(card);
    }
    // The cards lie in the pack even when the server stopped short, so they take their slots either way.
    freeSlots_ -= drawn;
    if (drawn > 0)
        if (SoundController* sound = SoundController::getInstance(false))
            sound->playOggEffect(kDrawSound, false);
    if (!reply.message.empty())
        return showError(reply.message);
    upDatePrice(reply.goldPrice, goldPriceText_, "goldshowed");
    upDatePrice(reply.diamondPrice, diamondPriceText_, "diamondshowed");
    monthCard_ = reply.monthCard;
    discountLeft_ = reply.discountLeft;
    showMonthCard();
    if (answered.type == 0)
        layout_.hide("firstfree");
    else if (answered.type == 2)
        layout_.hide("firstfree2");
}

void CDivine::onState(NetPackage& package) {
    closeNetWait();
    if (refused(package))
        return;
    CardStateResponse state(true);
    state.read(package);
    if (package.truncated())
        return;
    createDivineUI();
    if (!layout_.surface())
        return;
    createMoney(state.goldPrice, &goldPriceText_, "goldshowed");
    // A full state that comes again takes the place of the cards that the last one laid out.
    for (const CCardAtt& card : equipPanel_->getEquCardInfo())
        equipPanel_->deleteBloodsoul(card.id);
    cardPack_->clearPack();
    for (const CCardAtt& card : state.equippedCards)
        equipPanel_->addBloodsoul(card);
    packCapacity_ = int16_t(state.packCapacity);
    cardPack_->setPackMax(packCapacity_);
    for (const CCardAtt& card : state.packCards)
        cardPack_->addCardInfo(card, true, card.slot);
    setShiLi(state.strength);
    discountPrice_ = state.diamondPrice;
    createMoney(state.diamondPrice, &diamondPriceText_, "diamondshowed");
    soulPoints_ = state.soulPoints;
    createMoney(soulPoints_, &soulText_, "hunshowed2");
    fragmentCount_ = state.fragments;
    consumeFilter_ = state.consumeFilter;
    monthCard_ = state.monthCard;
    discountLeft_ = state.discountLeft;
    normalPrice_ = state.normalPrice;
    firstFree_ = state.firstFree;
    firstFree2_ = state.firstFree2;
    freeSlots_ = kPackSlots - int(state.packCards.size());
    showMonthCard();
    layout_.setVisible("firstfree", firstFree_ != 0);
    layout_.setVisible("firstfree2", firstFree2_ != 0);
}

void CDivine::onEquip(NetPackage& package) {
    closeNetWait();
    if (refused(package))
        return;
    CardEquipResponse reply(true);
    reply.read(package);
    if (package.truncated())
        return;
    if (reply.kind == CardEquipResponse::PutOn) {
        closeInfoBox();
        cardPack_->sellSingleCard(reply.cardId, false);
        freeSlots_ += 1;
    } else if (reply.kind == CardEquipResponse::TakenOff) {
        equipPanel_->deleteBloodsoul(reply.cardId);
        freeSlots_ -= 1;
    }
    createExpAction(reply.kind, reply.text);
    setShiLi(reply.strength);
}

void CDivine::onEquippedPush(NetPackage& package) {
    if (!package.succeeded())
        return;
    CardPushResponse push(msg::EquippedCardPush, true);
    push.read(package);
    if (package.truncated())
        return;
    if (push.kind == CardPushResponse::Changed)
        equipPanel_->updateBloodsoul(push.card);
    else if (push.kind == CardPushResponse::Added)
        equipPanel_->addBloodsoul(push.card);
}

void CDivine::onPackPush(NetPackage& package) {
    if (!package.succeeded())
        return;
    CardPushResponse push(msg::PackCardPush, true);
    push.read(package);
    if (package.truncated())
        return;
    if (push.kind == CardPushResponse::Changed)
        cardPack_->reorderPackBloodsou(push.card);
    else if (push.kind == CardPushResponse::Added)
        cardPack_->addCardInfo(push.card, true, push.card.slot);
}

void CDivine::onSale(NetPackage& package) {
    // Whatever the answer, the sale is over: left selling, the pack would take no tap again. A refused card
    // stays out of the pack until the pack is next laid out.
    curState_ = Idle;
    if (refused(package))
        return;
    rewriteGold();
}

void CDivine::onDetail(NetPackage& package) {
    closeNetWait();
    // A refusal holds only the server's text, which read as a card's detail would open a box of nothing: it
    // is shown as every refusal is.
    if (refused(package))
        return;
    CardDetailResponse reply(true);
    reply.read(package);
    // A detail of another card than the one tapped last answers an earlier tap whose wait ran out: it would
    // put that card's figures under the tapped card's name.
    if (package.truncated() || reply.detail.id != clickCard_.id)
        return;
    clickCard_.detail = reply.detail;
    if (curState_ == Swallowing) {
        if (swallowPanel_)
            swallowPanel_->reorderBloodAtt(clickCard_, false);
        return;
    }
    // A detail that comes again, or unasked, while the box is open opens no second box over it.
    if (infoBox_)
        return;
    infoBox_ = CCardMegBox::node(clickCard_, CCardMegBox::kCardBox, soulPoints_, this);
    if (!infoBox_)
        return;
    // The box turns and scales about its middle; its position still places its origin, as a screen's does.
    infoBox_->setIgnoreAnchorForPosition(true);
    infoBox_->setAnchorPoint(align::kCenter);
    openScreenAbove(*this, infoBox_.get());
}

void CDivine::onSwallowList(NetPackage& package) {
    closeNetWait();
    if (refused(package))
        return;
    SwallowListResponse list(true);
    list.read(package);
    // The panel feeds the tapped card: a list for any other card has nothing to open.
    if (package.truncated() || list.targetId == 0 || list.targetId != clickCard_.id)
        return;
    curState_ = Swallowing;
    cardPack_->setSwallowState(true);
    openSwallowPanel(list);
}

void CDivine::onSwallowResult(NetPackage& package) {
    closeNetWait();
    if (refused(package))
        return;
    SwallowResultResponse result(true);
    result.read(package);
    if (package.truncated())
        return;
    freeSlots_ += int(result.eaten.size());
    engine::Point start{0, 0};
    uint32_t soul = 0;
    uint32_t fragments = 0;
    for (const SwallowResultResponse::Eaten& eaten : result.eaten) {
        if (result.eaten.size() == 1) {
            const std::vector<CCardAtt> cards = cardPack_->getPackCardInfo();
            const auto found = std::ranges::find(cards, eaten.cardId, &CCardAtt::id);
            if (found != cards.end())
                start = canvasCentre(qv::stringFormat("{0%d}", found->slot + 1));
        }
        cardPack_->sellSingleCard(eaten.cardId, false);
        soul += eaten.soul;
        fragments += eaten.fragments;
    }
    if (result.saveFilter)
        consumeFilter_ = result.filterBits;
    soulPoints_ += soul;
    fragmentCount_ += fragments;
    setNumberText(soulText_, soulPoints_);
    closeInfoBox();
    closeConsumeBox();
    SendHandler::getPackUpdate();
    aniOfSoulEat(int(soul), int(fragments), result.saveFilter, start);
}

void CDivine::onPack(NetPackage& package) {
    // A refusal holds only the server's text, which read as the cards would empty the pack: the pack stays.
    if (!package.succeeded())
        return;
    PackListResponse pack(true);
    pack.read(package);
    if (package.truncated() || pack.cards.size() > size_t(std::max(cardPack_->getPackMax(), 0)))
        return;
    cardPack_->clearPack();
    for (const CCardAtt& card : pack.cards)
        cardPack_->updatePack(card);
}

void CDivine::onLock(NetPackage& package) {
    closeNetWait();
    // A refusal holds only the server's text, which read as a card and its lock would lock or free another
    // card: it is shown as every refusal is.
    if (refused(package))
        return;
    CardLockResponse lock(true);
    lock.read(package);
    if (package.truncated())
        return;
    cardPack_->deleteLockIcon(lock.cardId, char(lock.lockState));
}

void CDivine::onAutoQuote(NetPackage& package) {
    closeNetWait();
    if (refused(package) || !swallowPanel_)
        return;
    AutoSwallowQuoteResponse quote(true);
    quote.read(package);
    if (package.truncated())
        return;
    remainingSeconds_ = int(quote.seconds);
    const std::string words =
        text(kAutoUpgradeQuote, quote.cost, UtilExt::secondToString(int(quote.seconds), TimeUnit::Seconds));
    swallowPanel_->createPopupUI(words);
}

void CDivine::onAutoStarted(NetPackage& package) {
    closeNetWait();
    if (refused(package) || !swallowPanel_)
        return;
    closeSwallowPanel();
    curState_ = AutoUpgrading;
    rewriteGold();
}

void CDivine::onAutoStatus(NetPackage& package) {
    closeNetWait();
    if (refused(package))
        return;
    AutoSwallowStatusResponse status(true);
    status.read(package);
    if (package.truncated())
        return;
    curState_ = AutoUpgrading;
    if (status.seconds == 0) {
        boxes_.open(
            {.text = text(kAutoUpgradeFinished, status.exp), .withCancel = false, .okCommand = "finish"});
        setShiLi(status.strength);
        return;
    }
    remainingSeconds_ = int(status.seconds);
    if (!speedUpDialog_) {
        speedUpDialog_ = CQuickenUpgradeUI::node();
        openScreenAbove(*this, speedUpDialog_.get());
    }
    if (speedUpDialog_) {
        speedUpDialog_->setDrawContent(status.seconds, status.exp, status.coin, status.remain, status.text);
        speedUpDialog_->drawData();
    }
    if (!countdownRunning_) {
        schedule(&CDivine::remainderTimeUpdate, kCountdownTick);
        countdownRunning_ = true;
    }
}

void CDivine::onQuicken(NetPackage& package) {
    if (refused(package))
        return;
    askUpgradeStatus(getFollowedCard());
}

void CDivine::onSoulShop(NetPackage& package) {
    if (!package.succeeded())
        return;
    closeNetWait();
    auto offer = std::make_unique<SoulShopResponse>();
    offer->read(package);
    // An offer that comes again while the shop is open opens no second shop over it.
    if (package.truncated() || soulShop_)
        return;
    soulShop_ = SoulShop::create(std::move(offer), fragmentCount_, soulPoints_, this);
    openScreenAbove(*this, soulShop_.get());
}

void CDivine::remainderTimeUpdate(float) {
    remainingSeconds_ -= 1;
    if (remainingSeconds_ <= 0) {
        askUpgradeStatus(getFollowedCard());
        return closeSchedule();
    }
    if (speedUpDialog_) {
        speedUpDialog_->setRemainTime(remainingSeconds_);
        speedUpDialog_->drawData();
    }
}

void CDivine::closeSwallowPanel() {
    if (swallowPanel_)
        swallowPanel_->setClosedEvent();
}

void CDivine::openSwallowPanel(const SwallowListResponse& list) {
    CSwallowUI* panel = CSwallowUI::node(clickCard_, list.flag);
    MenuManage* stack = getControllerMenuManage();
    if (!panel || !stack)
        return;
    swallowPanel_ = panel;
    // In place of a box above the screen; above the screen itself, which handles the panel's replies. A
    // box that gives its place is not asked to close: the stack releases it, and its handle empties then.
    // Until that frame it is no longer the screen's, whichever box it was.
    MenuController* top = getLastChild();
    if (top != this && top == static_cast<MenuController*>(infoBox_.get()))
        infoBox_.reset();
    if (top != this && top == static_cast<MenuController*>(consumeBox_.get()))
        consumeBox_.reset();
    stack->setMenuController(panel, top != this);
    panel->drawBloodMask(list.targetId, list.foodIds);
}

} // namespace quivane
