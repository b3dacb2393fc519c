#pragma once

// The attributes tab of the character frame, which holds the personal attribute sheet.

#include "Classes/app/MenuController.h"

namespace quivane {

class RoleAttribute : public MenuController {
public:
    /// Autoreleased.
    static RoleAttribute* create();

    bool init() override;
    /// It goes only with its frame, or for another tab.
    void setClosedEvent() override {}
};

} // namespace quivane
