#pragma once

// The page that explains marriage. Everything on it comes from its layout.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class MarryMessageUI : public Screen {
public:
    /// Autoreleased; null without its layout.
    static MarryMessageUI* node();

    bool init() override;
    void setClosedEvent() override { setClosed(); }
};

} // namespace quivane
