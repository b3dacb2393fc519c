/*
 * Keeps one particle emitter flying from a source unit to the local player, flight after flight.
 * The end of a flight calls the same method that began it, and that method looks both ends up
 * again, so the beam follows units that move. The chain stops when the source can't be found, and
 * the world is then asked to remove the effect.
 */
#include "Classes/battle/LineEffect.h"

#include "Classes/battle/Heading.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/action/Actions.h"
#include "engine/sprite/ParticleEmitter.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/tex/UITextureCache.h"

#include <algorithm>

namespace quivane {
namespace {

namespace act = engine::act;
using engine::Point;

// At this rate 200 pixels take 0.4 seconds, so flights shorter than that all last equally long.
constexpr float kSecondsPerPixel = 0.002f;
constexpr float kShortestFlight = 0.4f;
/// A particle's life, in flights.
constexpr engine::ParticleEmitter::Spread kLife{2, 0.2f};
/// What the emitter starts with; each flight sets its own angle and life.
constexpr float kAllRound = 360;
constexpr float kFirstLife = 2;
constexpr float kFirstLifeVariance = 0.5f;
/// How far a curve may swing out across the player's line of sight.
constexpr float kSwing = 100;

Point middleOf(const Unit& unit) {
    return unit.getPosition() - Point{0, unit.getRect().size.height / 2};
}

// Picks a point in the box that the two ends span, then pushes it up to 100 pixels either way
// along one axis, so it may lie outside the box.
Point randomControlPoint(Point from, Point to, bool swingsVertically) {
    const Point inBox{qv::getRandomF(std::min(from.x, to.x), std::max(from.x, to.x)),
                      qv::getRandomF(std::min(from.y, to.y), std::max(from.y, to.y))};
    const float swing = qv::getRandomF(-kSwing, kSwing);
    return inBox + (swingsVertically ? Point{0, swing} : Point{swing, 0});
}

} // namespace

LineEffect* LineEffect::nodeByUnitId(const UnitId* source) {
    if (!source)
        return nullptr;
    auto* beam = engine::create<LineEffect>(*source);
    // The first flight starts here, before the caller has the beam. If it can't, the beam is not
    // handed out.
    return beam->moveActionEnd() ? beam : nullptr;
}

float LineEffect::flightSeconds(float distance) {
    // 500.7 pixels are cut to 500 and take 1 second; 90 pixels would take 0.18 and are raised to
    // 0.4.
    return std::max(std::trunc(distance) * kSecondsPerPixel, kShortestFlight);
}

LineEffect::LineEffect(const UnitId& source)
    : source_(source), emitter_(engine::ParticleEmitter::createSwirl(
                           qv::UITextureCache::sharedTextureCache()->addImage("res://fire.png"))) {
    auto& settings = emitter_->settings();
    settings.angle = {kAllRound, 0};
    settings.life = {kFirstLife, kFirstLifeVariance};
    settings.speed = {};
    settings.radialAcceleration = {};
    settings.tangentialAcceleration = {};
    settings.space = engine::ParticleEmitter::Space::Parent;
    addChild(emitter_);
}

Point LineEffect::getFromPoint() const {
    GameWorld* world = GameWorld::current();
    const Unit* source = world ? world->getSpFromId(source_) : nullptr;
    return source ? middleOf(*source) : Point{};
}

Point LineEffect::getTargetPoint() const {
    const GameWorld* world = GameWorld::current();
    return world ? middleOf(*world->getUser()) : Point{};
}

void LineEffect::visit() {
    QVNode::visit();
}

bool LineEffect::moveActionEnd() {
    const Point from = getFromPoint();
    // The origin stands for a missing unit or a missing world, which is why the world is tested
    // again before it is told.
    if (from == Point{}) {
        if (GameWorld* world = GameWorld::current())
            world->removeAbsorbSoulEffect();
        return false;
    }
    const Point to = getTargetPoint();
    const float seconds = flightSeconds(from.distanceTo(to));
    // The difference points from the player back to the unit, against the flight. Life grows with
    // the flight: 0.5 seconds give a mean of 1 and a variance of 0.1.
    emitter_->settings().angle = {heading::of(from - to), 0};
    emitter_->settings().life = {kLife.mean * seconds, kLife.variance * seconds};
    emitter_->setPosition(from);

    // The world needs no test here, since without one the start would have been the origin.
    const bool sideways = dir::isHorizontal(GameWorld::current()->getUser()->getDirection());
    const act::Bezier curve{randomControlPoint(from, to, sideways), randomControlPoint(from, to, sideways),
                            to};
    emitter_->runAction(
        act::sequence(act::bezierTo(seconds, curve), act::call(this, &LineEffect::moveActionEnd)));
    return true;
}

} // namespace quivane
