#pragma once

// The stand-in package server: the files under a folder, by GET, with byte ranges. Any thread may call it.

#include "sample/server/HttpListener.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sample {

class PackageServer {
public:
    struct Fetch {
        std::string path;
        /// The first byte asked for.
        size_t from = 0;

        bool operator==(const Fetch&) const = default;
    };

    explicit PackageServer(std::filesystem::path folder);
    ~PackageServer();

    uint16_t port() const { return listener_.port(); }
    /// Ends with a slash.
    std::string url() const;

    /// What is served under a path, which is relative to the folder.
    std::optional<std::string> content(const std::string& path) const;
    /// Serves something else under that path, or with `nullopt` nothing.
    void replace(const std::string& path, std::optional<std::string> content);
    /// Transfers of that file end early, with the connection closed, when they reach this byte.
    void cutAt(const std::string& path, size_t position);
    /// Transfers of that file wait when they reach this byte, until the path is restored.
    void stallAt(const std::string& path, size_t position);
    /// Undoes all three.
    void restore(const std::string& path);
    /// Transfers of every file send no more than this many bytes a second; 0 lifts the limit.
    void throttle(size_t bytesPerSecond);

    /// The requests since the last call.
    std::vector<Fetch> takeFetches();

private:
    struct Obstacle {
        size_t position = 0;
        bool stalls = false;
    };

    /// How many bytes from `position` may be sent now; 0 ends the transfer.
    size_t passable(const std::string& path, size_t position, size_t wanted);
    /// Under a throttle, waits as long as a part of `wanted` takes at that rate, and gives its size.
    size_t paced(size_t wanted) const;
    void addRoutes(httplib::Server& server);

    const std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::condition_variable restored_;
    std::map<std::string, std::optional<std::string>> replaced_;
    std::map<std::string, Obstacle> obstacles_;
    std::vector<Fetch> fetches_;
    std::atomic<size_t> bytesPerSecond_ = 0;
    HttpListener listener_;
};

} // namespace sample
