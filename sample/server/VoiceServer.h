#pragma once

// The stand-in voice clip server. A multipart POST of "/upload" stores the part "userfile" under a new name
// and answers {"status":"1","message":"","filename":"/clips/N.spx"}; a GET of "/upload/clips/N.spx" (below
// the upload path, as clients ask) gives the clip back. Any thread may call it.

#include "sample/server/HttpListener.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sample {

class VoiceServer {
public:
    struct Upload {
        std::string appId;
        std::string account;
        std::string type;
        std::string fileName; ///< As the client named its file part.
        std::string clip;
        std::string storedAs; ///< The path of the reply, or empty for a refusal.
    };

    VoiceServer();

    uint16_t port() const { return listener_.port(); }
    /// The upload endpoint without its port, as clients are configured: "http://127.0.0.1/upload".
    std::string uploadUrl() const;

    /// Later uploads are refused with this message; `nullopt` accepts them again.
    void refuse(std::optional<std::string> message);
    /// Later uploads are stored and answered with this body as it stands; `nullopt` answers as usual again.
    void answer(std::optional<std::string> body);
    /// Later uploads fail with a server error, until this is called with false.
    void failUploads(bool failing);
    /// Serves a clip under a path below "/upload", such as "/2014/1/abc.spx".
    void store(const std::string& path, std::string clip);
    /// Later GETs of that path answer 404.
    void forget(const std::string& path);

    /// What was posted since the last call, and the paths fetched.
    std::vector<Upload> takeUploads();
    std::vector<std::string> takeFetches();

private:
    void addRoutes(httplib::Server& server);

    mutable std::mutex mutex_;
    std::map<std::string, std::string> clips_;
    std::optional<std::string> refusal_;
    std::optional<std::string> answer_;
    bool failing_ = false;
    std::vector<Upload> uploads_;
    std::vector<std::string> fetches_;
    int stored_ = 0;
    HttpListener listener_;
};

} // namespace sample
