#pragma once

// How a screen learns that one of its inputs has taken or released the keyboard.

#include "quivanelab/core/ListenerSlot.h"

#include <vector>

namespace qv {

class UICompoment;

class IMEListener : public SlotListener {
public:
    /// Inputs don't act on the results: a listener can't veto the keyboard.
    virtual bool attachWithIME(UICompoment* input) = 0;
    virtual bool detachWithIME(UICompoment* input) = 0;

protected:
    ~IMEListener() = default;
};

/// The listeners of one input, each told once, in the order of their addresses. They may be added and removed
/// while they are being told, and one that is destroyed is no longer told, so that none has to leave by hand
/// as it goes.
class IMEListenerDispatcher {
public:
    void addIMEListener(IMEListener* listener);
    void removeIMEListener(IMEListener* listener);
    void attachWithIME(UICompoment* input);
    void detachWithIME(UICompoment* input);

private:
    template <typename Notify> void notifyEach(Notify notify);
    bool listens(const IMEListener* listener) const;

    std::vector<ListenerSlot<IMEListener>> listeners_;
};

} // namespace qv
