#include "quivanelab/ui/text/IMEListener.h"

#include <algorithm>
#include <functional>

namespace qv {

void IMEListenerDispatcher::addIMEListener(IMEListener* listener) {
    std::erase_if(listeners_, [](const ListenerSlot<IMEListener>& held) { return !held; });
    if (listener && !listens(listener))
        listeners_.emplace_back(listener);
}

void IMEListenerDispatcher::removeIMEListener(IMEListener* listener) {
    std::erase_if(listeners_,
                  [listener](const ListenerSlot<IMEListener>& held) { return !held || held.is(listener); });
}

bool IMEListenerDispatcher::listens(const IMEListener* listener) const {
    return std::ranges::any_of(
        listeners_, [listener](const ListenerSlot<IMEListener>& held) { return held.is(listener); });
}

template <typename Notify> void IMEListenerDispatcher::notifyEach(Notify notify) {
    // A listener that is removed meanwhile is skipped; one that is added waits for the next notification.
    // They are told by address, not by when they came, so that no listener can count on an order.
    auto snapshot = listeners_;
    std::ranges::sort(snapshot, std::less<>(),
                      [](const ListenerSlot<IMEListener>& held) { return held.get(); });
    for (const ListenerSlot<IMEListener>& held : snapshot) {
        IMEListener* listener = held.get();
        if (listener && listens(listener))
            notify(*listener);
    }
}

void IMEListenerDispatcher::attachWithIME(UICompoment* input) {
    notifyEach([input](IMEListener& listener) { listener.attachWithIME(input); });
}

void IMEListenerDispatcher::detachWithIME(UICompoment* input) {
    notifyEach([input](IMEListener& listener) { listener.detachWithIME(input); });
}

} // namespace qv
