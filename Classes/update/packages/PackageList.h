#pragma once

// Reads the two lists of files, "update_version.txt" and "soundlist.txt". Both have a line
// "anything:size:path" for each file. These are pure functions of the text, which is not trusted.

#include "Classes/update/packages/DLoadData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace quivane {

using PackageList = std::vector<qv::DLoadData>;

struct ListedFile {
    int64_t size = 0;
    /// With forward slashes.
    std::string path;
};

/// Whether the text is framed by the lines "......Begin......!" and "......End......!".
bool hasListMarkers(std::string_view text);

/// A package is a ".mpq" line followed by a ".mpq.zip" line; other lines are skipped. Gives nothing for a
/// list without packages, and for one with a pair that is malformed or leads out of the download folder.
std::optional<PackageList> parsePackageList(std::string_view text);

/// The ".mp3" files, without a leading slash. Malformed lines and unsafe names are skipped.
std::vector<ListedFile> parseSoundList(std::string_view text);

} // namespace quivane
