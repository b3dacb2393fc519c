#pragma once

// The settlement of a caravan run: the picture of its outcome and the server's text. Dismissing it tells the
// server that the player has left the run.

#include "Classes/app/screen/Screen.h"

#include <string>

namespace quivane {

class RunBusinessResult : public Screen {
public:
    enum WinType : int32_t { kFirstOutcome = 0, kSecondOutcome = 1 };

    /// Autoreleased; null without its layout.
    static RunBusinessResult* node(int winType, const std::string& tip);

    bool init(int winType, const std::string& tip);

    int32_t winType() const { return winType_; }

    /// Shows the net wait and tells the server that the player leaves the run. No answer of its own is
    /// expected: the wait ends with its time-out, or with another reply that closes it first.
    static void reqRunBusinessLeave();

private:
    void leave();

    int32_t winType_ = kFirstOutcome;
    std::string tip_;
};

} // namespace quivane
