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
    /// The bits of the use word that name functions; the four above them name the mission list.
    static constexpr uint32_t kServices = 0x0FFFFFFF;
    /// How far the service bits move up in the value that the entries are built from.
    static constexpr int kValueShift = 3;

    /// The value that the entries are built from: use bit u becomes bit u + 3.
    static constexpr uint32_t valueOf(uint32_t use) { return (use & kServices) << kValueShift; }
};

/// The entries of a value, from its highest bit down, in the order in which they are listed. The value holds
/// the use word's service bits as `NpcMenuUse::valueOf` moves them, without the bit that the topics took.
std::vector<NpcMenuEntry> npcMenuEntries(uint32_t value);

inline TextId npcMenuText(int number) {
    return {TextFile::NpcMenu, number};
}

} // namespace quivane
