#pragma once

// The quiz map's panel: the question, its countdown, the player's three hearts and the reward, which climbs
// toward the question's total while the time runs, fast at first and slowly at the end. When the answer is
// revealed its tile is marked on the map. The end of the quiz is the result pop-up, which leaves the map.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <array>

namespace quivane {

/// The reward added each tick in the first, second and third phase of the current question.
inline std::array<int32_t, 3> award_arry{};

class AnswerUI : public ui::UIComponent,
                 public ui::ActionListener,
                 public OpenInstance<AnswerUI, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "dati/ui_datihuodong.gui.xml";
    static constexpr float kTick = 0.1f;
    static constexpr int kRewardDigitsTag = 1001;
    static constexpr int kTimeDigitsTag = 1002;

    /// The one panel, made when there is none; null without its layout. The game menu holds it.
    static AnswerUI* getInstance();
    /// Autoreleased; null without its layout.
    static AnswerUI* create();

    bool init() override;
    void onExit() override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    /// Empties the hearts for 2, 1 or 0 lives left; any other count changes nothing.
    void heartChange(int lives);
    /// The steps of each phase for a gain over the current answer time.
    void addAwardNum(int32_t gain);
    void remainTimeUpdate(float seconds);

    int32_t shownReward() const { return showAward; }

private:
    /// The handler for result 0; any other shows the server's text in red.
    Replies::Handler unlessRefused(void (AnswerUI::*handler)(NetPackage&));
    void onStart(NetPackage& package);
    void onQuestion(NetPackage& package);
    void onRevealed(NetPackage& package);
    void onOut(NetPackage& package);
    void openBox(const char* action, const std::string& message, uint8_t seconds);
    void showText(const std::string& words);
    void showNumber(const char* label, int tag, const char* font, int32_t number);
    void restartTick();

    Layout layout_;
    Replies replies_;
    float startTime = 0;
    float remainTime = 0;
    float answerTime = 0;
    int32_t showAward = 0;
    int32_t addAward = 0;
    int32_t totalAward = 0;
    std::string question;
};

/// The quiz's end: the player's figures, and the way off the map.
class AnswerResult : public Screen {
public:
    static constexpr const char* kLayout = "dati/ui_datijieguo.gui.xml";

    /// Autoreleased; null without its layout or for a short body.
    static AnswerResult* node(NetPackage& reply);

    bool init(NetPackage& reply);

private:
    void leave();
};

} // namespace quivane
