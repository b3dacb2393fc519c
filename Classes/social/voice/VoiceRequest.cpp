/*
 * Runs the transfers with the voice clip server and carries their results from the HTTP worker to
 * the game. Uploads and downloads both leave through send and come back through httpComplete,
 * which tells them apart by the tag stored in the request's user data. Finished transfers are
 * queued under mutex_, and each call of processResponseData takes one from the front and tells the
 * listeners. The names in downloads_ keep a clip from being requested twice and are trimmed as
 * downloads succeed. The listener list lies outside the mutex, so it belongs to the thread that
 * calls processResponseData.
 */
#include "Classes/social/voice/VoiceRequest.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/JsonText.h"
#include "engine/base/Log.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/net/NHttpClient.h"
#include "quivanelab/net/NHttpRequest.h"
#include "quivanelab/net/NHttpResponse.h"

#include <algorithm>
#include <cstring>

namespace quivane {
namespace {

using qv::NHttpRequest;
using Option = NHttpRequest::FormOption;

constexpr const char* kSection = "Voice";
constexpr intptr_t kUploadTag = VoiceRequestPack::kUpload;
constexpr intptr_t kDownloadTag = VoiceRequestPack::kDownload;

NHttpRequest::FormGroup textPart(const char* name, const std::string& value) {
    return {{Option::CopyName, name}, {Option::PtrContents, value.c_str()}};
}

/// The body up to its first zero byte.
std::string bodyText(const std::string& body) {
    return std::string(body.c_str());
}

/// An upload holds the clip bytes that its form points into, so they go with it.
class ClipUpload final : public NHttpRequest {
public:
    ClipUpload(const uint8_t* data, uint32_t length) : clip_(reinterpret_cast<const char*>(data), length) {}
    const std::string& clip() const { return clip_; }

private:
    // Const, so the bytes never move or change while the form points at them.
    const std::string clip_;
};

} // namespace

VoiceRequest* VoiceRequest::getInstance() {
    // Never deleted: a transfer may end while the process does.
    static auto* const instance = new VoiceRequest;
    return instance;
}

VoiceRequest::VoiceRequest() {
    qv::IniSimpleToolA settings;
    settings.LoadFile("res://system.ini");
    // The order must follow the Edition enum, because the index picks both the suffix and the
    // endpoint: edition 2 is kVietnam and reads "urlVietnam" and "portVietnam".
    static constexpr const char* kSuffix[kEditions] = {"", "Japan", "Vietnam", "Thailand"};
    for (int edition = 0; edition < kEditions; ++edition) {
        const std::string suffix = kSuffix[edition];
        auto& endpoint = endpoints_[edition];
        endpoint.url = settings.GetString(kSection, "url" + suffix, "");
        endpoint.port = uint16_t(settings.GetLongValue(kSection, "port" + suffix, kDefaultPort));
    }
}

// Requests carry this object as their listener, so they are cancelled before it goes.
VoiceRequest::~VoiceRequest() {
    qv::NHttpClient::cancelRequests(this);
}

// The checks run in order and the first match wins; an edition that matches none of them uses the
// settings without a suffix.
const VoiceRequest::Endpoint& VoiceRequest::endpoint() const {
    if (ThirdSdkMgr::isVnVersion())
        return endpoints_[kVietnam];
    if (ThirdSdkMgr::isJapanVersion())
        return endpoints_[kJapan];
    if (ThirdSdkMgr::isSdkThai())
        return endpoints_[kThailand];
    return endpoints_[kOther];
}

std::string VoiceRequest::getVoiceAddress() const {
    const std::string& url = endpoint().url;
    engine::log("voice http request address = %s", url.c_str());
    return url;
}

uint16_t VoiceRequest::getVoicePort() const {
    return endpoint().port;
}

void VoiceRequest::uploadVoice(int32_t appId, const std::string& account, const uint8_t* data,
                               uint64_t length) {
    if (!data)
        return;
    // The clip is copied into the request first, because the form below refers to that copy.
    // Moving the unique_ptr into send later leaves the object where it is, so those pointers still
    // hold.
    auto request = std::make_unique<ClipUpload>(data, uint32_t(length));
    const std::string& clip = request->clip();
    request->setUrl(getVoiceAddress());
    request->setRequestPort(getVoicePort());
    request->setRequestType(NHttpRequest::HttpRequestType::Post);
    request->setUserData(kUploadTag);
    request->addFormData(textPart("appid", std::to_string(appId)));
    request->addFormData(textPart("account", account));
    request->addFormData(textPart("type", "1"));
    // The length is given explicitly because a clip is binary and may contain zero bytes.
    request->addFormData({{Option::CopyName, "userfile"},
                          {Option::Buffer, "1.spx"},
                          {Option::BufferPtr, clip.data()},
                          {Option::BufferLength, long(clip.size())}});
    // Set on the shared client rather than on this request, and before the request is handed over.
    qv::NHttpClient::getInstance()->setNoFlowTimeout(kUploadNoFlowSeconds);
    send(std::move(request));
    showNetWait(kUploadWaitSeconds);
}

void VoiceRequest::downloadVoice(const std::string& path) {
    // Checked before anything else, since the path becomes part of the URL and its last part
    // becomes a file name in the cache.
    if (!isFetchableFilePath(path))
        return engine::log("Voice clip \"%s\" is not fetched: not a plain file name", path.c_str());
    const std::string name = getFileNameFromPath(path);
    {
        // The search and the insertion share one lock, so two calls cannot both queue the same
        // name. The lock ends with this block and is not held while the request is sent.
        const std::lock_guard lock(mutex_);
        if (std::find(downloads_.begin(), downloads_.end(), name) != downloads_.end())
            return;
        // Queued before the request is sent, so that httpComplete finds the name however soon the
        // transfer ends.
        downloads_.push_back(name);
    }
    auto request = std::make_unique<NHttpRequest>();
    // Exactly one slash is supplied when the path lacks it: "1.spx" is appended as "/1.spx", while
    // "/a/1.spx" is appended as it stands.
    request->setUrl(getVoiceAddress() + (path.starts_with('/') ? "" : "/") + path);
    request->setRequestPort(getVoicePort());
    request->setRequestType(NHttpRequest::HttpRequestType::Get);
    request->setUserData(kDownloadTag);
    // httpComplete recovers the clip's name from this file path, and cacheClip writes to it.
    request->setResponseSavedFile(kCacheFolder + name, false, false);
    send(std::move(request));
}

void VoiceRequest::send(std::unique_ptr<NHttpRequest> request) {
    // The listener must be set before the move, after which the client owns the request.
    request->setListener(this);
    qv::NHttpClient::getInstance()->send(std::move(request));
}

void VoiceRequest::addRequestListener(VoiceRequestListener* listener) {
    // Null and repeated registrations are ignored, so a listener hears each result once. The
    // pointer is not owned: a listener has to remove itself before it is destroyed.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void VoiceRequest::removeRequestListener(VoiceRequestListener* listener) {
    std::erase(listeners_, listener);
}

void VoiceRequest::processResponseData(float /*elapsed*/) {
    VoiceRequestPack pack;
    {
        // Held only while the result is taken out. Listeners run without the lock, so they may
        // call downloadVoice or checkDownloadList, which lock the same non-recursive mutex.
        const std::lock_guard lock(mutex_);
        if (results_.empty())
            return;
        pack = std::move(results_.front());
        results_.pop_front();
    }
    // A listener may register or remove listeners while it is told.
    const auto listeners = listeners_;
    // The loop walks the copy but checks the live list before each call. A listener removed by an
    // earlier one is skipped, and one added meanwhile waits for the next result.
    for (VoiceRequestListener* listener : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->onRequestResult(pack);
}

std::string VoiceRequest::getJsonValueFromKey(const std::string& json, const std::string& key) {
    // The qualification matters: without it the name would find this member and the call would
    // recurse.
    return quivane::getJsonValueFromKey(json, key);
}

bool VoiceRequest::checkDownloadList(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    // Names are compared as downloadVoice queued them, without folders, so a full server path
    // would not match.
    return std::find(downloads_.begin(), downloads_.end(), name) == downloads_.end();
}

void VoiceRequest::removeInvalidDownloadItem(const std::string& name) {
    const std::lock_guard lock(mutex_);
    trimDownloads(name);
}

// The caller must hold mutex_, as both callers do. With a, b and c queued, trimming b leaves only
// c; a name that is not in the queue empties it.
void VoiceRequest::trimDownloads(const std::string& name) {
    while (!downloads_.empty()) {
        const bool found = downloads_.front() == name;
        downloads_.pop_front();
        if (found)
            return;
    }
}

void VoiceRequest::httpComplete(qv::NHttpResponse* response) {
    const NHttpRequest& request = *response->getHttpRequest();
    const auto kind = uint8_t(request.getUserData());
    // A failed transfer queues no result, so listeners are not told of it.
    if (!response->isSucceed())
        return;
    std::string result;
    // Three outcomes follow. A download with a body is cached and reported by its clip name, a
    // download with an empty body is reported with an empty result, and anything else is an upload
    // whose reply text is reported.
    const bool cached = kind == kDownloadTag && !response->getResponseData().empty();
    if (cached) {
        result = getFileNameFromPath(request.getFileName());
        if (result.empty())
            return;
        // Written before the result is queued, so the attempt to save is over when a listener
        // hears of the clip, and before the lock is taken, so disk work does not block the game
        // thread.
        cacheClip(*response);
    } else if (kind != kDownloadTag) {
        result = bodyText(response->getResponseData());
    }
    // The download ends and its result is queued at once, so that whoever sees the one sees the other.
    const std::lock_guard lock(mutex_);
    if (cached)
        trimDownloads(result);
    results_.emplace_back(kind, std::move(result));
}

void VoiceRequest::cacheClip(qv::NHttpResponse& response) {
    const std::string& body = response.getResponseData();
    const std::string& file = response.getHttpRequest()->getFileName();
    // A clip that cannot be cached is lost; its result still names it.
    qv::FileControl::saveDataToFile(file, body.data(), body.size(), true);
}

} // namespace quivane
