#include "quivanelab/net/NHttpClient.h"

#include "engine/base/Log.h"
#include "quivanelab/net/NHttpListener.h"
#include "quivanelab/net/NHttpResponse.h"

// Requests describe their forms in the terms of curl_formadd, and progress is told through the progress
// function of doubles, both of which newer releases call deprecated.
#define CURL_DISABLE_DEPRECATION
#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <utility>

namespace qv {

namespace {

/// This build has no address-lookup service of its own; callers name theirs.
constexpr const char* kAddressLookupUrl = "http://localhost/ip";

using RequestType = NHttpRequest::HttpRequestType;
using FormOption = NHttpRequest::FormOption;

constexpr int kStatusOk = 200;
constexpr int kStatusPartialContent = 206;
constexpr size_t kMaxKeptHeaders = 1023;
/// A header callback has seen at least a status line ("HTTP/1.1 200\r\n") once this many bytes have come.
constexpr uint32_t kStatusLineSize = 19;
constexpr size_t kMaxFormOptions = 15;

std::mutex instanceMutex;
NHttpClient* instance = nullptr;

NHttpClient* existingInstance() {
    const std::lock_guard lock(instanceMutex);
    return instance;
}

bool carriesResource(int status) {
    return status == kStatusOk || status == kStatusPartialContent;
}

// The requests name libcurl's form options by their numbers, which libcurl keeps from release to release.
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

/// Whether a group is one of the shapes that go to `curl_formadd` value by value: an array of its own, a
/// name and its contents, or a file from memory (name, file name, data, length). In any other group an
/// array is left out.
bool takesArrays(const NHttpRequest::FormGroup& group) {
    return (group.size() == 1 && group[0].option == FormOption::Array) || group.size() == 2 ||
           (group.size() == 4 && group[1].option == FormOption::Buffer);
}

/// Every group goes to libcurl as one array of options, whatever its shape: a group that could be given to
/// `curl_formadd` value by value means the same as an array. Each value goes in by what its option takes,
/// lengths included: a pointer to contents without their length would be read up to a terminator that
/// binary contents need not have.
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

template <typename Value> bool setOption(void* handle, CURLoption option, Value value) {
    return curl_easy_setopt(handle, option, value) == CURLE_OK;
}

} // namespace

NHttpClient* NHttpClient::getInstance() {
    const std::lock_guard lock(instanceMutex);
    if (!instance)
        instance = new NHttpClient;
    return instance;
}

void NHttpClient::destroyInstance() {
    NHttpClient* client = existingInstance();
    if (!client)
        return;
    // It stays the instance until its worker has ended, since a listener may be about to send.
    client->stopWorker();
    const std::lock_guard lock(instanceMutex);
    delete std::exchange(instance, nullptr);
}

NHttpClient::~NHttpClient() = default;

void NHttpClient::send(std::unique_ptr<NHttpRequest> request) {
    if (!request)
        return;
    const std::lock_guard lock(mutex_);
    if (!lazyInit())
        return;
    if (!request->getListener())
        request->setListener(defaultListener_);
    requests_.push_back(std::move(request));
    sem_post(requestSignal_.get());
}

void NHttpClient::setReponseLisener(NHttpListener* listener) {
    const std::lock_guard lock(mutex_);
    defaultListener_ = listener;
}

void NHttpClient::cancelRequests(const NHttpListener* listener) {
    if (NHttpClient* client = existingInstance())
        client->forget(listener);
}

bool NHttpClient::isIdle() {
    NHttpClient* client = existingInstance();
    if (!client)
        return true;
    const std::lock_guard calls(client->callMutex_);
    const std::lock_guard lock(client->mutex_);
    return client->requests_.empty() && !client->running_;
}

void NHttpClient::forget(const NHttpListener* listener) {
    const std::lock_guard calls(callMutex_);
    const std::lock_guard lock(mutex_);
    std::erase_if(requests_, [&](const auto& request) { return request->getListener() == listener; });
    if (defaultListener_ == listener)
        defaultListener_ = nullptr;
    if (running_ && running_->getListener() == listener) {
        cancelled_ = true;
        stop_ = true;
    }
}

std::string NHttpClient::stopCurrentRequest() {
    const std::lock_guard lock(mutex_);
    if (!running_)
        return {};
    stop_ = true;
    return running_->getUrl();
}

/// Called under `mutex_`. A client that is being deleted starts nothing.
bool NHttpClient::lazyInit() {
    if (started_)
        return true;
    if (quit_)
        return false;
    // A worker whose wait failed has left the loop and let go of the signal; the next request starts another.
    if (worker_.joinable())
        worker_.join();
    if (!initSemphore())
        return false;
    worker_ = std::thread(&NHttpClient::runWorker, this);
    started_ = true;
    return true;
}

bool NHttpClient::initSemphore() {
    auto* signal = new (std::nothrow) sem_t;
    if (signal && sem_init(signal, 0, 0) == 0) {
        requestSignal_.reset(signal);
        return true;
    }
    delete signal;
    engine::log("Init HttpRequest Semaphore failed");
    return false;
}

void NHttpClient::SignalCloser::operator()(sem_t* signal) const {
    sem_destroy(signal);
    delete signal;
}

void NHttpClient::stopWorker() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        if (requestSignal_)
            sem_post(requestSignal_.get());
    }
    if (worker_.joinable())
        worker_.join();
}

void NHttpClient::runWorker() {
    engine::AutoreleasePool pool;
    while (const auto response = getTopRequest()) {
        prossTask(*response);
        pool.drain();
    }
    const std::lock_guard lock(mutex_);
    requestSignal_.reset();
    started_ = false;
    engine::log("///////////////==exit http pthread==////////////////");
}

/// Waits for a request and makes it the running one. Null means that the worker is to end.
engine::Ref<NHttpResponse> NHttpClient::getTopRequest() {
    for (;;) {
        if (sem_wait(requestSignal_.get()) != 0) {
            // A signal handled on this thread cuts the wait short without ending it.
            if (errno == EINTR)
                continue;
            engine::log("HttpRequest async thread semaphore error: %s\n", std::strerror(errno));
            return nullptr;
        }
        const std::lock_guard lock(mutex_);
        if (quit_)
            return nullptr;
        // A cancelled request leaves its post behind.
        if (requests_.empty())
            continue;
        auto response = engine::makeRef<NHttpResponse>(std::move(requests_.front()));
        requests_.pop_front();
        running_ = response->getHttpRequest();
        stop_ = false;
        return response;
    }
}

void NHttpClient::prossTask(NHttpResponse& response) {
    const NHttpRequest& request = *response.getHttpRequest();
    handle_ = curl_easy_init();
    runningResponse_ = &response;
    bool succeeded = false;
    if (!handle_) {
        engine::log("Http request cannot be made: %s", request.getUrl().c_str());
    } else if ((!request.savesToFile() || request.getWriteFile()) && configure(request)) {
        engine::log("Http request: %s", request.getUrl().c_str());
        const CURLcode outcome = curl_easy_perform(handle_);
        readResponseCode(response);
        succeeded = outcome == CURLE_OK && carriesResource(response.getResponseCode()) &&
                    restartUnlessResumed(response);
    }
    curl_formfree(std::exchange(form_, nullptr));
    response.setSuccess(succeeded);
    tryToComplete(response);
    curl_easy_cleanup(std::exchange(handle_, nullptr));
    runningResponse_ = nullptr;
}

bool NHttpClient::configure(const NHttpRequest& request) {
    static_assert(kErrorBufferSize == CURL_ERROR_SIZE);
    const auto write = request.getWriteCallBack();
    // libcurl may not raise signals on a thread of its own.
    if (!setOption(handle_, CURLOPT_ERRORBUFFER, errorBuffer_.data()) ||
        !setOption(handle_, CURLOPT_NOSIGNAL, 1L))
        return false;
    if (request.isFailLongErrorEnable() && !setOption(handle_, CURLOPT_FAILONERROR, 1L))
        return false;
    if (recvTimeout_ >= 1 && !setOption(handle_, CURLOPT_TIMEOUT, long{recvTimeout_}))
        return false;
    const bool common =
        setOption(handle_, CURLOPT_CONNECTTIMEOUT, long{connectTimeout_}) &&
        setOption(handle_, CURLOPT_URL, request.getUrl().c_str()) &&
        setOption(handle_, CURLOPT_HEADERFUNCTION, &WriteHeadData) &&
        setOption(handle_, CURLOPT_HEADERDATA, this) &&
        setOption(handle_, CURLOPT_WRITEFUNCTION, write ? write : &WriteData) &&
        setOption(handle_, CURLOPT_WRITEDATA, write ? static_cast<void*>(runningResponse_) : this) &&
        setOption(handle_, CURLOPT_PORT, long{request.getRequestPort()}) &&
        setOption(handle_, CURLOPT_NOPROGRESS, 0L) &&
        setOption(handle_, CURLOPT_PROGRESSFUNCTION, &progressSchedule) &&
        setOption(handle_, CURLOPT_PROGRESSDATA, request.getUrl().c_str());
    if (!common)
        return false;

    const uint32_t range = request.getRequestRange();
    const std::string rangeText = std::to_string(range) + "-";
    switch (request.getRequestType()) {
    case RequestType::Head:
        return setOption(handle_, CURLOPT_NOBODY, 1L) && setOption(handle_, CURLOPT_FOLLOWLOCATION, 1L) &&
               (range == 0 || setOption(handle_, CURLOPT_RANGE, rangeText.c_str()));
    case RequestType::Get:
        return setOption(handle_, CURLOPT_FOLLOWLOCATION, 1L) &&
               (range == 0 || setOption(handle_, CURLOPT_RANGE, rangeText.c_str()));
    case RequestType::Post: {
        // Given no data at all, libcurl would read the body from standard input.
        const char* data = request.getRequestData();
        return setOption(handle_, CURLOPT_POST, 1L) &&
               setOption(handle_, CURLOPT_POSTFIELDS, data ? data : "") &&
               setOption(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.getRequestDataSize())) &&
               configureForm(request);
    }
    case RequestType::Plain:
        return true;
    }
    return false;
}

bool NHttpClient::configureForm(const NHttpRequest& request) {
    curl_httppost* last = nullptr;
    for (const auto& group : request.getFormOptValues()) {
        if (group.size() > kMaxFormOptions)
            continue;
        std::vector<curl_forms> options;
        const bool arrays = takesArrays(group);
        for (const auto& value : group) {
            if (arrays || value.option != FormOption::Array)
                appendOption(options, value);
        }
        options.push_back({CURLFORM_END, nullptr});
        if (curl_formadd(&form_, &last, CURLFORM_ARRAY, options.data(), CURLFORM_END) != CURL_FORMADD_OK)
            return false;
    }
    return !form_ || setOption(handle_, CURLOPT_HTTPPOST, form_);
}

void NHttpClient::readResponseCode(NHttpResponse& response) const {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    response.setResponseCode(status > 0 ? static_cast<int>(status) : NHttpResponse::kNoResponseCode);
}

/// A server that ignores the range sends the whole resource, which must not be appended to its own start.
bool NHttpClient::restartUnlessResumed(NHttpResponse& response) const {
    NHttpRequest& request = *response.getHttpRequest();
    const bool restarts = request.getRequestRange() != 0 && response.getResponseCode() == kStatusOk &&
                          request.getRequestType() != RequestType::Head;
    return !restarts || request.restartWriteFile();
}

/// Keeps one block of the body, in the request's file or in memory; false when it cannot.
bool NHttpClient::store(NHttpResponse& response, const char* data, size_t size) {
    response.setRecvdSize(response.getRecvdSize() + static_cast<uint32_t>(size));
    readResponseCode(response);
    if (size == 0)
        return true;
    std::FILE* file = response.getHttpRequest()->getWriteFile();
    if (file && carriesResource(response.getResponseCode())) {
        return restartUnlessResumed(response) && std::fwrite(data, 1, size, file) == size &&
               std::fflush(file) == 0;
    }
    std::string& body = response.getResponseData();
    if (body.size() + size > NHttpResponse::kMaxBodyInMemory)
        return false;
    body.append(data, size);
    return true;
}

/// The stop flag stops one transfer, so the check that finds it clears it.
bool NHttpClient::checkAbort() {
    return quit_ || stop_.exchange(false);
}

// libcurl aborts when a write callback gives any count but the one it was offered.

size_t NHttpClient::WriteData(char* data, size_t size, size_t count, void* client) {
    auto& self = *static_cast<NHttpClient*>(client);
    const size_t length = size * count;
    if (self.checkAbort())
        return length + 1;
    return self.store(*self.runningResponse_, data, length) ? length : length + 1;
}

size_t NHttpClient::WriteHeadData(char* data, size_t size, size_t count, void* client) {
    auto& self = *static_cast<NHttpClient*>(client);
    const size_t length = size * count;
    if (self.checkAbort())
        return length + 1;
    NHttpResponse& response = *self.runningResponse_;
    response.setHeadSize(response.getHeadSize() + static_cast<uint32_t>(length));
    if (response.getHeadSize() > kStatusLineSize &&
        response.getResponseCode() == NHttpResponse::kNoResponseCode)
        self.readResponseCode(response);
    if (response.getHttpRequest()->isNoteHeadDatas() && response.getHeadDatas().size() <= kMaxKeptHeaders)
        response.getHeadDatas().append(data, length);
    return length;
}

int NHttpClient::progressSchedule(void* url, double total, double now, double, double upNow) {
    NHttpClient* self = existingInstance();
    if (!self || self->checkAbort())
        return 1;
    if (self->expectedSize_ == 0)
        self->expectedSize_ = static_cast<uint32_t>(total);

    // Bytes that leave count as flow too, or a long upload would seem to stall while nothing comes back.
    const auto moved = static_cast<uint64_t>(now) + static_cast<uint64_t>(upNow);
    const auto time = std::chrono::steady_clock::now();
    if (moved != self->lastReceived_) {
        self->stallStart_.reset();
    } else if (!self->stallStart_) {
        self->stallStart_ = time;
    } else if (time - *self->stallStart_ >= std::chrono::seconds(self->noFlowTimeout_)) {
        return 1;
    }
    self->lastReceived_ = moved;

    double figure = 0;
    if (curl_easy_getinfo(self->handle_, CURLINFO_SPEED_DOWNLOAD, &figure) == CURLE_OK)
        self->downloadSpeed_ = figure;
    if (curl_easy_getinfo(self->handle_, CURLINFO_TOTAL_TIME, &figure) == CURLE_OK)
        self->totalTime_ = figure;
    self->tryToProgress(static_cast<const char*>(url), total, now);
    return 0;
}

void NHttpClient::tryToProgress(const char* url, double total, double now) {
    const std::lock_guard calls(callMutex_);
    const NHttpRequest* request = running_;
    if (request && request->getListener() && !cancelled_)
        request->getListener()->httpProgress(const_cast<char*>(url), total, now);
}

void NHttpClient::tryToComplete(NHttpResponse& response) {
    NHttpRequest& request = *response.getHttpRequest();
    if (!request.closeWriteFile())
        response.setSuccess(false);
    // Only a reply of the size it announced is whole; one that announced none is whole only when empty. A
    // header probe asks for no body, so the size it hears of is the resource's, not one it must receive.
    response.setUrlAllSize(request.getRequestRange() + expectedSize_);
    if (request.getRequestType() != RequestType::Head && response.getRecvdSize() != expectedSize_)
        response.setSuccess(false);
    expectedSize_ = 0;
    lastReceived_ = 0;
    stallStart_.reset();

    const std::lock_guard calls(callMutex_);
    {
        const std::lock_guard lock(mutex_);
        running_ = nullptr;
    }
    if (std::exchange(cancelled_, false) || quit_)
        return;
    if (NHttpListener* listener = request.getListener())
        listener->httpComplete(&response);
    else
        pushReponse(response);
}

void NHttpClient::pushReponse(NHttpResponse& response) {
    const std::lock_guard lock(mutex_);
    keptResponses_.emplace_back(&response);
}

void NHttpClient::send_requestMyIp(const char* url) {
    auto request = std::make_unique<NHttpRequest>();
    request->parseURL(url ? url : kAddressLookupUrl);
    request->setRequestType(NHttpRequest::HttpRequestType::Get);
    send(std::move(request));
}

std::string NHttpClient::convertResponseToIpFromVerifyIp(const NHttpResponse* response) {
    if (!response)
        return {};
    const std::string& body = response->getResponseData();
    const size_t open = body.find('[');
    if (open == std::string::npos)
        return {};
    const size_t close = body.find_first_not_of("0123456789.", open + 1);
    if (close == std::string::npos || body[close] != ']')
        return {};
    return body.substr(open + 1, close - open - 1);
}

} // namespace qv
