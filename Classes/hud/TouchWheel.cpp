#include "Classes/hud/TouchWheel.h"
#include "Classes/battle/autofight/OnHookAI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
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

constexpr int kBackPlateTag = 4095;
/// How far the touch area reaches beyond the back plate.
constexpr float kMargin = 25;
/// In points per second.
constexpr float kKnobReturnSpeed = 100;

constexpr int kHeadingStep = 10;
constexpr int kRightHeading = 0;
constexpr int kUpHeading = 90;
constexpr int kLeftHeading = 180;
constexpr int kDownHeading = -90;

/// Why automatic fighting is paused.

Point pointOf(const qv::TouchEvent& event) {
    return {event.localPoint.x, event.localPoint.y};
}

} // namespace

TouchWheel* TouchWheel::node() {
    const engine::Size window = engine::Director::instance().getWinSize();
    return engine::create<TouchWheel>(uint16_t(window.width), uint16_t(window.height));
}

TouchWheel::TouchWheel(uint16_t width, uint16_t height) : UIComponent(width, height) {}

bool TouchWheel::init() {
    engine::Sprite* plate = hudSprite("zjm33");
    engine::Sprite* knob = hudSprite("zjm34");
    engine::Sprite* pressedKnob = hudSprite("zjm35");
    if (!plate || !knob || !pressedKnob)
        return false;

    const engine::Size size = plate->getContentSize();
    area_ = {ui::UEEditDecode::getRealZeroPositon(), {size.width + 2 * kMargin, size.height + 2 * kMargin}};
    setWheel(area_.centre().x, area_.centre().y, size.width / 2);
    plate->setPosition(centre_);
    addChild(plate, 0, kBackPlateTag);

    knob_ = ui::UIButtonControl::create();
    knob_->setNormalImage(knob);
    knob_->setSelectedImage(pressedKnob);
    knob_->setUiPosition(false);
    knob_->setAnchorPoint({0.5f, 0.5f});
    knob_->setPosition(centre_);
    knob_->setEnable(false);
    addChild(knob_);

    setEnable(true);
    ThirdSdkMgr::setSdkKeyMoveBridge(this);
    return true;
}

engine::Node* TouchWheel::getTouchWheelBackNode() const {
    return getChildByTag(kBackPlateTag);
}

int TouchWheel::checkDirection4(float dx, float dy) {
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? dir::kRight : dir::kLeft;
    return dy > 0 ? dir::kUp : dir::kDown;
}

int TouchWheel::getDegree(float dx, float dy) {
    const double degrees = std::atan2(double(dy), double(dx)) * 180 / std::numbers::pi;
    return int(std::lround(degrees / kHeadingStep)) * kHeadingStep;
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
    if (cancelAutoRun)
        user.cancelAutoRun();
    user.moveTarget = User::kNoMoveTarget;
    user.setMoveData(direction, moving, float(heading));
    if (!MainController::userData->isOnHook())
        return;
    OnHookAI* autoFight = MainController::userData->getOnHookAI();
    autoFight->setOrigin();
    if (moving)
        autoFight->stop(OnHookAI::kJoystick);
    else
        autoFight->start(OnHookAI::kJoystick);
}

void TouchWheel::setMoveStop(bool cancelAutoRun) {
    steering_ = false;
    fingerDown_ = false;
    knob_->unselected();
    knob_->stopAllActions();
    knob_->runAction(
        engine::act::moveTo(knob_->getPosition().distanceTo(centre_) / kKnobReturnSpeed, centre_));
    moveDirection(kNoDirection, false, heading_, cancelAutoRun);
}

void TouchWheel::setWheel(float x, float y, float radius) {
    centre_ = {std::trunc(x), std::trunc(y)};
    radius_ = std::trunc(radius);
}

int TouchWheel::checkDirection(Point finger) {
    const Point offset = finger - centre_;
    heading_ = getDegree(offset.x, offset.y);
    return checkDirection4(offset.x, offset.y);
}

void TouchWheel::steerTowards(Point finger) {
    const int direction = checkDirection(finger);
    setButtonPosition(finger);
    moveDirection(direction, true, heading_, true);
}

void TouchWheel::setButtonPosition(Point finger) {
    const Point offset = finger - centre_;
    knob_->stopAllActions();
    knob_->setPosition(offset.length() <= radius_ ? finger : centre_ + offset * (radius_ / offset.length()));
}

// Touches

bool TouchWheel::testCacheTouch(const qv::TouchEvent& event) {
    if (!pointDownInArea(pointOf(event)))
        return false;
    // A second finger, or one that interrupts the game pad, only stops the player.
    if (fingerDown_ || steering_) {
        setMoveStop(true);
        return false;
    }
    if (!isEnableInSceneGraph())
        return false;
    steering_ = true;
    knob_->selected();
    steerTowards(pointOf(event));
    return true;
}

bool TouchWheel::testCacheTouchEnded(const qv::TouchEvent&) {
    knob_->unselected();
    return true;
}

void TouchWheel::onTouchBegan(const qv::TouchEvent*) {
    fingerDown_ = true;
}

void TouchWheel::onTouchMoved(const qv::TouchEvent* event) {
    if (steering_)
        steerTowards(pointOf(*event));
}

void TouchWheel::onTouchEnded(const qv::TouchEvent*) {
    moveStop();
}

// The game pad

void TouchWheel::steerByKey(int direction, int heading) {
    steering_ = true;
    heading_ = heading;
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
    steering_ = true;
    moveDirection(checkDirection4(x, y), true, getDegree(x, y), true);
}

void TouchWheel::moveStop() {
    if (steering_)
        setMoveStop(true);
}

} // namespace quivane
