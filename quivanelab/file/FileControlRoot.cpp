// Where the writable root lies, and the operations on the files and directories in it.
#include "quivanelab/file/FileControl.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <optional>

namespace qv {
namespace {

using engine::FileUtils;

constexpr mode_t kOwnerOnly = 0700;

// One copy of this serves the whole process. It is read through `currentState` and changed under
// `stateMutex`.
struct PathState {
    std::string sdCardPath;
    /// The next two are empty or end in "/".
    std::string sdWritablePath;
    std::string resourceRoot;
    eDirectoryLocation userLocation = eDirectoryLocation::Resources;
    FileControl::PathConverter converter;
};

// Download and loading threads resolve paths while the GL thread changes the state.
std::mutex stateMutex;
PathState sharedState;

// Returns a copy, so that one path is resolved from one consistent state. It also lets the
// converter run with the lock released: a converter that calls back into `FileControl` would
// otherwise block on a mutex its own thread holds.
PathState currentState() {
    const std::lock_guard lock(stateMutex);
    return sharedState;
}

// `type_identity_t` keeps the value out of deduction, so the field alone decides the type and `{}`
// can be passed to clear it. Each call takes the lock for itself; two calls in a row are not one
// step to other threads.
template <class Field> void setState(Field PathState::*field, std::type_identity_t<Field> value) {
    const std::lock_guard lock(stateMutex);
    sharedState.*field = std::move(value);
}

std::string converted(const PathState& state, std::string_view relativePath) {
    std::string path(relativePath);
    if (state.converter)
        state.converter(path);
    return path;
}

std::string writableRoot(const PathState& state) {
    // The card wins over the user location. With "/sdcard/game/" and a resource root of "res/",
    // paths begin with "/sdcard/game/res/" even when the location is `Documents`. The parts are
    // simply joined, which is why both must end in "/".
    if (!state.sdWritablePath.empty())
        return state.sdWritablePath + state.resourceRoot;
    switch (state.userLocation) {
    case eDirectoryLocation::Resources:
        return FileUtils::getWritablePath() + state.resourceRoot;
    case eDirectoryLocation::Documents:
    case eDirectoryLocation::Temporary:
        return FileUtils::getWritablePath();
    }
    return {};
}

std::string absoluteOrWritable(std::string_view dir) {
    // A second character of ":" stands for a drive, as in "C:/data". An absolute path gets neither
    // the root nor the hook.
    const bool absolute = dir.starts_with('/') || (dir.size() > 1 && dir[1] == ':');
    return absolute ? std::string(dir) : FileControl::fullWritePathFromRelative(dir);
}

bool exists(const std::string& fullPath) {
    // This follows links and does not ask what it finds: a plain file counts as well as a
    // directory, and a link whose target is gone does not count.
    return access(fullPath.c_str(), F_OK) == 0;
}

/// True also when it is there already, perhaps made by another thread a moment ago.
bool makeDirectory(const std::string& fullPath) {
    return mkdir(fullPath.c_str(), kOwnerOnly) == 0 || exists(fullPath);
}

/// Calls `create` for each prefix of the path that ends before a "/" at or after `from`, until one fails.
template <class Create> bool createPrefixes(const std::string& path, size_t from, Create create) {
    // "a/b/" from 0 gives "a" and then "a/b", so parents come before their children. The last part
    // is reached only because the callers put a "/" at the end. A leading "/" gives an empty
    // prefix, which is skipped.
    for (size_t slash = from; slash < path.size(); ++slash) {
        if (path[slash] != '/')
            continue;
        const std::string prefix = path.substr(0, slash);
        engine::log("Substr : %s", prefix.c_str());
        if (!prefix.empty() && !create(prefix))
            return false;
    }
    return true;
}

std::optional<std::vector<std::string>> listDirectory(const std::string& fullPath) {
    // The names are collected and the directory closed before the caller acts on them, so
    // `removeTree` neither deletes entries under a running `readdir` nor keeps a handle open for
    // each level it descends.
    DIR* directory = opendir(fullPath.c_str());
    if (!directory)
        return std::nullopt;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(directory)) {
        // With these two in the list, `removeTree` would enter the same directory again and climb
        // into its parent.
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names.emplace_back(name);
    }
    closedir(directory);
    return names;
}

/// A link to a file goes with the tree; a link to a directory stays, and so does the tree, but what it points
/// to is never entered, so nothing outside the tree is removed.
bool removeTree(const std::string& fullPath) {
    const auto names = listDirectory(fullPath);
    if (!names)
        return false;
    for (const std::string& name : *names) {
        const std::string child = fullPath + '/' + name;
        struct stat status {};
        if (lstat(child.c_str(), &status) != 0)
            continue;
        // Noted before `stat` overwrites `status` with what the link points to. From there on the
        // kind is the target's, while `unlink` still removes the link itself.
        const bool isLink = S_ISLNK(status.st_mode);
        // A link whose target is gone stays where it is, so the `rmdir` below fails and the result
        // is false.
        if (isLink && stat(child.c_str(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode)) {
            // The result can be ignored: a subtree that was not removed keeps this directory from
            // being empty, so the `rmdir` below reports it. The siblings are still worked through.
            if (!isLink)
                removeTree(child);
        } else if (!S_ISREG(status.st_mode) || unlink(child.c_str()) != 0) {
            return false;
        }
    }
    engine::log("%s", fullPath.c_str());
    // `rmdir` takes only an empty directory, which makes it the check on every entry that was
    // passed over above.
    const bool removed = rmdir(fullPath.c_str()) == 0;
    engine::log("Remove dir recursion %s", removed ? "true" : "false");
    return removed;
}

size_t writeWhole(std::string_view relativeFile, std::string_view mode, const void* data, size_t length,
                  bool createParents) {
    const auto file =
        FileControl::createFileControl(relativeFile, mode, FileLocation::Writable, createParents);
    // `writeData` may only have filled the buffer, and closing the file drops its result, so the
    // flush has to be asked for here. A `length` of 0 gives 0 even on success; a caller that wants
    // an empty file learns the outcome from `touch`.
    return file && file->writeData(data, length) == length && file->refresh() ? length : 0;
}

} // namespace

std::string FileControl::fullWritePathFromRelative(std::string_view relativePath, bool skipHook) {
    // The root and the hook come from the same copy, so a change made by another thread meanwhile
    // cannot mix the old one with the new.
    const PathState state = currentState();
    return writableRoot(state) + (skipHook ? std::string(relativePath) : converted(state, relativePath));
}

std::string FileControl::fullWritePathFromRelativeFile(std::string_view name, std::string_view relativeFile) {
    // "d.png" beside "a/b/c.png" gives "a/b/d.png". Without a "/", `npos + 1` wraps to 0 and the
    // name stands alone.
    return std::string(relativeFile.substr(0, relativeFile.rfind('/') + 1)).append(name);
}

std::string FileControl::fullPathFromRelativePathIfExist(std::string_view path) {
    if (isFileOrDirExist(path, FileLocation::Assets))
        return FileUtils::fullPathFromRelativePath(std::string(path));
    return isFileOrDirExist(path, FileLocation::Writable) ? fullWritePathFromRelative(path) : std::string();
}

std::string FileControl::fullPathFromRelativeFileIfExist(std::string_view name,
                                                         std::string_view relativeFile) {
    std::string asset = FileUtils::fullPathFromRelativeFile(std::string(name), std::string(relativeFile));
    if (isFileOrDirExist(asset, FileLocation::Assets))
        return asset;
    return isFileOrDirExist(name, FileLocation::Writable) ? fullWritePathFromRelativeFile(name, relativeFile)
                                                          : std::string();
}

bool FileControl::isFileOrDirExist(std::string_view path, FileLocation location) {
    // For `AssetsThenWritable` the zip is asked first, and a miss there goes on to the writable
    // root.
    if (location != FileLocation::Writable && FileUtils::isFileExistInAndroidZip(std::string(path)))
        return true;
    return location != FileLocation::Assets && exists(fullWritePathFromRelative(path));
}

bool FileControl::createDir(std::string_view relativeDir) {
    const std::string fullPath = fullWritePathFromRelative(relativeDir);
    if (exists(fullPath))
        return true;
    // Makes one level only: `mkdir` fails when the parent is missing. `createDirRecursion` is the
    // one to use for a deeper path.
    const bool created = makeDirectory(fullPath);
    engine::log(created ? "Create dir success ! %s" : "Create dir fail ! %s", fullPath.c_str());
    return created;
}

bool FileControl::createDirRecursion(std::string_view relativeDir) {
    // The added "/" makes the whole path the last prefix. `createDir` puts the root in front of
    // each one, so the prefixes stay relative.
    return isFileOrDirExist(relativeDir, FileLocation::Writable) ||
           createPrefixes(std::string(relativeDir) + '/', 0, createDir);
}

bool FileControl::createFileParentsDir(std::string_view relativeFile) {
    // The hook runs before the path is split, as it may change the directory part. "a/b/c.txt"
    // then leaves "a/b", and a name without "/" needs no directory.
    std::string path = converted(currentState(), relativeFile);
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return true;
    path.resize(slash);
    engine::log("Create directory : %s", path.c_str());
    return createDirRecursion(path);
}

size_t FileControl::saveDataToFile(std::string_view relativeFile, const void* data, size_t length,
                                   bool createParents) {
    return writeWhole(relativeFile, "wb", data, length, createParents);
}

size_t FileControl::addDataToFile(std::string_view relativeFile, const void* data, size_t length) {
    return writeWhole(relativeFile, "ab", data, length, false);
}

bool FileControl::touch(std::string_view relativeFile) {
    // The object is gone at the end of the statement, which closes the file again.
    return createFileControl(relativeFile, "wb", FileLocation::Writable, true) != nullptr;
}

bool FileControl::removeFile(std::string_view relativeFile) {
    const std::string fullPath = fullWritePathFromRelative(relativeFile);
    // On POSIX systems this removes an empty directory as well as a file.
    const bool removed = std::remove(fullPath.c_str()) == 0;
    engine::log(removed ? "Remove file success(path = %s)" : "Remove file fail (path = %s)",
                fullPath.c_str());
    return removed;
}

bool FileControl::renameFile(std::string_view from, std::string_view to) {
    // On POSIX systems a file that already stands at `to` is replaced in one step, so a reader
    // finds either the old one or the new. Both paths have to lie on the same file system.
    return std::rename(fullWritePathFromRelative(from).c_str(), fullWritePathFromRelative(to).c_str()) == 0;
}

bool FileControl::removeDir(std::string_view relativeDir) {
    return rmdir(fullWritePathFromRelative(relativeDir).c_str()) == 0;
}

bool FileControl::removeDirRecursion(std::string_view dir) {
    return removeTree(absoluteOrWritable(dir));
}

int FileControl::searchAllFile(std::string_view dir, std::vector<std::string>& names) {
    const auto found = listDirectory(absoluteOrWritable(dir));
    // A directory that cannot be opened gives 0 just as an empty one does, and `names` is left as
    // it was.
    if (!found)
        return 0;
    names.insert(names.end(), found->begin(), found->end());
    return static_cast<int>(found->size());
}

void FileControl::setSDCardData(bool mounted, std::string_view pathWhenUnmounted,
                                std::string_view pathWhenMounted) {
    // Only the card's path changes here. The writable root stays where it is until
    // `setWriteablePathInSD` is called.
    setState(&PathState::sdCardPath, std::string(mounted ? pathWhenMounted : pathWhenUnmounted));
}

std::string FileControl::getSdCardPath() {
    return currentState().sdCardPath;
}

bool FileControl::setWriteablePathInSD(std::string_view name) {
    const std::string card = getSdCardPath();
    engine::log("========================new0 root=%s", card.c_str());
    engine::log("========================new2 root=%s", card.c_str());
    // For the card "/sdcard" and the name "game" this is "/sdcard/game/". The prefixes are taken
    // from index 8, past the "/" after the card, so the card's own directory is never created.
    // They are full paths already, hence `makeDirectory` and not `createDir`, which would put the
    // root in front.
    const std::string path = card + '/' + std::string(name) + '/';
    // Before the shell has reported a card, the path would lie in the root of the file system.
    const bool created = !card.empty() && createPrefixes(path, card.size() + 1, makeDirectory);
    // After a failure an earlier path on the card is cleared too, so that `writableRoot` falls
    // back to the engine's directory.
    setState(&PathState::sdWritablePath, created ? path : std::string());
    return created;
}

std::string FileControl::getWriteablePathInSD() {
    return currentState().sdWritablePath;
}

bool FileControl::setRootPath(std::string_view relativeDir) {
    // Cleared first because `createDir` resolves against the current root: going from "a" to "b"
    // would otherwise create "a/b". If the creation fails, the root stays cleared and the earlier
    // one is not restored.
    setState(&PathState::resourceRoot, {});
    if (relativeDir.empty())
        return true;
    // An asset folder of the same name is not enough: the directory is about to be written to.
    if (!createDir(relativeDir))
        return false;
    setState(&PathState::resourceRoot, std::string(relativeDir) + '/');
    return true;
}

std::string FileControl::getRootPath() {
    return getRootPath(getUserLocation());
}

std::string FileControl::getRootPath(eDirectoryLocation location) {
    return location == eDirectoryLocation::Resources ? currentState().resourceRoot : std::string();
}

void FileControl::cdUserDirectory(eDirectoryLocation location) {
    // The location belongs to the process and not to the thread, so a switch, also one by
    // `ScopedUserLocation`, moves the paths that other threads resolve meanwhile.
    setState(&PathState::userLocation, location);
}

eDirectoryLocation FileControl::getUserLocation() {
    return currentState().userLocation;
}

void FileControl::setPathConvertFunc(PathConverter converter) {
    // The converter is called without the lock, by whichever threads resolve paths, so it has to
    // bear being called by several at once.
    setState(&PathState::converter, std::move(converter));
}

void FileControl::resetPathState() {
    // One assignment under one lock, so no thread sees a state that is half reset. Files already
    // open keep their handle and full path.
    const std::lock_guard lock(stateMutex);
    sharedState = {};
}

void FileControl::setResourcePath(std::string_view path) {
    FileUtils::setResourcePath(std::string(path));
}

bool FileControl::addSkipBackupAttribute(std::string_view) {
    return false;
}

} // namespace qv
