/*
 * Maps the path in a voice marker to a clip in the disk cache or in memory, and asks VoiceRequest
 * for clips that are missing. Lookups go through getSavePath, whose empty result marks a path that
 * is refused. The memory map has no lock, so its callers must share one thread.
 */
#include "Classes/social/voice/VoiceResManager.h"

#include "Classes/social/JsonText.h"
#include "Classes/social/voice/VoiceRequest.h"
#include "quivanelab/file/FileControl.h"

#include <fstream>

namespace quivane {

std::string VoiceResManager::getFileNameFromPath(const std::string& path) {
    return quivane::getFileNameFromPath(path);
}

std::string VoiceResManager::getSavePath(const std::string& path) {
    // Only a plain file name stays inside the cache.
    return isFetchableFilePath(path) ? VoiceRequest::kCacheFolder + getFileNameFromPath(path) : std::string();
}

std::string VoiceResManager::getAbsoluteSavePath(const std::string& path, bool /*unused*/) {
    return qv::FileControl::fullWritePathFromRelative(getSavePath(path));
}

std::string VoiceResManager::getVoicePathWithName(const std::string& path) {
    const std::string relative = getSavePath(path);
    // A refused path ends here, before a download could be asked for.
    if (relative.empty())
        return {};
    std::string full = qv::FileControl::fullPathFromRelativePathIfExist(relative);
    // The download finishes later, so this call still returns an empty path.
    if (full.empty())
        VoiceRequest::getInstance()->downloadVoice(path);
    return full;
}

std::map<std::string, std::unique_ptr<std::string>>& VoiceResManager::memory() {
    static std::map<std::string, std::unique_ptr<std::string>> clips;
    return clips;
}

const std::string* VoiceResManager::getVoiceDataWithName(const std::string& path) {
    const std::string name = getFileNameFromPath(path);
    if (getSavePath(path).empty())
        return nullptr;
    // Bytes already in memory are returned without touching the disk.
    if (const auto found = memory().find(name); found != memory().end())
        return found->second.get();
    std::ifstream file(qv::FileControl::fullWritePathFromRelative(getSavePath(name)), std::ios::binary);
    if (!file) {
        VoiceRequest::getInstance()->downloadVoice(path);
        return nullptr;
    }
    auto bytes =
        std::make_unique<std::string>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    // Taken before the move; the string itself stays put, so the pointer remains good until the
    // entry is replaced or released.
    const std::string* kept = bytes.get();
    memory()[name] = std::move(bytes);
    return kept;
}

void VoiceResManager::addVoiceDataInMemoryCache(const std::string& path, std::unique_ptr<std::string> bytes) {
    const std::string name = getFileNameFromPath(path);
    // Replacing an entry frees its old bytes, which invalidates pointers that getVoiceDataWithName
    // gave out for that name.
    if (!getSavePath(path).empty() && bytes)
        memory()[name] = std::move(bytes);
}

void VoiceResManager::releaseAllVoiceData() {
    // Frees the memory copies only; the cached files stay.
    memory().clear();
}

} // namespace quivane
