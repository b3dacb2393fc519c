#pragma once

// A request that a screen waits to hear from, so that only its answer is taken for one. It is forgotten once
// the net wait's time has run out, whether or not the spinner still shows then: any reply takes the spinner
// down, and a request that got no answer must not take a later reply of its type as its own.

#include "Classes/app/screen/Countdown.h"

namespace quivane {

class PendingRequest {
public:
    /// From now until the net wait would have run out, when `onExpired` is called. It shows no spinner:
    /// `showNetWait` does.
    void start(int32_t seconds = 0, Callback<> onExpired = {});
    /// Whether a request is still waiting; it waits no longer afterwards.
    bool take();
    bool waiting() const { return left_.running(); }
    void forget() { left_.stop(); }

private:
    Countdown left_;
};

} // namespace quivane
