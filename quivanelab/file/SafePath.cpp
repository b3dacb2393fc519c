/*
 * Judges the text of a path alone, without asking the disk: first how it opens, then each
 * component in turn.
 */
#include "quivanelab/file/SafePath.h"

#include <algorithm>

namespace qv {

bool staysInsideRoot(std::string_view relativePath) {
    constexpr std::string_view kSeparators = "/\\";
    const bool absolute = relativePath.find_first_of(kSeparators) == 0;
    const bool hasDrive = relativePath.find(':') == 1;
    if (relativePath.empty() || absolute || hasDrive || relativePath.find('\0') != std::string_view::npos)
        return false;
    for (size_t start = 0; start < relativePath.size();) {
        // Without a further separator the search gives npos, which `min` turns into the end of the
        // text.
        const size_t end = std::min(relativePath.find_first_of(kSeparators, start), relativePath.size());
        if (relativePath.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace qv
