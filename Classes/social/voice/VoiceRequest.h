#pragma once

// The client of the voice clip server: it posts a recorded clip and fetches the clips that chat lines name
// into the clip cache. Transfers finish on the HTTP worker; their results wait in a queue until the game
// scene's tick hands one to the listeners on the GL thread.
//
// The endpoints are settings: section "Voice" of "res://system.ini" has "url" and "port" for most editions,
// and "urlJapan", "urlVietnam" and "urlThailand" with their own ports for those. The URLs carry no port, and
// each port is 8088 unless its setting names another: the clip servers are a deployment's, as their hosts
// are, and the stand-in servers listen on whatever port is free.

#include "quivanelab/net/NHttpListener.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qv {
class NHttpRequest;
}

namespace quivane {

/// One finished transfer.
class VoiceRequestPack {
public:
    enum Kind : uint8_t { kNone = 0, kUpload = 1, kDownload = 2 };

    VoiceRequestPack() = default;
    VoiceRequestPack(uint8_t kind, std::string result) : kind_(kind), result_(std::move(result)) {}
    VoiceRequestPack(const VoiceRequestPack&) = default;
    VoiceRequestPack(VoiceRequestPack&&) = default;
    VoiceRequestPack& operator=(const VoiceRequestPack&) = default;
    VoiceRequestPack& operator=(VoiceRequestPack&&) = default;

    virtual uint8_t getType() const { return kind_; }
    virtual void setType(uint8_t kind) { kind_ = kind; }
    /// An upload's reply text, or the file name of a downloaded clip (empty when its body was).
    virtual const std::string& getResult() const { return result_; }
    virtual void setResult(std::string result) { result_ = std::move(result); }
    virtual ~VoiceRequestPack() = default;

private:
    uint8_t kind_ = kNone;
    std::string result_;
};

class VoiceRequestListener {
public:
    virtual ~VoiceRequestListener() = default;
    virtual void onRequestResult(VoiceRequestPack pack) = 0;
};

class VoiceRequest : public qv::NHttpListener {
public:
    static constexpr uint16_t kDefaultPort = 8088;
    static constexpr int kUploadNoFlowSeconds = 40;
    static constexpr int32_t kUploadWaitSeconds = 40;
    static constexpr const char* kCacheFolder = "res/cache/v/";

    /// Made on first use; it lives as long as the process.
    static VoiceRequest* getInstance();
    virtual ~VoiceRequest();

    /// Posts a clip. The bytes are copied, so the caller may free its own at once.
    void uploadVoice(int32_t appId, const std::string& account, const uint8_t* data, uint64_t length);
    /// Fetches the clip that a voice marker names (a server path or a bare name) into the cache, unless a
    /// download of it is under way or the path is not one that may be fetched.
    void downloadVoice(const std::string& path);

    void addRequestListener(VoiceRequestListener* listener);
    void removeRequestListener(VoiceRequestListener* listener);
    /// Hands at most one result to the listeners.
    void processResponseData(float elapsed);

    static std::string getJsonValueFromKey(const std::string& json, const std::string& key);
    /// The upload endpoint of the running edition.
    std::string getVoiceAddress() const;
    uint16_t getVoicePort() const;

    /// True when no download of that clip is under way.
    bool checkDownloadList(const std::string& name) const;
    /// Drops the names queued up to and with `name`: requests run in order, so those before it failed.
    void removeInvalidDownloadItem(const std::string& name);

    void httpComplete(qv::NHttpResponse* response) override;
    /// Progress is not shown.
    void httpProgress(void* /*url*/, double /*total*/, double /*now*/) override {}

private:
    struct Endpoint {
        std::string url;
        uint16_t port = kDefaultPort;
    };
    enum Edition { kOther, kJapan, kVietnam, kThailand, kEditions };

    VoiceRequest();
    const Endpoint& endpoint() const;
    void send(std::unique_ptr<qv::NHttpRequest> request);
    /// Writes the clip to the cache.
    void cacheClip(qv::NHttpResponse& response);

    void trimDownloads(const std::string& name);

    Endpoint endpoints_[kEditions];
    std::vector<VoiceRequestListener*> listeners_;

    mutable std::mutex mutex_; ///< Guards what follows.
    std::deque<VoiceRequestPack> results_;
    std::deque<std::string> downloads_;
};

} // namespace quivane
