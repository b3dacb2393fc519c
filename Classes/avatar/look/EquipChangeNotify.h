#pragma once

// The server's notice that better equipment is to be had.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class EquipChangeNotify : public Response {
public:
    struct EquipInfo {
        uint32_t templateId = 0;
        uint16_t iconId = 0;
        std::string name;
        uint8_t quality = 0;
    };

    EquipChangeNotify();
    /// Replaces the list, unless the body is cut short.
    void read(NetPackage& package) override;

    std::vector<EquipInfo> equips;
};

} // namespace quivane
