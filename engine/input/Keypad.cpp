#include "engine/input/Keypad.h"

#include <algorithm>

namespace engine {

KeypadDelegate::~KeypadDelegate() {
    KeypadDispatcher::instance().removeDelegate(this);
}

KeypadDispatcher& KeypadDispatcher::instance() {
    // Never destroyed: delegates may still leave when the process exits.
    static auto* dispatcher = new KeypadDispatcher;
    return *dispatcher;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && !hasDelegate(delegate))
        delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase(delegates_, delegate);
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
    return std::ranges::find(delegates_, delegate) != delegates_.end();
}

void KeypadDispatcher::dispatch(Key key) {
    for (KeypadDelegate* delegate : std::vector(delegates_)) {
        if (!hasDelegate(delegate))
            continue;
        if (key == Key::Back)
            delegate->keyBackClicked();
        else
            delegate->keyMenuClicked();
    }
}

} // namespace engine
