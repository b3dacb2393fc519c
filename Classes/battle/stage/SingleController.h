#pragma once

// Plays the opening stage: it owns the stage's data, makes the screen of each step in turn, waits until that
// screen is over and goes on; after the last step it takes the player into the game with the role he chose,
// or back to the login. It lies over the world and the HUD, and takes the touches that its steps keep from
// them: between two steps, and from the letterbox bars until they are taken away.

#include "Classes/battle/stage/SingleData.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class SingleCartoon;

class SingleController : public ui::UIComponent {
public:
    /// After this, a role's stage that the server has not ended goes back to the login.
    static constexpr float kEnterGameTimeout = 15;

    /// Autoreleased.
    static SingleController* node();
    /// The running stage's, or null.
    static SingleController* current();

    SingleController();
    ~SingleController() override;

    /// On the scene's entry: hides the HUD and puts the profession's skills on the pad.
    void hideUI();
    /// Once the scene is in: builds the stage on the map and starts the steps.
    void start();
    /// The step machine.
    void update(float seconds) override;
    bool testCacheTouch(const qv::TouchEvent& event) override;

    /// The step's screen, given the step and tagged with its type; null for the steps that act at once.
    SingleCartoon* parseCartoonData(const SingleCartoonData* step);
    void setTouchEnable(bool on);
    bool isControllerOk() const { return ready_; }
    void setControllerOk(bool ready) { ready_ = ready; }
    SingleData& getSingleData() { return data_; }
    const SingleData& getSingleData() const { return data_; }
    size_t getStepIndex() const { return stepIndex_; }

    void monsterShow(const SingleCartoonData* step);
    void monsterStartMove();
    /// Ends the single mode; tells whether a role had been chosen.
    bool reset();
    void overSingleMode();

private:
    void startStep(const SingleCartoonData& step);
    SingleCartoon* makeStepScreen(const SingleCartoonData& step);
    void countDownToLogin(float seconds);
    void removeStepScreen(StepType type);

    SingleData data_;
    engine::Ref<SingleCartoon> current_;
    /// The next step to start. Wider than a byte, so that a script of more steps does not start over.
    size_t stepIndex_ = 0;
    float endCountdown_ = 0;
    bool resetDone_ = false;
    bool ready_ = false;
    bool touchBlock_ = false;
    bool ended_ = false;
};

} // namespace quivane
