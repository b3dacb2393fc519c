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
    engine::Point getOriginPoint() const { return {float(centreX_), float(centreY_)}; }
    /// The centre is that point in the layouts' space, moved by the display's offset; all in whole points.
    void setWheel(float x, float y, float radius, char = 0);
    /// Takes the direction, heading and whether the player moves, for a finger at that point. Once a steer
    /// is under way, a finger that has left the area keeps steering.
    void checkDirection(float x, float y);
    /// The knob goes to the finger, or to the rim in the steering heading.
    void setButtonPosition(float x, float y);
    /// One phase of a touch at that point: `kDown`, `kDrag` or `kRelease`, which sends the knob home.
    void getDirection(char phase, float x, float y);
    bool pointDownInArea(float x, float y) const { return area_.contains({x, y}); }

    enum Phase : char { kDown = 0, kDrag = 1, kRelease = 2 };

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
    /// Where the player is being steered.
    struct Steer {
        bool moving = false;
        uint8_t direction = kNoDirection;
        /// Radians from the positive x axis, counter-clockwise.
        float angle = 0;
        /// Degrees, a multiple of ten.
        float stepAngle = 0;
    };

    void steerByKey(int direction, int heading);
    void step(bool moving);

    ui::UIButtonControl* knob_ = nullptr;
    engine::Rect area_;
    int16_t centreX_ = 0;
    int16_t centreY_ = 0;
    int16_t radius_ = 0;
    Steer steer_;
    bool touching_ = false; ///< A finger or the game pad steers.
    bool touchBegun_ = false;
};

} // namespace quivane
