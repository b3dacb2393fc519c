#pragma once

// The client of the photo service: uploads a picture, deletes a photo, makes one the card photo, and
// downloads photos into the cache folder. Transfers complete on the HTTP worker; their results are queued
// and handed to the listeners on the GL thread, one a frame, by `processResponseData`.

#include "Classes/app/ListenerList.h"
#include "Classes/social/plaza/SquareRecords.h"
#include "quivanelab/net/NHttpListener.h"

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace qv {
class NHttpRequest;
}

namespace quivane {

/// The result of one photo request.
class PhotoRequestPack {
public:
    PhotoRequestPack() = default;
    PhotoRequestPack(uint8_t type, std::string result) : type_(type), result_(std::move(result)) {}
    PhotoRequestPack(const PhotoRequestPack&) = default;
    PhotoRequestPack(PhotoRequestPack&&) = default;
    PhotoRequestPack& operator=(const PhotoRequestPack&) = default;
    PhotoRequestPack& operator=(PhotoRequestPack&&) = default;

    virtual uint8_t getType() const { return type_; }
    virtual void setType(uint8_t type) { type_ = type; }
    /// The service's reply for the kinds 1 to 3; for a download the file name, or empty for an empty body.
    virtual std::string getResult() const { return result_; }
    virtual void setResult(std::string result) { result_ = std::move(result); }
    virtual ~PhotoRequestPack() = default;

private:
    uint8_t type_ = 0;
    std::string result_;
};

/// The client's list empties of a listener as it goes.
class PhotoRequestListener : public SlotListener {
public:
    virtual void onRequestResult(PhotoRequestPack pack) = 0;

protected:
    ~PhotoRequestListener() = default;
};

/// Told by the album of the whole own photo list after a change.
class PhotoUpdateListener {
public:
    enum Change : uint8_t { kAdded = 1, kDeleted = 2, kDefaultChanged = 3 };

    virtual ~PhotoUpdateListener() = default;
    virtual void onPhotoUpdate(uint8_t change, std::vector<SquarePhotoData>& photos) = 0;
};

class PhotoRequest : public qv::NHttpListener {
public:
    enum Kind : uint8_t { kUpload = 1, kDelete = 2, kDefault = 3, kDownload = 4 };

    /// Created on first use.
    static PhotoRequest* getInstance();
    /// The client, or null when there is none: for listeners that leave after the plaza has closed.
    static PhotoRequest* existing();
    /// Cancels what is under way; the next `getInstance` makes a fresh client.
    static void destroyInstance();

    PhotoRequest(const PhotoRequest&) = delete;
    PhotoRequest& operator=(const PhotoRequest&) = delete;
    virtual ~PhotoRequest();

    /// Sends a copy of the bytes as the file part named `fileName`.
    void uploadPhoto(uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                     const std::string& fileName, const char* data, uint64_t length);
    void deletePhoto(uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                     const std::string& path);
    void defaultPhoto(uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                      const std::string& path);
    /// Fetches a photo into "res/cache/" under its file name, unless it is pending already or its path is
    /// not a plain one.
    void downloadPhoto(const std::string& path);

    void addRequestListener(PhotoRequestListener* listener);
    void removeRequestListener(PhotoRequestListener* listener);

    /// True when no download of that name is pending.
    bool checkDownloadList(const std::string& name);
    /// Takes names off the front of the pending downloads up to and with `name`: those before it failed.
    void removeInvalidDownloadItem(const std::string& name);

    /// Hands the oldest result to every listener; at most one a call.
    void processResponseData(float dt);

    void httpComplete(qv::NHttpResponse* response) override;
    /// Progress is not shown.
    void httpProgress(void* /*url*/, double /*total*/, double /*now*/) override {}

    /// Where the service is: a URL ending in "/image/upload", and its port.
    const std::string& serviceUrl() const { return url_; }

private:
    PhotoRequest();

    void sendForm(Kind kind, uint32_t uid, int32_t appid, int16_t channel, const std::string& account,
                  const std::string& path);
    /// Aims the request at the service and at this client.
    void prepare(qv::NHttpRequest& request, Kind kind, const std::string& url) const;
    std::unique_ptr<qv::NHttpRequest> newRequest(Kind kind, const std::string& url) const;
    void removeInvalidDownloadItemLocked(const std::string& name);

    ListenerList<PhotoRequestListener> listeners_;
    std::string url_;
    uint16_t port_ = 80;

    std::mutex mutex_; // Guards what the HTTP worker touches: the two below.
    std::deque<PhotoRequestPack> results_;
    std::deque<std::string> pendingDownloads_;
};

} // namespace quivane
