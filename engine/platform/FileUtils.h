#pragma once

// The application's packaged assets and its writable directory. The assets are either the "assets/"
// entries of an APK or the files of a directory. Any thread may call these.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
public:
    FileUtils() = delete;

    /// Names the APK file or the directory that holds the assets.
    static void setResourcePath(const std::string& path);
    /// The APK file, or the directory with a trailing "/".
    static std::string getResourcePath();

    static void setWritablePath(const std::string& directory);
    /// The application's own files directory, with a trailing "/".
    static std::string getWritablePath();

    /// An asset's full path, whether or not it exists: absolute when the assets are a directory, and its
    /// entry name "assets/..." when they are in an APK. A path that is full already is returned as it is.
    static std::string fullPathFromRelativePath(const std::string& path);
    /// The full path of `name` in the directory of `relativeFile`.
    static std::string fullPathFromRelativeFile(const std::string& name, const std::string& relativeFile);

    /// Whether a relative or full path names a file or a directory among the assets.
    static bool isFileExistInAndroidZip(const std::string& path);

    /// The whole of an asset, or of any file named by an absolute path; nothing when it cannot be read.
    static std::optional<std::vector<uint8_t>> getFileData(const std::string& path);
};

} // namespace engine
