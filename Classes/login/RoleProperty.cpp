#include "Classes/login/RoleProperty.h"

#include "Classes/net/NetPackage.h"

#include <utility>

namespace quivane {

RoleProperty::RoleProperty(int16_t level, std::string name, uint32_t roleId, uint8_t profession, uint8_t race,
                           uint8_t gender, std::string statusText, uint8_t pvpFlag, std::string nameSuffix)
    : level(level), name(std::move(name)), roleId(roleId), profession(profession), race(race), gender(gender),
      pvpFlag(pvpFlag), nameSuffix(std::move(nameSuffix)), statusText(std::move(statusText)) {}

RoleProperty RoleProperty::read(NetPackage& package) {
    // What the role list does not show: eight 16-bit values and a byte, then eight 32-bit values.
    constexpr size_t kBytesBeforeStatus = 8 * sizeof(uint16_t) + 1;
    constexpr size_t kBytesAfterStatus = 8 * sizeof(uint32_t);

    const uint32_t roleId = package.popU32();
    const uint8_t race = package.popU8();
    const uint8_t profession = package.popU8();
    const uint8_t gender = package.popU8();
    const int16_t level = package.popI16();
    std::string name = package.popString();
    package.popString();
    package.skip(kBytesBeforeStatus);
    std::string statusText = package.popString();
    package.skip(kBytesAfterStatus);
    const uint8_t pvpFlag = package.popU8();
    std::string nameSuffix = package.popString();
    return {level,  std::move(name),       roleId,  profession,           race,
            gender, std::move(statusText), pvpFlag, std::move(nameSuffix)};
}

} // namespace quivane
