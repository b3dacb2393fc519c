#pragma once

#include "engine/input/Keypad.h"
#include "engine/input/TouchDelegate.h"
#include "engine/scene/Node.h"

namespace engine {

/// A sheet that is placed by its origin and scales about its centre, and that can take targeted touches and
/// keys while it is in the running scene. Its size is 0 until `init` gives it the window's.
class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    static Layer* create();

    Layer();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Called when the layer starts to take touches. The base registers at priority 0, swallowing.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

private:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
};

} // namespace engine
