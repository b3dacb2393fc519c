/*
 * Searches by folding both sides to lower case letter by letter; unsigned char keeps
 * std::tolower's argument in range.
 */
#include "sample/server/modules/Listings.h"

#include <cctype>

namespace sample {

bool containsFolded(const std::string& name, const std::string& part) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return part.empty() || !std::ranges::search(name, part, {}, lower, lower).empty();
}

} // namespace sample
