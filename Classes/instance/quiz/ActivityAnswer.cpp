#include "Classes/instance/quiz/ActivityAnswer.h"

#include "Classes/instance/quiz/QuizBoard.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/platform/Host.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>
#include <array>

namespace quivane {
namespace {

using namespace quiz_board;

using Option = ActivityAnswerResponse::ActivityAnswerOption;

constexpr char kHolder[] = "zhuangtai";
constexpr char kSeconds[] = "daojishi";
constexpr std::array<const char*, 4> kOptionLayouts{"a", "b", "c", "d"};
constexpr size_t kOptionPlaces = kOptionLayouts.size();

constexpr char kCountdownAtlas[] = "atlas_game/output/game1.xml";
constexpr char kCountdownGroup[] = "game_1";
/// Tiles 12 to 14 show the seconds 1 to 3 and more; tile 4 the start.
constexpr int kFirstSecondTile = 11;
constexpr int kLastSecondTile = 14;
constexpr int kStartTile = 4;
constexpr auto kCountdownStyle = qv::UILayerStyle{10};
constexpr uint16_t kCountdownBorder = 8;
constexpr engine::Size kCountdownSize{40, 60};

constexpr int kMissedAnimation = 2;
constexpr char kRightSound[] = "right_answer";

constexpr TextId kOk{TextFile::TaskList, 59};
constexpr TextId kNotNow{TextFile::TaskList, 60};
constexpr TextId kSummary{TextFile::Warning, 150};
constexpr TextId kReallyQuit{TextFile::Warning, 153};
constexpr int kQuitBox = 1;

constexpr uint8_t kBoxRefusal = 1;
constexpr char kRefusalOk[] = "answer_ok";

/// The start shows no wait; a set that has not come by then is given up, with the words of a lost reply.
constexpr char kNoSetTimer[] = "no set";
constexpr float kNoSetSeconds = 20;
constexpr TextId kTimedOut{TextFile::LoadingRes, 16};
/// The summary is written into a buffer of this many bytes, its end included.
constexpr size_t kSummaryBuffer = 1024;

bool answering = false;

/// The text cut to what a buffer of that many bytes holds, before any character that the cut falls inside.
std::string cutToBuffer(std::string text, size_t buffer) {
    if (text.size() < buffer)
        return text;
    size_t end = buffer - 1;
    while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80)
        --end;
    text.resize(end);
    return text;
}

std::string optionText(size_t option) {
    return numbered("neirong", int(option));
}

std::string rightMark(size_t option) {
    return numbered("zhengque", int(option));
}

void showLabel(LayoutView view, std::string_view name, const std::string& words) {
    if (auto* canvas = view.get<ui::UEPCanvas>(name))
        canvas->setCanvasAsLabel(false, words, engine::Color3::fromRgb(rgb::kWhite), true, kTextSize,
                                 kTextFont);
}

void showTextBox(LayoutView view, std::string_view name, const std::string& words) {
    if (auto* canvas = view.get<ui::UEPCanvas>(name))
        canvas->setCanvasAsTextBox(false, words, engine::Color3::fromRgb(rgb::kWhite), true,
                                   engine::TextAlignment::Left, kTextSize, kTextFont);
}

} // namespace

ActivityAnswer* ActivityAnswer::getInstance(bool create) {
    if (!create || openInstance())
        return openInstance();
    auto* quiz = engine::create<ActivityAnswer>();
    return quiz;
}

bool ActivityAnswer::isInAnswerQuestion() {
    return openInstance() && answering;
}

ActivityAnswer::ActivityAnswer() {
    layout_.onTap("close", {this, &ActivityAnswer::askToQuit});
    layout_.onOtherTap([this](Layout::Component& component) {
        // Every button of an option's nested layout answers with that option.
        const ui::UEPFileNode* holder = ui::UEEditDecode::getParentFileNode(&component);
        if (!holder || !dynamic_cast<ui::UEPButton*>(&component))
            return;
        const auto found = std::find(kOptionLayouts.begin(), kOptionLayouts.end(), holder->getName());
        if (found != kOptionLayouts.end())
            answer(int(found - kOptionLayouts.begin()));
    });
}

ActivityAnswer::~ActivityAnswer() {
    if (PopUpNode* holder = PopUpNode::getInstance())
        holder->closeByActionListener(this);
    if (GetRewardMainUI* hub = GetRewardMainUI::getInstance())
        hub->setClosedEvent();
    // No longer the open quiz before the totals go and the activity list is asked for afresh.
    stopBeingOpen();
    answering = false;
    PopUpNode::setCreateFutureVisiable(true);
    const User* player = GameWorld::localUser();
    if (player && player->getHP() == 0)
        resultCommit();
    CHuoDong::updateHuoDongList();
}

bool ActivityAnswer::init() {
    state_ = kIdle;
    m_gRightNum = 0;
    m_gAllExp = 0;
    replies_.on(msg::ActivityAnswerReply, {this, &ActivityAnswer::onQuizSet});
    replies_.on(msg::QuizResult, {this, &ActivityAnswer::onTotalsReply});
    SendHandler::sendMessage(ActivityAnswerRequest());
    // Until the set has come the screen shows nothing and takes every touch: without it, it goes.
    scheduleOnce(kNoSetTimer, kNoSetSeconds, [this](float) {
        if (set_)
            return;
        showWarning(text(kTimedOut), rgb::kRed);
        close();
    });
    setInterceptTouch(true, engine::Director::instance().getWinSize());
    return true;
}

int ActivityAnswer::nowSeconds() {
    return int(engine::Host::current().wallTime());
}

void ActivityAnswer::close() {
    setClosed();
}

void ActivityAnswer::onQuizSet(NetPackage& package) {
    if (!package.succeeded()) {
        const std::string refusal = package.popString();
        const uint8_t mode = package.popU8();
        if (mode == kBoxRefusal) {
            if (PopUpNode* holder = popUpHolder())
                holder->createPopUpUI(kRefusalOk, "", refusal, nullptr);
        } else {
            showWarning(refusal, rgb::kRed);
        }
        return close();
    }
    auto set = std::make_unique<ActivityAnswerResponse>();
    set->read(package);
    if (package.truncated()) {
        // A short set changes nothing; with none to show, the screen goes rather than wait on.
        if (!set_)
            close();
        return;
    }
    set_ = std::move(set);
    tryDoingWithRecvied();
}

void ActivityAnswer::tryDoingWithRecvied() {
    if (set_->startAtOnce != 0)
        return startActivityAnswer();
    boxes_.open({.text = set_->confirmText,
                 .onOk = {this, &ActivityAnswer::startActivityAnswer},
                 .onCancel = {this, &ActivityAnswer::close},
                 .okCaption = text(kOk),
                 .cancelCaption = text(kNotNow)});
}

void ActivityAnswer::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    if (event->name() == "ok")
        startActivityAnswer();
    else if (event->name() == "cancel")
        close();
}

void ActivityAnswer::startActivityAnswer() {
    if (!set_)
        return;
    answering = true;
    PopUpNode::setCreateFutureVisiable(false);
    state_ = kCountdown;
    // A set that comes after the start loads the layout afresh, in place of the one that it showed.
    countdownNode_ = nullptr;
    if (!openLayout(kLayout))
        return close();
    layout_.coverWorld();
    countdownShown_ = set_->countdown;
    countdownNode_ =
        engine::create<qv::UICompoment>(uint16_t(kCountdownSize.width), uint16_t(kCountdownSize.height));
    countdownNode_->setContentSize(kCountdownSize);
    countdownNode_->setAnchorPoint({0.5f, 0.5f});
    showCountdownFrame(std::min(set_->countdown + kFirstSecondTile, kLastSecondTile));
    if (Layout::Component* holder = layout_.get(kHolder)) {
        const engine::Size room = holder->getContentSize();
        countdownNode_->setPosition(float(int(room.width) / 2), float(int(room.height) / 2));
        holder->addChild(countdownNode_.get());
    }
    countdownStart_ = nowSeconds();
    scheduleUpdate();
    setAnswersEnabled(layout_, false);
}

void ActivityAnswer::showCountdownFrame(int frame) {
    if (countdownNode_)
        countdownNode_->setLayerRect(ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
            kCountdownAtlas, kCountdownGroup, frame, kCountdownStyle, kCountdownBorder, nullptr));
}

void ActivityAnswer::update(float) {
    if (state_ == kCountdown) {
        const int elapsed = nowSeconds() - countdownStart_;
        const auto remaining = int16_t(set_->countdown - elapsed);
        if (remaining > 0 && remaining != countdownShown_) {
            countdownShown_ = remaining;
            showCountdownFrame(std::min(remaining + kFirstSecondTile, kLastSecondTile));
        }
        if (elapsed == set_->countdown)
            return showCountdownFrame(kStartTile);
        if (elapsed < set_->countdown)
            return;
        state_ = kIdle;
        if (countdownNode_)
            countdownNode_->removeFromParent(true);
        countdownNode_ = nullptr;
        showProgram(true);
        setAnswersEnabled(layout_, true);
        return;
    }
    if (state_ == kWaiting) {
        const int elapsed = nowSeconds() - questionStart_;
        secondsLeft_ = int16_t(std::max(0, set_->answerTime - elapsed));
        showLabel(layout_, kSeconds, std::to_string(secondsLeft_));
        if (elapsed >= set_->answerTime) {
            state_ = kIdle;
            nextProgram(-1);
        }
    }
}

void ActivityAnswer::showProgram(bool first) {
    if (current_ >= set_->programs.size())
        return;
    const auto& program = set_->programs[current_];
    showLabel(layout_, "tihao", std::to_string(current_ + 1));
    showTextBox(layout_, "timu", program.text);
    for (size_t option = 0; option < kOptionPlaces; ++option) {
        // Places beyond the question's options show nothing and take no answer.
        const bool used = option < program.options.size();
        showTextBox(layout_, optionText(option), used ? program.options[option].text : std::string());
        layout_.setVisible(kOptionLayouts[option], used);
        layout_.hide(kChosenMarks[option], rightMark(option));
    }
    setAnswersEnabled(layout_, true);
    if (first) {
        layout_.setNumber("bentijingyan", set_->rightExp);
        layout_.setNumber("leijijingyan", m_gAllExp);
        layout_.setNumber("daduitishu", m_gRightNum);
    }
    layout_.setNumber("shengyutishu", int64_t(set_->programs.size()) - current_ - 1);
    state_ = kWaiting;
    questionStart_ = nowSeconds();
    secondsLeft_ = set_->answerTime;
    showLabel(layout_, kSeconds, std::to_string(secondsLeft_));
}

void ActivityAnswer::answer(int option) {
    // One answer a question, and only while it waits for one.
    if (state_ != kWaiting || !set_ || current_ >= set_->programs.size())
        return;
    if (size_t(option) >= set_->programs[current_].options.size())
        return;
    state_ = kIdle;
    layout_.show(kChosenMarks[size_t(option)]);
    nextProgram(option);
}

void ActivityAnswer::nextProgram(int option) {
    if (!set_ || current_ >= set_->programs.size())
        return;
    const auto& options = set_->programs[current_].options;
    for (size_t each = 0; each < options.size() && each < kOptionPlaces; ++each) {
        if (options[each].kind == Option::kRight)
            layout_.show(rightMark(each));
        if (option < 0 && options[each].kind == Option::kMissed)
            layout_.show(kChosenMarks[each]);
    }
    // A question that runs out counts once as missed, whatever its options.
    const uint8_t kind = option < 0 ? uint8_t(Option::kMissed) : options[size_t(option)].kind;
    ++current_;
    resultCount(kind, option);
}

void ActivityAnswer::resultCount(uint8_t kind, int) {
    ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromPathAndSrcId(MyResourceManager::getInstance(true),
                                                                        kResultEffect, kResultSprite);
    switch (kind) {
    case Option::kWrong:
        if (effect)
            effect->setAnimateWithIndex(kWrongAnimation);
        break;
    case Option::kRight:
        ++m_gRightNum;
        m_gAllExp += int32_t(set_->rightExp);
        if (effect)
            effect->setAnimateWithIndex(kRightAnimation);
        if (SoundController* sound = SoundController::getInstance())
            sound->playOggEffect(kRightSound, false);
        break;
    case Option::kMissed:
        ++missed_;
        m_gAllExp += int32_t(set_->missedExp);
        if (effect)
            effect->setAnimateWithIndex(kMissedAnimation);
        break;
    default:
        break;
    }
    setAnswersEnabled(layout_, false);
    layout_.setNumber("leijijingyan", m_gAllExp);
    layout_.setNumber("daduitishu", m_gRightNum);
    Layout::Component* holder = layout_.get(kHolder);
    if (!effect || !holder)
        return onResultShown();
    place(holder, effect);
    effect->setEndFrameCallback([this](ui::SimpleAnimat* shown) {
        shown->removeFromParent(true);
        onResultShown();
    });
    effect->play(false);
}

void ActivityAnswer::onResultShown() {
    if (set_ && current_ < set_->programs.size())
        showProgram(false);
    else
        resultCommit();
}

void ActivityAnswer::askToQuit() {
    // Quitting only sends the totals: the box stays until their reply closes the quiz.
    quitBox_.ask(kQuitBox, text(kReallyQuit),
                 {.label = kOk, .action = {this, &ActivityAnswer::resultCommit}, .closes = false},
                 {.label = kNotNow, .action = {}});
}

void ActivityAnswer::resultCommit() {
    state_ = kIdle;
    const size_t count = set_ ? set_->programs.size() : 0;
    if (current_ < count) {
        const auto left = uint32_t(count - current_);
        missed_ = uint8_t(missed_ + left);
        m_gAllExp += int32_t(left * set_->missedExp);
        // The questions left are counted once: the totals go again when the quit box is pressed twice or the
        // screen goes with the hero dead, and counted again they would report twice the missed questions
        // and their experience.
        current_ = uint16_t(count);
    }
    SendHandler::sendMessage(ActivityAnswerResultRequest(m_gRightNum, missed_, uint32_t(m_gAllExp)));
}

void ActivityAnswer::onTotalsReply(NetPackage& package) {
    if (!package.succeeded()) {
        showWarning(package.popString(), rgb::kRed);
        return close();
    }
    // Pop-ups are hidden while the quiz runs: the summary shows once the screen has gone.
    if (PopUpNode* holder = popUpHolder())
        holder->createPopUpUI(
            text(kOk), "",
            cutToBuffer(qv::printfNumbers(text(kSummary), {m_gRightNum, m_gAllExp}), kSummaryBuffer),
            nullptr);
    close();
}

} // namespace quivane
