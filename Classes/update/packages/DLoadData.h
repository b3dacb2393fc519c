#pragma once

#include <cstdint>
#include <string>

namespace qv {

/// One package of the list, and the archive that it is fetched as. Sizes are in bytes, and paths are relative
/// to the download folder.
struct DLoadData {
    int64_t zipSize = 0;
    int64_t mpqSize = 0;
    std::string zipPath;
    std::string mpqPath;
    /// "all", or a number such as "030".
    std::string group;
    /// The package has been mounted.
    bool loaded = false;

    bool operator==(const DLoadData&) const = default;
};

} // namespace qv
