#pragma once

// The arena's menu: what the arena master says, the queues the player may join, and three figures that the
// menu shows when it is opened without an NPC.

#include "Classes/net/AbstractMessage.h"

#include <string>
#include <vector>

namespace quivane {

class PvpResponseToMenuInfo : public Response {
public:
    struct PvpMenuInfo {
        uint8_t entryKind = 0; ///< Sent back as the queue kind when the entry is chosen.
        std::string caption;
        uint8_t maxTeamSize = 0;
        uint16_t minLevel = 0;
        uint16_t maxLevel = 0;
        uint8_t iconId = 0; ///< In the function-list atlas; 0 for none.

        static PvpMenuInfo read(NetPackage& package);
    };

    PvpResponseToMenuInfo();

    /// Reads the body of a reply with result 0 or 2. A short body leaves the record as it was.
    void read(NetPackage& package) override;

    std::string npcTalk;
    std::vector<PvpMenuInfo> menuItems;
    uint8_t statA = 0;
    uint8_t statB = 0;
    uint32_t statValue = 0;
};

} // namespace quivane
