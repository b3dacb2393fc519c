#include "Classes/hud/menu/RoleAttribute.h"

#include "engine/base/Create.h"
#include "engine/base/Pending.h"

namespace quivane {

RoleAttribute* RoleAttribute::create() {
    return engine::create<RoleAttribute>();
}

bool RoleAttribute::init() {
    PENDING("PersonalAttribute::create", this);
    return true;
}

} // namespace quivane
