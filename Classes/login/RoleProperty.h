#pragma once

// One role of the role list.

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

struct RoleProperty {
    static constexpr uint8_t kHuman = 1;

    static RoleProperty read(NetPackage& package);

    int16_t level = 0;
    std::string name{}; ///< As its player wrote it: escape it for markup.
    uint32_t roleId = 0;
    uint8_t profession = 0; ///< The tens digit is the class.
    uint8_t race = 0;       ///< Any but `kHuman` is a demon.
    uint8_t gender = 0;
    uint8_t pvpFlag = 0;
    std::string nameSuffix{};
    std::string statusText{};
};

} // namespace quivane
