#pragma once

// The voice clip cache, "res/cache/v/" in the writable root. A clip is known by the file name of the path
// that its chat line names; one that is not cached is fetched by the voice client.

#include <map>
#include <memory>
#include <string>

namespace quivane {

class VoiceResManager {
public:
    VoiceResManager() = delete;

    static std::string getFileNameFromPath(const std::string& path);
    /// "res/cache/v/" and the clip's name, relative to the writable root; empty unless the name is a plain
    /// file name and the path may be fetched.
    static std::string getSavePath(const std::string& path);
    static std::string getAbsoluteSavePath(const std::string& path, bool unused = false);
    /// The full path of the cached clip. Empty when it is not cached, and its download is then asked for.
    static std::string getVoicePathWithName(const std::string& path);

    // Clip bytes kept in memory by name.

    /// Read from the cache on first use; null, with the download asked for, when the clip is not there.
    static const std::string* getVoiceDataWithName(const std::string& path);
    static void addVoiceDataInMemoryCache(const std::string& path, std::unique_ptr<std::string> bytes);
    static void releaseAllVoiceData();

private:
    static std::map<std::string, std::unique_ptr<std::string>>& memory();
};

} // namespace quivane
