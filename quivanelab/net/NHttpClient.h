#pragma once

// Runs HTTP requests one at a time, in the order they were sent, on a worker thread of its own. Each request
// reports to the listener that it was bound to when it was sent.

#include "engine/base/Ref.h"

#include <semaphore.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct curl_httppost;

namespace qv {

class NHttpListener;
class NHttpRequest;
class NHttpResponse;

class NHttpClient {
public:
    static NHttpClient* getInstance();

    /// Aborts the running transfer and drops the queued ones; no listener hears of them. Not for a listener's
    /// callbacks to call.
    static void destroyInstance();

    /// Queues `request`; any thread may. One without a listener is bound to that of `setReponseLisener`.
    void send(std::unique_ptr<NHttpRequest> request);

    /// The listener of later requests that name none.
    void setReponseLisener(NHttpListener* listener);

    /// Drops and aborts the requests of `listener`, if there is a client. Once this returns the listener is
    /// not called again, so its destructor calls it first; its callbacks must not.
    static void cancelRequests(const NHttpListener* listener);

    /// Whether no request is queued or running. Not for a listener's callbacks to call.
    static bool isIdle();

    /// Makes the running transfer fail and gives its URL; an empty text when none runs.
    std::string stopCurrentRequest();

    /// A transfer that moves no byte for this long fails. Like the next, it holds for all later transfers.
    void setNoFlowTimeout(int seconds) { noFlowTimeout_ = seconds; }
    int getNoFlowTimeout() const { return noFlowTimeout_; }
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    int getConnectTimeout() const { return connectTimeout_; }

    /// The limit on a whole transfer; there is none below 1.
    int getRecvTimeout() const { return recvTimeout_; }

    /// The average of the running transfer, or of the last one, in bytes a second.
    double getDownloadSpeed() const { return downloadSpeed_; }

    /// Asks `url`, or the built-in endpoint when it is null, for the device's public address.
    void send_requestMyIp(const char* url);

    /// The "[1.2.3.4]" of that answer without its brackets; an empty text when it has none.
    static std::string convertResponseToIpFromVerifyIp(const NHttpResponse* response);

private:
    NHttpClient() = default;
    virtual ~NHttpClient();

    /// Starts the worker on the first request; false when it cannot be started.
    bool lazyInit();
    bool initSemphore();
    void stopWorker();
    void runWorker();
    engine::Ref<NHttpResponse> getTopRequest();

    // One transfer, on the worker.
    void prossTask(NHttpResponse& response);
    bool configure(const NHttpRequest& request);
    bool configureForm(const NHttpRequest& request);
    void readResponseCode(NHttpResponse& response) const;
    bool restartUnlessResumed(NHttpResponse& response) const;
    bool store(NHttpResponse& response, const char* data, size_t size);
    bool checkAbort();
    void tryToProgress(const char* url, double total, double now);
    void tryToComplete(NHttpResponse& response);
    void pushReponse(NHttpResponse& response);
    void forget(const NHttpListener* listener);

    // libcurl's callbacks. The body and header ones are given the client, the progress one the URL.
    static size_t WriteData(char* data, size_t size, size_t count, void* client);
    static size_t WriteHeadData(char* data, size_t size, size_t count, void* client);
    static int progressSchedule(void* url, double total, double now, double upTotal, double upNow);

    std::atomic<int> connectTimeout_{15};
    std::atomic<int> recvTimeout_{-1};
    std::atomic<int> noFlowTimeout_{60};

    // The no-flow watch and libcurl's figures of the running transfer, kept by the worker.
    uint64_t lastReceived_ = 0; ///< Bytes that moved, both ways: an upload that moves is no stall.
    std::optional<std::chrono::steady_clock::time_point> stallStart_;
    std::atomic<double> downloadSpeed_{0};
    std::atomic<double> totalTime_{0};
    std::atomic<bool> quit_{false};
    std::atomic<bool> stop_{false};

    void* handle_ = nullptr;                   ///< The running transfer's libcurl handle.
    NHttpResponse* runningResponse_ = nullptr; ///< And its response. Both the worker's own.
    curl_httppost* form_ = nullptr;
    uint32_t expectedSize_ = 0; ///< The first size that libcurl announced, without the range.
    static constexpr size_t kErrorBufferSize = 256;
    std::array<char, kErrorBufferSize> errorBuffer_{};

    /// Held while a listener is called, and taken before `mutex_`.
    std::mutex callMutex_;
    bool cancelled_ = false; ///< The running request's listener is gone. Guarded by `callMutex_`.

    std::mutex mutex_; ///< Guards what follows.
    struct SignalCloser {
        void operator()(sem_t* signal) const;
    };
    /// Posted once for each queued request and once to end the worker.
    std::unique_ptr<sem_t, SignalCloser> requestSignal_;
    std::atomic<bool> started_{false};
    std::deque<std::unique_ptr<NHttpRequest>> requests_;
    std::vector<engine::Ref<NHttpResponse>> keptResponses_; ///< Those that had no listener.
    NHttpListener* defaultListener_ = nullptr;
    NHttpRequest* running_ = nullptr;
    std::thread worker_;
};

} // namespace qv
