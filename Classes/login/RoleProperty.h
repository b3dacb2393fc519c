#pragma once

// One role of the role list.

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

struct RoleProperty {
    static constexpr uint8_t kHuman = 1;

    static RoleProperty read(NetPackage& package);

    RoleProperty() = default;
    RoleProperty(int16_t level, std::string name, uint32_t roleId, uint8_t profession, uint8_t race,
                 uint8_t gender, std::string statusText, uint8_t pvpFlag, std::string nameSuffix);

    int16_t level = 0;
    std::string name{}; ///< As its player wrote it: escape it for markup.
    uint32_t roleId = 0;
    uint8_t profession = 0; ///< The tens digit is the class.
    uint8_t race = 0;       ///< Any but `kHuman` is a demon.
    uint8_t unlisted = 0;   ///< The role list brings none; kept with the copies of the record.
    uint8_t gender = 0;
    uint8_t pvpFlag = 0;
    std::string nameSuffix{};
    std::string statusText{};
};

} // namespace quivane
