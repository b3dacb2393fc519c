/*
 * Keeps players' pictures in memory and serves them over HTTP. A POST is split into form fields
 * and a file, then post() records the form, gives a prepared answer if there is one, and otherwise
 * adds, deletes or marks a picture. A GET looks a picture up by its stored path, after waiting
 * while downloads are held. Listener callbacks and the public calls share the albums and switches
 * under one mutex, which is not recursive, so code that holds it must not call add().
 */
#include "sample/server/PhotoServer.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>

namespace sample {
namespace {

constexpr char kUpload[] = "/image/upload";

// The texts go into the JSON unescaped, so callers must pass none with quotes or backslashes.
std::string reply(bool ok, const std::string& message, const std::string& filename = {},
                  const std::string& imageType = "0") {
    return std::string("{\"status\":\"") + (ok ? "1" : "0") + "\",\"message\":\"" + message +
           "\",\"filename\":\"" + filename + "\",\"imagetype\":\"" + imageType + "\"}";
}

} // namespace

PhotoServer::PhotoServer() : listener_([this](httplib::Server& server) { addRoutes(server); }) {}

PhotoServer::~PhotoServer() {
    // The listener is the last member and so is destroyed first, while the mutex, condition and
    // albums that its handlers use still exist. A handler left waiting here would have nobody to
    // wake it.
    releaseDownloads();
}

std::string PhotoServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port()) + kUpload;
}

void PhotoServer::seedSamplePhotos(const std::filesystem::path& content) {
    const std::filesystem::path pictures = content / "assets/uieffect/loadingScene";
    for (const auto& [uid, file] : {std::pair{3u, "humanMage.jpg"}, std::pair{5u, "demonHealer.jpg"},
                                    std::pair{100u, "humanWarrior.jpg"}}) {
        std::ifstream in(pictures / file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        // A file that cannot be opened also reads as empty, and is left out without using up a
        // number.
        if (!bytes.empty())
            add(uid, std::move(bytes));
    }
}

std::string PhotoServer::add(uint32_t uid, std::string bytes) {
    const std::lock_guard lock(mutex_);
    const std::string player = std::to_string(uid);
    // The counter never goes down, so a deleted photo's name is not given out again, and a client
    // that caches by file name cannot show the old picture for a new one. Player 3 gets
    // "/photos/3/3-0.jpg", and after deleting it "/photos/3/3-1.jpg".
    const std::string path =
        "/photos/" + player + "/" + player + "-" + std::to_string(uploads_[uid]++) + ".jpg";
    photos_[uid].push_back({path, std::move(bytes)});
    return path;
}

std::vector<PhotoServer::Photo> PhotoServer::photosOf(uint32_t uid) const {
    const std::lock_guard lock(mutex_);
    const auto found = photos_.find(uid);
    return found == photos_.end() ? std::vector<Photo>{} : found->second;
}

std::map<std::string, std::string> PhotoServer::lastForm() const {
    const std::lock_guard lock(mutex_);
    return lastForm_;
}

void PhotoServer::answerNext(std::string body) {
    const std::lock_guard lock(mutex_);
    nextAnswer_ = std::move(body);
}

void PhotoServer::holdDownloads() {
    const std::lock_guard lock(mutex_);
    held_ = true;
}

void PhotoServer::releaseDownloads() {
    {
        // The flag changes under the mutex, so a download between its check and its wait cannot
        // miss the wake-up.
        const std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
}

void PhotoServer::addRoutes(httplib::Server& server) {
    server.Post(kUpload, [this](const httplib::Request& request, httplib::Response& response) {
        std::map<std::string, std::string> form;
        std::string file;
        for (const auto& [name, part] : request.files) {
            if (part.filename.empty()) {
                form[name] = part.content;
            } else {
                // The form keeps just the file's name; its content travels separately. With
                // several files, the last one's content counts.
                form[name] = part.filename;
                file = part.content;
            }
        }
        response.set_content(post(form, file), "text/plain");
    });
    server.Get(std::string(kUpload) + "(/.+)",
               [this](const httplib::Request& request, httplib::Response& response) {
                   // The group keeps its leading slash, to match stored paths:
                   // "/image/upload/photos/3/3-0.jpg" gives "/photos/3/3-0.jpg".
                   const std::string path = request.matches[1];
                   std::unique_lock lock(mutex_);
                   // Waiting gives up the mutex, so uploads and releaseDownloads() can go on. The
                   // lookup comes afterwards, so a photo deleted meanwhile gives 404.
                   released_.wait(lock, [this] { return !held_; });
                   for (const auto& [uid, photos] : photos_) {
                       for (const Photo& photo : photos) {
                           if (photo.path == path) {
                               response.set_content(photo.bytes, "image/jpeg");
                               return;
                           }
                       }
                   }
                   response.status = 404;
               });
}

std::string PhotoServer::post(const std::map<std::string, std::string>& form, const std::string& file) {
    const auto field = [&](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    {
        // This lock ends before add() below, which takes the same mutex.
        const std::lock_guard lock(mutex_);
        lastForm_ = form;
        // A prepared answer serves one POST and skips all that follows, so nothing is stored or
        // deleted.
        if (nextAnswer_)
            return std::exchange(nextAnswer_, std::nullopt).value();
    }
    // A missing or non-numeric field becomes 0, which counts as not signed in.
    const uint32_t uid = uint32_t(std::strtoul(field("uid").c_str(), nullptr, 10));
    if (uid == 0 || field("account").empty())
        return reply(false, "Sign in to the plaza first.");
    const std::string type = field("type");
    if (type == "1") {
        if (file.empty())
            return reply(false, "The picture is empty.");
        return reply(true, "", add(uid, file));
    }
    const std::string name = field("imagename");
    const std::lock_guard lock(mutex_);
    auto& photos = photos_[uid];
    // The client sends the bare file name: "3-0.jpg" finds "/photos/3/3-0.jpg".
    const auto named = std::find_if(photos.begin(), photos.end(), [&](const Photo& photo) {
        return photo.path.substr(photo.path.rfind('/') + 1) == name;
    });
    if (named == photos.end())
        return reply(false, "There is no such photo.");
    if (type == "2") {
        photos.erase(named);
        return reply(true, "");
    }
    if (type == "3") {
        // Setting the flag on every photo clears the former default, so an album has at most one.
        for (Photo& photo : photos)
            photo.isDefault = &photo == &*named;
        return reply(true, "");
    }
    return reply(false, "Unknown request.");
}

} // namespace sample
