#pragma once

// Guild knowledge that other screens ask for without opening the guild: what a position may do, what a
// position and a profession are called, and the guild's texts, which live in section "Legion" of "legion.ini"
// among the resource packages.

#include <cstdint>
#include <string>

namespace quivane {

/// The rights of a position, as bits of the rights byte.
enum LegionRankRight : uint8_t {
    LRR_EDIT_ANNOUNCEMENT = 4,
};

class LegionHelp {
public:
    /// Shown when the file cannot be read.
    static constexpr char kUnreadable[] = "------";

    static bool LHGetRight(uint8_t rights, LegionRankRight right) { return (rights & right) != 0; }
    static std::string LHGetProfession(uint8_t profession);
    /// The names of positions 0 to 6 stand under those keys of the guild texts.
    static std::string LHGetRankName(uint8_t position) { return LHGetText(position); }
    /// The text under key `n`, written in decimal; empty when the key is missing. The file is read on each
    /// call, so that a text changed by a resource update shows at once.
    static std::string LHGetText(int n);
};

} // namespace quivane
