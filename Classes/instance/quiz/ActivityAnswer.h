#pragma once

// The activity quiz: one question set asked for at once, a countdown, then each question against its own time
// limit. The client scores the answers from the set and reports the totals; the server's reply to them is
// shown as a summary once the quiz has gone. One quiz is open at a time.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/quiz/ActivityAnswerMessages.h"
#include "Classes/update/SceneBoxes.h"
#include "quivanelab/uiedit/widget/Action.h"

#include <memory>

namespace qv {
class UICompoment;
}

namespace quivane {

class ActivityAnswer : public Screen, public ui::ActionListener, public OpenInstance<ActivityAnswer> {
public:
    enum State : int { kIdle = 0, kCountdown = 1, kWaiting = 2 };

    /// With `create`, makes and opens the quiz when none exists; else the open one, or null.
    static ActivityAnswer* getInstance(bool create);
    /// While a quiz screen exists and its quiz has started.
    static bool isInAnswerQuestion();

    /// Right answers and total experience of the last quiz, kept after it has gone for a late summary.
    static inline uint8_t m_gRightNum = 0;
    static inline int32_t m_gAllExp = 0;

    ActivityAnswer();
    ~ActivityAnswer() override;

    bool init() override;
    void update(float seconds) override;
    /// The quiz closes itself, never on a request from outside.
    void setClosedEvent() override {}
    void itemAction(ui::UIComponent* component, ui::ActionEvent* event) override;

    State state() const { return state_; }
    uint16_t currentIndex() const { return current_; }
    uint8_t missedCount() const { return missed_; }

private:
    void onQuizSet(NetPackage& package);
    void onTotalsReply(NetPackage& package);
    void tryDoingWithRecvied();
    void startActivityAnswer();
    void showCountdownFrame(int frame);
    void showProgram(bool first);
    void answer(int option);
    void askToQuit();
    void nextProgram(int option);
    /// Counts one result; `option`, the option that gave it or -1, is not needed.
    void resultCount(uint8_t kind, int option);
    void onResultShown();
    void resultCommit();
    void close();
    static int nowSeconds();

    std::unique_ptr<ActivityAnswerResponse> set_;
    engine::Ref<qv::UICompoment> countdownNode_;
    uint16_t current_ = 0;
    int countdownStart_ = 0;
    int questionStart_ = 0;
    int16_t secondsLeft_ = 0;
    int16_t countdownShown_ = 0;
    State state_ = kIdle;
    uint8_t missed_ = 0;
    SceneBoxes quitBox_{*this};
};

} // namespace quivane
