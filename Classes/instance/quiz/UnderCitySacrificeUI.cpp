/*
 * Runs the quiz from a pushed question to the judgement of its answer. updateUiData() resets the
 * screen for the question, a tap goes through answer() to sendAnswer(), and the reply reaches
 * onJudged(), which sets state_ and has setRightUI() play the effect. When the effect ends,
 * runActionFinishCall() reads state_ to close the screen or leave it up for the next question.
 * Beside this, updateTime() ticks once a second and sends the give-up word if time runs out while
 * state_ is still kUnanswered.
 */
#include "Classes/instance/quiz/UnderCitySacrificeUI.h"

#include "Classes/instance/quiz/QuizBoard.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/guild.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <array>

namespace quivane {
namespace {

using namespace quiz_board;

constexpr char kProgress[] = "xjjdk";
constexpr char kCell[] = "jdt1";
constexpr char kCellLit[] = "t2";
constexpr char kCountdown[] = "daojishi";
constexpr char kEffectHolder[] = "zhuangtai";
// The index ties these names to kLetters and to the board's kChosenMarks: choice 2 is the layout
// c, the letter C and the mark g. A new order in one array has to be made in the others too.
constexpr std::array<const char*, 4> kAnswerLayouts{"a", "b", "c", "d"};
constexpr std::array<const char*, 4> kLetters{"A", "B", "C", "D"};
// Goes out in place of a letter, both when the player closes the quiz and when the time runs out.
constexpr char kGiveUp[] = "ERROR";

constexpr float kTick = 1.0f;
constexpr uint32_t kMostCells = 100;

engine::Color3 white() {
    return engine::Color3::fromRgb(rgb::kWhite);
}

void showTextBox(LayoutView view, std::string_view name, const std::string& words) {
    if (auto* canvas = view.find<ui::UEPCanvas>(name))
        canvas->setCanvasAsTextBox(false, words, white(), true, engine::TextAlignment::Left, kTextSize,
                                   kTextFont);
}

} // namespace

UnderCitySacrificeUI* UnderCitySacrificeUI::node() {
    return engine::create<UnderCitySacrificeUI>();
}

UnderCitySacrificeUI* UnderCitySacrificeUI::getInstance() {
    return openInstance();
}

UnderCitySacrificeUI::UnderCitySacrificeUI() {
    layout_.onTap("close", {this, &UnderCitySacrificeUI::giveUp});
    // The answer buttons share one name, so a tap is told apart by the nested layout around its
    // button: inside c, found ends at 2. A button in none of the four layouts gives -1, which
    // answer() does not send.
    layout_.onTap("dati", [this](Layout::Component& button) {
        const ui::UEPFileNode* holder = ui::UEEditDecode::getParentFileNode(&button);
        int found = -1;
        for (size_t each = 0; holder && each < kAnswerLayouts.size(); ++each)
            if (holder->getName() == kAnswerLayouts[each])
                found = int(each);
        answer(found);
    });
    replies_.on(msg::ReqLegionUndercityAnswerReply, {this, &UnderCitySacrificeUI::onJudged});
    replies_.on(msg::CommunityQuiet, [this] { setClosedEvent(); });
}

bool UnderCitySacrificeUI::init() {
    // The quiz stands over the world: where its layout's root takes no touches, a tap beside its answers
    // would walk the hero or press the HUD's portrait beneath.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.hide("dabiaoti", "tongji", "umn1");
    layout_.show("dabiaoti1", "jdbt");
    schedule(&UnderCitySacrificeUI::updateTime, kTick);
    return true;
}

// The close button, the quiet message and runActionFinishCall() all end here. The screen stops
// counting as the open one before it closes.
void UnderCitySacrificeUI::setClosedEvent() {
    stopBeingOpen();
    setClosed();
}

void UnderCitySacrificeUI::updateUiData(std::shared_ptr<const LegoinUnderCitySacrificeRespose> question) {
    choice_ = -1;
    state_ = kUnanswered;
    question_ = std::move(question);
    if (!getSurface() || !question_)
        return;
    timeLeft_ = float(question_->getTime());
    // Called here to clear the last effect, but it also switches the answers off, so
    // setAnswersEnabled() has to come after it.
    setRightUI(false, false);
    showChoiceImage(-1);
    for (int each = 0; each < 4; ++each)
        layout_.hide(numbered("zhengque", each));
    setAnswersEnabled(layout_, true);
    showProgress();
    showTextBox(layout_, "timu", question_->getQuestion());
    const auto& answers = question_->answers();
    for (size_t each = 0; each < answers.size(); ++each)
        showTextBox(layout_, qv::stringFormat("neirong{0%d}", int(each)), answers[each]);
    countdownCanvas = layout_.find<ui::UEPCanvas>(kCountdown);
    showSeconds();
}

void UnderCitySacrificeUI::showProgress() {
    Layout::Component* row = layout_.get(kProgress);
    Layout::Component* cell = layout_.get(kCell);
    if (!row || !cell)
        return;
    cell->setVisible(false);
    row->setVisible(true);
    // Each cell is a node: a corrupt length of up to four billion would make as many.
    const float width = cell->getContentSize().width;
    const uint32_t length = std::min(question_->getMaxNum(), kMostCells);
    // Cells are tagged with their position and reused by later questions, so a copy is made only
    // for a position not yet in the row. With the first cell at x 10 and a width of 30, position 2
    // stands at x 70; when getCurrNum() is 2, positions 0 and 1 are lit.
    for (uint32_t position = 0; position < length; ++position) {
        auto* shown = dynamic_cast<Layout::Component*>(row->getChildByTag(int(position)));
        if (!shown) {
            shown = layout_.copy(kCell, int(position));
            if (!shown)
                return;
            shown->setPosition(cell->getPositionX() + float(position) * width, cell->getPositionY());
            row->addChild(shown, 0, int(position));
        }
        // The lit mark is the cell's own child; one deeper inside belongs to something else.
        if (Layout::Component* lit = shown->findChild(kCellLit, false))
            lit->setVisible(position < question_->getCurrNum());
        shown->setVisible(true);
    }
}

void UnderCitySacrificeUI::showSeconds() {
    if (countdownCanvas)
        countdownCanvas->setCanvasAsLabel(false, std::to_string(int(timeLeft_)), white(), true, kTextSize,
                                          kTextFont);
}

void UnderCitySacrificeUI::answer(int choice) {
    // The touch names the choice whether or not it may still be sent.
    choice_ = choice;
    // After a judgement a tap sends nothing, even though runActionFinishCall() switches the
    // buttons on again before the next question comes.
    if (choice < 0 || !question_ || state_ != kUnanswered)
        return;
    showChoiceImage(choice);
    sendAnswer(kLetters[size_t(choice)]);
}

void UnderCitySacrificeUI::giveUp() {
    if (question_)
        SendHandler::reqLegionUndercityAnswer(question_->getEntityId(), question_->getQuestionId(),
                                              question_->getId(), kGiveUp);
    setClosedEvent();
}

void UnderCitySacrificeUI::sendAnswer(std::string_view letter) {
    showNetWait();
    SendHandler::reqLegionUndercityAnswer(question_->getEntityId(), question_->getQuestionId(),
                                          question_->getId(), letter);
}

void UnderCitySacrificeUI::onJudged(NetPackage& package) {
    if (GameMenu* menu = GameMenu::current())
        menu->closeTopMessage();
    if (!package.succeeded()) {
        const std::string refusal = package.popString();
        if (!refusal.empty())
            showWarning(refusal, rgb::kRed);
        // A refusal ends the quiz as a wrong answer does: kFailed makes runActionFinishCall()
        // close the screen.
        state_ = kFailed;
        return setRightUI(false, true);
    }
    const uint8_t wrong = package.popU8();
    const uint32_t goOn = package.popU32();
    // A judgement cut short judged nothing: the question may be answered again.
    if (package.truncated())
        return;
    if (wrong != 0) {
        state_ = kFailed;
        return setRightUI(false, true);
    }
    // With wrong at 0, a goOn of 0 gives kRightEnd, which closes the quiz after the effect; a goOn
    // of 1 gives kRightGoOn, which keeps it open for updateUiData().
    state_ = goOn == 0 ? kRightEnd : kRightGoOn;
    setRightUI(true, true);
}

void UnderCitySacrificeUI::setRightUI(bool right, bool withEffect) {
    if (!getSurface())
        return;
    setAnswersEnabled(layout_, false);
    // choice_ is still -1 when the time ran out without a tap, and then there is no answer to
    // mark.
    if (right && choice_ >= 0)
        layout_.show(numbered("zhengque", choice_));
    layout_.empty(kEffectHolder);
    if (!withEffect)
        return;
    ui::SimpleAnimat* effect = ui::SimpleAnimat::createFromPathAndSrcId(MyResourceManager::getInstance(true),
                                                                        kResultEffect, kResultSprite);
    Layout::Component* holder = layout_.get(kEffectHolder);
    // With no effect there is no end frame to wait for, so the finish runs at once; without this
    // call a finished quiz would stay open.
    if (!effect || !holder)
        return runActionFinishCall();
    effect->setAnimateWithIndex(right ? kRightAnimation : kWrongAnimation);
    place(holder, effect);
    effect->setEndFrameCallback([this](ui::SimpleAnimat*) { runActionFinishCall(); });
    effect->play(false);
}

void UnderCitySacrificeUI::runActionFinishCall() {
    setAnswersEnabled(layout_, true);
    if (state_ == kFailed || state_ == kRightEnd)
        setClosedEvent();
}

void UnderCitySacrificeUI::showChoiceImage(int choice) {
    for (size_t each = 0; each < kChosenMarks.size(); ++each)
        if (Layout::Component* mark = layout_.find(kChosenMarks[each]))
            mark->setVisible(int(each) == choice);
}

void UnderCitySacrificeUI::updateTime(float seconds) {
    // Keeps the time-out from being sent again on later ticks. From 0.4 seconds a tick of 1.0
    // gives -0.6: kGiveUp goes out if the question is unanswered, timeLeft_ becomes 0 and the
    // label reads 0, and the next tick returns here.
    if (timeLeft_ <= 0)
        return;
    timeLeft_ -= seconds;
    if (!countdownCanvas)
        return;
    if (timeLeft_ <= 0) {
        if (state_ == kUnanswered && question_)
            sendAnswer(kGiveUp);
        timeLeft_ = 0;
    }
    showSeconds();
}

} // namespace quivane
