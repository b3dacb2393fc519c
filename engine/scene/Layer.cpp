/*
 * Keeps a layer's registrations for touches and keys in step with its time in the running scene.
 * The two flags hold what was asked for: entering turns them into registrations, and leaving drops
 * both registrations but not the flags, so the next entry registers again. Changing a flag on a
 * running layer takes effect at once.
 */
#include "engine/scene/Layer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return engine::create<Layer>();
}

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorForPosition(true);
}

bool Layer::init() {
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::onEnter() {
    if (touchEnabled_)
        registerWithTouchDispatcher();
    if (keypadEnabled_)
        KeypadDispatcher::instance().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::instance().removeDelegate(this);
    KeypadDispatcher::instance().removeDelegate(this);
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    // Asking again for the present state must not register a running layer a second time.
    if (std::exchange(touchEnabled_, enabled) == enabled)
        return;
    if (!enabled)
        TouchDispatcher::instance().removeDelegate(this);
    else if (isRunning())
        registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher::instance().addTargetedDelegate(this, 0, true);
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
    if (!enabled)
        KeypadDispatcher::instance().removeDelegate(this);
    else if (isRunning())
        KeypadDispatcher::instance().addDelegate(this);
}

} // namespace engine
