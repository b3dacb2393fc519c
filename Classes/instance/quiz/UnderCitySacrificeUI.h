#pragma once

// The guild dungeon's sacrifice quiz: the server pushes one question at a time with four answers, a time
// limit and a progress row, and judges each answer. The screen takes one answer a question, shows whether it
// was right, and closes after a wrong answer or after the last right one. One is open at a time.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"

#include <memory>

namespace ui {
class UEPCanvas;
}

namespace quivane {

class UnderCitySacrificeUI : public Screen, public OpenInstance<UnderCitySacrificeUI> {
public:
    enum State : int { kUnanswered = -1, kRightGoOn = 0, kFailed = 1, kRightEnd = 2 };

    /// Null without its layout.
    static UnderCitySacrificeUI* node();
    /// `instance`: the open quiz, or null.
    static UnderCitySacrificeUI* getInstance();

    UnderCitySacrificeUI();

    bool init() override;
    void setClosedEvent() override;

    /// Shows a new question, which the screen keeps.
    void updateUiData(std::shared_ptr<const LegoinUnderCitySacrificeRespose> question);

    State state() const { return state_; }
    int choice() const { return choice_; }
    float timeLeft() const { return timeLeft_; }

private:
    void answer(int choice);
    void giveUp();
    void onJudged(NetPackage& package);
    void setRightUI(bool right, bool withEffect);
    void runActionFinishCall();
    void showChoiceImage(int choice);
    void sendAnswer(std::string_view letter);
    void showProgress();
    void showSeconds();
    void updateTime(float seconds);

    int choice_ = -1;
    State state_ = kUnanswered;
    float timeLeft_ = 0;
    /// The countdown canvas of the layout, null until the first question.
    ui::UEPCanvas* countdownCanvas = nullptr;
    std::shared_ptr<const LegoinUnderCitySacrificeRespose> question_;
};

} // namespace quivane
