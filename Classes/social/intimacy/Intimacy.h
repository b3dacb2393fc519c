#pragma once

// The pop-up that explains intimacy, opened from the friend list.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class Intimacy : public Screen {
public:
    /// Autoreleased; null without its layout.
    static Intimacy* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
};

} // namespace quivane
