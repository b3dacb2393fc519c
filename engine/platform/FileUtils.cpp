#include "engine/platform/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>

#include "engine/platform/ApkArchive.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kApkAssetFolder = "assets/";

struct Locations {
    std::string resourcePath;
    /// What an asset's full path starts with.
    std::string assetPrefix;
    std::shared_ptr<ApkArchive> apk;
    std::string writablePath;
};

std::mutex locationsMutex;
Locations locations;

Locations currentLocations() {
    const std::lock_guard lock(locationsMutex);
    return locations;
}

std::string asDirectory(const std::string& path) {
    std::error_code error;
    std::string directory = fs::absolute(path, error).lexically_normal().string();
    if (!directory.empty() && !directory.ends_with('/'))
        directory += '/';
    return directory;
}

std::string fullPathIn(const Locations& where, const std::string& path) {
    if (path.starts_with('/') || path.starts_with(where.assetPrefix))
        return path;
    return where.assetPrefix + path;
}

std::optional<std::vector<uint8_t>> readPlainFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::vector<uint8_t> data;
    if (error || size > data.max_size())
        return std::nullopt;

    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return std::nullopt;
    data.resize(static_cast<size_t>(size));
    const bool complete = data.empty() || std::fread(data.data(), 1, data.size(), file) == data.size();
    std::fclose(file);
    if (!complete)
        return std::nullopt;
    return data;
}

} // namespace

void FileUtils::setResourcePath(const std::string& path) {
    std::error_code error;
    const bool isApk = fs::is_regular_file(path, error);
    auto apk = isApk ? std::make_shared<ApkArchive>(path) : nullptr;

    const std::lock_guard lock(locationsMutex);
    locations.resourcePath = isApk ? path : asDirectory(path);
    locations.assetPrefix = isApk ? kApkAssetFolder : locations.resourcePath;
    locations.apk = std::move(apk);
}

std::string FileUtils::getResourcePath() {
    const std::lock_guard lock(locationsMutex);
    return locations.resourcePath;
}

void FileUtils::setWritablePath(const std::string& directory) {
    const std::lock_guard lock(locationsMutex);
    locations.writablePath = asDirectory(directory);
}

std::string FileUtils::getWritablePath() {
    const std::lock_guard lock(locationsMutex);
    return locations.writablePath;
}

std::string FileUtils::fullPathFromRelativePath(const std::string& path) {
    return fullPathIn(currentLocations(), path);
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& name, const std::string& relativeFile) {
    const std::string sibling = fullPathFromRelativePath(relativeFile);
    return sibling.substr(0, sibling.rfind('/') + 1) + name;
}

bool FileUtils::isFileExistInAndroidZip(const std::string& path) {
    const Locations where = currentLocations();
    const std::string fullPath = fullPathIn(where, path);
    if (path.empty() || where.assetPrefix.empty() || !fullPath.starts_with(where.assetPrefix))
        return false;
    std::error_code error;
    return where.apk ? where.apk->contains(fullPath) : fs::exists(fullPath, error);
}

std::optional<std::vector<uint8_t>> FileUtils::getFileData(const std::string& path) {
    const Locations where = currentLocations();
    const std::string fullPath = fullPathIn(where, path);
    if (fullPath.starts_with('/'))
        return readPlainFile(fullPath);
    return where.apk ? where.apk->read(fullPath) : std::nullopt;
}

} // namespace engine
