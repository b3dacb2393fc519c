/*
 * Turns a finger or a game pad into movement of the local player. testCacheTouch decides whether
 * to take a touch; it and the later touch callbacks feed getDirection, which fills steer_ and
 * places the knob, and then step, which passes steer_ to moveDirection. The pad's moves go to
 * moveDirection without shifting the knob. touching_ says that something steers and touchBegun_
 * that a finger was taken, which together tell a second finger from one laid down while the pad
 * steers. In steer_.direction, kNoDirection means that no steer is under way.
 */
#include "Classes/hud/TouchWheel.h"
#include "Classes/battle/autofight/OnHookAI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/Math.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/uiedit/controls/Controls.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quivane {

using engine::Point;

namespace {

constexpr TextId kOutOfControl{TextFile::Warning, 199};

// Lets getTouchWheelBackNode find the plate among the children without a member for it.
constexpr int kBackPlateTag = 4095;
/// How far the touch area reaches beyond the back plate.
constexpr float kMargin = 25;
/// In points per second.
constexpr float kKnobReturnSpeed = 100;

constexpr int kHeadingStep = 10;
// The same scale as getDegree returns, so keys and fingers reach moveDirection with comparable
// headings; down is negative, not 270.
constexpr int kRightHeading = 0;
constexpr int kUpHeading = 90;
constexpr int kLeftHeading = 180;
constexpr int kDownHeading = -90;

Point pointOf(const qv::TouchEvent& event) {
    return {event.localPoint.x, event.localPoint.y};
}

} // namespace

TouchWheel* TouchWheel::node() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return engine::create<TouchWheel>(uint16_t(window.width), uint16_t(window.height));
}

TouchWheel::TouchWheel(uint16_t width, uint16_t height) : UIComponent(width, height) {
    ThirdSdkMgr::setSdkKeyMoveBridge(this);
}

bool TouchWheel::init() {
    engine::Sprite* plate = hudSprite("zjm33");
    auto knob = UtilExt::getUILayerRect(qv::UILayerStyle::Back4Center, hudPicturePath("zjm34"), 0, true);
    auto pressedKnob =
        UtilExt::getUILayerRect(qv::UILayerStyle::Back4Center, hudPicturePath("zjm35"), 0, true);
    // The images are checked along with the layers, because the knob's size is read from its image
    // below.
    if (!plate || !knob || !knob->getImage() || !pressedKnob || !pressedKnob->getImage())
        return false;

    const float halfWidth = plate->getContentSize().width / 2;
    const float halfHeight = plate->getContentSize().height / 2;
    const float extentX = halfWidth + kMargin;
    const float extentY = halfHeight + kMargin;
    area_ = {ui::UEEditDecode::getRealZeroPositon(), {2 * extentX, 2 * extentY}};
    // Must precede both setPosition calls, since getOriginPoint reads the centre set here. A plate
    // 150 wide gives a half width of 75, a centre at 75 + 25 = 100 before the display's offset,
    // and a radius of 75; the margin widens the touch area, not the knob's reach.
    setWheel(extentX, extentY, halfWidth);
    plate->setPosition(getOriginPoint());
    addChild(plate, 0, kBackPlateTag);

    // Measured first, because the next call gives the knob's layer away.
    const engine::Size knobSize{float(knob->getImage()->getWidth()), float(knob->getImage()->getHeight())};
    knob_ = UtilExt::getUIButtonControl(knobSize, std::move(knob), std::move(pressedKnob), "", "", "", false);
    knob_->setAnchorPoint({0.5f, 0.5f});
    knob_->setPosition(getOriginPoint());
    // Its frames are drawn the layouts' way up, and the HUD's y grows upward.
    knob_->setScaleY(-1);
    // The knob is only a picture here: this component handles the touches and sets its pressed
    // look itself.
    knob_->setEnable(false);
    addChild(knob_);

    setEnable(true);
    touchBegun_ = false;
    return true;
}

engine::Node* TouchWheel::getTouchWheelBackNode() const {
    return getChildByTag(kBackPlateTag);
}

int TouchWheel::checkDirection4(float dx, float dy) {
    // An offset of 0, 0 fails both comparisons and comes out as down.
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? dir::kRight : dir::kLeft;
    return dy > 0 ? dir::kUp : dir::kDown;
}

int TouchWheel::getDegree(float dx, float dy) {
    // To the nearest step, halves away from 0; the quotient truncates towards 0.
    const float angle = qv::Math::getDegree(dx, dy);
    // The angle arrives in radians. 44 degrees becomes 49 / 10, cut to 4, so 40; 45 becomes 50 /
    // 10, so 50; -45 mirrors it to -50.
    const double degrees = double(angle) * 180 / std::numbers::pi;
    const double half = kHeadingStep / 2.0;
    const int steps = int((angle > 0 ? degrees + half : degrees - half) / kHeadingStep);
    return steps * kHeadingStep;
}

bool TouchWheel::isOpenUI() {
    const auto takesTouches = [](const ui::UESurfaceNode* surface) {
        return surface->getMainRoot() && surface->getMainRoot()->isEnable() && surface->isTouchEnable();
    };
    return isNetWaiting() ||
           std::ranges::any_of(ui::UEEditDecode::getInstance()->getAllSurface(), takesTouches);
}

// Steering

void TouchWheel::moveDirection(int direction, bool moving, int heading, bool cancelAutoRun) {
    const GameWorld* world = GameWorld::current();
    if (!world || (ThirdSdkMgr::isNibiruCocode() && isOpenUI()))
        return;
    User& user = *world->getUser();
    if (!user.canControl())
        return showError(kOutOfControl);

    user.cancelFollow();
    // Auto run ends only on request, so a caller of setMoveStop can halt the steer and keep it.
    if (cancelAutoRun)
        user.cancelAutoRun();
    user.moveTarget = User::kNoMoveTarget;
    user.setMoveData(direction, moving, float(heading));
    if (!MainController::userData->isOnHook())
        return;
    OnHookAI* autoFight = MainController::userData->getOnHookAI();
    // The origin is set anew at every step, the stopping one included, so it is up to date when
    // automatic fighting starts again.
    autoFight->setOrigin();
    if (moving)
        autoFight->stop(OnHookAI::kJoystick);
    else
        autoFight->start(OnHookAI::kJoystick);
}

void TouchWheel::setMoveStop(bool cancelAutoRun) {
    touching_ = false;
    touchBegun_ = false;
    knob_->unselected();
    // The release comes first because it resets the direction: the stop then carries kNoDirection,
    // together with the last heading.
    getDirection(kRelease, getOriginPoint().x, getOriginPoint().y);
    moveDirection(steer_.direction, false, int(steer_.stepAngle), cancelAutoRun);
}

void TouchWheel::setWheel(float x, float y, float radius, char) {
    const Point offset = ui::UEEditDecode::getRealOffetPoint();
    // The fraction is cut twice, before and after the offset: 100.7 with an offset of 12.5 gives
    // 100 - 12.5 = 87.5, and so 87.
    centreX_ = int16_t(int(float(int(x)) - offset.x));
    centreY_ = int16_t(int(float(int(y)) - offset.y));
    radius_ = int16_t(radius);
}

void TouchWheel::checkDirection(float x, float y) {
    const float dx = x - float(centreX_);
    const float dy = y - float(centreY_);
    // A steer can only begin inside the area. Once a direction is set the test no longer holds, so
    // the finger may wander out.
    if (!pointDownInArea(x, y) && steer_.direction == kNoDirection) {
        steer_.direction = kNoDirection;
        steer_.moving = false;
        return;
    }
    steer_.angle = qv::Math::getDegree(dx, dy);
    steer_.stepAngle = float(getDegree(dx, dy));
    steer_.direction = uint8_t(checkDirection4(dx, dy));
    steer_.moving = true;
}

void TouchWheel::setButtonPosition(float x, float y) {
    // Ends the slide home from an earlier release, which would otherwise pull the knob away from
    // the finger.
    knob_->stopAllActions();
    const double dx = double(x) - centreX_;
    const double dy = double(y) - centreY_;
    // With a radius of 75, an offset of 60, 40 gives 5200 against 5625 and the knob sits under the
    // finger; 100, 0 gives 10000 and it stops at the rim. The rim point uses the unrounded
    // steer_.angle, so checkDirection has to run first.
    if (dx * dx + dy * dy <= double(radius_) * radius_)
        return knob_->setPosition({x, y});
    knob_->setPosition({float(centreX_ + radius_ * std::cos(double(steer_.angle))),
                        float(centreY_ + radius_ * std::sin(double(steer_.angle)))});
}

void TouchWheel::getDirection(char phase, float x, float y) {
    switch (phase) {
    case kDown:
        checkDirection(x, y);
        if (steer_.moving)
            setButtonPosition(x, y);
        break;
    case kDrag:
        checkDirection(x, y);
        setButtonPosition(x, y);
        break;
    case kRelease: {
        // Clearing the direction makes checkDirection demand a start inside the area again. The
        // given point is not read: the knob slides home from where it is, 75 points taking 0.75
        // seconds.
        steer_.direction = kNoDirection;
        knob_->stopAllActions();
        const Point centre = getOriginPoint();
        knob_->runAction(
            engine::act::moveTo(knob_->getPosition().distanceTo(centre) / kKnobReturnSpeed, centre));
        break;
    }
    default:
        break;
    }
}

void TouchWheel::step(bool moving) {
    moveDirection(steer_.direction, moving, int(steer_.stepAngle), true);
}

// Touches

bool TouchWheel::testCacheTouch(const qv::TouchEvent& event) {
    const Point finger = pointOf(event);
    if (!pointDownInArea(finger.x, finger.y))
        return false;
    // A second finger only stops the player.
    if (touchBegun_) {
        setMoveStop(true);
        return false;
    }
    // A finger on the joystick ends the game pad's steer, and is not taken.
    if (touching_) {
        touching_ = false;
        getDirection(kRelease, getOriginPoint().x, getOriginPoint().y);
        step(false);
        return false;
    }
    if (!isEnableInSceneGraph() || !isScreenPointInClipBounds(event.screenPoint))
        return false;
    getDirection(kDown, finger.x, finger.y);
    // Set before step, so that the drags that follow are not ignored by onTouchMoved.
    touching_ = steer_.moving;
    if (steer_.moving) {
        knob_->selected();
        step(true);
    }
    return steer_.moving;
}

bool TouchWheel::testCacheTouchEnded(const qv::TouchEvent&) {
    knob_->unselected();
    return true;
}

void TouchWheel::onTouchBegan(const qv::TouchEvent*) {
    touchBegun_ = true;
}

void TouchWheel::onTouchMoved(const qv::TouchEvent* event) {
    // After a second finger has stopped the player, touching_ is false and the first finger's
    // further moves do nothing until a new touch is taken.
    if (!touching_)
        return;
    const Point finger = pointOf(*event);
    getDirection(kDrag, finger.x, finger.y);
    step(true);
}

void TouchWheel::onTouchEnded(const qv::TouchEvent* event) {
    if (!touching_)
        return;
    touching_ = false;
    touchBegun_ = false;
    const Point finger = pointOf(*event);
    // As in setMoveStop, the direction is cleared before the step, so the player is told to stop
    // with kNoDirection.
    getDirection(kRelease, finger.x, finger.y);
    step(false);
}

// The game pad

void TouchWheel::steerByKey(int direction, int heading) {
    touching_ = true;
    // Kept in steer_ so that the stop in moveStop can pass on the heading of the last key.
    steer_.direction = uint8_t(direction);
    steer_.stepAngle = float(heading);
    moveDirection(direction, true, heading, true);
}

void TouchWheel::moveUp() {
    steerByKey(dir::kUp, kUpHeading);
}

void TouchWheel::moveDown() {
    steerByKey(dir::kDown, kDownHeading);
}

void TouchWheel::moveLeft() {
    steerByKey(dir::kLeft, kLeftHeading);
}

void TouchWheel::moveRight() {
    steerByKey(dir::kRight, kRightHeading);
}

void TouchWheel::moveAngle(float x, float y) {
    touching_ = true;
    // Takes the stick's offset from its rest: 3, 4 lies at about 53 degrees, which gives up as the
    // direction and 50 as the heading.
    moveDirection(checkDirection4(x, y), true, getDegree(x, y), true);
}

void TouchWheel::moveStop() {
    // A pad release with no steer under way must not reach setMoveStop, which would cancel auto
    // run.
    if (!touching_)
        return;
    touching_ = false;
    touchBegun_ = false;
    setMoveStop(true);
}

} // namespace quivane
