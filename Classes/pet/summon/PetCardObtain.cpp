/*
 * Runs single and tenfold summons from tap to result. init asks for the summon information, and
 * the layout opens only when that answer reaches CreateUI. A summon marks the screen busy and
 * sends its request; a single result then passes through turnOver, Flipcard, cardActionBackDone
 * and cardActionAllDone, and DetailCloseCB ends the chain or starts the next waiting card. Ten
 * results go to a screen of their own. `busy_` covers the wait for an answer and `turning_` the
 * showing of a card, and touches are ignored while either holds.
 */
#include "Classes/pet/summon/PetCardObtain.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/QualityColors.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/summon/PetCardFace.h"
#include "Classes/pet/summon/PetCardObtatinTen.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"

#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/UIEdit.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kSomeSummonsLeft{TextFile::Warning, 319};
constexpr TextId kNoSummonsLeft{TextFile::Warning, 335};
constexpr TextId kMonthCardTen{TextFile::Warning, 573};

constexpr char kTable[] = "totalcontainers";
constexpr char kFlipEffect[] = "uieffect/fanpai/fanpai.xml";
constexpr char kFlipSprite[] = "texiao";
constexpr char kCardBack[] = "ui_edit/res/big_picture/fb2.png";
// Seconds for each half of the turn, so a card takes one second in all.
constexpr float kHalfTurn = 0.5f;
constexpr uint32_t kTen = 10;

} // namespace

PetCardObtain* PetCardObtain::create() {
    return engine::create<PetCardObtain>();
}

PetCardObtain::PetCardObtain() {
    for (const char* name : {"close", "b1", "b2", "b3", "b4"})
        layout_.onTap(name, [this, name] { touch(name); });
}

PetCardObtain::~PetCardObtain() {
    // The timed steps call back into this object and must not fire once it is going away. The
    // front card runs an action of its own and is stopped separately.
    stopAllActions();
    if (frontCard_)
        frontCard_->stopAllActions();
}

bool PetCardObtain::init() {
    replies_.on(msg::PetCardObtainOneReply, {this, &PetCardObtain::onOne});
    replies_.on(msg::PetCardObtainTenReply, {this, &PetCardObtain::onTen});
    replies_.on(msg::PetCardObtainInfoReply, {this, &PetCardObtain::onInfo});
    SendHandler::sendMessage(PetCardObtainInfoRequest());
    showNetWait();
    firstInfoDone_ = false;
    return true;
}

void PetCardObtain::updateDiamond(int32_t diamonds) {
    layout_.setText("diamondshowed", qv::stringFormat("{0%d}", int(diamonds)));
}

// With a month card price of 80, a usual price of 100 and 3 cheaper summons left, ten cost 3 * 80
// + 7 * 100 = 940. More than ten left is caught first, since the unsigned `kTen - monthCardTimes`
// would wrap round; exactly ten gives the same sum on either path.
uint32_t PetCardObtain::tenPriceOf(uint32_t monthCardPrice, uint32_t monthCardTimes, uint32_t regularPrice) {
    if (monthCardTimes > kTen)
        return kTen * monthCardPrice;
    return monthCardPrice * monthCardTimes + regularPrice * (kTen - monthCardTimes);
}

// A value lower than before is taken as one level gained: from 90 of 100 to 15 gives 100 - 90 + 15
// = 25.
uint32_t PetCardObtain::expGain(uint32_t before, uint32_t beforeMax, uint32_t now) {
    return now >= before ? now - before : beforeMax - before + now;
}

// Touches.

void PetCardObtain::touch(const std::string& name) {
    // This holds back the close button too, so a tap cannot close the screen in the middle of a
    // summon or a turn.
    if (busy())
        return;
    if (name == "close") {
        setClosedEvent();
        if (ui::UESurfaceNode* surface = layout_.surface())
            surface->setforceDisableAllTouch(true);
    } else if (name == "b1") {
        summonOne(kFromAllowance);
    } else if (name == "b3") {
        summonOne(kWithDiamonds);
    } else if (name == "b2") {
        askTenFromAllowance();
    } else if (name == "b4") {
        askTenWithDiamonds();
    }
}

// Goes by the draws the last information reply reported: 0 ends in a warning, 1 to 9 asks first,
// 10 or more sends at once.
void PetCardObtain::askTenFromAllowance() {
    if (infoRecord_ && infoRecord_->drawsLeft < kTen) {
        if (infoRecord_->drawsLeft == 0)
            return showWarning(kNoSummonsLeft, rgb::kRed);
        boxes_.open({.text = text(kSomeSummonsLeft),
                     .onOk = [this] { summonTen(kFromAllowance); },
                     .okCommand = "NotTenOk"});
        return;
    }
    summonTen(kFromAllowance);
}

void PetCardObtain::askTenWithDiamonds() {
    // The box quotes `tenPrice_`, which is worked out only for holders of a month card. Without
    // the card, or with none of its summons left, the request goes out with no question.
    if (hasMonthCard_ && monthCardTimes_ != 0) {
        boxes_.open({.text = qv::stringFormat(text(kMonthCardTen), int(monthCardTimes_), int(tenPrice_)),
                     .onOk = [this] { summonTen(kWithDiamonds); },
                     .okCommand = "tenGets",
                     .cancelCommand = "back",
                     .owner = this});
        return;
    }
    summonTen(kWithDiamonds);
}

void PetCardObtain::summonOne(uint8_t payKind) {
    // Marked before the request leaves, so a quick second tap finds the screen busy and does
    // nothing.
    busy_.start();
    SendHandler::sendMessage(PetCardObtainOneRequest(payKind));
    waitForReply();
}

void PetCardObtain::summonTen(uint8_t payKind) {
    busy_.start();
    tenPayKind_ = payKind;
    // Noted in the order of asking, so onTen can pair a result with the request it answers.
    tenAsked_.asked(payKind);
    SendHandler::sendMessage(PetCardObtainTenRequest(payKind));
    waitForReply();
}

void PetCardObtain::waitForReply() {
    showNetWait();
}

// Replies.

bool PetCardObtain::refused(NetPackage& package) {
    // A true result tells the handler to stop, the warning being shown already. The text is popped
    // only from a failed package, since a good one carries its record there.
    if (package.succeeded())
        return false;
    closeNetWait();
    showWarning(package.popString(), rgb::kRed);
    // A card that is turning or shown keeps the summons held until its detail closes.
    busy_.forget();
    return true;
}

// Has to run right after the reply's record is read, because values are popped from the package in
// order: one byte, where 1 means held, then the count.
PetCardObtain::MonthCardStanding PetCardObtain::readMonthCard(NetPackage& package) {
    MonthCardStanding standing;
    standing.held = package.popU8() == 1;
    standing.times = package.popU32();
    return standing;
}

void PetCardObtain::takeMonthCard(MonthCardStanding standing) {
    hasMonthCard_ = standing.held;
    monthCardTimes_ = standing.times;
}

void PetCardObtain::showMonthCard() {
    layout_.setVisible("yueka", hasMonthCard_);
    layout_.setVisible("times", hasMonthCard_);
    layout_.setText("times", qv::stringFormat("{0%d}", int(monthCardTimes_)));
}

void PetCardObtain::onInfo(NetPackage& package) {
    if (refused(package))
        return;
    // Everything is read into locals and stored only once the package proves whole, so a cut reply
    // leaves the last good values in place.
    auto record = engine::makeRef<PetCardObtainInfoResponse>();
    record->read(package);
    const bool monthCard = package.popU8() == 1;
    const uint32_t times = package.popU32();
    const uint32_t regular = package.popU32();
    if (package.truncated())
        return closeNetWait();
    // The outgoing record gives the starting point for the gain. The first reply has none before
    // it, so no gain floats for it.
    if (infoRecord_) {
        lastExp_ = infoRecord_->exp;
        lastExpMax_ = infoRecord_->expMax;
        expKnown_ = true;
    }
    infoRecord_ = record;
    hasMonthCard_ = monthCard;
    monthCardTimes_ = times;
    regularPrice_ = regular;
    CreateUI();
    // Has to follow the assignments above, as it reads the new record and the new month card
    // figures.
    if (hasMonthCard_)
        tenPrice_ = tenPriceOf(infoRecord_->xs1Value, monthCardTimes_, regularPrice_);
    if (!firstInfoDone_) {
        closeNetWait();
        firstInfoDone_ = true;
    }
}

void PetCardObtain::onOne(NetPackage& package) {
    if (refused(package))
        return;
    auto reply = engine::makeRef<PetCardObtainOneResponse>();
    reply->read(package);
    const MonthCardStanding monthCard = readMonthCard(package);
    if (package.truncated() || !reply->card) {
        closeNetWait();
        busy_.forget();
        return;
    }
    takeMonthCard(monthCard);
    // The wait is over; from here `turning_`, set in turnOver, keeps touches out.
    busy_.forget();
    // The detail shows a summoned card with the buttons of a new one.
    reply->mode = kDetailOfEvolved;
    // `oneReply_` and the two sprites serve one card at a time, so a newcomer queues until
    // DetailCloseCB takes it up.
    if (turning_)
        cardsWaiting_.push_back(reply);
    else
        turnOver(reply);
    showMonthCard();
    // The fresh information brings the new experience, from which onInfo and CreateUI work out the
    // floating gain.
    SendHandler::sendMessage(PetCardObtainInfoRequest());
    SoundController::getInstance(true)->playOggEffectEffectByIndex(UiSound::UnderCard);
    firstInfoDone_ = true;
}

void PetCardObtain::onTen(NetPackage& package) {
    // Taken before the refusal test because a refused summons uses up its place too; left in the
    // queue, it would lend its payment to the next result.
    if (const std::optional<uint8_t> payKind = tenAsked_.answered())
        tenPayKind_ = *payKind;
    if (refused(package))
        return;
    auto reply = engine::makeRef<PetCardObtainTenResponse>();
    reply->read(package);
    const MonthCardStanding monthCard = readMonthCard(package);
    if (package.truncated()) {
        closeNetWait();
        busy_.forget();
        return;
    }
    takeMonthCard(monthCard);
    // A result screen that is already there takes the new cards itself; otherwise one is opened
    // and told how the summons was paid.
    if (PetCardObtatinTen* results = PetCardObtatinTen::getIntance())
        results->setFlipTenAgain(reply.get());
    else
        openScreenAbove(*this, PetCardObtatinTen::create(reply.get(), tenPayKind_));
    SendHandler::sendMessage(PetCardListRequest());
    showMonthCard();
    // No new information is requested here, so the price comes from the last record and the month
    // card count this reply brought.
    if (hasMonthCard_ && infoRecord_)
        tenPrice_ = tenPriceOf(infoRecord_->xs1Value, monthCardTimes_, regularPrice_);
    SoundController::getInstance(true)->playOggEffectEffectByIndex(UiSound::UnderCard);
    busy_.forget();
}

// The screen.

void PetCardObtain::CreateUI() {
    // Runs on each whole information reply, but once the layout is open it skips this part and
    // just refreshes the figures.
    if (!layout_.surface()) {
        // Without its layout the screen would stay an empty page that nothing closes.
        if (!openLayout(kLayout, Presentation::Modal))
            return setClosedEvent();
        layout_.setText("diamondshowed", qv::stringFormat("{0%d}", int(userData().getDiamond())));
        userData().registeredListener(this);
        showMonthCard();
    }
    const PetCardObtainInfoResponse& info = *infoRecord_;
    layout_.setNumber("xs", info.xsValue);
    layout_.setNumber("cs", info.drawsLeft);
    layout_.setNumber("xs1", info.xs1Value);
    layout_.setNumber("goldshowed", info.money);
    layout_.setNumber("sl", info.slValue);
    layout_.setText("exp", qv::stringFormat("{0%d}/{1%d}", int(info.exp), int(info.expMax)));
    if (expKnown_)
        showManorExperienceGainLabelWith(int(expGain(lastExp_, lastExpMax_, info.exp)));
    showExpBar();
}

void PetCardObtain::showExpBar() {
    Layout::Component* bar = layout_.get("jingyan");
    if (!bar)
        return;
    // Measured once, while the bar still has its full width. The size set below shrinks the
    // component itself, so measuring again would make the bar smaller with each reply.
    if (barWidth_ < 0)
        barWidth_ = bar->getContentSize().width;
    bar->setClipBounds(true);
    const uint32_t exp = infoRecord_->exp;
    const uint32_t full = infoRecord_->expMax;
    // The share in 32 bits, cut to 16 as the bar's size takes it; an empty bar when the server gives no full
    // value, which would divide by zero.
    const uint16_t width = full == 0 ? 0 : uint16_t(exp * uint32_t(barWidth_) / full);
    // With a full width of 200, 50 of 80 experience gives 50 * 200 / 80 = 125.
    bar->setContentSize({float(width), bar->getContentSize().height});
}

void PetCardObtain::showManorExperienceGainLabelWith(int gain) {
    if (gain < 1)
        return;
    Layout::Component* holder = layout_.get("wk");
    if (!holder)
        return;
    // Only one gain floats at a time: a label left from the last reply is found by its tag and
    // taken off.
    holder->removeChildByTag(kGainTag);
    engine::LabelTTF* label = uprightLabel(qv::stringFormat("+{0%d}", gain), 20, rgb::kGreen, "song");
    label->setPosition(190, 350);
    holder->addChild(label, 0, kGainTag);
    // Over 1.5 seconds y goes from 350 to 320, then the callback removes the label.
    label->runAction(
        engine::act::sequence(engine::act::moveBy(1.5f, {0, -30}),
                              engine::act::call([this, label] { dynamicLabelRemoveCallBack(label); })));
}

void PetCardObtain::dynamicLabelRemoveCallBack(engine::Node* label) {
    expKnown_ = false;
    label->removeFromParent();
}

// The turn of one summoned card.

void PetCardObtain::turnOver(engine::Ref<PetCardObtainOneResponse> card) {
    // Set before the turn starts, because Flipcard can run straight through to DetailCloseCB,
    // which clears it. Set afterwards, it would stay true and block later taps.
    turning_ = true;
    oneReply_ = std::move(card);
    Flipcard();
}

void PetCardObtain::Flipcard() {
    // Without the table there is nowhere to turn the card, so the chain skips to its last step and
    // the detail is still tried.
    Layout::Component* table = layout_.get(kTable);
    if (!table)
        return cardActionAllDone();
    const engine::Point centre = table->getContentSize().centre();
    if (ui::SimpleAnimat* effect = oneShotAnimation(kFlipEffect, kFlipSprite)) {
        effect->setPosition(centre);
        table->addChild(effect, 1);
    }
    backCard_ = upright(ui::UIResourcesManage::create(kCardBack, false));
    if (backCard_) {
        backCard_->setAnchorPoint({0.5f, 0.5f});
        backCard_->setPosition(centre);
        table->addChild(backCard_.get());
    }
    creatCardFrontUI();
    // The steps are timed on the screen and not on the sprites, so the chain reaches the detail
    // even when a picture is missing.
    runAction(engine::act::sequence(engine::act::delay(kHalfTurn),
                                    engine::act::call(this, &PetCardObtain::cardActionBackDone)));
    if (backCard_)
        backCard_->runAction(engine::act::orbit(kHalfTurn, 0, 90));
}

void PetCardObtain::creatCardFrontUI() {
    Layout::Component* table = layout_.get(kTable);
    if (frontCard_)
        frontCard_->removeFromParent();
    frontCard_ = createPetCardFront();
    if (!table || !frontCard_ || !oneReply_ || !oneReply_->card)
        return;
    frontCard_->setPosition(table->getContentSize().centre());
    table->addChild(frontCard_.get());
    drawPetCardFace(*frontCard_, PetCardFace::of(*oneReply_->card));
    // Hidden for the first half; cardActionBackDone reveals it when the back stands edge-on.
    frontCard_->setVisible(false);
}

void PetCardObtain::cardActionBackDone() {
    runAction(engine::act::sequence(engine::act::delay(kHalfTurn),
                                    engine::act::call(this, &PetCardObtain::cardActionAllDone)));
    if (frontCard_) {
        // Starts edge-on at 270 degrees and turns the last 90 to face the player, taking over
        // where the back left off.
        frontCard_->runAction(engine::act::orbit(kHalfTurn, 270, 90));
        frontCard_->setVisible(true);
    }
    if (backCard_)
        backCard_->setVisible(false);
}

void PetCardObtain::cardActionAllDone() {
    PetCardDetail* detail = PetCardDetail::create(oneReply_.get(), PetCardDetail::kOwnCard);
    if (detail) {
        detail->setCloseCB(this, {this, &PetCardObtain::DetailCloseCB});
        openScreenAbove(*this, detail);
    }
    SendHandler::sendMessage(PetCardListRequest());
    // The sprites go now, but `oneReply_` stays until the next turnOver replaces it.
    forgetCards();
    // Without a detail to close, the card's showing ends here.
    if (!detail)
        DetailCloseCB(nullptr);
}

void PetCardObtain::forgetCards() {
    for (engine::Ref<engine::Sprite>* card : {&frontCard_, &backCard_}) {
        if (*card) {
            (*card)->stopAllActions();
            (*card)->removeFromParent();
        }
        card->reset();
    }
}

void PetCardObtain::DetailCloseCB(engine::Object*) {
    layout_.setEnabled("b1", true);
    layout_.setEnabled("b3", true);
    if (!cardsWaiting_.empty()) {
        // Taken off the queue before turnOver, which can come back into this method when no detail
        // is made and would otherwise meet the same card again.
        engine::Ref<PetCardObtainOneResponse> next = std::move(cardsWaiting_.front());
        cardsWaiting_.pop_front();
        return turnOver(std::move(next));
    }
    // Reached only with the queue empty. Between waiting cards `turning_` stays true, so no tap
    // slips in.
    busy_.forget();
    turning_ = false;
}

} // namespace quivane
