#pragma once

// The stand-in photo server: a multipart POST of "/image/upload" stores a player's picture (type 1), deletes
// one (2) or makes one the default (3), and answers in flat JSON; a GET of "/image/upload" followed by a
// stored path serves the picture. Any thread may call it.

#include "sample/server/HttpListener.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sample {

class PhotoServer {
public:
    struct Photo {
        /// As the replies and the plaza name it: "/photos/UID/UID-N.jpg". The client caches a photo under
        /// its file name alone, so the file name holds the player's number as well.
        std::string path;
        std::string bytes;
        bool isDefault = false;
    };

    PhotoServer();
    /// Lets a held download go before the listener stops.
    ~PhotoServer();

    uint16_t port() const { return listener_.port(); }
    /// Where the client posts, ending in "/image/upload".
    std::string url() const;

    /// The photos of the plaza's sample players, and the first of the role's own album, from the built
    /// sample content.
    void seedSamplePhotos(const std::filesystem::path& content);
    /// Stores a picture as an upload would, and gives its path: the player's Nth, counting from 0.
    std::string add(uint32_t uid, std::string bytes);
    std::vector<Photo> photosOf(uint32_t uid) const;
    /// The form fields of the latest POST, by name; the file part under "userfile" by its file name.
    std::map<std::string, std::string> lastForm() const;
    /// Answers the next POST with this body instead.
    void answerNext(std::string body);
    /// Keeps every picture's download waiting until `releaseDownloads`, so that what a client does while
    /// one is on its way can be seen whatever the machine's speed.
    void holdDownloads();
    void releaseDownloads();

private:
    void addRoutes(httplib::Server& server);
    std::string post(const std::map<std::string, std::string>& form, const std::string& file);

    mutable std::mutex mutex_;
    std::map<uint32_t, std::vector<Photo>> photos_;
    std::map<uint32_t, uint32_t> uploads_;
    std::map<std::string, std::string> lastForm_;
    std::optional<std::string> nextAnswer_;
    std::condition_variable released_;
    bool held_ = false;
    HttpListener listener_;
};

} // namespace sample
