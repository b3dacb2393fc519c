#include "quivanelab/ui/text/IMEListener.h"

#include "quivanelab/ui/ListenerSet.h"

namespace qv {

void IMEListenerDispatcher::addIMEListener(IMEListener* listener) {
    if (listener)
        listeners_.insert(listener);
}

void IMEListenerDispatcher::removeIMEListener(IMEListener* listener) {
    listeners_.erase(listener);
}

void IMEListenerDispatcher::attachWithIME(UICompoment* input) {
    notifyEach(listeners_, [input](IMEListener& listener) { listener.attachWithIME(input); });
}

void IMEListenerDispatcher::detachWithIME(UICompoment* input) {
    notifyEach(listeners_, [input](IMEListener& listener) { listener.detachWithIME(input); });
}

} // namespace qv
