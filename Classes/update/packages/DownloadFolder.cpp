#include "Classes/update/packages/DownloadFolder.h"

#include "Classes/res/MyTexture2DManager.h"
#include "engine/platform/FileUtils.h"
#include "quivanelab/file/ExtractedFile.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/UnzipArchive.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <set>

namespace quivane::download_folder {
namespace {

using qv::FileControl;

constexpr size_t kCopyChunkBytes = 256 * 1024;

std::mutex rejectedMutex;
std::set<std::string> rejected;

std::vector<std::string> entriesOf(const std::string& dir) {
    std::vector<std::string> names;
    FileControl::searchAllFile(locate(dir), names);
    return names;
}

void removeEntry(const std::string& path) {
    if (!FileControl::removeFile(locate(path)))
        FileControl::removeDirRecursion(locate(path));
}

bool names(const qv::DLoadData& package, const std::string& path) {
    return package.zipPath == path || package.mpqPath == path;
}

bool copyPlainFile(const std::string& fullPath, const std::string& target) {
    std::ifstream source(fullPath, std::ios::binary);
    qv::ExtractedFile copy(target);
    std::vector<uint8_t> chunk(kCopyChunkBytes);
    while (source) {
        source.read(reinterpret_cast<char*>(chunk.data()), std::ssize(chunk));
        if (!copy.write(std::span(chunk).first(source.gcount())))
            return false;
        qv::UnzipArchive::m_pUnzipSize += uint32_t(source.gcount());
    }
    return source.eof() && copy.commit();
}

} // namespace

std::string locate(const std::string& path) {
    return "res/" + path;
}

std::string getTextureDir() {
    return MyTexture2DManager::getDownloadResourceDir();
}

std::string groupDir(const std::string& group) {
    return getTextureDir() + group + '/';
}

void createDir(const std::string& path) {
    FileControl::createDirRecursion(locate(path));
}

std::optional<int64_t> sizeOf(const std::string& path) {
    const auto file = FileControl::createFileControl(locate(path), "rb");
    return file ? std::optional<int64_t>(file->getFileSize()) : std::nullopt;
}

bool isBundled(const std::string& path) {
    const std::lock_guard lock(rejectedMutex);
    return !rejected.contains(path) && FileControl::isFileOrDirExist(locate(path), qv::FileLocation::Assets);
}

void remove(const std::string& path) {
    if (FileControl::isFileOrDirExist(locate(path), qv::FileLocation::Writable))
        removeEntry(path);
}

void reject(const std::string& path) {
    remove(path);
    const std::lock_guard lock(rejectedMutex);
    rejected.insert(path);
}

// The count of the running request needs no setting back when a file that is too long goes: no request runs
// while a presence test is made, and the end of each request and each recount of the list have set it to 0.
bool checkFile(const std::string& path, int64_t size) {
    if (FileControl::isFileOrDirExist(locate(path), qv::FileLocation::Writable)) {
        const auto actual = sizeOf(path);
        if (!actual)
            return false;
        if (*actual <= size)
            return *actual == size;
        remove(path);
    }
    return isBundled(path);
}

bool isNeedCopy(const std::string& path, int64_t size) {
    if (!isBundled(path))
        return false;
    // One that does not open is copied over where it lies.
    const auto actual = sizeOf(path);
    if (!actual)
        return true;
    if (*actual == size)
        return false;
    remove(path);
    return true;
}

// Where the assets are a folder of plain files, as on the desk, the file is copied as it is; leaving it there
// would have the package count as still to copy at every start.
bool copyAssetFile(const std::string& path) {
    const std::string target = locate(path);
    const std::string source = engine::FileUtils::fullPathFromRelativePath(target);
    if (source.starts_with('/'))
        return copyPlainFile(source, target);
    qv::UnzipArchive application;
    return application.openAssetsArchive(engine::FileUtils::getResourcePath()) &&
           application.unzipFileFormZipArchive(source, target);
}

void cleanFile(const PackageList& packages) {
    const std::string textureDir = getTextureDir();
    // Plain files, the lists among them, are no trees and stay.
    for (const std::string& entry : entriesOf("")) {
        if (entry + '/' != textureDir)
            FileControl::removeDirRecursion(locate(entry));
    }
    // An entry goes by its own name. A backslash in it is part of the name here: read as a separator,
    // "all\ui.mpq" would take the listed "all/ui.mpq" away and leave itself.
    for (const std::string& entry : entriesOf(textureDir)) {
        const std::string path = textureDir + entry;
        if (std::ranges::find(packages, entry, &qv::DLoadData::group) != packages.end())
            cleanFileIn(entry, packages);
        else if (std::ranges::none_of(packages, [&](const auto& package) { return names(package, path); }))
            removeEntry(path);
    }
}

void cleanFileIn(const std::string& group, const PackageList& packages, std::string_view spared) {
    const std::string dir = groupDir(group);
    for (const std::string& entry : entriesOf(dir)) {
        const auto keeps = [&](const qv::DLoadData& package) {
            return package.group == group && names(package, dir + entry);
        };
        if (entry != spared && std::ranges::none_of(packages, keeps))
            removeEntry(dir + entry);
    }
}

} // namespace quivane::download_folder
