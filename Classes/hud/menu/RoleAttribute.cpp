/*
 * Makes the sheet its child; `init` succeeds without one too, and the tab is then empty.
 */
#include "Classes/hud/menu/RoleAttribute.h"

#include "Classes/avatar/sheet/PersonalAttribute.h"
#include "engine/base/Create.h"

namespace quivane {

RoleAttribute* RoleAttribute::create() {
    return engine::create<RoleAttribute>();
}

bool RoleAttribute::init() {
    if (auto* sheet = PersonalAttribute::create())
        addChild(sheet);
    return true;
}

} // namespace quivane
