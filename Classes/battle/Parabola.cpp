/*
 * Flies an emitter to a target in a chain of short straight hops, each of which turns the heading
 * a little towards the goal. A finished hop starts the next one or ends the flight, and the update
 * of each frame makes the same arrival test, so a flight can also end in the middle of a hop.
 */
#include "Classes/battle/Parabola.h"

#include "Classes/battle/Heading.h"
#include "engine/action/Actions.h"
#include "engine/sprite/ParticleEmitter.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/tex/UITextureCache.h"

#include <algorithm>

namespace quivane {
namespace {

namespace act = engine::act;

// The step is shortened before it is used, so the hops measure 48, 32 and then 16 pixels.
constexpr float kFirstStep = 64;
/// The shortest step, and what each step is shorter than the last.
constexpr float kLastStep = 16;
constexpr float kFirstHopTime = 0.1f;
/// What each hop is quicker than the last, and the quickest hop.
constexpr float kLastHopTime = 0.01f;
constexpr float kArrivalBox = 32;

constexpr int kFullTurn = 360;
constexpr int kHalfTurn = 180;
/// To either side of straight back.
constexpr int kStartSpread = 45;
/// A hop turns by this fraction of the way.
constexpr int kTurnDivisor = 8;

int wholeDegrees(float angle) {
    // Adding a full turn first brings negative headings into range: -90 becomes 270.
    return (int(angle) + kFullTurn) % kFullTurn;
}

float signedDegrees(int angle) {
    return float(angle > kHalfTurn ? angle - kFullTurn : angle);
}

} // namespace

Parabola* Parabola::node(engine::Point from, engine::Point to, ui::ActionListener* listener,
                         ui::Action* action) {
    auto* soul = engine::create<Parabola>();
    soul->listener_ = listener;
    soul->action_ = action;
    soul->target_ = to;
    soul->emitter_ = engine::ParticleEmitter::createSwirl(
        qv::UITextureCache::sharedTextureCache()->addImage("res://fire.png"));
    soul->emitter_->setAnchorPoint({0.5f, 0.5f});
    soul->emitter_->setPosition(from);
    soul->addChild(soul->emitter_);
    // Starting reads the emitter's position for the first heading, so the emitter and target must
    // be set by now.
    soul->start();
    return soul;
}

float Parabola::getFinalDegree(int x1, int y1, int x2, int y2) {
    return heading::of({x2 - x1, y2 - y1});
}

float Parabola::turnTowards(float heading, float goal) {
    const int now = wholeDegrees(heading);
    const int wanted = wholeDegrees(goal);
    const int difference = now - wanted;
    if (difference == 0)
        return goal;

    // Differences under 8 degrees divide to 0 and leave the heading as it is.
    const int turn = std::abs(difference) / kTurnDivisor;
    // Chooses the shorter way round. From 90 to 10 the heading falls by 10 to 80; from 300 to 20
    // it rises by 35 to 335, which is returned as -25.
    const bool downward = (difference > 0) == (std::abs(difference) < kHalfTurn);
    const int turned = downward ? now - turn : now + turn;
    const bool overshoots = (turned - wanted) * difference < 0;
    return overshoots ? goal : signedDegrees(turned);
}

float Parabola::headingToTarget() const {
    return getFinalDegree(int(getCurrentX()), int(getCurrentY()), int(target_.x), int(target_.y));
}

void Parabola::start() {
    step_ = kFirstStep;
    hopTime_ = kFirstHopTime;
    const int aside = qv::getRandomI(-kStartSpread, kStartSpread);
    // With the target at 90 degrees and 20 aside, the sum is 290, so the soul sets off at -70.
    heading_ = signedDegrees(int(float(aside) + headingToTarget() + float(kHalfTurn)) % kFullTurn);
    move();
    scheduleUpdate();
}

void Parabola::move() {
    const float goal = headingToTarget();
    hopTime_ -= kLastHopTime;
    step_ = std::max(step_ - kLastStep, kLastStep);
    // Once the hop time has run down, after about nine hops, turning stops being gradual: each hop
    // aims straight at the target, which ends any circling.
    if (hopTime_ < kLastHopTime) {
        heading_ = goal;
        hopTime_ = kLastHopTime;
    } else {
        heading_ = turnTowards(heading_, goal);
    }
    emitter_->runAction(act::sequence(act::moveBy(hopTime_, heading::step(heading_) * step_),
                                      act::call(this, &Parabola::moveActionEnd)));
}

bool Parabola::hasArrived() const {
    return heading::boxesTouch(emitter_->getPosition(), target_, kArrivalBox);
}

void Parabola::moveActionEnd() {
    if (hasArrived())
        moveEnd();
    else
        move();
}

void Parabola::update(float) {
    if (hasArrived())
        moveEnd();
}

void Parabola::moveEnd() {
    // The listener's reaction may release this node, so a reference is held until the removal
    // below is done.
    const engine::Ref<Parabola> keepAlive = this;
    if (listener_) {
        ui::ActionEvent event(nullptr, action_);
        listener_->itemAction(nullptr, &event);
    }
    removeFromParent();
}

} // namespace quivane
