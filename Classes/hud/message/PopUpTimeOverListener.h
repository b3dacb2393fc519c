#pragma once

#include "Classes/hud/message/PopUpEvent.h"

namespace quivane {

class PopUpUI;

/// Hears that the countdown of a confirm box has run out.
class PopUpTimeOverListener {
public:
    virtual void timeOver(PopUpEvent event) = 0;
    /// The box that ran out, for a listener whose answer names what that box asked about, which a later
    /// question of the same event may have moved on; the others hear only its event.
    virtual void timeOverOf(const PopUpUI& box);

protected:
    ~PopUpTimeOverListener() = default;
};

} // namespace quivane
