// A node's timers and actions. Most nodes have neither, so both are made on first use.

#include "engine/action/ActionPlayer.h"
#include "engine/scene/Node.h"

namespace engine {

// The timers start with the pause state the node has now, so a node paused before its first timer
// does not run it until it is resumed. Passing the node itself makes the scheduler retain it
// during each call, so a call-back may drop the last other reference to it.
Timers& Node::timers() {
    if (!timers_)
        timers_ = std::make_unique<Timers>(paused_, this);
    return *timers_;
}

void Node::update(float) {}

void Node::scheduleUpdate() {
    // The pointer is both key and target. Calling through it dispatches virtually, so an override
    // of update runs, while the key stays the same for unscheduleUpdate.
    schedule(&Node::update);
}

void Node::unscheduleUpdate() {
    unschedule(&Node::update);
}

void Node::schedule(const TimerKey& key, float interval, TimerCallback callback) {
    timers().schedule(key, interval, std::move(callback));
}

void Node::scheduleOnce(const TimerKey& key, float delay, TimerCallback callback) {
    timers().scheduleOnce(key, delay, std::move(callback));
}

void Node::unschedule(const TimerKey& key) {
    // With no timers made there is nothing to end, and asking must not make them.
    if (timers_)
        timers_->unschedule(key);
}

void Node::unscheduleAll() {
    if (timers_)
        timers_->unscheduleAll();
}

bool Node::isScheduled(const TimerKey& key) const {
    return timers_ && timers_->isScheduled(key);
}

void Node::runAction(const Action& action, int tag) {
    if (!actions_)
        actions_ = std::make_unique<ActionPlayer>(*this, paused_);
    actions_->run(action, tag);
}

void Node::stopActionByTag(int tag) {
    if (actions_)
        actions_->stopByTag(tag);
}

void Node::stopAllActions() {
    if (actions_)
        actions_->stopAll();
}

bool Node::isActionRunning(int tag) const {
    return actions_ && actions_->isRunning(tag);
}

int Node::getRunningActionCount() const {
    return actions_ ? actions_->count() : 0;
}

void Node::resumeTimersAndActions() {
    setPaused(false);
}

void Node::pauseTimersAndActions() {
    setPaused(true);
}

void Node::setPaused(bool paused) {
    // Kept even when neither object exists yet, since timers() and runAction() hand it to whatever
    // they make later.
    paused_ = paused;
    if (timers_)
        timers_->setPaused(paused);
    if (actions_)
        actions_->setPaused(paused);
}

} // namespace engine
