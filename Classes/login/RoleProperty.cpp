#include "Classes/login/RoleProperty.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

RoleProperty RoleProperty::read(NetPackage& package) {
    // What the role list does not show: eight 16-bit values and a byte, then eight 32-bit values.
    constexpr size_t kBytesBeforeStatus = 8 * sizeof(uint16_t) + 1;
    constexpr size_t kBytesAfterStatus = 8 * sizeof(uint32_t);

    RoleProperty role;
    role.roleId = package.popU32();
    role.race = package.popU8();
    role.profession = package.popU8();
    role.gender = package.popU8();
    role.level = package.popI16();
    role.name = package.popString();
    package.popString();
    package.skip(kBytesBeforeStatus);
    role.statusText = package.popString();
    package.skip(kBytesAfterStatus);
    role.pvpFlag = package.popU8();
    role.nameSuffix = package.popString();
    return role;
}

} // namespace quivane
