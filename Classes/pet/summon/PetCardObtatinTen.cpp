/*
 * Deals the cards of one reply onto the layout table and turns them on a half-second timer. deal()
 * queues the cards in reply order, and updateFlip() takes one from the front per tick and gives it
 * its record. flipping_ is the switch between the two states: a rare card turns it off and puts up
 * its large copy, and a tap turns it on again and takes the copy away. A card's tag is its index
 * in reply_->cards, which ties queue, taps and records together. The cards keep raw pointers into
 * reply_, so cards and reply must be exchanged together.
 */
#include "Classes/pet/summon/PetCardObtatinTen.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/ColorLayers.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/summon/PetCardFace.h"
#include "Classes/pet/summon/PetCardObtain.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/UIEdit.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kTable[] = "1";
constexpr char kCardAction[] = "card";
constexpr int kCardTouchPriority = -130;
constexpr int kPerRow = 5;
constexpr char kFlipEffect[] = "uieffect/fanpai/fanpai.xml";
constexpr char kFlipSprite[] = "texiao";
constexpr char kRareEffect[] = "uieffect/huanshou/effect_102011/effect.xml";
constexpr char kRareSprite[] = "102011";
constexpr char kTopGlow[] = "uieffect/huanshou/effect_jipin/output/effect.xml";
constexpr char kTopGlowSprite[] = "001101";
constexpr char kCardBack[] = "ui_edit/res/big_picture/fb2.png";
// Seconds for each half of a turn: 0.5 for the back to swing away, then 0.5 for the face to swing
// in. A turn thus lasts one second, while the screen starts a card every kTurnEvery, also 0.5, so
// two neighbours overlap.
constexpr float kHalfTurn = 0.5f;
constexpr uint8_t kVeilOpacity = 150;
// The drawing order of the veil, the large card over it and the rare card's glow over both.
constexpr int kVeilOrder = 5;
constexpr int kLargeCardOrder = 10;
constexpr int kGlowOrder = 100;

} // namespace

// One card.

PetCardObtainOne* PetCardObtainOne::create(int width, int height) {
    auto card = engine::makeRef<PetCardObtainOne>();
    if (!card->initWithSize(float(width), float(height)) || !card->init())
        return nullptr;
    // Balances the autorelease() after it: the local Ref lets go on return, and the pool's hold
    // keeps the card alive until the caller has added it to a parent.
    card->retain();
    card->autorelease();
    return card.get();
}

PetCardObtainOne* PetCardObtainOne::createFaceOnly(int width, int height) {
    auto card = engine::makeRef<PetCardObtainOne>();
    if (!card->initWithSize(float(width), float(height)))
        return nullptr;
    card->retain();
    card->autorelease();
    return card.get();
}

bool PetCardObtainOne::init() {
    if (!UIContainer::init())
        return false;
    backCard_ = upright(ui::UIResourcesManage::create(kCardBack, false));
    if (backCard_) {
        backCard_->setAnchorPoint({0.5f, 0.5f});
        backCard_->setPosition(getContentSize().centre());
        addChild(backCard_);
    }
    return true;
}

bool PetCardObtainOne::isRare(const PetCardSimpleInfo& card) {
    return card.getQualityColor() >= 3 && !isHighestGrade(card.quality);
}

// Narrower than isRare(): outside the highest grade, colour class 3 both glows and stops the
// turning, while class 4 stops it without a glow.
bool PetCardObtainOne::hasTopGlow(const PetCardSimpleInfo& card) {
    return card.getQualityColor() == 3 && !isHighestGrade(card.quality);
}

void PetCardObtainOne::setData(const PetCardSimpleInfo* card) {
    data_ = card;
    if (ui::SimpleAnimat* effect = oneShotAnimation(kFlipEffect, kFlipSprite)) {
        effect->setPosition(getContentSize().centre());
        addChild(effect, 1);
    }
    // The wait is as long as the back's orbit, so the swap falls when the back stands edge-on. It
    // runs on the card itself, since cardActionDone() removes the back, and it works for a card
    // that got no back.
    runAction(engine::act::sequence(engine::act::delay(kHalfTurn),
                                    engine::act::call(this, &PetCardObtainOne::cardActionDone)));
    if (backCard_)
        backCard_->runAction(engine::act::orbit(kHalfTurn, 0, 90));
    updateUI();
}

void PetCardObtainOne::cardActionDone() {
    if (backCard_) {
        backCard_->stopAllActions();
        backCard_->removeFromParent();
        backCard_ = nullptr;
    }
    if (frontCard_) {
        // The back went from 0 to 90 degrees; the face takes over at 270, also edge-on, and ends
        // at 360, flat to the viewer.
        frontCard_->runAction(engine::act::orbit(kHalfTurn, 270, 90));
        frontCard_->setVisible(true);
    }
}

void PetCardObtainOne::updateUI() {
    if (!data_)
        return;
    buildFace(*data_);
    // The face is built at the start of the turn but must stay unseen until cardActionDone(), or
    // it would show along with the back.
    if (frontCard_)
        frontCard_->setVisible(false);
}

void PetCardObtainOne::setFlip(const PetCardSimpleInfo& card) {
    if (ui::SimpleAnimat* effect = loopingAnimation(kFlipEffect, kFlipSprite)) {
        effect->setPosition(getContentSize().centre());
        addChild(effect, 1);
    }
    buildFace(card);
}

void PetCardObtainOne::buildFace(const PetCardSimpleInfo& card) {
    frontCard_ = createPetCardFront();
    if (!frontCard_)
        return;
    frontCard_->setPosition(getContentSize().centre());
    addChild(frontCard_);
    if (hasTopGlow(card)) {
        if (ui::SimpleAnimat* glow = loopingAnimation(kTopGlow, kTopGlowSprite))
            place(frontCard_, glow);
    }
    drawPetCardFace(*frontCard_, PetCardFace::of(card));
}

// The screen.

PetCardObtatinTen* PetCardObtatinTen::create(PetCardObtainTenResponse* reply, int payKind) {
    if (!reply)
        return nullptr;
    return engine::create<PetCardObtatinTen>(reply, payKind);
}

PetCardObtatinTen* PetCardObtatinTen::getIntance() {
    return openInstance();
}

PetCardObtatinTen::PetCardObtatinTen(PetCardObtainTenResponse* reply, int payKind)
    : payKind_(payKind), reply_(reply) {
    for (const char* name : {"close", "b1", "b2", "b3"})
        layout_.onTap(name, [this, name] { touch(name); });
}

bool PetCardObtatinTen::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    setContentSize(ui::UEEditDecode::getRealUsedScreenSize());
    // Stays off until a tick finds the queue empty, so that no new ten can be asked for during the
    // deal.
    layout_.setEnabled("b2", false);
    deal();
    schedule(&PetCardObtatinTen::updateFlip, kTurnEvery);
    askInfo();
    // b3 takes the place of the other two; touch() treats it like b1.
    if (payKind_ == PetCardObtain::kFromAllowance) {
        layout_.show("b3");
        layout_.hide("b1", "b2");
    }
    return true;
}

void PetCardObtatinTen::askInfo() {
    SendHandler::sendMessage(PetCardObtainInfoRequest());
    showNetWait();
}

size_t PetCardObtatinTen::cardCount() const {
    return reply_ ? reply_->cards.size() : 0;
}

// True does not mean that the screen is free: a rare last card may still be shown large, with
// flipping_ off.
bool PetCardObtatinTen::allTurned() const {
    return size_t(revealed_) >= cardCount() && flipQueue_.empty();
}

void PetCardObtatinTen::deal() {
    Layout::Component* table = layout_.get(kTable);
    if (!table)
        return;
    const engine::Size space = table->getContentSize();
    const int width = int(space.width / kPerRow);
    const int gap = int((space.width - float(kPerRow * width)) / kPerRow);
    const int height = int(space.height * 0.5f);
    cardSize_ = {float(width), float(height)};
    for (size_t index = 0; index < cardCount(); ++index) {
        PetCardObtainOne* card = PetCardObtainOne::create(width, height);
        if (!card)
            continue;
        const int column = int(index) % kPerRow;
        const int line = int(index) / kPerRow;
        card->setPosition(float((width + gap) * column), float(line * height));
        table->addChild(card, 0, int(index));
        card->setMoveType(ui::UIContainer::MoveType::Click, kCardTouchPriority);
        card->setEventActionByTag(intptr_t(index), this, kCardAction);
        flipQueue_.push_back(card);
    }
    flipping_ = true;
}

void PetCardObtatinTen::setFlipTenAgain(PetCardObtainTenResponse* reply) {
    if (!reply)
        return;
    layout_.setEnabled("b2", false);
    askInfo();
    flipping_ = false;
    removeCententCard();
    // The old cards go with their records: no tick may turn one of them.
    flipQueue_.clear();
    // The old cards in the table may now point at freed records, so they have to be removed before
    // anything calls data() on them.
    reply_ = reply;
    revealed_ = 0;
    if (Layout::Component* table = layout_.get(kTable))
        table->removeAllChildren();
    deal();
}

void PetCardObtatinTen::updateFlip(float) {
    if (!flipping_)
        return;
    // Repeated on each tick after the last card, which is how b2 comes back both after a deal and
    // after a tap on a large last card.
    if (flipQueue_.empty())
        return layout_.setEnabled("b2", true);
    const engine::Ref<PetCardObtainOne> card = flipQueue_.front();
    flipQueue_.pop_front();
    ++revealed_;
    const size_t index = size_t(card->getTag());
    if (index >= cardCount())
        return;
    const PetCardSimpleInfo& drawn = *reply_->cards[index];
    card->setData(&drawn);
    SoundController::getInstance(true)->playOggEffectEffectByIndex(UiSound::UnderCard);
    if (PetCardObtainOne::isRare(drawn)) {
        flipping_ = false;
        createCententCard(drawn);
    }
}

void PetCardObtatinTen::createCententCard(const PetCardSimpleInfo& card) {
    const engine::Size size = getContentSize();
    LayerColorScreen* veil = LayerColorScreen::create(engine::Color4{0, 0, 0, kVeilOpacity});
    if (veil) {
        veil->setPosition(ui::UEEditDecode::getRealZeroPositon());
        addChild(veil, kVeilOrder, kVeilTag);
    }
    if (ui::SimpleAnimat* glow = oneShotAnimation(kRareEffect, kRareSprite)) {
        // Played once, it stays until the large card goes.
        glow->setLifeEndWithPlayEnd(false);
        glow->setPosition(size.width * 0.5f, size.height * 0.15f);
        addChild(glow, kGlowOrder, kGlowTag);
    }
    if (PetCardObtainOne* large =
            PetCardObtainOne::createFaceOnly(int(cardSize_.width), int(cardSize_.height))) {
        large->setAnchorPoint({0.5f, 0.5f});
        large->setPosition(size.width * 0.5f, size.height * 0.4f);
        addChild(large, kLargeCardOrder, kLargeCardTag);
        large->setFlip(card);
    }
}

// These tags are looked up among the screen's own children, so the index tags of the cards, which
// hang in the table, cannot be hit.
void PetCardObtatinTen::removeCententCard() {
    for (int tag : {kVeilTag, kGlowTag, kLargeCardTag})
        removeChildByTag(tag);
}

void PetCardObtatinTen::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!allTurned()) {
        // While cards are still turning, a tap changes nothing; either way it opens no detail
        // until the last card is over.
        if (!flipping_) {
            flipping_ = true;
            removeCententCard();
        }
        return;
    }
    // The large card of a rare last card goes with this tap, and so does its hold on the buttons: the next
    // tick brings "b2" back.
    removeCententCard();
    flipping_ = true;
    const intptr_t index = event ? event->data() : -1;
    // The sign is tested before the cast, since -1, which stands for a missing event, would be a
    // huge number as size_t.
    if (!event || event->name() != kCardAction || index < 0 || size_t(index) >= cardCount())
        return;
    SendHandler::sendMessage(PetCardDetailRequest(reply_->cards[size_t(index)]->id, kDetailOfCardScreen));
    showNetWait();
}

void PetCardObtatinTen::touch(const std::string& name) {
    // With a large card up, the first tap on any button only clears it and resumes the turning;
    // the button's own work needs another tap.
    if (!flipping_) {
        flipping_ = true;
        return removeCententCard();
    }
    if (size_t(revealed_) < cardCount())
        return;
    if (name == "close") {
        setClosedEvent();
        if (ui::UESurfaceNode* surface = layout_.surface())
            surface->setforceDisableAllTouch(true);
    } else if (name == "b1" || name == "b3") {
        setClosedEvent();
    } else if (name == "b2") {
        // Paid with diamonds, whatever payKind_ the screen was opened with.
        SendHandler::sendMessage(PetCardObtainTenRequest(PetCardObtain::kWithDiamonds));
        showNetWait();
    }
}

} // namespace quivane
