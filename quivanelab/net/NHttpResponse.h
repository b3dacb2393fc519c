#pragma once

#include "quivanelab/net/NHttpRequest.h"
#include "quivanelab/net/RefeCountObject.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

/// What came of one request, which it owns.
class NHttpResponse : public RefeCountObject {
public:
    static constexpr int kNoResponseCode = -1;

    /// A longer body fails the request unless it goes to a file. A body cut at a fixed size, as a reply of
    /// 16 KiB once was, would be handed on as though it were whole: the limit is one that no reply kept in
    /// memory comes near, and passing it is a failure.
    static constexpr uint32_t kMaxBodyInMemory = 8 << 20;

    explicit NHttpResponse(std::unique_ptr<NHttpRequest> request) : request_(std::move(request)) {}

    NHttpRequest* getHttpRequest() const { return request_.get(); }

    /// True when the status was 200 or 206 and the whole body was received and stored.
    bool isSucceed() const { return success_; }
    bool getSuccess() const { return success_; }
    void setSuccess(bool success) { success_ = success; }

    int getResponseCode() const { return responseCode_; }
    void setResponseCode(int code) { responseCode_ = code; }

    /// The body, unless it went to the request's file.
    std::string& getResponseData() { return body_; }
    const std::string& getResponseData() const { return body_; }

    /// The body bytes of this transfer.
    uint32_t getRecvdSize() const { return receivedSize_; }
    void setRecvdSize(uint32_t size) { receivedSize_ = size; }

    /// The size of the whole resource, with what a resumed download had before.
    uint32_t getUrlAllSize() const { return totalSize_; }
    void setUrlAllSize(uint32_t size) { totalSize_ = size; }

    std::string& getHeadDatas() { return headers_; }
    const std::string& getHeadDatas() const { return headers_; }
    uint32_t getHeadSize() const { return headSize_; }
    void setHeadSize(uint32_t size) { headSize_ = size; }

private:
    std::unique_ptr<NHttpRequest> request_;
    std::string body_;
    std::string headers_;
    int responseCode_ = kNoResponseCode;
    uint32_t receivedSize_ = 0;
    uint32_t totalSize_ = 0;
    uint32_t headSize_ = 0;
    bool success_ = false;
};

} // namespace qv
