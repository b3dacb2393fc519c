#pragma once

// Runs HTTP requests one at a time, in the order they were sent, on a worker thread of its own. Each request
// reports to the listener that it was bound to when it was sent.

#include "engine/base/Ref.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    void setConnectTimeout(int seconds) { connectTimeout_ = seconds; }
    int getConnectTimeout() const { return connectTimeout_; }

    /// The limit on a whole transfer; there is none below 1.
    int getRecvTimeout() const { return recvTimeout_; }

    /// The running transfer's average, in bytes a second; 0 between transfers.
    double getDownloadSpeed() const { return downloadSpeed_; }

    /// Asks `url`, or the built-in endpoint when it is null, for the device's public address.
    void send_requestMyIp(const char* url);

    /// The "[1.2.3.4]" of that answer without its brackets; an empty text when it has none.
    static std::string convertResponseToIpFromVerifyIp(const NHttpResponse& response);

private:
    NHttpClient() = default;
    virtual ~NHttpClient();

    void lazyInit();
    void stopWorker();
    void runWorker();
    engine::Ref<NHttpResponse> getTopRequest();
    void prossTask(NHttpResponse& response);
    bool checkAbort() const { return quit_ || stop_; }
    void tryToProgress(const NHttpRequest& request, double total, double now, double speed);
    void tryToComplete(NHttpResponse& response);
    void pushReponse(NHttpResponse& response);
    void forget(const NHttpListener* listener);

    std::atomic<int> connectTimeout_{15};
    std::atomic<int> recvTimeout_{-1};
    std::atomic<int> noFlowTimeout_{60};
    std::atomic<double> downloadSpeed_{0};
    std::atomic<bool> quit_{false};
    std::atomic<bool> stop_{false};

    /// Held while a listener is called, and taken before `mutex_`.
    std::mutex callMutex_;
    bool cancelled_ = false; ///< The running request's listener is gone. Guarded by `callMutex_`.

    std::mutex mutex_; ///< Guards what follows.
    /// Signalled once for each queued request: the semaphore of the first `send` (`initSemphore`), made with
    /// the client, so that starting the worker cannot fail half-way.
    std::condition_variable requestSignal_;
    std::deque<std::unique_ptr<NHttpRequest>> requests_;
    std::vector<engine::Ref<NHttpResponse>> keptResponses_; ///< Those that had no listener.
    NHttpListener* defaultListener_ = nullptr;
    NHttpRequest* running_ = nullptr;
    std::thread worker_;
};

} // namespace qv
