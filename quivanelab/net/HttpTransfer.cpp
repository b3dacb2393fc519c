#include "quivanelab/net/HttpTransfer.h"

#include "engine/base/Log.h"
#include "quivanelab/net/NHttpResponse.h"

// Requests describe their forms in the terms of curl_formadd, which newer releases call deprecated.
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <utility>

namespace qv {

namespace {

using Clock = std::chrono::steady_clock;
using RequestType = NHttpRequest::HttpRequestType;

constexpr int kStatusOk = 200;
constexpr int kStatusPartialContent = 206;
constexpr size_t kMaxKeptHeaders = 1023;
constexpr size_t kMaxFormOptions = 15;

bool carriesResource(int status) {
    return status == kStatusOk || status == kStatusPartialContent;
}

// The requests name libcurl's form options by their numbers, which libcurl keeps from release to release.
using FormOption = NHttpRequest::FormOption;
static_assert(int(FormOption::CopyName) == CURLFORM_COPYNAME &&
              int(FormOption::PtrName) == CURLFORM_PTRNAME &&
              int(FormOption::NameLength) == CURLFORM_NAMELENGTH &&
              int(FormOption::CopyContents) == CURLFORM_COPYCONTENTS &&
              int(FormOption::PtrContents) == CURLFORM_PTRCONTENTS &&
              int(FormOption::ContentsLength) == CURLFORM_CONTENTSLENGTH &&
              int(FormOption::FileContent) == CURLFORM_FILECONTENT &&
              int(FormOption::Array) == CURLFORM_ARRAY && int(FormOption::File) == CURLFORM_FILE &&
              int(FormOption::Buffer) == CURLFORM_BUFFER &&
              int(FormOption::BufferPtr) == CURLFORM_BUFFERPTR &&
              int(FormOption::BufferLength) == CURLFORM_BUFFERLENGTH &&
              int(FormOption::ContentType) == CURLFORM_CONTENTTYPE &&
              int(FormOption::ContentHeader) == CURLFORM_CONTENTHEADER &&
              int(FormOption::FileName) == CURLFORM_FILENAME && int(FormOption::Stream) == CURLFORM_STREAM);

/// Every group goes to libcurl as one array of options, whatever its size: a group of one, two or four
/// values, which could be given to `curl_formadd` one by one, means the same as an array.
void appendOption(std::vector<curl_forms>& options, const NHttpRequest::FormOptValue& value) {
    using Kind = NHttpRequest::FormOptValue::Kind;
    const auto option = static_cast<CURLformoption>(value.option);
    if (option == CURLFORM_ARRAY) {
        // libcurl takes no array inside another.
        for (auto* entry = static_cast<const curl_forms*>(value.pointer);
             entry && entry->option != CURLFORM_END;)
            options.push_back(*entry++);
    } else if (value.kind() == Kind::Text) {
        options.push_back({option, value.text.c_str()});
    } else if (value.kind() == Kind::Pointer) {
        options.push_back({option, static_cast<const char*>(value.pointer)});
    } else if (value.kind() == Kind::Number) {
        options.push_back({option, reinterpret_cast<const char*>(static_cast<intptr_t>(value.number))});
    }
}

class Transfer {
public:
    Transfer(NHttpResponse& response, const HttpTransferSettings& settings)
        : response_(response), request_(*response.getHttpRequest()), settings_(settings) {}

    ~Transfer() {
        curl_easy_cleanup(handle_);
        curl_formfree(form_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool run();

private:
    template <typename Value> bool set(CURLoption option, Value value) {
        return curl_easy_setopt(handle_, option, value) == CURLE_OK;
    }

    curl_off_t figure(CURLINFO info) const {
        curl_off_t value = 0;
        curl_easy_getinfo(handle_, info, &value);
        return value;
    }

    bool configure();
    bool configureCallbacks();
    bool configureKind();
    bool configureRange();
    bool configureForm();
    int readStatus();
    bool restartUnlessResumed();
    bool store(std::string_view block);
    bool hasStalled(curl_off_t moved);

    static size_t WriteData(char* data, size_t size, size_t count, void* self);
    static size_t WriteHeadData(char* data, size_t size, size_t count, void* self);
    static int progressSchedule(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t sent);

    NHttpResponse& response_;
    NHttpRequest& request_;
    const HttpTransferSettings& settings_;
    CURL* handle_ = curl_easy_init();
    curl_httppost* form_ = nullptr;
    char error_[CURL_ERROR_SIZE] = {};
    uint32_t expected_ = 0; ///< The first size that libcurl announced, without the range.
    curl_off_t moved_ = 0;
    Clock::time_point lastFlow_ = Clock::now();
};

bool Transfer::run() {
    if (!handle_) {
        engine::log("Http request cannot be made: %s", request_.getUrl().c_str());
        return false;
    }
    if ((request_.savesToFile() && !request_.getWriteFile()) || !configure())
        return false;
    engine::log("Http request: %s", request_.getUrl().c_str());
    const CURLcode outcome = curl_easy_perform(handle_);
    const bool succeeded = carriesResource(readStatus()) && outcome == CURLE_OK && restartUnlessResumed();

    // Only a reply of the size it announced is whole; one that announced none is whole only when empty. A
    // header probe asks for no body, so the size it hears of is the resource's, not one it must receive.
    response_.setUrlAllSize(request_.getRequestRange() + expected_);
    const bool probes = request_.getRequestType() == RequestType::Head;
    return succeeded && (probes || response_.getRecvdSize() == expected_);
}

bool Transfer::configure() {
    return set(CURLOPT_ERRORBUFFER, error_) && set(CURLOPT_NOSIGNAL, 1L) &&
           set(CURLOPT_FAILONERROR, long{request_.isFailLongErrorEnable()}) &&
           set(CURLOPT_TIMEOUT, long{std::max(settings_.recvTimeout, 0)}) &&
           set(CURLOPT_CONNECTTIMEOUT, long{settings_.connectTimeout}) &&
           set(CURLOPT_URL, request_.getUrl().c_str()) &&
           set(CURLOPT_PORT, long{request_.getRequestPort()}) && configureCallbacks() && configureKind();
}

bool Transfer::configureCallbacks() {
    const auto write = request_.getWriteCallBack();
    return set(CURLOPT_HEADERFUNCTION, &WriteHeadData) && set(CURLOPT_HEADERDATA, this) &&
           set(CURLOPT_WRITEFUNCTION, write ? write : &WriteData) &&
           set(CURLOPT_WRITEDATA, write ? static_cast<void*>(&response_) : this) &&
           // The transfer-information callback is the progress callback (CURLOPT_PROGRESSFUNCTION and
           // CURLOPT_PROGRESSDATA) of current libcurl, with the same figures as whole numbers.
           set(CURLOPT_NOPROGRESS, 0L) && set(CURLOPT_XFERINFOFUNCTION, &progressSchedule) &&
           set(CURLOPT_XFERINFODATA, this);
}

bool Transfer::configureKind() {
    switch (request_.getRequestType()) {
    case RequestType::Head:
        return set(CURLOPT_NOBODY, 1L) && set(CURLOPT_FOLLOWLOCATION, 1L) && configureRange();
    case RequestType::Get:
        return set(CURLOPT_FOLLOWLOCATION, 1L) && configureRange();
    case RequestType::Post: {
        // Given no data at all, libcurl would read the body from standard input.
        const char* data = request_.getRequestData();
        return set(CURLOPT_POST, 1L) && set(CURLOPT_POSTFIELDS, data ? data : "") &&
               set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.getRequestDataSize())) &&
               configureForm();
    }
    case RequestType::Plain:
        return true;
    }
    return false;
}

bool Transfer::configureRange() {
    const uint32_t offset = request_.getRequestRange();
    return offset == 0 || set(CURLOPT_RANGE, (std::to_string(offset) + "-").c_str());
}

bool Transfer::configureForm() {
    curl_httppost* last = nullptr;
    for (const auto& group : request_.getFormOptValues()) {
        if (group.size() > kMaxFormOptions)
            continue;
        std::vector<curl_forms> options;
        for (const auto& value : group)
            appendOption(options, value);
        options.push_back({CURLFORM_END, nullptr});
        if (curl_formadd(&form_, &last, CURLFORM_ARRAY, options.data(), CURLFORM_END) != CURL_FORMADD_OK)
            return false;
    }
    return !form_ || set(CURLOPT_HTTPPOST, form_);
}

int Transfer::readStatus() {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response_.setResponseCode(status > 0 ? static_cast<int>(status) : NHttpResponse::kNoResponseCode);
    return response_.getResponseCode();
}

/// A server that ignores the range sends the whole resource, which must not be appended to its own start.
bool Transfer::restartUnlessResumed() {
    const bool restarts = request_.getRequestRange() != 0 && response_.getResponseCode() == kStatusOk &&
                          request_.getRequestType() != RequestType::Head;
    return !restarts || request_.restartWriteFile();
}

bool Transfer::store(std::string_view block) {
    response_.setRecvdSize(response_.getRecvdSize() + static_cast<uint32_t>(block.size()));
    std::FILE* file = request_.getWriteFile();
    if (carriesResource(readStatus()) && file) {
        return restartUnlessResumed() && std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
               std::fflush(file) == 0;
    }
    std::string& body = response_.getResponseData();
    if (body.size() + block.size() > NHttpResponse::kMaxBodyInMemory)
        return false;
    body += block;
    return true;
}

bool Transfer::hasStalled(curl_off_t moved) {
    const auto now = Clock::now();
    if (std::exchange(moved_, moved) != moved) {
        lastFlow_ = now;
        return false;
    }
    return now - lastFlow_ >= std::chrono::seconds(settings_.noFlowTimeout);
}

// libcurl aborts when a write callback gives any count but the one it was offered.

size_t Transfer::WriteData(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t length = size * count;
    return !transfer.settings_.mustAbort() && transfer.store({data, length}) ? length : length + 1;
}

size_t Transfer::WriteHeadData(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const size_t length = size * count;
    if (transfer.settings_.mustAbort())
        return length + 1;
    NHttpResponse& response = transfer.response_;
    response.setHeadSize(response.getHeadSize() + static_cast<uint32_t>(length));
    if (transfer.request_.isNoteHeadDatas() && response.getHeadDatas().size() <= kMaxKeptHeaders)
        response.getHeadDatas().append(data, length);
    return length;
}

int Transfer::progressSchedule(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t sent) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.settings_.mustAbort() || transfer.hasStalled(now + sent))
        return 1;
    if (transfer.expected_ == 0)
        transfer.expected_ = static_cast<uint32_t>(total);
    const curl_off_t speed = transfer.figure(CURLINFO_SPEED_DOWNLOAD_T);
    transfer.settings_.onProgress(static_cast<double>(total), static_cast<double>(now),
                                  static_cast<double>(speed));
    return 0;
}

} // namespace

void runHttpTransfer(NHttpResponse& response, const HttpTransferSettings& settings) {
    const bool transferred = Transfer(response, settings).run();
    const bool closed = response.getHttpRequest()->closeWriteFile();
    response.setSuccess(transferred && closed);
}

} // namespace qv
