/*
 * Turns the set bits of a value into menu entries by looking each one up in a fixed table and
 * joining what it finds. One bit can give several entries or none, and a text can stand under two
 * bits with different icons, as 28 does, so a list may hold it twice.
 */
#include "Classes/quest/npc/NpcMenuEntries.h"

#include <array>
#include <bit>

namespace quivane {
namespace {

constexpr int kServiceBits = 28;
constexpr int8_t kNone = NpcMenuEntry::kNoIcon;
constexpr int8_t kSign = NpcMenuEntry::kTeleportSign;

using Entries = std::vector<NpcMenuEntry>;

/// By use bit, the entries that it gives.
const std::array<Entries, kServiceBits>& entriesByBit() {
    static const std::array<Entries, kServiceBits> table{{
        {{29, kNone}},
        {{28, kNone}},
        {{27, kNone}},
        {{50, kNone}, {51, kNone}, {52, kNone}},
        {{26, 25}},
        {{24, kSign}},
        {{28, 24}},
        {{22, 25}},
        {{21, 24}},
        {{20, kNone}},
        {{19, kSign}},
        {{18, 20}, {48, 25}, {49, 20}},
        {{17, kNone}},
        {{16, 24}},
        {{15, kNone}},
        {{14, 20}},
        {{13, kSign}},
        {{12, 72}, {39, 72}, {40, 72}, {41, 72}, {42, 72}},
        {{11, kNone}},
        {{10, 23}},
        {{9, 25}, {47, 20}},
        {{8, 20}},
        {{7, kNone}, {31, kNone}},
        {{6, kNone}},
        {{5, 21}},
        {{4, 25}},
        {{3, 26}, {30, 26}},
        {},
    }};
    return table;
}

} // namespace

std::vector<NpcMenuEntry> npcMenuEntries(uint32_t value) {
    Entries entries;
    // A value from `valueOf` sets no bit outside 3 to 30, which index the table from 0 to 27; bit
    // 31 must stay clear. Use 0x9 becomes 0x48: bit 6 lists 50, 51 and 52, then bit 3 lists 29.
    for (int bit = 31; bit >= NpcMenuUse::kValueShift; --bit) {
        if (value & (1u << bit)) {
            const Entries& more = entriesByBit()[size_t(bit - NpcMenuUse::kValueShift)];
            entries.insert(entries.end(), more.begin(), more.end());
        }
    }
    return entries;
}

} // namespace quivane
