#include "quivanelab/net/NetWork.h"

#include "engine/base/Log.h"
#include "quivanelab/net/NetMemNode.h"
#include "quivanelab/net/NetWorkManage.h"

#include <algorithm>

namespace qv {

namespace {

/// The longest that the receive thread goes without looking at its event, and the pause between connects.
constexpr std::chrono::seconds kTurn{1};

// What the reading steps give besides a count of bytes.
constexpr int kEndOfStream = 0;
constexpr int kReadError = -1;

/// The name after a scheme of any length: cutting a fixed seven characters, as for "http://", left "/host" of
/// "https://host", which no lookup finds.
std::string_view hostNameOf(std::string_view host) {
    constexpr std::string_view kSchemeEnd = "://";
    if (const size_t scheme = host.find(kSchemeEnd); scheme != std::string_view::npos)
        host.remove_prefix(scheme + kSchemeEnd.size());
    const size_t slash = host.find('/');
    return slash == 0 ? host : host.substr(0, slash);
}

void rest(int microseconds) {
    std::this_thread::sleep_for(std::chrono::microseconds(std::max(microseconds, 1)));
}

} // namespace

std::unique_ptr<NetWork> NetWork::create(std::string_view host, uint16_t port) {
    std::unique_ptr<NetWork> network(new NetWork);
    if (!network->init(host, port))
        return nullptr;
    return network;
}

bool NetWork::init(std::string_view host, uint16_t port) {
    hostName_ = hostNameOf(host);
    port_ = port;
    return creatSocketAndSetSockOpt();
}

NetWork::~NetWork() {
    waitSocketClosed();
}

bool NetWork::creatSocketAndSetSockOpt() {
    if (const std::lock_guard lock(eventMutex_); socket_.open())
        return true;
    engine::log("Create socketFD fail.");
    return false;
}

void NetWork::startConnect() {
    waitSocketClosed();
    socket_.resume();
    if (getSocketFD() < 0 && !creatSocketAndSetSockOpt())
        return;
    {
        // Only this leaves `Close`.
        const std::lock_guard lock(eventMutex_);
        event_ = tENetEvent::Connect;
    }
    engine::log("set event %d", static_cast<int>(tENetEvent::Connect));
    receiver_ = std::thread(&NetWork::runReceiver, this);
}

/// Ends the threads whatever they are doing. A start that closed only a connected connection would leave a
/// receive thread that is still connecting, or has given up, running for ever, and the join waiting on it;
/// and a close that waits for a connect or a send to run out holds its caller, the main thread, for up to 30
/// s. So the close cuts every wait short, in whichever event it comes.
void NetWork::waitSocketClosed() {
    if (!receiver_.joinable())
        return;
    closeNetWork();
    receiver_.join();
}

void NetWork::setCurEvent(tENetEvent event) {
    {
        // `Close` stays: a connect that completes, or gives up, during a close would set the event back to
        // idle, and the receive thread would never end.
        const std::lock_guard lock(eventMutex_);
        if (event_ == tENetEvent::Close)
            return;
        event_ = event;
    }
    engine::log("set event %d", static_cast<int>(event));
    if (event == tENetEvent::Close)
        socket_.interrupt();
}

void NetWork::setCBFunction(Callback onConnected, Callback onReceived, FailureCallback onFailed) {
    const std::lock_guard lock(callbackMutex_);
    onConnected_ = std::move(onConnected);
    onReceived_ = std::move(onReceived);
    onFailed_ = std::move(onFailed);
}

void NetWork::setExcepConncetCount(int16_t limit, bool onlyWithPendingData) {
    exceptionLimit_ = limit;
    exceptionNeedsPendingData_ = onlyWithPendingData;
}

void NetWork::addSendNode(engine::Ref<NetMemNode> node) {
    if (!node)
        return;
    const std::lock_guard lock(writeMutex_);
    writeQueue_.push_back(std::move(node));
    sendSignal_.notify_one();
}

void NetWork::sendDataToHost(const uint8_t* data, uint32_t size) {
    auto node = NetMemNode::memNodeWithSize(size);
    if (!node)
        return engine::log("No memory for %u bytes to send", size);
    node->pushNodeData(data, size);
    addSendNode(std::move(node));
}

engine::Ref<NetMemNode> NetWork::getRecvNode() {
    const std::lock_guard lock(readMutex_);
    if (readQueue_.empty())
        return nullptr;
    auto node = std::move(readQueue_.front());
    readQueue_.pop_front();
    return node;
}

size_t NetWork::getWirteBufQueueSize() const {
    const std::lock_guard lock(writeMutex_);
    return writeQueue_.size();
}

size_t NetWork::getReadBufQueueSize() const {
    const std::lock_guard lock(readMutex_);
    return readQueue_.size();
}

float NetWork::getCurPackRecved(int* received, int* expected) const {
    const int done = packetReceived_;
    const int whole = packetExpected_;
    if (received)
        *received = done;
    if (expected)
        *expected = whole;
    return whole == 0 ? 0.0f : static_cast<float>(done) / static_cast<float>(whole);
}

NetFailure NetWork::getFailEvent(int readResult) {
    switch (readResult) {
    case kEndOfStream:
        return NetFailure::PeerClosed;
    case kReadError:
        return NetFailure::Read;
    default:
        return NetFailure::None;
    }
}

void NetWork::successNotify(const Callback& callback, void (NetWorkListener::*fallback)(NetWork&)) {
    const std::lock_guard lock(callbackMutex_);
    if (callback)
        callback(*this);
    else if (NetWorkListener* listener = listener_)
        (listener->*fallback)(*this);
}

void NetWork::failNotify(NetFailure failure) {
    const std::lock_guard lock(callbackMutex_);
    if (onFailed_)
        onFailed_(failure);
    else if (NetWorkListener* listener = listener_)
        listener->onFailed(*this, failure);
}

// The receive thread. It starts the send thread once it is connected, and joins it before the socket closes.

void NetWork::runReceiver() {
    const engine::AutoreleasePool pool;
    engine::log("***************************Start Pthread!");
    while (!isClosing())
        stepReceiver();
    disconnect();
    engine::log("***************************end pthread!");
}

void NetWork::stepReceiver() {
    ++receiveTicks_;
    NetWorkListener* listener = listener_;
    if (listener && notifiesEvents_)
        listener->onEventUpdate(*this, event_);

    // A connect asked for while connected goes no further: connecting the connected socket again would fail,
    // close the live socket and report a connect time-out of a connection that works.
    const tENetEvent event = event_;
    if ((event == tENetEvent::Connect || event == tENetEvent::RetryConnect) &&
        (connected_ || connectToHost()))
        setCurEvent(tENetEvent::Idle);
    if (!connected_ || event_ != tENetEvent::Idle)
        return socket_.sleep(kTurn);

    if (listener)
        listener->onBeforeWait(*this);
    if (socket_.waitReadable(kTurn))
        recvManage();
    else
        rest(NetWorkManage::getRecvThreadWaitTime());
}

bool NetWork::connectToHost() {
    if (!address_)
        address_ = socket_.resolve(hostName_);
    if (!address_)
        engine::log("no name associated with %s", hostName_.c_str());
    if (!address_ || !socket_.connect(*address_, port_, stallTimeOut_)) {
        if (!isClosing())
            onConnectFailed();
        return false;
    }
    connected_ = true;
    exceptionAttempts_ = 0;
    engine::log("Connect to host . History: %d", ++connectCount_);
    successNotify(onConnected_, &NetWorkListener::onConnected);
    sender_ = std::thread(&NetWork::runSender, this);
    return true;
}

void NetWork::onConnectFailed() {
    engine::log("Connect to host fail.Address:%s History: %d", hostName_.c_str(), getConnectHistory());
    // A socket whose connect has failed cannot be relied on for another.
    creatSocketAndSetSockOpt();

    // By the event as it is now, which the owner may have changed while the connect ran.
    const auto now = std::chrono::steady_clock::now();
    switch (event_.load()) {
    case tENetEvent::Connect:
        if (getConnectTimeOut() <= 0)
            return giveUpConnecting(NetFailure::ConnectTimeOut);
        firstConnectFailure_ = now;
        return setCurEvent(tENetEvent::RetryConnect);
    case tENetEvent::RetryConnect:
        if (now - firstConnectFailure_ < std::chrono::seconds(getConnectTimeOut()))
            return;
        return giveUpConnecting(NetFailure::ConnectTimeOut);
    case tENetEvent::ExceptionReconnect:
        if (++exceptionAttempts_ != exceptionLimit_)
            return;
        return giveUpConnecting(NetFailure::TooManyReconnects);
    default:
        return;
    }
}

/// Leaves the connection open but idle and unconnected, for its owner to delete.
void NetWork::giveUpConnecting(NetFailure failure) {
    setCurEvent(tENetEvent::Idle);
    failNotify(failure);
}

void NetWork::recvManage() {
    packetReceived_ = 0;
    packetExpected_ = 0;
    if (const int result = recvHead(); result <= 0)
        return onReadFailed(result);

    uint32_t length = 0;
    if (contentLength_)
        length = contentLength_(head_.data());
    else if (NetWorkListener* listener = listener_)
        length = listener->contentLength(head_.data());
    if (const int result = recvPacket(std::max<uint32_t>(length, headLength_)); result <= 0)
        onReadFailed(result);
}

int NetWork::recvHead() {
    // With no header there is nothing to read a packet by: the read of no bytes comes back empty, as from a
    // peer that has closed.
    if (headLength_ <= 0)
        return kEndOfStream;
    head_.resize(headLength_);
    int received = 0;
    while (received < headLength_) {
        int result = 0;
        if (received == 0 || completesHead_) {
            result = socket_.read(&head_[received], headLength_ - received, stallTimeOut_);
        } else {
            NetWorkListener* listener = listener_;
            result = listener ? listener->completeHead(*this, head_.data(), received) : kReadError;
            if (result > 0)
                result = headLength_ - received;
        }
        // Any refusal below -1 is a failed read too: taken as it stands it would stand for no failure at
        // all, and the connection would go on reading from the middle of a header.
        if (result <= 0)
            return std::max(result, kReadError);
        received += result;
    }
    totalReceived_ += received;
    packetReceived_ = received;
    return received;
}

/// Reads the rest of the packet whose header is in `head_`: as one node, or as pieces under a receive limit.
int NetWork::recvPacket(uint32_t length) {
    packetExpected_ = static_cast<int>(length);
    // No piece is smaller than the header: the first could not hold it, and the body would be read in its
    // place.
    const uint32_t limit = maxRecvSize_ > 0 ? std::max<uint32_t>(maxRecvSize_, headLength_) : length;
    int16_t piece = 0;
    for (uint32_t left = length; left > 0; ++piece) {
        const uint32_t size = std::min(left, limit);
        left -= size;
        auto node = NetMemNode::memNodeWithSize(size);
        if (!node)
            return kReadError;
        node->setId(piece);
        node->setFullNode(size == length);
        node->setIsLastNode(left == 0);
        if (size + left == length) {
            node->pushNodeData(head_.data(), static_cast<uint32_t>(headLength_));
            node->setHeadLength(headLength_);
        }
        const int result = recvBody(*node);
        // A packet read whole is counted even when it fails; of pieces, only those that came.
        if (result > 0 || size == length)
            ++packetCount_;
        if (result <= 0)
            return result;
        {
            const std::lock_guard lock(readMutex_);
            readQueue_.push_back(std::move(node));
        }
        successNotify(onReceived_, &NetWorkListener::onReceived);
        if (left > 0)
            std::this_thread::yield();
    }
    return headLength_;
}

/// Fills `node` to its capacity.
int NetWork::recvBody(NetMemNode& node) {
    while (const uint32_t missing = node.getTotalSize() - node.getUsedSize()) {
        const int result = socket_.read(node.getOffetPointbyHead(node.getUsedSize()), missing, stallTimeOut_);
        if (result <= 0)
            return result;
        node.pushUsedInfo(result);
        totalReceived_ += result;
        packetReceived_ += result;
    }
    return static_cast<int>(node.getUsedSize());
}

void NetWork::onReadFailed(int readResult) {
    // A read that the owner's close cut short is no failure.
    if (isClosing())
        return;
    setCurEvent(checkExceptionReconnect() ? tENetEvent::ExceptionReconnect : tENetEvent::Close);
    failNotify(getFailEvent(readResult));
}

bool NetWork::checkExceptionReconnect() const {
    if (exceptionLimit_ <= 0 || (exceptionNeedsPendingData_ && getWirteBufQueueSize() == 0))
        return false;
    engine::log("Check exception reconnect OK!");
    return true;
}

void NetWork::disconnect() {
    {
        const std::lock_guard lock(writeMutex_);
        connected_ = false;
        sendSignal_.notify_one();
    }
    if (sender_.joinable())
        sender_.join();
    if (getSocketFD() < 0)
        return;
    socket_.close();
    engine::log("Close network----------------");
}

// The send thread.

void NetWork::runSender() {
    const engine::AutoreleasePool pool;
    engine::log("***************************Start send pthread!");
    size_t stuck = 0;
    while (const auto node = waitForNodeToSend(stuck)) {
        ++sendTicks_;
        const bool succeeded = sendManage(*node);
        stuck = succeeded ? 0 : getWirteBufQueueSize();
        if (succeeded) {
            const std::lock_guard lock(writeMutex_);
            writeQueue_.pop_front();
        } else if (!isClosing()) {
            failNotify(NetFailure::Send);
            engine::log("Send fail");
        }
        if (!isClosing())
            rest(NetWorkManage::getSendThreadWaitTime());
    }
    engine::log("***************************End of send pthread!");
}

/// Gives the front of the queue and leaves it there; null once the connection is no longer connected, when
/// what is still queued stays unsent. After a failure, the `stuck` nodes are tried again only when another is
/// queued behind them, and then every node goes: with one signal for each node queued, the new node's signal
/// went to the retry of the failed one, and the new node waited unsent until yet another came.
engine::Ref<NetMemNode> NetWork::waitForNodeToSend(size_t stuck) {
    std::unique_lock lock(writeMutex_);
    sendSignal_.wait(lock, [&] { return writeQueue_.size() > stuck || !connected_; });
    return connected_ && writeQueue_.size() > stuck ? writeQueue_.front() : nullptr;
}

/// Sends the unread bytes of `node`, consuming each as it leaves, so that a retry goes on where this stopped.
/// Sending the node's used size again from its start would repeat bytes that had already left, and cut its
/// end.
bool NetWork::sendManage(NetMemNode& node) {
    while (const uint32_t left = node.getUsedSize()) {
        const int result = socket_.send(node.getCurReadPoint(), left, stallTimeOut_);
        if (result <= 0)
            return false;
        node.popUsedInfo(static_cast<uint32_t>(result));
        totalSent_ += result;
    }
    return true;
}

} // namespace qv
