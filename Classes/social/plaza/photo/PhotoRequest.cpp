/*
 * Sends the photo service's forms and fetches, and turns finished transfers into queued results. A
 * public call fills a request, tags it with its kind and hands it to the shared HTTP client.
 * `httpComplete` later reads that tag, writes a downloaded picture to the cache folder and queues
 * a pack. `processResponseData` has to be called again and again to pass the queue on to the
 * listeners. The mutex covers the result queue and the list of pending names, which both sides
 * touch.
 */
#include "Classes/social/plaza/photo/PhotoRequest.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/social/JsonText.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/net/NHttpRequest.h"
#include "quivanelab/net/NHttpResponse.h"

#include <algorithm>
#include <memory>

#ifndef TOLVAR_PHOTO_URL
#define TOLVAR_PHOTO_URL "http://127.0.0.1/image/upload"
#endif

namespace quivane {
namespace {

constexpr char kCacheFolder[] = "res/cache/";
constexpr int kUploadSeconds = 40;
constexpr int kChangeSeconds = 30;

std::unique_ptr<PhotoRequest>& instance() {
    static std::unique_ptr<PhotoRequest> client;
    return client;
}

using Option = qv::NHttpRequest::FormOption;

void addField(qv::NHttpRequest& request, const char* name, const std::string& value) {
    request.addFormData({{Option::CopyName, name}, {Option::PtrContents, value.c_str()}});
}

} // namespace

PhotoRequest* PhotoRequest::getInstance() {
    auto& client = instance();
    if (!client)
        client.reset(new PhotoRequest());
    return client.get();
}

PhotoRequest* PhotoRequest::existing() {
    return instance().get();
}

// `reset` clears the pointer before it deletes the client, so `existing` already gives null while
// the destructor runs.
void PhotoRequest::destroyInstance() {
    instance().reset();
}

PhotoRequest::PhotoRequest() {
    // The service's place is the deployment's: its URL, and its port, 80 unless the settings name another,
    // as for the stand-in server, which listens on whatever port is free.
    qv::IniSimpleToolA settings;
    settings.LoadFile("res://system.ini");
    url_ = settings.GetValue("Photo", "url", TOLVAR_PHOTO_URL);
    port_ = uint16_t(settings.GetLongValue("Photo", "port", qv::NHttpRequest::kDefaultPort));
}

PhotoRequest::~PhotoRequest() {
    // Nothing may complete into a deleted client.
    qv::NHttpClient::cancelRequests(this);
}

namespace {

/// An upload holds the picture bytes that its form points into, so they go with it.
class PictureUpload final : public qv::NHttpRequest {
public:
    // Null data makes an empty picture whatever the length; otherwise the length decides, so zero
    // bytes inside the picture are kept.
    PictureUpload(const char* data, uint32_t length) : picture_(data ? data : "", data ? length : 0) {}
    const std::string& picture() const { return picture_; }

private:
    const std::string picture_;
};

} // namespace

// The kind travels as user data, from which `httpComplete` tells a download from a form's reply.
// The listener is set through a non-const pointer, hence the cast; the client itself is not a
// const object.
void PhotoRequest::prepare(qv::NHttpRequest& request, Kind kind, const std::string& url) const {
    request.setUrl(url);
    request.setRequestPort(port_);
    request.setUserData(kind);
    request.setListener(const_cast<PhotoRequest*>(this));
}

std::unique_ptr<qv::NHttpRequest> PhotoRequest::newRequest(Kind kind, const std::string& url) const {
    auto request = std::make_unique<qv::NHttpRequest>();
    prepare(*request, kind, url);
    return request;
}

void PhotoRequest::uploadPhoto(uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                               const std::string& fileName, const char* data, uint64_t length) {
    auto request = std::make_unique<PictureUpload>(data, uint32_t(length));
    prepare(*request, kUpload, url_);
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Post);
    // The id goes out as a signed number: 4294967295 is written as -1.
    addField(*request, "uid", qv::stringFormat("{0%d}", int32_t(uid)));
    addField(*request, "appid", std::to_string(appid));
    addField(*request, "channel", std::to_string(channel));
    addField(*request, "account", account);
    addField(*request, "type", "1");
    // Moving `request` into `send` passes on only the pointer, so the picture and the addresses
    // given to the form stay put.
    const std::string& picture = request->picture();
    request->addFormData({{Option::CopyName, "userfile"},
                          {Option::Buffer, fileName.c_str()},
                          {Option::BufferPtr, picture.data()},
                          {Option::BufferLength, long(picture.size())}});
    auto* client = qv::NHttpClient::getInstance();
    client->setNoFlowTimeout(kUploadSeconds);
    client->send(std::move(request));
    showNetWait(kUploadSeconds);
}

void PhotoRequest::deletePhoto(uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                               const std::string& path) {
    sendForm(kDelete, uid, appid, channel, account, path);
}

void PhotoRequest::defaultPhoto(uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                                const std::string& path) {
    sendForm(kDefault, uid, appid, channel, account, path);
}

void PhotoRequest::sendForm(Kind kind, uint32_t uid, int32_t appid, int16_t channel,
                            const std::string& account, const std::string& path) {
    // Without a file name nothing is sent, no wait is shown and no listener hears of it.
    const std::string name = getFileNameFromPath(path);
    if (name.empty())
        return;
    auto request = newRequest(kind, url_);
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Post);
    addField(*request, "uid", qv::stringFormat("{0%d}", int32_t(uid)));
    addField(*request, "appid", std::to_string(appid));
    addField(*request, "channel", std::to_string(channel));
    addField(*request, "account", account);
    addField(*request, "imagename", name);
    // A deletion goes out as type 2 and the choice of the card photo as type 3.
    addField(*request, "type", std::to_string(int(kind)));
    auto* client = qv::NHttpClient::getInstance();
    client->setNoFlowTimeout(kChangeSeconds);
    client->send(std::move(request));
    showNetWait(kChangeSeconds);
}

void PhotoRequest::downloadPhoto(const std::string& path) {
    const std::string name = getFileNameFromPath(path);
    if (!isFetchableFilePath(path))
        return;
    {
        const std::lock_guard lock(mutex_);
        // Names are compared, not paths: `a/1.jpg` is dropped while `b/1.jpg` is pending, as both
        // would land in the same cache file.
        if (std::find(pendingDownloads_.begin(), pendingDownloads_.end(), name) != pendingDownloads_.end())
            return;
        // Listed before the request is sent, since the worker may complete it at once; added
        // later, the name could stay behind after its own removal had run.
        pendingDownloads_.push_back(name);
    }
    auto request = newRequest(kDownload, url_ + (path.starts_with('/') ? path : "/" + path));
    request->setRequestType(qv::NHttpRequest::HttpRequestType::Get);
    request->setResponseSavedFile(kCacheFolder + name, false, false);
    qv::NHttpClient::getInstance()->send(std::move(request));
}

void PhotoRequest::addRequestListener(PhotoRequestListener* listener) {
    listeners_.add(listener);
}

void PhotoRequest::removeRequestListener(PhotoRequestListener* listener) {
    listeners_.remove(listener);
}

bool PhotoRequest::checkDownloadList(const std::string& name) {
    const std::lock_guard lock(mutex_);
    return std::find(pendingDownloads_.begin(), pendingDownloads_.end(), name) == pendingDownloads_.end();
}

void PhotoRequest::removeInvalidDownloadItem(const std::string& name) {
    const std::lock_guard lock(mutex_);
    removeInvalidDownloadItemLocked(name);
}

// The caller holds `mutex_`, which one thread cannot lock twice. With a, b and c pending, b takes
// off a and b and leaves c; a name that is not listed empties the whole list.
void PhotoRequest::removeInvalidDownloadItemLocked(const std::string& name) {
    while (!pendingDownloads_.empty()) {
        const bool found = pendingDownloads_.front() == name;
        pendingDownloads_.pop_front();
        if (found)
            return;
    }
}

// The lock covers only the taking of the result. The listeners are called after its release,
// because they may call `downloadPhoto` or `checkDownloadList`, which take the same mutex and
// would deadlock.
void PhotoRequest::processResponseData(float) {
    PhotoRequestPack pack;
    {
        const std::lock_guard lock(mutex_);
        if (results_.empty())
            return;
        pack = std::move(results_.front());
        results_.pop_front();
    }
    // A listener may leave, or close another one, while it is told.
    listeners_.forEach([&pack](PhotoRequestListener& listener) { listener.onRequestResult(pack); });
}

void PhotoRequest::httpComplete(qv::NHttpResponse* response) {
    const qv::NHttpRequest* request = response->getHttpRequest();
    const auto kind = Kind(request->getUserData());
    const std::lock_guard lock(mutex_);
    if (!response->isSucceed())
        return;
    const std::string& body = response->getResponseData();
    if (kind != kDownload) {
        // The reply ends at its first zero byte; with none, `find` gives `npos` and the whole body
        // is kept.
        results_.emplace_back(kind, body.substr(0, body.find('\0')));
        return;
    }
    if (body.empty()) {
        results_.emplace_back(kind, std::string());
        return;
    }
    const std::string name = getFileNameFromPath(request->getFileName());
    if (name.empty())
        return;
    // The file is written before the result is queued, so that a listener told of the name can
    // look for it in the cache. If the file cannot be opened, the name still leaves the pending
    // list and the result is still queued.
    if (auto file =
            qv::FileControl::createFileControl(kCacheFolder + name, "wb", qv::FileLocation::Writable, true)) {
        file->writeData(body.data(), body.size());
        file->refresh();
    }
    removeInvalidDownloadItemLocked(name);
    results_.emplace_back(kind, name);
}

} // namespace quivane
