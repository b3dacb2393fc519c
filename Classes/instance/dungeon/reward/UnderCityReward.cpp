/*
 * Runs the card screen from two sides: taps lead through onCardTapped and doCard to a request, and
 * replies lead through onCard to the card, the turn count and the price line. A tap turns no card
 * by itself; a successful reply does. nextSlot_ is the index of the price for the local player's
 * next turn, and pendingSlot_ holds a jump to a later diamond slot until a reply takes it up or
 * drops it. update adds up the time, which opens the second phase and at last closes the screen.
 */
#include "Classes/instance/dungeon/reward/UnderCityReward.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/reward/UnderCityCard.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/dungeon.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr TextId kFree{TextFile::Menu, 126};
constexpr TextId kNoTurnsLeft{TextFile::Menu, 300};
constexpr TextId kTurnLimit{TextFile::Menu, 301};
constexpr TextId kNoPrice{TextFile::Warning, 76};
constexpr TextId kPayDiamonds{TextFile::Warning, 96};
constexpr TextId kFirstPhaseLeft{TextFile::Warning, 97};
constexpr TextId kFreeTurnLeft{TextFile::Warning, 111};
constexpr TextId kDiamondsInstead{TextFile::Warning, 183};
constexpr TextId kLeaveDungeon{TextFile::Warning, 224};

constexpr int kFreeFlipEffect = 9;
constexpr int kCardTouchPriority = -130;
constexpr const char* kPayWithoutAsking = "checkbox0";
constexpr const char* kDiamondPrice = "<f img=\"txtimg/zsb.png\">.</f><f>{0%d}</f>";

using Cost = UnderCityRewardResponse::Cost;

} // namespace

UnderCityReward* UnderCityReward::node(engine::Ref<UnderCityRewardResponse> record) {
    return engine::create<UnderCityReward>(std::move(record));
}

bool UnderCityReward::init(engine::Ref<UnderCityRewardResponse> record) {
    if (!record || !openLayout(kLayout, Presentation::FullScreen))
        return false;
    // Set only once the layout is open: the destructor takes a null record_ as a failed init and
    // then touches neither the settings nor the layout.
    record_ = std::move(record);
    becomeOpen();
    updateMoney(userData().getMoney());
    updateDiamond(userData().getDiamond());
    layout_.setChecked(kPayWithoutAsking, GameSetData::getInstance()->isUnderCiytFeeFlag());
    createUI();
    scheduleUpdate();
    // Replies are taken only after createUI has filled cards_, which onCard indexes.
    replies_.on(msg::GetCardRewardReply, {this, &UnderCityReward::onCard});
    userData().registeredListener(this);
    return true;
}

// Reads the checkbox back however the screen was closed, and saves the settings only when the
// choice has changed.
UnderCityReward::~UnderCityReward() {
    if (!record_)
        return;
    GameSetData* settings = GameSetData::getInstance();
    const bool payWithoutAsking = layout_.isChecked(kPayWithoutAsking);
    if (payWithoutAsking != settings->isUnderCiytFeeFlag()) {
        settings->setunderCiytFeeFlag(payWithoutAsking);
        settings->saveGameSetData();
    }
    offerToLeave();
}

// The box gets the time left on this screen plus the record's exit delay: closed at 50 of 60
// seconds with a delay of 30, it stands for 40.
void UnderCityReward::offerToLeave() const {
    GameWorld* world = GameWorld::current();
    if (!world || userData().mapKind != MapKind::Dungeon)
        return;
    PopUpUI* box =
        route::ask(*world, {"uc_exit", "uc_back", 0, PopUpEvent::QuizOrDungeonReward}, text(kLeaveDungeon));
    // The player answers it, or it closes at zero.
    const float left = closeTime_ - elapsed_ + float(record_->exitDelaySeconds);
    if (box)
        box->setTime(float(int32_t(left)), nullptr, true);
}

// Without the table no card is built and cards_ stays null, which is why its readers here test
// each entry.
void UnderCityReward::createUI() {
    LayoutView::Component* table = layout_.get("fanpaikuang");
    if (!table)
        return;
    const engine::Size room = table->getContentSize();
    constexpr int kColumns = kCardCount / 2;
    // Widths are cut to whole units and the rest is shared among the five gaps: a table 605 wide
    // gives cards of 100 and gaps of 1, while 604 gives the same cards and no gap.
    const int width = int(room.width / kColumns);
    const int gap = int((room.width - float(kColumns * width)) / (kColumns - 1));
    const int height = int(room.height * 0.5f);
    for (int i = 0; i < kCardCount; ++i) {
        UnderCityCard* card = UnderCityCard::node(width, height);
        const auto number = uint8_t(i + 1);
        card->setTag(number);
        card->setMoveType(ui::UIContainer::MoveType::Click, kCardTouchPriority);
        card->setSelectHandle([this, number](ui::UIContainer*) { onCardTapped(number); });
        // Index 7, card number 8, stands in column 1 of row 1.
        card->setPosition(float((width + gap) * (i % kColumns)), float((i / kColumns) * height));
        table->addChild(card);
        cards_[i] = card;
    }
}

void UnderCityReward::initUI() {
    closeTime_ = float(record_->firstPhaseSeconds) + float(record_->secondPhaseSeconds);
    // The countdown starts from the close time that the record gives: made before it, it would count from a
    // minute while the screen closes when the record's phases end.
    if (CDCartoon* countdown = CDCartoon::node(int(closeTime_))) {
        countdown->start();
        place(layout_.get("daojishi"), countdown);
    }
    updateFree();
    // Until this is set update returns at once, so the time between init and this call does not
    // count.
    started_ = true;
}

void UnderCityReward::update(float seconds) {
    if (!started_)
        return;
    if (elapsed_ < closeTime_) {
        elapsed_ += seconds;
        updateTime();
        return;
    }
    // Goes past setClosedEvent, so at the end of the time a free turn left over raises no
    // question.
    setClosed();
}

void UnderCityReward::updateTime() {
    if (secondPhase_ || elapsed_ <= float(record_->firstPhaseSeconds))
        return;
    // Stays set, so the effect is added once and onCardTapped no longer holds back the later
    // slots.
    secondPhase_ = true;
    if (EffectCartoon* effects = EffectCartoon::current())
        effects->addEffect(kFreeFlipEffect);
}

bool UnderCityReward::checkController(MenuController* screen) {
    return dynamic_cast<UnderCityResult*>(screen) != nullptr;
}

// The range is tested first because card - 1 is the index: 0 and 13 answer false without touching
// the array.
bool UnderCityReward::isCardUsed(uint8_t card) const {
    return card >= 1 && card <= kCardCount && cards_[card - 1] && cards_[card - 1]->canUse();
}

bool UnderCityReward::haveCard() const {
    return std::any_of(cards_.begin(), cards_.end(),
                       [](const UnderCityCard* card) { return card && card->canUse(); });
}

// With four prices, slot 3 is the last and slot 4 gives null, which callers treat as no further
// turn on offer.
const UnderCityRewardResponse::Price* UnderCityReward::priceOf(uint8_t slot) const {
    return slot < record_->prices.size() ? &record_->prices[slot] : nullptr;
}

// A limit of 0 means no limit. With a limit of 5, the player passes with four turns made and is
// stopped with five.
bool UnderCityReward::doOverLimited() {
    if (record_->turnLimit == 0 || ownTurns_ < record_->turnLimit)
        return false;
    showError(text(kTurnLimit, int(record_->turnLimit)));
    return true;
}

void UnderCityReward::onCardTapped(uint8_t card) {
    if (!isCardUsed(card)) {
        openScreenAbove(*this, ItemDetail::ucNode(card));
        return;
    }
    // This counts price slots, not turns. A jump from slot 1 to diamond slot 4 leaves nextSlot_ at
    // 5, so the first phase is used up after two turns.
    if (nextSlot_ >= kFirstPhaseSlots && !secondPhase_) {
        const int left = int(float(record_->firstPhaseSeconds) - elapsed_);
        return showError(text(kFirstPhaseLeft, left));
    }
    const UnderCityRewardResponse::Price* price = priceOf(nextSlot_);
    if (!price) {
        // The server priced fewer turns than it allows.
        if (!doOverLimited())
            showError(kNoPrice);
        return;
    }
    if (!layout_.isChecked(kPayWithoutAsking) && price->kind == Cost::Diamonds) {
        if (!doOverLimited())
            boxes_.open({.text = text(kPayDiamonds, price->price),
                         .onOk = [this, card] { doCard(card, false); },
                         .okCommand = "docard",
                         .cancelCommand = "back"});
        return;
    }
    // Free and gold turns go on without a question, and so do diamond turns once the checkbox is
    // ticked.
    doCard(card, false);
}

// Tests the limit again because a box is answered later than the tap that opened it, and a reply
// may have raised ownTurns_ in between.
void UnderCityReward::doCard(uint8_t card, bool skipPriceCheck) {
    if (doOverLimited())
        return;
    const UnderCityRewardResponse::Price* price = priceOf(nextSlot_);
    if (!skipPriceCheck && price && price->kind == Cost::Money && userData().getMoney() < price->price) {
        const auto& prices = record_->prices;
        // A price was found for nextSlot_, so the search starts at the end of the list at the
        // latest.
        const auto diamonds = std::find_if(prices.begin() + nextSlot_ + 1, prices.end(),
                                           [](const auto& slot) { return slot.kind == Cost::Diamonds; });
        if (diamonds == prices.end())
            return;
        pendingSlot_ = int8_t(uint8_t(diamonds - prices.begin()));
        const std::string offer = qv::stringFormat(kDiamondPrice, diamonds->price);
        // The jump to the diamond slot belongs to this offer alone: refused, it would carry the next turn
        // that the player pays in gold past the gold slots before it.
        boxes_.open({.text = text(kDiamondsInstead, offer),
                     .onOk = [this, card] { doCard(card, true); },
                     .onCancel = [this] { pendingSlot_ = kNoPendingSlot; },
                     .okCommand = "offset",
                     .cancelCommand = "back"});
        return;
    }
    SendHandler::getCardReward(card);
    showNetWait();
}

void UnderCityReward::onCard(NetPackage& package) {
    // The status text comes first in the body and must be taken off before the card record is
    // read.
    const std::string status = package.popString();
    closeNetWait();
    if (!package.succeeded()) {
        // The refused turn takes its jump to a diamond slot with it.
        pendingSlot_ = kNoPendingSlot;
        return showError(status);
    }
    auto record = engine::makeRef<UnderCityCardResponse>();
    record->read(package);
    if (package.truncated())
        return;
    // A read that was not truncated leaves an index from 0 to 11, which fits the array.
    UnderCityCard* card = cards_[record->card.cardIndex];
    // A card turns once; a second reply for it is a mistake of the server's.
    if (!card || !card->canUse())
        return;
    card->setData(record);
    // A team mate's card turns over but uses up none of the local player's slots or turns.
    if (!card->isMe())
        return;
    ++ownTurns_;
    playSound(UiSound::UnderCard);
    if (pendingSlot_ != kNoPendingSlot) {
        // The cast undoes the signed storage: slot 200 is held as -56 and reads back as 200. After
        // a jump to slot 4 the increment below makes 5 the next slot, so the gold slots passed
        // over are not offered again.
        nextSlot_ = uint8_t(pendingSlot_);
        pendingSlot_ = kNoPendingSlot;
    }
    ++nextSlot_;
    updateFree();
}

// A missing card or price is reported before the turn limit, and the price is read only after its
// null test.
void UnderCityReward::updateFree() {
    const UnderCityRewardResponse::Price* price = priceOf(nextSlot_);
    if (!haveCard() || !price) {
        layout_.hide("mane", "mane1");
        return layout_.setText("tx1", kNoPrice);
    }
    if (record_->turnLimit > 0 && ownTurns_ >= record_->turnLimit) {
        layout_.hide("mane", "mane1");
        return layout_.setText("tx1", kNoTurnsLeft);
    }
    switch (price->kind) {
    case Cost::Free:
        layout_.hide("mane", "mane1");
        return layout_.setText("tx1", qv::stringFormat("{0%s}", text(kFree)));
    case Cost::Money:
        layout_.show("mane");
        layout_.hide("mane1");
        return layout_.setText("tx1", qv::stringFormat("{0%d}", price->price));
    case Cost::Diamonds:
        layout_.hide("mane");
        layout_.show("mane1");
        return layout_.setText("tx1", qv::stringFormat("{0%d}", price->price));
    }
    // A kind that no case names ends here, and the old price is cleared.
    layout_.setText("tx1", "");
}

void UnderCityReward::setClosedEvent() {
    const UnderCityRewardResponse::Price* price = priceOf(nextSlot_);
    if (price && price->kind == Cost::Free && haveCard()) {
        boxes_.open({.text = text(kFreeTurnLeft),
                     .onOk = [this] { setClosed(); },
                     .okCommand = "exit",
                     .cancelCommand = "back"});
        return;
    }
    setClosed();
}

// init calls this once for the starting amount, before the screen is registered as a listener for
// later changes.
void UnderCityReward::updateMoney(int32_t money) {
    layout_.setText("goldshowed", qv::stringFormat("{0%d}", money));
}

void UnderCityReward::updateDiamond(int32_t diamond) {
    layout_.setText("goldshowed1", qv::stringFormat("{0%d}", diamond));
}

} // namespace quivane
