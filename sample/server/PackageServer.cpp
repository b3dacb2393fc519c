/*
 * Serves files from a folder over HTTP, with replacements, cuts, stalls and a speed limit that can
 * be set per path or, for the limit, for the whole server. A request is logged, its content is
 * fetched once, and a provider then sends it in parts, asking `paced` and `passable` before each
 * one. Obstacles and the limit therefore also affect transfers under way, while replaced content
 * counts from the next request on.
 */
#include "sample/server/PackageServer.h"

#include <httplib.h>

#include <fstream>
#include <thread>

namespace sample {
namespace {

constexpr int kNotFound = 404;
constexpr int kRangeNotSatisfiable = 416;
// Even without a limit, a large file goes in parts of at most 1 MiB, and obstacles are looked up
// again for each.
constexpr size_t kLargestWrite = 1 << 20;
// A throttled transfer sends this many parts a second, each after the time it takes, so that the client's
// measured speed is the limit from the first byte on.
constexpr size_t kPartsPerSecond = 50;

} // namespace

PackageServer::PackageServer(std::filesystem::path folder)
    : folder_(std::move(folder)), listener_([this](httplib::Server& server) { addRoutes(server); }) {}

PackageServer::~PackageServer() {
    const std::lock_guard lock(mutex_);
    // Turns stalls into cuts and wakes the transfers waiting in `passable`, which would otherwise
    // keep the listener's shutdown waiting.
    for (auto& [path, obstacle] : obstacles_)
        obstacle.stalls = false;
    restored_.notify_all();
}

std::string PackageServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port()) + "/";
}

std::optional<std::string> PackageServer::content(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    // A replacement without a value hides the file, so the request gets a 404.
    if (const auto found = replaced_.find(path); found != replaced_.end())
        return found->second;
    std::error_code error;
    const auto size = std::filesystem::file_size(folder_ / path, error);
    // A request for "//x" gives the path "/x", and joining an absolute path to the folder would
    // discard the folder.
    if (error || path.starts_with('/') || path.find("..") != std::string::npos)
        return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream(folder_ / path, std::ios::binary).read(bytes.data(), std::streamsize(size));
    return bytes;
}

void PackageServer::replace(const std::string& path, std::optional<std::string> content) {
    const std::lock_guard lock(mutex_);
    replaced_[path] = std::move(content);
}

void PackageServer::cutAt(const std::string& path, size_t position) {
    const std::lock_guard lock(mutex_);
    obstacles_[path] = {position, false};
    // Wakes a transfer already stalled on this path, which then ends if it has reached the new
    // position.
    restored_.notify_all();
}

void PackageServer::stallAt(const std::string& path, size_t position) {
    const std::lock_guard lock(mutex_);
    obstacles_[path] = {position, true};
}

void PackageServer::restore(const std::string& path) {
    const std::lock_guard lock(mutex_);
    replaced_.erase(path);
    obstacles_.erase(path);
    restored_.notify_all();
}

void PackageServer::throttle(size_t bytesPerSecond) {
    bytesPerSecond_ = bytesPerSecond;
}

std::vector<PackageServer::Fetch> PackageServer::takeFetches() {
    const std::lock_guard lock(mutex_);
    return std::exchange(fetches_, {});
}

// Returns how many bytes may go now. With an obstacle at 1000, a wish for 500 at position 900 gets
// 100; at 1000 a cut gives 0 and a stall waits.
size_t PackageServer::passable(const std::string& path, size_t position, size_t wanted) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Looked up afresh after each wait, since the entry may have been changed or erased
        // meanwhile.
        const auto found = obstacles_.find(path);
        if (found == obstacles_.end())
            return wanted;
        if (position < found->second.position)
            return std::min(wanted, found->second.position - position);
        if (!found->second.stalls)
            return 0;
        restored_.wait(lock);
    }
}

size_t PackageServer::paced(size_t wanted) const {
    // Read once, so that the part and its delay agree even if the limit changes. At 100,000 bytes
    // a second a part is 2,000 bytes after 20 ms; at 30 it is one byte after a thirtieth of a
    // second.
    const size_t rate = bytesPerSecond_;
    if (rate == 0)
        return wanted;
    const size_t part = std::min(wanted, std::max<size_t>(rate / kPartsPerSecond, 1));
    std::this_thread::sleep_for(std::chrono::duration<double>(double(part) / double(rate)));
    return part;
}

void PackageServer::addRoutes(httplib::Server& server) {
    server.Get("/(.+)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::string path = request.matches[1];
        // A range that gives only a suffix has -1 as its start, which is logged as 0.
        const size_t from = request.ranges.empty() ? 0 : std::max<ssize_t>(request.ranges[0].first, 0);
        {
            const std::lock_guard lock(mutex_);
            fetches_.push_back({path, from});
        }
        // Shared with the provider, which runs after this handler has returned and needs the bytes
        // until the transfer ends.
        const auto file = std::make_shared<const std::optional<std::string>>(content(path));
        // Of 100 bytes, a start at 99 gets the last one and a start at 100 is refused. A start at
        // 0 passes even for an empty file, which is answered below with no body.
        if (!*file || (from > 0 && from >= (*file)->size())) {
            response.status = *file ? kRangeNotSatisfiable : kNotFound;
            return;
        }
        if ((*file)->empty())
            return;
        const auto provide = [this, path, file](size_t position, size_t wanted, httplib::DataSink& sink) {
            const size_t count = passable(path, position, paced(std::min(wanted, kLargestWrite)));
            // A count of 0 returns false, which makes the library break off the transfer.
            return count > 0 && sink.write((*file)->data() + position, count);
        };
        response.set_content_provider((*file)->size(), "application/octet-stream", provide);
    });
}

} // namespace sample
