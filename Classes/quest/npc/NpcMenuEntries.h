#pragma once

// Which functions an NPC's menu lists, from the service bits of the NPC's use word. Each function is named by
// a text of the NPC menu's table, and a touch on it is told apart by that text's number.

#include "Classes/app/Text.h"

#include <cstdint>
#include <vector>

namespace quivane {

struct NpcMenuEntry {
    /// Of the picture beside the name: `kNoIcon`, `kTeleportSign` or an icon number.
    static constexpr int8_t kNoIcon = -1;
    static constexpr int8_t kTeleportSign = 100;

    int text = 0; ///< In the NPC menu's table.
    int8_t icon = kNoIcon;

    bool operator==(const NpcMenuEntry&) const = default;
};

struct NpcMenuUse {
    static constexpr uint32_t kTopics = 1u << 27;
    static constexpr uint32_t kTopicsToo = 1u << 18;

    /// Whether the NPC asks questions on topics, which the menu must fetch first.
    static bool asksTopics(uint32_t use) { return (use & (kTopics | kTopicsToo)) != 0; }
    /// The kind of mission list that the NPC keeps; 0 for none.
    static int isTaskMenu(uint32_t use);
};

/// In the order in which they are listed. The bit that the topics take gives no entry.
std::vector<NpcMenuEntry> npcMenuEntries(uint32_t use);

inline TextId npcMenuText(int number) {
    return {TextFile::NpcMenu, number};
}

} // namespace quivane
