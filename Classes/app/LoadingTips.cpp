/*
 * Sorts the tips text into lists by group number and draws a random tip from one list. Each "=" is
 * a cut: the digits before it name the group, and the rest of the line is the tip.
 */
#include "Classes/app/LoadingTips.h"

#include "quivanelab/core/Random.h"

#include <charconv>
#include <optional>

namespace quivane {

namespace {

/// The number that ends just before `equals`; 0 when there is none.
int getKey(std::string_view file, size_t equals) {
    const std::string_view before = file.substr(0, equals);
    const std::string_view digits = before.substr(before.find_last_not_of("0123456789") + 1);
    int group = 0;
    // With no digits, or a number too large for an int, `group` keeps its 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), group);
    return group;
}

std::string_view getString(std::string_view file, size_t equals) {
    const std::string_view rest = file.substr(equals + 1);
    const size_t lineFeed = rest.find('\n');
    return lineFeed == std::string_view::npos ? rest : rest.substr(0, lineFeed + 1);
}

} // namespace

void LoadingTips::loadString(std::string_view file) {
    groups_.clear();
    std::optional<int> runGroup;
    bool runCounts = false;
    for (size_t at = file.find('='); at != std::string_view::npos; at = file.find('=', at + 1)) {
        const int group = getKey(file, at);
        if (group != runGroup) {
            runGroup = group;
            // Decided once per run: for groups 1, 2, 1 the third tip is dropped, since group 1 has
            // its entry by then.
            runCounts = !groups_.contains(group);
        }
        if (runCounts)
            groups_[group].emplace_back(getString(file, at));
    }
}

std::string LoadingTips::randString(int group) const {
    const auto found = groups_.find(group);
    if (found == groups_.end())
        return {};
    // An entry is made together with its first tip, so this list is not empty.
    const auto& tips = found->second;
    return tips[qv::getRandomI(0, int(tips.size()))];
}

} // namespace quivane
