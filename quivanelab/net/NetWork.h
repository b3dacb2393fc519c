#pragma once

// One TCP connection, run by two threads of its own. The receive thread connects, cuts packets out of the
// byte stream and reports what happens; the send thread sends the queued buffers in order. The owner
// describes the framing and sets its callbacks before `startConnect`; they are called on those threads.

#include "engine/base/Ref.h"
#include "quivanelab/net/TcpSocket.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace qv {

class NetMemNode;
class NetWork;

/// What the receive thread is to do.
enum class tENetEvent {
    Idle = 0, ///< Receive, when connected.
    Connect = 1,
    RetryConnect = 2,
    ExceptionReconnect = 3, ///< Wait for the owner.
    Close = 4,              ///< Final: only `startConnect` leaves it.
};

enum class NetFailure {
    None = 0,
    ConnectTimeOut = 1,
    PeerClosed = 2,
    TooManyReconnects = 3,
    Send = 4, ///< The only one that leaves the connection open.
    Read = 7,
};

/// An observer of a connection. It stands in for each callback that is not set.
class NetWorkListener {
public:
    virtual void onConnected(NetWork&) {}
    virtual void onFailed(NetWork&, NetFailure) {}
    virtual void onReceived(NetWork&) {}
    virtual void onBeforeWait(NetWork&) {}

    /// Completes a header of which `received` bytes have come, and gives its length, or 0 or less to fail.
    virtual int completeHead(NetWork&, uint8_t* /*header*/, int /*received*/) { return -1; }
    virtual uint32_t contentLength(const uint8_t* /*header*/) { return 0; }
    virtual void onEventUpdate(NetWork&, tENetEvent) {}

protected:
    /// A listener is never deleted through this interface.
    ~NetWorkListener() = default;
};

class NetWork {
public:
    using Callback = std::function<void(NetWork&)>;
    using FailureCallback = std::function<void(NetFailure)>;
    using ContentLength = uint32_t (*)(const uint8_t* header);

    /// `host` is a name or an address, with or without "http://" and a path. Null when there is no socket.
    static std::unique_ptr<NetWork> create(std::string_view host, uint16_t port);

    /// Closes without waiting for the peer, a lookup or a connect. Not for a callback to call.
    virtual ~NetWork();

    NetWork(const NetWork&) = delete;
    NetWork& operator=(const NetWork&) = delete;

    /// Starts connecting, after closing what was open.
    virtual void startConnect();
    void reConnect() { startConnect(); }

    /// Ends the threads. Buffers still queued are not sent.
    void closeNetWork() { setCurEvent(tENetEvent::Close); }

    /// Does nothing once the event is `Close`.
    void setCurEvent(tENetEvent event);
    tENetEvent getCurEvent() const { return event_; }

    /// Queues the unread bytes of `node`, which the send thread consumes as they leave.
    void addSendNode(engine::Ref<NetMemNode> node);
    void sendDataToHost(const uint8_t* data, uint32_t size);

    /// The oldest received packet, header included; null when there is none. Each packet is queued and its
    /// received callback called at once, so the callback finds it at the front.
    engine::Ref<NetMemNode> getRecvNode();

    // Framing. Set before `startConnect`.
    void setRecvPackHeadLength(int16_t length) { headLength_ = length; }
    int16_t getRecvPackHeadLength() const { return headLength_; }

    /// `length` gives the whole length of a packet, header included.
    void setRecvContentLength(ContentLength length) { contentLength_ = length; }

    /// A longer packet is delivered in pieces; 0 is no limit.
    void setMaxRecvSize(int size) { maxRecvSize_ = size; }
    int getMaxRecvSize() const { return maxRecvSize_; }

    /// When off, a header that comes short is the listener's to complete.
    void setTryRecvedAllHead(bool complete) { completesHead_ = complete; }
    bool getTryRecvedAllHead() const { return completesHead_; }

    /// Once this returns, the old callbacks are neither running nor called again. Not for a callback to call.
    void setCBFunction(Callback onConnected, Callback onReceived, FailureCallback onFailed);
    void setListener(NetWorkListener* listener) { listener_ = listener; }
    NetWorkListener* getListener() const { return listener_; }

    /// Whether the listener is told the current event on every turn of the receive thread.
    void startNotifyWait(bool notify) { notifiesEvents_ = notify; }
    bool getNotifyWait() const { return notifiesEvents_; }

    /// For how long after a first failure connecting is tried again, once a second.
    void setConnectTimeOut(int16_t seconds) { connectTimeOut_ = seconds; }
    int16_t getConnectTimeOut() const { return connectTimeOut_; }

    /// For how long one connect, one send, or the rest of a packet may make no progress.
    void setStallTimeOut(std::chrono::milliseconds timeOut) { stallTimeOut_ = timeOut; }

    /// With a limit above 0, a failed read leaves the event at `ExceptionReconnect` instead of closing.
    void setExcepConncetCount(int16_t limit, bool onlyWithPendingData);
    int16_t getExcepConncetCount() const { return exceptionLimit_; }
    void setCurExcepConncetCount(int16_t attempts) { exceptionAttempts_ = attempts; }
    int16_t getCurExcepConncetCount() const { return exceptionAttempts_; }

    const std::string& getHostName() const { return hostName_; }
    int getSocketFD() const { return socket_.descriptor(); }
    bool getIsConnected() const { return connected_; }
    bool checkHostIsClose() const { return false; }
    size_t getWirteBufQueueSize() const;
    size_t getReadBufQueueSize() const;

    /// How far the packet being read has come, as a fraction and, where asked for, in bytes.
    float getCurPackRecved(int* received, int* expected) const;

    /// For a caller that must see a queue or the event stay as they are across several calls. Each pair is
    /// held alone, and the operations that take the same lock must not be called while it is held.
    void lockRead() const { readMutex_.lock(); }
    void unlockRead() const { readMutex_.unlock(); }
    void lockWrite() const { writeMutex_.lock(); }
    void unlockWrite() const { writeMutex_.unlock(); }
    void lockEvent() { eventMutex_.lock(); }
    void unlockEvent() { eventMutex_.unlock(); }
    void lockException() { exceptionMutex_.lock(); }
    void unlockException() { exceptionMutex_.unlock(); }

    int16_t getConnectHistory() const { return connectCount_; }
    void cleanConnectHistrory() { connectCount_ = 0; }
    uint32_t getRecvNodeHistrory() const { return packetCount_; }
    void cleanRecvNodeHistrory() { packetCount_ = 0; }

    /// The failure that a read's result stands for.
    static NetFailure getFailEvent(int readResult);

    // Over all connections.
    static uint32_t getTotalSendBytes() { return totalSent_; }
    static uint32_t getTotalRecvBytes() { return totalReceived_; }
    static uint32_t getThreadReciveTick() { return receiveTicks_; }
    static uint32_t getThreadSendTick() { return sendTicks_; }

protected:
    NetWork() = default;

private:
    bool init(std::string_view host, uint16_t port);
    bool creatSocketAndSetSockOpt();
    void waitSocketClosed();
    bool isClosing() const { return event_ == tENetEvent::Close; }

    void runReceiver();
    void stepReceiver();
    bool connectToHost();
    void onConnectFailed();
    void giveUpConnecting(NetFailure failure);
    void recvManage();
    int recvHead();
    int recvBody(NetMemNode& node);
    int recvPacket(uint32_t length);
    void onReadFailed(int readResult);
    bool checkExceptionReconnect() const;
    void disconnect();

    void runSender();
    engine::Ref<NetMemNode> waitForNodeToSend(size_t stuck);
    bool sendManage(NetMemNode& node);

    void successNotify(const Callback& callback, void (NetWorkListener::*fallback)(NetWork&));
    void failNotify(NetFailure failure);

    static inline std::atomic<uint32_t> totalSent_{0};
    static inline std::atomic<uint32_t> totalReceived_{0};
    static inline std::atomic<uint32_t> receiveTicks_{0};
    static inline std::atomic<uint32_t> sendTicks_{0};

    std::string hostName_;
    uint16_t port_ = 0;
    TcpSocket socket_;
    std::thread receiver_;
    std::atomic<tENetEvent> event_{tENetEvent::Idle};
    std::atomic<bool> connected_{false};

    int16_t headLength_ = 0;
    ContentLength contentLength_ = nullptr;
    int maxRecvSize_ = 0;
    bool completesHead_ = true;
    std::atomic<int16_t> connectTimeOut_{15};
    std::atomic<std::chrono::milliseconds> stallTimeOut_{TcpSocket::kTimeOut};
    std::atomic<int16_t> exceptionLimit_{0};
    std::atomic<int16_t> exceptionAttempts_{0};
    std::atomic<bool> exceptionNeedsPendingData_{false};

    // The receive thread's own.
    std::thread sender_;
    std::optional<uint32_t> address_;
    std::chrono::steady_clock::time_point firstConnectFailure_;
    std::vector<uint8_t> head_;

    std::atomic<int16_t> connectCount_{0};
    std::atomic<uint32_t> packetCount_{0};
    std::atomic<int> packetReceived_{0};
    std::atomic<int> packetExpected_{0};

    std::mutex eventMutex_;     ///< Held while the event changes.
    std::mutex exceptionMutex_; ///< Taken by nobody but the holders of `lockException`.

    mutable std::mutex readMutex_;
    std::deque<engine::Ref<NetMemNode>> readQueue_;

    mutable std::mutex writeMutex_;
    std::condition_variable sendSignal_;
    std::deque<engine::Ref<NetMemNode>> writeQueue_;

    std::mutex callbackMutex_; ///< Held while a callback runs.
    Callback onConnected_;
    Callback onReceived_;
    FailureCallback onFailed_;
    std::atomic<NetWorkListener*> listener_{nullptr};
    std::atomic<bool> notifiesEvents_{false};
};

} // namespace qv
