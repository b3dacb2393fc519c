#pragma once

// Guild knowledge that other screens ask for without opening the guild: for now its texts, which live in
// section "Legion" of "legion.ini" among the resource packages.

#include <string>

namespace quivane {

class LegionHelp {
public:
    /// Shown when the file cannot be read.
    static constexpr char kUnreadable[] = "------";

    /// The text under key `n`, written in decimal; empty when the key is missing. The file is read on each
    /// call, so that a text changed by a resource update shows at once.
    static std::string LHGetText(int n);
};

} // namespace quivane
