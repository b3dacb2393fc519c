/*
 * Keeps one server connection and two package queues in static state that the GL thread shares
 * with the connection's own threads. An outgoing package gets its header from `stamp`, then goes
 * straight to the connection or waits in `sendDataCollection` until `sendData` flushes it on
 * connecting. Incoming packages are pushed by `receiveData` and popped one at a time by
 * `getPackage`. Each queue has its own mutex, and the flags and counters that cross threads are
 * atomic. A failure is only recorded by `connResult`; `getPackage` destroys the connection later,
 * once the received queue is empty.
 */
#include "Classes/net/SocketController.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/connection.h"
#include "Classes/net/messages/shortcut.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/core/io/ByteOrder.h"
#include "quivanelab/net/NetMemNode.h"
#include "quivanelab/net/NetWork.h"

#include <array>
#include <ctime>
#include <deque>
#include <mutex>

namespace quivane {

namespace {

using PackageQueue = std::deque<std::unique_ptr<NetPackage>>;

constexpr uint8_t kProtocolVersion = 2;
constexpr uint32_t kBadPingMilliseconds = 1000;

// Null while no object is alive. It is a plain pointer, so the connection's threads use
// `knownRoleId` instead of following it.
const LoginData* lentLogin = nullptr;
uint32_t lastPingTime = 0;

std::atomic<int> closeResult{SocketController::kNothingToReport};
std::atomic<uint32_t> extraData{0};

/// The role id for the ping that the receive thread sends, which must not read the login record itself.
std::atomic<uint32_t> knownRoleId{0};

uint32_t connectionsOpened = 0;

std::atomic<uint32_t> packagesSent{0};
std::atomic<uint32_t> packagesReceived{0};

std::mutex receiveMutex;
PackageQueue dataCollection;

/// Also held while `isConnected` turns true, so that a package is either flushed or sent after the flush.
std::mutex sendMutex;
PackageQueue sendDataCollection;

void stamp(NetPackage& package, MessageType type) {
    package.setType(type);
    package.setPriority(0);
    package.setVersion(kProtocolVersion);
    package.setFlag(0);
    package.setId(knownRoleId);
}

// The caller holds `sendMutex`. The hello bypasses this function, so it does not count as a sent
// package.
void transmit(NetPackage& package, qv::NetWork& connection) {
    ++packagesSent;
    package.addToNetWork(connection);
}

/// u16 0, u32 hello value.
void sendHello(qv::NetWork& connection) {
    std::array<uint8_t, sizeof(uint16_t) + sizeof(uint32_t)> hello{};
    // The value fills bytes 2 to 5; bytes 0 and 1 keep the zeros of the initializer.
    qv::ConvertU32ToBytes(extraData, &hello[sizeof(uint16_t)]);
    connection.sendDataToHost(hello.data(), hello.size());
}

void printPingLine(std::FILE* file, int line, const std::tm& time, const char* host) {
    std::fprintf(file, "%-5d %-2d:%-2d:%-2d Ping-[%-20s]-[%ums]", line, time.tm_hour, time.tm_min,
                 time.tm_sec, host, lastPingTime);
    // The limit is inclusive: 1000 ms gets the mark, 999 ms does not.
    if (lastPingTime >= kBadPingMilliseconds)
        std::fprintf(file, "-[BAD-MapId:%d]", MainController::userData ? MainController::userData->mapId : 0);
    std::fputc('\n', file);
}

} // namespace

// After the queues, so that at exit its threads have ended before those go.
std::unique_ptr<qv::NetWork> SocketController::conn;

// The state is static and outlives each object, so what an earlier one left behind is reset here.
SocketController::SocketController(const LoginData& login) {
    lentLogin = &login;
    closeResult = kNothingToReport;
    isConnectFail = false;
    canGetPackege = true;
}

// The connection goes before the queues, so that its callbacks cannot refill them after they are
// cleared.
SocketController::~SocketController() {
    closeCurrentConnect();
    closeSocket();
    lentLogin = nullptr;
}

const LoginData& SocketController::loginData() {
    static const LoginData nobody;
    return lentLogin ? *lentLogin : nobody;
}

void SocketController::connect(std::string_view host, uint16_t port, uint32_t helloValue) {
    // Without a network only the close result changes; a current connection stays open.
    if (qv::PlatformHelper::getNetworkConnectedType() == qv::PlatformHelper::kNetworkNone)
        return setCloseResult(kNoNetwork);
    closeCurrentConnect();
    ++connectionsOpened;
    packagesSent = 0;
    packagesReceived = 0;
    extraData = helloValue;
    // Set before the connection starts, because `sendData` stamps its first ping with this id on
    // another thread.
    knownRoleId = loginData().roleId;
    isConnectFail = false;
    conn = qv::NetWork::create(host, port);
    if (!conn)
        return;
    // Cleared before the start, so that packages sent from here on wait for the new connection and
    // older ones never reach it.
    closeSocket();
    conn->setRecvPackHeadLength(NetPackage::kRecvHeadLength);
    conn->setRecvContentLength(NetPackage::getPackHeadLength);
    // The failure number is stored as a `CloseCode` without translation, so both enums must agree:
    // a 2 is reported as `kClosedByServer`.
    conn->setCBFunction(sendData, receiveData, [](qv::NetFailure failure) { connResult(int(failure)); });
    conn->startConnect();
}

uint32_t SocketController::connectionNumber() {
    return connectionsOpened;
}

// Closing here as well ends the old connection even when `connect` returns early for want of a
// network.
void SocketController::reConnect(std::string_view host, uint16_t port, uint32_t helloValue) {
    closeCurrentConnect();
    connect(host, port, helloValue);
}

void SocketController::closeCurrentConnect() {
    // The callbacks go first, or a connect that completes just now would set the flag again.
    if (conn)
        conn->setCBFunction(nullptr, nullptr, nullptr);
    isConnected = false;
    conn.reset();
}

void SocketController::closeSocket() {
    // Takes both mutexes in one step, which cannot deadlock against code that holds one of them.
    const std::scoped_lock lock(sendMutex, receiveMutex);
    sendDataCollection.clear();
    dataCollection.clear();
}

void SocketController::fileHead(MessageType type, std::unique_ptr<NetPackage> package) {
    knownRoleId = loginData().roleId;
    stamp(*package, type);
    sendPacket(std::move(package));
}

void SocketController::sendPacket(std::unique_ptr<NetPackage> package) {
    const std::lock_guard lock(sendMutex);
    // Checked under the lock that `sendData` holds while it flushes, so a new package cannot
    // overtake the waiting ones.
    if (isConnected && conn)
        transmit(*package, *conn);
    else
        sendDataCollection.push_back(std::move(package));
}

void SocketController::Ping() {
    fileHead(msg::Ping, NetPackage::packWithAutoSize());
}

std::unique_ptr<NetPackage> SocketController::getPackage() {
    // Read before the queue is, so that no package can slip in between the two.
    const bool failed = isConnectFail;
    std::unique_lock lock(receiveMutex);
    if (dataCollection.empty()) {
        // Released before the connection is destroyed, since its receive thread may be waiting in
        // `receiveData` for this mutex.
        lock.unlock();
        if (failed)
            closeCurrentConnect();
        return nullptr;
    }
    // Tested after the empty case, so a failed connection is still closed while delivery is off,
    // provided nothing is queued.
    if (!canGetPackege)
        return nullptr;
    auto package = std::move(dataCollection.front());
    dataCollection.pop_front();
    return package;
}

std::vector<std::unique_ptr<NetPackage>> SocketController::getPackByType(uint32_t type) {
    std::vector<std::unique_ptr<NetPackage>> copies;
    const std::lock_guard lock(receiveMutex);
    for (const auto& package : dataCollection) {
        if (package->getType() == type)
            copies.push_back(NetPackage::packWithPackage(*package));
    }
    return copies;
}

int SocketController::getCloseResult() {
    return closeResult;
}

void SocketController::setCloseResult(int code) {
    closeResult = code;
}

SocketController::Traffic SocketController::traffic() {
    // `receiveData` counts and queues under this mutex, so both numbers match. Received minus
    // waiting is not the number taken: of three arrivals with one `CheckTimeReply`, received is 3
    // and waiting is 2.
    const std::lock_guard lock(receiveMutex);
    return {packagesSent, packagesReceived, uint32_t(dataCollection.size())};
}

uint32_t SocketController::getPingReplyTime() {
    return lastPingTime;
}

void SocketController::printPingInfo(std::FILE* file, NetPackage& package) {
    if (package.getType() != msg::PingReply)
        return;
    const uint32_t sentAt = package.popU32();
    if (package.truncated())
        return;
    // The package brings back a clock reading. With 1,000,000 ticks per second the divisor is
    // 1000, so 5,000,000 sent and 5,120,000 now give 120 ms. Unsigned subtraction stays right when
    // the 32-bit reading wraps once.
    lastPingTime = (static_cast<uint32_t>(std::clock()) - sentAt) / (CLOCKS_PER_SEC / 1000);

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const char* host = conn ? conn->getHostName().c_str() : "";
    static int line = 0;
    ++line;
    printPingLine(file, line, local, host);
    printPingLine(stdout, line, local, host);
    std::fflush(file);
}

void SocketController::sendAllPackages() {
    const std::lock_guard lock(sendMutex);
    if (conn)
        flushWaiting(*conn);
}

void SocketController::sendData(qv::NetWork& connection) {
    const std::lock_guard lock(sendMutex);
    setCloseResult(kConnected);
    // The hello must be the first thing on the connection, ahead of the waiting packages and the
    // ping.
    sendHello(connection);
    flushWaiting(connection);

    const auto ping = NetPackage::packWithAutoSize();
    stamp(*ping, msg::Ping);
    transmit(*ping, connection);
    // Set last, still under the lock: a sender blocked until now then transmits directly, after
    // everything above.
    isConnected = true;
}

void SocketController::flushWaiting(qv::NetWork& connection) {
    // After a failure the waiting packages stay, for the next connect to drop.
    if (isConnectFail)
        return;
    for (const auto& package : sendDataCollection)
        transmit(*package, connection);
    sendDataCollection.clear();
}

void SocketController::receiveData(qv::NetWork& connection) {
    engine::Ref<qv::NetMemNode> node = connection.getRecvNode();
    if (!node)
        return;
    // Built before the lock is taken, so the GL thread is not held up by it.
    auto package = NetPackage::packWithMemNode(std::move(node));
    const std::lock_guard lock(receiveMutex);
    ++packagesReceived;
    // The client has no use for the three numbers of this reply.
    if (package->getType() != msg::CheckTimeReply)
        dataCollection.push_back(std::move(package));
}

void SocketController::connResult(int failure) {
    engine::log("this is a connection result:%d", failure);
    isConnected = false;
    if (failure != kConnected)
        setCloseResult(failure);
    // Set after the close result, so that whoever sees the flag also finds the code that explains
    // it.
    isConnectFail = true;
}

} // namespace quivane
