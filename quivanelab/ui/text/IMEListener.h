#pragma once

// How a screen learns that one of its inputs has taken or released the keyboard.

#include <set>

namespace qv {

class UICompoment;

class IMEListener {
public:
    /// Inputs don't act on the results: a listener can't veto the keyboard.
    virtual bool attachWithIME(UICompoment* input) = 0;
    virtual bool detachWithIME(UICompoment* input) = 0;

protected:
    ~IMEListener() = default;
};

/// The listeners of one input. They may be added and removed while they are being told.
class IMEListenerDispatcher {
public:
    void addIMEListener(IMEListener* listener);
    void removeIMEListener(IMEListener* listener);
    void attachWithIME(UICompoment* input);
    void detachWithIME(UICompoment* input);

private:
    std::set<IMEListener*> listeners_;
};

} // namespace qv
