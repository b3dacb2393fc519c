#pragma once

// The links of the settings' community button: the strategy guide and the players' forum, which open in the
// device's browser. The screen stays open after either.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class AppExtendUI : public Screen {
public:
    /// Autoreleased; null when the layout is missing.
    static AppExtendUI* create();

    bool init() override;
};

} // namespace quivane
