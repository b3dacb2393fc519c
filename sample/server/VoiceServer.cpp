/*
 * Stores voice clips in memory, serves them back by path, and logs uploads and fetches for the
 * caller to collect. An upload is checked for its form, then failed, refused or stored, depending
 * on switches that the caller sets beforehand. Those switches stay in force until changed, rather
 * than for one request. The mutex guards them together with the clips and logs, as HTTP handlers
 * and callers both use them.
 */
#include "sample/server/VoiceServer.h"

#include <httplib.h>

namespace sample {
namespace {

constexpr int kNotFound = 404;
constexpr int kBadRequest = 400;
constexpr int kServerError = 500;

// An absent field reads as empty, so the upload is still accepted.
std::string field(const httplib::Request& request, const char* name) {
    return request.has_file(name) ? request.get_file_value(name).content : std::string();
}

std::string reply(std::string_view status, std::string_view message, std::string_view fileName) {
    return R"({"status":")" + std::string(status) + R"(","message":")" + std::string(message) +
           R"(","filename":")" + std::string(fileName) + R"("})";
}

} // namespace

VoiceServer::VoiceServer() : listener_([this](httplib::Server& server) { addRoutes(server); }) {}

std::string VoiceServer::uploadUrl() const {
    return "http://127.0.0.1/upload";
}

// With `nullopt`, uploads are accepted again.
void VoiceServer::refuse(std::optional<std::string> message) {
    const std::lock_guard lock(mutex_);
    refusal_ = std::move(message);
}

// Replaces just the reply's body: the clip is still stored under its usual path.
void VoiceServer::answer(std::optional<std::string> body) {
    const std::lock_guard lock(mutex_);
    answer_ = std::move(body);
}

void VoiceServer::failUploads(bool failing) {
    const std::lock_guard lock(mutex_);
    failing_ = failing;
}

void VoiceServer::store(const std::string& path, std::string clip) {
    const std::lock_guard lock(mutex_);
    clips_[path] = std::move(clip);
}

void VoiceServer::forget(const std::string& path) {
    const std::lock_guard lock(mutex_);
    clips_.erase(path);
}

std::vector<VoiceServer::Upload> VoiceServer::takeUploads() {
    const std::lock_guard lock(mutex_);
    // Hands the list over and leaves an empty one, so each upload is reported once.
    return std::exchange(uploads_, {});
}

std::vector<std::string> VoiceServer::takeFetches() {
    const std::lock_guard lock(mutex_);
    return std::exchange(fetches_, {});
}

void VoiceServer::addRoutes(httplib::Server& server) {
    server.Post("/upload", [this](const httplib::Request& request, httplib::Response& response) {
        // A request without the file part is turned away before it is logged.
        if (!request.is_multipart_form_data() || !request.has_file("userfile")) {
            response.status = kBadRequest;
            return;
        }
        const auto& file = request.get_file_value("userfile");
        Upload upload{field(request, "appid"),
                      field(request, "account"),
                      field(request, "type"),
                      file.filename,
                      file.content,
                      {}};
        const std::lock_guard lock(mutex_);
        // Failing outranks a refusal, and both outrank a prepared answer; neither stores the clip.
        if (failing_) {
            response.status = kServerError;
        } else if (refusal_) {
            response.set_content(reply("0", *refusal_, ""), "application/json");
        } else {
            upload.storedAs = "/clips/" + std::to_string(++stored_) + ".spx";
            // Copied, not moved, because the log entry below needs the clip too.
            clips_[upload.storedAs] = upload.clip;
            response.set_content(answer_ ? *answer_ : reply("1", "", upload.storedAs), "application/json");
        }
        // Failed and refused uploads are logged as well, with `storedAs` left empty.
        uploads_.push_back(std::move(upload));
    });
    server.Get(R"(/upload(/.+))", [this](const httplib::Request& request, httplib::Response& response) {
        // "/upload/clips/1.spx" gives "/clips/1.spx", the form in which clips are keyed.
        const std::string path = request.matches[1];
        const std::lock_guard lock(mutex_);
        // Logged before the lookup, so fetches of missing clips show up too.
        fetches_.push_back(path);
        const auto found = clips_.find(path);
        if (found == clips_.end()) {
            response.status = kNotFound;
            return;
        }
        response.set_content(found->second, "application/octet-stream");
    });
}

} // namespace sample
