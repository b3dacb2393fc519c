#pragma once

// The download folder, "res/" under the writable root, and the files of the same names that may be bundled
// with the application. Paths are the list's: relative to that folder. Any thread may call these.

#include "Classes/update/packages/PackageList.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quivane::download_folder {

inline constexpr char kListName[] = "update_version.txt";

/// The path relative to the writable root, and to the assets.
std::string locate(const std::string& path);
/// That of the chosen set of packages, with a trailing slash.
std::string getTextureDir();
/// Where a group's packages lie, with a trailing slash.
std::string groupDir(const std::string& group);
void createDir(const std::string& path);

/// Nothing when the folder has no such file.
std::optional<int64_t> sizeOf(const std::string& path);
/// Whether the assets have the file, and it has not been found bad.
bool isBundled(const std::string& path);
void remove(const std::string& path);
/// Removes a bad file. Its bundled twin no longer counts either, so that the server's is fetched.
void reject(const std::string& path);

/// Whether the file is there at that size or, when the folder has none, bundled at any size. One that is too
/// long is removed, and then the bundled one counts; one that is too short stays, to be resumed, and is not
/// present, as is one that does not open.
bool checkFile(const std::string& path, int64_t size);
/// Whether the file is bundled and not in the folder at its size. A copy of another size is removed first.
bool isNeedCopy(const std::string& path, int64_t size);
/// Copies a bundled file into the folder, counting its bytes in `qv::UnzipArchive::m_pUnzipSize`.
bool copyAssetFile(const std::string& path);

/// Removes the folders of other sets, and all that the list does not name inside this set's.
void cleanFile(const PackageList& packages);
/// Removes what the list does not name from one group's folder, except an entry called `spared`.
void cleanFileIn(const std::string& group, const PackageList& packages, std::string_view spared = {});

} // namespace quivane::download_folder
