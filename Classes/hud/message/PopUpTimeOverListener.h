#pragma once

#include "Classes/hud/message/PopUpEvent.h"

namespace quivane {

/// Hears that the countdown of a confirm box has run out.
class PopUpTimeOverListener {
public:
    virtual void timeOver(PopUpEvent event) = 0;

protected:
    ~PopUpTimeOverListener() = default;
};

} // namespace quivane
