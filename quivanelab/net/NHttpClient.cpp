#include "quivanelab/net/NHttpClient.h"

#include "engine/base/Log.h"
#include "quivanelab/net/HttpTransfer.h"
#include "quivanelab/net/NHttpListener.h"
#include "quivanelab/net/NHttpResponse.h"

namespace qv {

namespace {

/// This build has no address-lookup service of its own; callers name theirs.
constexpr const char* kAddressLookupUrl = "http://localhost/ip";

std::mutex instanceMutex;
NHttpClient* instance = nullptr;

NHttpClient* existingInstance() {
    const std::lock_guard lock(instanceMutex);
    return instance;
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
    if (!request->getListener())
        request->setListener(defaultListener_);
    requests_.push_back(std::move(request));
    lazyInit();
    requestSignal_.notify_one();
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

void NHttpClient::lazyInit() {
    if (!quit_ && !worker_.joinable())
        worker_ = std::thread(&NHttpClient::runWorker, this);
}

void NHttpClient::stopWorker() {
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
        requestSignal_.notify_one();
    }
    if (worker_.joinable())
        worker_.join();
}

void NHttpClient::runWorker() {
    engine::AutoreleasePool pool;
    while (const auto response = getTopRequest()) {
        prossTask(*response);
        tryToComplete(*response);
        pool.drain();
    }
    engine::log("///////////////==exit http pthread==////////////////");
}

/// Waits for a request and makes it the running one. Null means that the worker is to end.
engine::Ref<NHttpResponse> NHttpClient::getTopRequest() {
    std::unique_lock lock(mutex_);
    requestSignal_.wait(lock, [this] { return quit_ || !requests_.empty(); });
    if (quit_)
        return nullptr;
    auto response = engine::makeRef<NHttpResponse>(std::move(requests_.front()));
    requests_.pop_front();
    running_ = response->getHttpRequest();
    stop_ = false;
    return response;
}

void NHttpClient::prossTask(NHttpResponse& response) {
    const NHttpRequest& request = *response.getHttpRequest();
    const HttpTransferSettings settings{
        .connectTimeout = connectTimeout_,
        .recvTimeout = recvTimeout_,
        .noFlowTimeout = noFlowTimeout_,
        .mustAbort = [this] { return checkAbort(); },
        .onProgress = [&](double total, double now,
                          double speed) { tryToProgress(request, total, now, speed); },
    };
    runHttpTransfer(response, settings);
    downloadSpeed_ = 0;
}

void NHttpClient::tryToProgress(const NHttpRequest& request, double total, double now, double speed) {
    downloadSpeed_ = speed;
    const std::lock_guard calls(callMutex_);
    if (request.getListener() && !cancelled_)
        request.getListener()->httpProgress(request.getUrl().c_str(), total, now);
}

void NHttpClient::tryToComplete(NHttpResponse& response) {
    const std::lock_guard calls(callMutex_);
    {
        const std::lock_guard lock(mutex_);
        running_ = nullptr;
    }
    if (std::exchange(cancelled_, false) || quit_)
        return;
    if (NHttpListener* listener = response.getHttpRequest()->getListener())
        listener->httpComplete(response);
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

std::string NHttpClient::convertResponseToIpFromVerifyIp(const NHttpResponse& response) {
    const std::string& body = response.getResponseData();
    const size_t open = body.find('[');
    if (open == std::string::npos)
        return {};
    const size_t close = body.find_first_not_of("0123456789.", open + 1);
    if (close == std::string::npos || body[close] != ']')
        return {};
    return body.substr(open + 1, close - open - 1);
}

} // namespace qv
