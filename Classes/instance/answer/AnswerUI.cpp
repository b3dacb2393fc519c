/*
 * Drives the quiz panel from messages that the server pushes, and builds the result window from a
 * reply. A start or question message stores its times and then restarts the one tick,
 * remainTimeUpdate, which counts both times down and lets the shown reward climb. The steps of
 * that climb lie in the shared award_arry, which addAwardNum must refill for each question before
 * the tick runs. The handlers read their whole body and test it for truncation before they change
 * anything, so a short message leaves the panel as it was.
 */
#include "Classes/instance/answer/AnswerUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/battlefield/EventPanel.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "engine/base/Create.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"

#include <cmath>

namespace quivane {
namespace {

// Stands in the question canvas from the start message until the first question replaces it.
constexpr TextId kWaitForStart{TextFile::Warning, 329};

constexpr char kTimeLabel[] = "1";
constexpr char kRewardLabel[] = "5";
constexpr char kQuestionCanvas[] = "2";
constexpr char kOutMark[] = "6";
constexpr char kTimeFont[] = "num/3.png";
constexpr char kRewardFont[] = "num/4.png";
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 19;

// The names under which the two timed boxes report back; itemAction ignores any other.
constexpr char kStartAction[] = "answer_ok";
constexpr char kOutAction[] = "kickout_ok";

constexpr char kRightFile[] = "uieffect/right/output/right.xml";
constexpr char kRightSprite[] = "right";
constexpr char kOutcomeFile[] = "uieffect/uieffect_000003/output/uieffect.xml";
constexpr char kOutcomeSprite[] = "000003";
constexpr float kFrameInterval = 0.035f;
constexpr uint32_t kResidentLevel = 100;
constexpr int kNumberEffectKind = 4;

/// The hearts and their empty frames, first to third.
constexpr const char* kHearts[] = {"h1", "h2", "h3"};
// Paired with kHearts by index: heartChange swaps the heart and the frame of the same place, so
// both arrays need the same order and length.
constexpr const char* kFrames[] = {"k1", "k2", "k3"};

// Makes a one-shot animation with the quiz's frame interval. It gives null when oneShotAnimation
// does, so callers test the result.
ui::SimpleAnimat* onceAtFrameRate(const std::string& file, const std::string& sprite) {
    ui::SimpleAnimat* animation = oneShotAnimation(file, sprite);
    if (animation)
        animation->setFrameInterval(kFrameInterval);
    return animation;
}

} // namespace

AnswerUI* AnswerUI::getInstance() {
    return openOrMake([] { return create(); });
}

AnswerUI* AnswerUI::create() {
    return engine::create<AnswerUI>();
}

bool AnswerUI::init() {
    if (!UIComponent::init() || !openEventPanel(layout_, *this, kLayout))
        return false;
    if (MailRepair* column = MailRepair::getInstance())
        column->hideHSUI(false);
    // The server pushes these as the quiz goes on: they answer no request of the player's, so the net wait of
    // whatever the player is waiting for stays.
    replies_.on(msg::AnswerStart, unlessRefused(&AnswerUI::onStart));
    replies_.on(msg::AnswerQuestion, unlessRefused(&AnswerUI::onQuestion));
    replies_.on(msg::AnswerRevealed, unlessRefused(&AnswerUI::onRevealed));
    replies_.on(msg::AnswerExitMapReply, {this, &AnswerUI::onOut});
    return true;
}

// Wraps a handler so that the result is tested first: a refused package goes to showRefusal and
// never reaches the handler, which can therefore read its body without looking at the result.
Replies::Handler AnswerUI::unlessRefused(void (AnswerUI::*handler)(NetPackage&)) {
    return [this, handler](NetPackage& package) {
        if (!package.succeeded())
            return showRefusal(package);
        (this->*handler)(package);
    };
}

// Stops the tick and gives up the place as the one open panel before the base class leaves.
void AnswerUI::onExit() {
    unscheduleAll();
    stopAllActions();
    stopBeingOpen();
    UIComponent::onExit();
}

// Closes by event rather than by box: openBox files both of its boxes under QuizOrDungeonReward,
// so no pointer to a box has to be kept.
void AnswerUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || (event->name() != kStartAction && event->name() != kOutAction))
        return;
    if (PopUpNode* boxes = PopUpNode::getInstance())
        boxes->closeEvent(PopUpEvent::QuizOrDungeonReward);
}

// Hearts are emptied from the first on: 2 lives swap h1 for k1, 1 life swaps the first two, and 0
// lives swap all three and show the out mark. Nothing here fills a heart again, so repeating a
// count is harmless, and a higher count after a lower one brings no heart back.
void AnswerUI::heartChange(int lives) {
    if (lives < 0 || lives > 2)
        return;
    layout_.setVisible(kOutMark, lives == 0);
    for (int emptied = 0; emptied < 3 - lives; ++emptied) {
        layout_.show(kFrames[emptied]);
        layout_.hide(kHearts[emptied]);
    }
}

// Body: u8 seconds to the start, u8 seconds of the box, the box's message.
void AnswerUI::onStart(NetPackage& package) {
    const uint8_t seconds = package.popU8();
    const uint8_t boxSeconds = package.popU8();
    const std::string message = package.popString();
    if (package.truncated())
        return;
    startTime = seconds;
    showText(text(kWaitForStart));
    openBox(kStartAction, message, boxSeconds);
    restartTick();
}

// Body: u8 lives, u8 seconds to answer, u32 reward total, the question.
void AnswerUI::onQuestion(NetPackage& package) {
    const uint8_t lives = package.popU8();
    const uint8_t seconds = package.popU8();
    const int32_t total = package.popI32();
    const std::string asked = package.popString();
    if (package.truncated())
        return;
    // Both start equal: remainTime runs down with the tick, while answerTime stays as the whole
    // against which the phases are measured. It has to be set before addAwardNum, which divides by
    // it.
    remainTime = answerTime = seconds;
    totalAward = total;
    question = asked;
    // The server sends a running total, so the gain is what the display still lacks. With 300
    // shown and a total of 1000 the reward climbs by 700, and anything left over from an
    // interrupted climb is included.
    addAward = totalAward - showAward;
    // Three lives need no change, since the hearts begin full.
    if (lives <= 2)
        heartChange(lives);
    showText(question);
    addAwardNum(addAward);
    restartTick();
}

// Body: u8 outcome, u8 lives, u16 tile x, u16 tile y, u32 number, the broadcast text.
void AnswerUI::onRevealed(NetPackage& package) {
    const uint8_t outcome = package.popU8();
    const uint8_t lives = package.popU8();
    const uint16_t tileX = package.popU16();
    const uint16_t tileY = package.popU16();
    const int32_t number = package.popI32();
    const std::string broadcast = package.popString();
    if (package.truncated())
        return;
    // The menu may be absent; the broadcast and the number effect are then left out, while the
    // hearts and the tile mark do not depend on it.
    GameMenu* menu = GameMenu::current();
    if (!broadcast.empty() && menu)
        menu->postMessage(broadcast);
    if (lives <= 2)
        heartChange(lives);
    const GameWorld* world = GameWorld::current();
    // The mark belongs to the map and not to this panel, so it is made only to be added there, and
    // without a world or a map nothing is placed.
    if (ui::SimpleAnimat* mark = onceAtFrameRate(kRightFile, kRightSprite);
        mark && world && world->getMap()) {
        if (MyResourceManager* resources = MyResourceManager::getInstance(false))
            resources->setResourceInfo(mark->getCellResource(), true, kResidentLevel, 0);
        mark->setAnchorPoint({0.5f, 0.5f});
        // A tile's position is its corner, so half a tile is added to reach the middle; with the
        // anchor at 0.5 the mark sits centred on the tile.
        const auto centreOf = [](uint16_t tile) { return float(tile * kTileSize + kTileSize / 2); };
        mark->setPosition(centreOf(tileX), centreOf(tileY));
        world->getMap()->addSprite(mark, 0, 0);
    }
    // Outcome 2 plays no effect. Outcome 0 plays animation 1 of the file, and any other value
    // plays animation 0.
    if (outcome != 2) {
        if (ui::SimpleAnimat* effect = onceAtFrameRate(kOutcomeFile, kOutcomeSprite)) {
            effect->setAnimateWithIndex(outcome == 0 ? 1 : 0);
            place(layout_.get(kQuestionCanvas), effect);
        }
    }
    if (menu && menu->getEffectCartoon())
        menu->getEffectCartoon()->doNumEffect(number, kNumberEffectKind);
}

// Body, whatever the result: the message, u8 seconds of its box.
void AnswerUI::onOut(NetPackage& package) {
    const std::string message = package.popString();
    const uint8_t seconds = package.popU8();
    if (package.truncated())
        return;
    openBox(kOutAction, message, seconds);
    heartChange(0);
}

// Opens a timed box that reports to itemAction under the given action name. Without a game menu,
// its pop-up node or the box itself nothing is shown, and the caller carries on.
void AnswerUI::openBox(const char* action, const std::string& message, uint8_t seconds) {
    GameMenu* menu = GameMenu::current();
    PopUpNode* boxes = menu ? menu->getPopUpNode() : nullptr;
    if (!boxes)
        return;
    PopUpUI* box = boxes->createPopUpUI(action, "", message, this, 0, PopUpEvent::QuizOrDungeonReward, 0, 0,
                                        false, rgb::kWhite);
    if (!box)
        return;
    box->setTime(seconds, nullptr, true);
    box->setTouchUnable();
}

// Derives the steps per tick from the gain and answerTime. For a gain of 1000 in 10 seconds the
// first step is 900 / 40 = 22.5, cut to 22, and the other two are 50 / 30, cut to 1. The fractions
// that are cut off are made up by remainTimeUpdate, which sets the full total when the time ends.
void AnswerUI::addAwardNum(int32_t gain) {
    // Without time to answer in, the phases have no ticks to divide the gain by.
    if (answerTime <= 0) {
        // Zero steps also clear those of the previous question, which would otherwise stay in the
        // shared array.
        award_arry = {};
        return;
    }
    // The ticks of each phase, in double precision: the answer time's share over the tick of 0.1 s.
    const double time = answerTime;
    award_arry[0] = int32_t(std::trunc(double(int32_t(gain * 0.9)) / (time * 0.4 / 0.1)));
    award_arry[1] = award_arry[2] = int32_t(std::trunc(double(int32_t(gain * 0.05)) / (time * 0.3 / 0.1)));
}

// One tick for both countdowns, which write to the same time label. When both run, the answer time
// is written last and is the one seen.
void AnswerUI::remainTimeUpdate(float seconds) {
    if (startTime > 0) {
        // The floor at zero keeps a negative start time off the label.
        startTime = std::max(0.0f, startTime - seconds);
        showNumber(kTimeLabel, kTimeDigitsTag, kTimeFont, int32_t(startTime));
    }
    if (remainTime <= 0)
        return;
    remainTime -= seconds;
    const int32_t whole = int32_t(remainTime);
    showNumber(kTimeLabel, kTimeDigitsTag, kTimeFont, whole);
    // The phase is chosen by whole seconds left. Of 10 seconds, 9 to 6 use the first step, 5 to 3
    // the second and 2 to 0 the third: about 40, 30 and 30 ticks, which are the divisors in
    // addAwardNum. With steps of 22, 1 and 1 the climb reaches about 940 of 1000.
    const double total = answerTime;
    if (whole > 0.5 * total && whole <= total)
        showAward += award_arry[0];
    else if (whole > 0.2 * total && whole <= 0.5 * total)
        showAward += award_arry[1];
    else if (whole >= 0 && whole <= 0.2 * total)
        showAward += award_arry[2];
    // Keeps the climb from passing the total when more ticks fall into a phase than the steps were
    // worked out for.
    showAward = std::min(showAward, totalAward);
    // The end of the time closes the gap left by the truncated steps, here from 940 to 1000, and
    // stops the tick until the next message restarts it.
    if (remainTime < 0) {
        showAward = totalAward;
        unschedule(&AnswerUI::remainTimeUpdate);
    }
    showNumber(kRewardLabel, kRewardDigitsTag, kRewardFont, showAward);
}

// Removes the running tick before adding one, so a question that arrives during a countdown does
// not leave an earlier schedule in place.
void AnswerUI::restartTick() {
    unschedule(&AnswerUI::remainTimeUpdate);
    schedule(&AnswerUI::remainTimeUpdate, kTick);
}

void AnswerUI::showText(const std::string& words) {
    if (auto* canvas = layout_.get<ui::UEPCanvas>(kQuestionCanvas))
        canvas->setCanvasAsTextBox(false, words, engine::Color3::fromRgb(rgb::kWhite), true,
                                   engine::TextAlignment::Left, 16, "song");
}

// Creates the digits on first use and afterwards finds them by tag and changes only their string,
// so the ten calls a second do not pile up labels in the holder.
void AnswerUI::showNumber(const char* label, int tag, const char* font, int32_t number) {
    engine::Node* holder = layout_.get(label);
    if (!holder)
        return;
    const std::string digits = std::to_string(number);
    if (auto* shown = dynamic_cast<engine::LabelAtlas*>(holder->getChildByTag(tag)))
        return shown->setString(digits);
    // The glyph strip begins at '0', so the number's characters are looked up from there.
    auto* created = engine::LabelAtlas::create(digits, font, kGlyphWidth, kGlyphHeight, '0');
    if (!created)
        return;
    created->setAnchorPoint({0.5f, 0.5f});
    created->setScaleY(-1);
    created->setPosition(holder->getContentSize().centre());
    holder->addChild(created, 0, tag);
}

AnswerResult* AnswerResult::node(NetPackage& reply) {
    return engine::create<AnswerResult>(reply);
}

// Body: u8 flag, u8 first count, u8 second count, u32 first amount, u32 second amount.
bool AnswerResult::init(NetPackage& reply) {
    const uint8_t flag = reply.popU8();
    const uint8_t firstCount = reply.popU8();
    const uint8_t secondCount = reply.popU8();
    const int32_t firstAmount = reply.popI32();
    const int32_t secondAmount = reply.popI32();
    if (reply.truncated() || !openLayout(kLayout, Presentation::Modal))
        return false;
    // Exactly one of the two parts is visible, and any flag other than 1 shows part 12.
    layout_.setVisible("11", flag == 1);
    layout_.setVisible("12", flag != 1);
    layout_.setNumber("1", firstCount);
    layout_.setNumber("3", secondCount);
    layout_.setNumber("2", firstAmount);
    layout_.setNumber("4", secondAmount);
    layout_.onTap("hc", {this, &AnswerResult::leave});
    // Only its button leaves the quiz: a result put away otherwise would leave the player on the quiz map.
    layout_.onTap("close", [] {});
    return true;
}

// Sends the request to leave and closes the window at once, without waiting for the answer; the
// net wait covers the time until then.
void AnswerResult::leave() {
    showNetWait();
    SendHandler::answerExit();
    setClosedEvent();
}

} // namespace quivane
