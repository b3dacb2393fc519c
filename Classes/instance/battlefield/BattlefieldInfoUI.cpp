/*
 * Shows a battlefield's scores and times from the server's messages. Each message is stored in the
 * fields first and then drawn; between messages the frame update counts timeLeft_ down and
 * rewrites the time label. The state decides what is seen: a large countdown in the canvas while
 * ready, the time label during the fight. Camps arrive as 1 or 2 but are kept as 0 or 1, and since
 * camp_ is always one of these, 1 - camp_ is the other camp's index.
 */
#include "Classes/instance/battlefield/BattlefieldInfoUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/CDCartoon.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/net/messages/world.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

#include <utility>

namespace quivane {
namespace {

constexpr TextId kSecondsLeft{TextFile::Menu, 157};
constexpr TextId kMinutesLeft{TextFile::Menu, 158};
constexpr TextId kTimeUp{TextFile::Menu, 167};
constexpr TextId kNotice{TextFile::Menu, 168};
constexpr TextId kOtherScore{TextFile::Menu, 169};
constexpr TextId kOwnScore{TextFile::Menu, 170};

// The canvas that holds the large countdown of the ready state.
constexpr char kCountdownCanvas[] = "daojishi";
// Lets a later message find the countdown and remove it.
constexpr int kCountdownTag = 1003;
/// What the server's count of a state message holds beyond the time that the client shows.
constexpr int64_t kLeadSeconds = 4;

constexpr uint8_t kFirstCamp = 1;
constexpr uint8_t kSecondCamp = 2;

} // namespace

BattlefieldInfoUI* BattlefieldInfoUI::initBattlefieldInfoUI() {
    return openOrMake([] { return node(); });
}

// Balances the caller's retain, so it may be called only by the holder of that reference. The
// panel is forgotten before the release, which may destroy it. Without a panel nothing happens.
void BattlefieldInfoUI::releaseNode() {
    if (BattlefieldInfoUI* panel = openInstance()) {
        panel->stopBeingOpen();
        panel->release();
    }
}

BattlefieldInfoUI* BattlefieldInfoUI::node() {
    return engine::create<BattlefieldInfoUI>();
}

bool BattlefieldInfoUI::init() {
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout, {"1", "2"}))
        return false;
    // A transformed player gets the second set of labels, and the other form's group is hidden.
    // The names are chosen once, before the first text is set, and the methods below write through
    // them without asking for the form again.
    if (userData().getAvator() != 0) {
        otherLabel_ = "text01";
        ownLabel_ = "text11";
        timeLabel_ = "text21";
        layout_.hide("1");
    } else {
        layout_.hide("2");
    }
    layout_.setText(otherLabel_, text(kOtherScore, scores_[1 - camp_], target_));
    layout_.setText(ownLabel_, text(kOwnScore, scores_[camp_], target_));
    // The time stays hidden until showFightInfo, as there is no fight to time yet.
    layout_.hide(timeLabel_);
    replies_.onAnswer(msg::BattlefieldStart, {this, &BattlefieldInfoUI::onState});
    replies_.onAnswer(msg::BattlefieldScore, {this, &BattlefieldInfoUI::onScore});
    replies_.onAnswer(msg::BattlefieldTarget, {this, &BattlefieldInfoUI::onTarget});
    replies_.onAnswer(msg::BattlefieldFightStart, {this, &BattlefieldInfoUI::onFightStart});
    replies_.onAnswer(msg::TimedNotice, {this, &BattlefieldInfoUI::onNotice});
    return true;
}

void BattlefieldInfoUI::onEnter() {
    UIComponent::onEnter();
    scheduleUpdate();
}

void BattlefieldInfoUI::update(float seconds) {
    updateTimeInfo(seconds);
}

// Counts down in every state, but writes the label only during the fight and only when the whole
// second changes, which spares a new text on each frame.
void BattlefieldInfoUI::updateTimeInfo(float seconds) {
    if (timeLeft_ <= 0) {
        timeLeft_ = 0;
        return;
    }
    timeLeft_ -= seconds;
    const int wholeSeconds = int(timeLeft_);
    if (wholeSeconds == lastSecond_)
        return;
    // Stored even outside the fight, so that the comparison follows the running time.
    lastSecond_ = wholeSeconds;
    if (state_ != kFight)
        return;
    // Minutes are rounded up by adding one: 90 seconds show 2 minutes, and exactly 60 still show
    // 2. From 59 down the seconds are shown, and below one second the label says that the time is
    // up.
    const int minutes = int(timeLeft_ / 60);
    if (minutes >= 1)
        layout_.setText(timeLabel_, qv::stringFormat("{0%d}{1%s}", minutes + 1, text(kMinutesLeft)));
    else if (wholeSeconds >= 1)
        layout_.setText(timeLabel_, qv::stringFormat("{0%d}{1%s}", wholeSeconds, text(kSecondsLeft)));
    else
        layout_.setText(timeLabel_, kTimeUp);
}

// Takes the stored index, not the message's camp number. The test keeps other values from being
// drawn as the opponent's score.
void BattlefieldInfoUI::updateProgressInfo(uint8_t camp) {
    if (camp > 1)
        return;
    if (camp == camp_)
        layout_.setText(ownLabel_, text(kOwnScore, scores_[camp_], target_));
    else
        layout_.setText(otherLabel_, text(kOtherScore, scores_[1 - camp_], target_));
}

void BattlefieldInfoUI::showFightInfo() {
    layout_.show(timeLabel_);
}

// Body: u8 battlefield kind, u8 state, u32 seconds, u8 camp number (1 or 2).
void BattlefieldInfoUI::onState(NetPackage& package) {
    const uint8_t kind = package.popU8();
    const uint8_t state = package.popU8();
    const uint32_t seconds = package.popU32();
    const uint8_t campNumber = package.popU8();
    // Another camp number would index past the two scores: such a message changes nothing.
    if (package.truncated() || (campNumber != kFirstCamp && campNumber != kSecondCamp))
        return;
    battlefieldKind_ = kind;
    state_ = state;
    // The signed 64-bit subtraction cannot wrap: a count of 34 gives 30 seconds, and a count of 2
    // gives -2, which the next update sets to 0.
    timeLeft_ = float(int64_t(seconds) - kLeadSeconds);
    camp_ = campNumber - 1;
    engine::Node* canvas = layout_.get(kCountdownCanvas);
    if (state_ == kFight) {
        if (canvas)
            canvas->removeChildByTag(kCountdownTag);
        showFightInfo();
    } else if (state_ == kReady && canvas) {
        // The old countdown goes first, so a repeated ready message replaces it instead of laying
        // a second one over it.
        canvas->removeChildByTag(kCountdownTag);
        CDCartoon* countdown = CDCartoon::node(int(timeLeft_));
        countdown->setAnchorPoint({0.5f, 0.5f});
        const engine::Size room = canvas->getContentSize();
        countdown->setPosition(room.width / 2, room.height / 2);
        canvas->addChild(countdown, 0, kCountdownTag);
        countdown->start();
    }
}

// Body: u8 camp number, u16 score.
void BattlefieldInfoUI::onScore(NetPackage& package) {
    const uint8_t campNumber = package.popU8();
    const int16_t score = package.popI16();
    if (package.truncated() || (campNumber != kFirstCamp && campNumber != kSecondCamp))
        return;
    // Camp number 1 or 2 becomes index 0 or 1; the check above is what keeps it inside the array.
    scores_[campNumber - 1] = score;
    updateProgressInfo(campNumber - 1);
}

void BattlefieldInfoUI::onTarget(NetPackage& package) {
    const int16_t target = package.popI16();
    if (package.truncated())
        return;
    target_ = target;
    // Both labels show the target beside the score, so both are written again.
    updateProgressInfo(camp_);
    updateProgressInfo(1 - camp_);
}

// Body: u32 seconds of the fight.
void BattlefieldInfoUI::onFightStart(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (package.truncated())
        return;
    timeLeft_ = float(seconds);
    // Only a fight that starts with no state known has the lead taken off: 300 seconds become 296
    // then, and stay 300 after a ready message. The test must come before state_ is set to the
    // fight.
    if (state_ == kNone)
        timeLeft_ -= kLeadSeconds;
    state_ = kFight;
    showFightInfo();
    if (engine::Node* canvas = layout_.get(kCountdownCanvas))
        canvas->removeAllChildren();
}

void BattlefieldInfoUI::onNotice(NetPackage& package) {
    const uint32_t seconds = package.popU32();
    if (!package.truncated())
        showTimedNotice(text(kNotice), float(seconds));
}

} // namespace quivane
