#include "Classes/unit/player/MapTouchUnit.h"

#include "Classes/battle/BlinkSkill.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/WeakRef.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"

namespace quivane {

namespace {

/// Behind every other delegate.
constexpr int kTouchPriority = 200;

/// Empties as the marker goes, whatever road removes it.
engine::WeakRef<MapTouchUnit> instance;

bool isGuiding() {
    return NewPlayerHelper::isRunningAndEnabled();
}

} // namespace

MapTouchUnit* MapTouchUnit::initMapTouchUnit() {
    MapTouchUnit* made = engine::create<MapTouchUnit>();
    made->getUnitId()->setType(UnitId::kTouchMarker);
    instance = made;
    return made;
}

MapTouchUnit* MapTouchUnit::getInstance() {
    return instance.get();
}

void MapTouchUnit::withdraw() {
    // The next map's may have been made already.
    if (instance.is(this))
        instance.reset();
}

void MapTouchUnit::onEnter() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
    // Unlike other units it has neither a touch area nor updates.
    QVNode::onEnter();
}

void MapTouchUnit::onExit() {
    withdraw();
    engine::TouchDispatcher::instance().removeDelegate(this);
    unscheduleUpdate();
    QVNode::onExit();
}

bool MapTouchUnit::targetedTouchBegan(const engine::Touch& touch, engine::Event*) {
    touchPoint_ = touch.getLocationIn(*this);
    GameWorld* world = GameWorld::current();
    if (Unit* unit = world ? world->checkTouchUnit(GameWorld::PickMode::Touch, touchPoint_) : nullptr) {
        touchUnit(*unit);
        return true;
    }
    if (isGuiding())
        return false;
    if (touchListener_)
        touchListener_->spriteTouched(this);
    return true;
}

void MapTouchUnit::touchUnit(Unit& unit) {
    SpriteTouchListener* receiver = unit.getTouchListner();
    if (!receiver)
        return;
    const engine::Ref<Unit> keptForGuide = &unit;
    // A guide that points at something else lets no unit be chosen.
    if (!isGuiding() || NewPlayerHelper::getInstance()->getCurTagString() == "sprite")
        receiver->spriteTouched(&unit);
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->touchingOk(&unit, this);
}

void MapTouchUnit::setTouchEffect(engine::Point point) {
    BlinkSkill* mark = BlinkSkill::initBlinkSKill(dir::kUp);
    mark->setShow("pointeffect", "pointeffect");
    mark->setPosition(point);
    addChild(mark, kOverlayZ);
}

} // namespace quivane
