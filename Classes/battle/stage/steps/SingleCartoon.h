#pragma once

// A step of the opening stage on the screen. The stage controller makes one for each step, adds it as its
// child tagged with the step's type, and asks it every frame whether it is over. The plain screen serves the
// steps that only act: it stops the auto-run, waits for a kill, unlocks the soul skill, hides a monster or
// takes the player off his horse. Its space is the controller's: origin top left, y downwards.

#include "Classes/battle/stage/SingleData.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class SingleController;

class SingleCartoon : public ui::UIComponent {
public:
    /// Autoreleased.
    static SingleCartoon* node(StepType type);

    bool init() override;
    void update(float seconds) override;
    /// Stops the frame updates.
    virtual void setCartoonFinish();
    virtual bool isOver() const { return over_; }
    /// The step is the stage data's, which outlives the screen.
    virtual void parseCartoonData(const SingleCartoonData* step) { step_ = step; }
    /// Leaves the scene; the screens that stay keep this empty.
    virtual void doRelease();

    void setSingleController(SingleController* controller);
    SingleController* getSingleController() const { return controller_.get(); }
    /// Puts the soul skill of the player's profession in its slot, and shows the soul button.
    void unlockSoulSkill();

protected:
    /// A running guide's wait for the prologue's next step is over.
    static void releaseGuideWait();
    /// Autoreleased, and not yet initialised: the controller calls `init` once the screen has its step.
    template <typename T> static T* made() {
        const engine::Ref<T> screen = engine::makeRef<T>();
        screen->retain();
        screen->autorelease();
        return screen.get();
    }

    /// Sizes the screen to the whole screen and lets it take every touch that reaches the stage.
    void coverScreen();
    /// Draws in the engine's bottom-up space.
    void flipBack();
    /// The stage's monster n, or null.
    SingleMonster* stageMonster(int number) const;
    const SingleData* stageData() const;

    /// The stage, which may close before its steps.
    engine::WeakRef<SingleController> controller_;
    const SingleCartoonData* step_ = nullptr;
    std::optional<StepType> type_;
    bool over_ = false;

private:
    void actOnce();
    void waitForKill();
};

} // namespace quivane
