#pragma once

// The joystick in the HUD's lower left corner, which also obeys a game pad. It turns the finger's offset into
// one of four directions and a heading, and steers the local player by them. It covers the window, with y
// growing upward.

#include "Classes/pay/SdkBridges.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace ui {
class UIButtonControl;
}

namespace quivane {

class TouchWheel : public ui::UIComponent, public Sdk2GameBridge_KeyMove {
public:
    static constexpr int kNoDirection = 8;

    /// Autoreleased; null when a picture is missing.
    static TouchWheel* node();

    /// A `dir::` code. On a diagonal, up or down wins.
    static int checkDirection4(float dx, float dy);
    /// The heading, to the nearest ten degrees: 0 is right and 90 is up.
    static int getDegree(float dx, float dy);
    /// Whether a screen that takes touches is open, or the net wait shows.
    static bool isOpenUI();

    TouchWheel(uint16_t width, uint16_t height);

    bool init() override;

    engine::Node* getTouchWheelBackNode() const;
    engine::Point getOriginPoint() const { return centre_; }
    /// Whole points.
    void setWheel(float x, float y, float radius);
    /// The direction in which a finger at that point steers; it also takes the heading.
    int checkDirection(engine::Point finger);
    bool pointDownInArea(engine::Point point) const { return area_.contains(point); }

    /// Lets go of the knob and stops the player.
    void setMoveStop(bool cancelAutoRun);
    /// One steering step, which also ends following and pauses automatic fighting while the player moves.
    void moveDirection(int direction, bool moving, int heading, bool cancelAutoRun);

    bool testCacheTouch(const qv::TouchEvent& event) override;
    bool testCacheTouchEnded(const qv::TouchEvent& event) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

    void moveUp() override;
    void moveDown() override;
    void moveLeft() override;
    void moveRight() override;
    void moveAngle(float x, float y) override;
    void moveStop() override;

private:
    void steerTowards(engine::Point finger);
    void steerByKey(int direction, int heading);
    void setButtonPosition(engine::Point finger);

    ui::UIButtonControl* knob_ = nullptr;
    engine::Rect area_;
    engine::Point centre_;
    float radius_ = 0;
    int heading_ = 0;
    bool steering_ = false; ///< By a finger or by the game pad.
    bool fingerDown_ = false;
};

} // namespace quivane
