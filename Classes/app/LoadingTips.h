#pragma once

// The tips of the loading scene: lines "group=text", of which one is picked at random.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quivane {

class LoadingTips {
public:
    /// Every "=" starts a tip, which keeps its line break. Only the first run of tips of a group counts.
    void loadString(std::string_view file);

    /// Empty when the group has no tips.
    std::string randString(int group) const;

private:
    std::map<int, std::vector<std::string>> groups_;
};

} // namespace quivane
