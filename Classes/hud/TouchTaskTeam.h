#pragma once

// The panel at the HUD's left edge that shows the task list, the team or the challenge missions, one at a
// time under its tabs. It slides out of the screen to the left and back; a sideways swipe over it does the
// same, and a tab unfolds it. Whether it is unfolded outlives a change of map, in the player's data.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <memory>

namespace engine {
class Event;
class Touch;
} // namespace engine

namespace quivane {

class TaskListDispatcher;
class TeamShow;
class TouchTaskTeam;

/// Tells a swipe over the side panel. It takes no touches itself: the panel hands it each one that begins.
class TouchLayer : public ui::UIComponent {
public:
    /// How far a swipe must go sideways, and how far it may drift up or down.
    static constexpr int kSwipeLength = 80;
    static constexpr int kSwipeDrift = 30;

    explicit TouchLayer(TouchTaskTeam& panel);

    bool testCacheTouch(const qv::TouchEvent&) override { return false; }
    /// The event is not read.
    void TouchBegan(const engine::Touch& touch, engine::Event* event);
    void update(float seconds) override;
    void TouchOver();
    bool isTracking() const { return tracking_; }

private:
    TouchTaskTeam& panel_; ///< The parent.
    bool tracking_ = false;
    engine::Point start_{-1, -1};
    const engine::Touch* touch_ = nullptr;
    int touchId_ = -1;
};

class TouchTaskTeam : public ui::UIComponent, public OpenInstance<TouchTaskTeam> {
public:
    enum State : int32_t { kFolded = 0, kUnfolded = 1, kSliding = 2 };
    enum Tab : int32_t { kTaskTab = 0, kTeamTab = 1 };
    /// Points a second that a slide covers.
    static constexpr float kSlideSpeed = 200;
    /// Where the list of a tab lies.
    static constexpr engine::Point kContentPlace{5, 88};
    static constexpr engine::Point kSurfacePlace{0, 85};

    /// Autoreleased; null without its layout.
    static TouchTaskTeam* create();
    static TouchTaskTeam* getInstance();

    bool init() override;
    engine::Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;

    State getCurState() const { return state_; }
    void Fold(bool fold);
    void showNormal();
    void showCollapse();
    void hideFoldShow();

    void changeLableTask();
    void changeLableTeam();
    void changeLableChallenge();
    void showTask();
    void showTeam();
    void showChallenge();
    void showChallengeButton();
    void unShowChallenge();
    void unShowChallengeButton();
    void updateChallengeButton();
    void setChallenge();
    void addTeamInfo();
    void removeTeamInfo();

    TaskListDispatcher* getTaskList() const { return taskList_; }
    TeamShow* getTeamShow() const { return teamShow_.get(); }
    /// How far the panel slides.
    float foldDistance() const;

private:
    float unfoldedX() const;
    void slideTo(float x, State end);
    void onTab(int tab);

    Layout layout_;
    TaskListDispatcher* taskList_ = nullptr; ///< A child, once the task tab has been shown.
    std::unique_ptr<TeamShow> teamShow_;
    engine::Node* challenge_ = nullptr;
    State state_ = kUnfolded;
    TouchLayer* swipe_ = nullptr; ///< A child.
};

} // namespace quivane
