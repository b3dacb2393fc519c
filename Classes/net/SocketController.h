#pragma once

// The game's side of its one connection to the game server: it opens and replaces the connection, stamps
// and sends packages, queues what arrives for the packet pump, and records why the connection ended.
// The operations are static and belong to the GL thread. The one object marks the span in which they are
// in use, and lends them the login record.

#include "Classes/net/messages/MessageType.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace qv {
class NetWork;
}

namespace quivane {

class NetPackage;
struct LoginData;

class SocketController {
public:
    /// What the scenes poll. Every code above `kConnected` is a failure.
    enum CloseCode : int {
        kNothingToReport = -1,
        kConnected = 0,
        kConnectTimedOut = 1,
        kClosedByServer = 2,
        kTooManyReconnects = 3,
        kSendFailed = 4,
        kReadFailed = 7,
        kNoNetwork = 8,
    };

    /// Starts without a connection, with delivery on and nothing to report. `login` must outlive the object.
    explicit SocketController(const LoginData& login);

    /// Closes the connection and drops both queues.
    virtual ~SocketController();

    SocketController(const SocketController&) = delete;
    SocketController& operator=(const SocketController&) = delete;

    /// The record lent by the live object; an empty one while there is none.
    static const LoginData& loginData();

    /// Opens a connection whose hello carries `helloValue`, and drops whatever was still queued either way.
    static void connect(std::string_view host, uint16_t port, uint32_t helloValue);

    /// The same, after closing the current connection without reporting it.
    static void reConnect(std::string_view host, uint16_t port, uint32_t helloValue);
    static void closeCurrentConnect();

    /// Drops the packages of both queues.
    static void closeSocket();

    /// Stamps the header of `package`, except its result byte, and sends it.
    static void fileHead(MessageType type, std::unique_ptr<NetPackage> package);

    /// Sends a stamped package, or keeps it until the connection is up.
    static void sendPacket(std::unique_ptr<NetPackage> package);
    static void Ping();

    /// Hands the packages that waited to the connection, in the order they were sent, unless it has failed.
    static void sendAllPackages();

    /// The next received package; null when there is none or delivery is off. A failed connection is deleted
    /// here, once all that arrived before the failure has been taken.
    static std::unique_ptr<NetPackage> getPackage();

    /// A reader of each queued package of `type`, also while delivery is off. The packages stay queued.
    static std::vector<std::unique_ptr<NetPackage>> getPackByType(uint32_t type);

    /// Counts the connections opened. A reply comes on the connection whose number was current when its
    /// request went, or never.
    static uint32_t connectionNumber();

    static int getCloseResult();
    static void setCloseResult(int code);

    /// How many packages the current connection has been given, how many it has brought in, and how many of
    /// those wait to be taken.
    struct Traffic {
        uint32_t sent = 0;
        uint32_t received = 0;
        uint32_t waiting = 0;
    };
    static Traffic traffic();

    /// The milliseconds that `printPingInfo` measured last.
    static uint32_t getPingReplyTime();

    /// A diagnostic: for a ping reply, measures its delay and writes a line to `file` and to standard output.
    static void printPingInfo(std::FILE* file, NetPackage& package);
    static int16_t addPackHead(int16_t value) { return value; }

    /// The current connection, or null.
    static std::unique_ptr<qv::NetWork> conn;

    /// True from the hello until the connection fails or is closed.
    static inline std::atomic<bool> isConnected{false};

    /// True from a failure until the next `connect`.
    static inline std::atomic<bool> isConnectFail{false};

    /// The delivery switch. It is off during a scene change, so that packages wait for the new scene.
    static inline bool canGetPackege = true;

    // What the connection calls on its threads: when it is connected, for each packet it received, and when
    // it failed.
    static void sendData(qv::NetWork& connection);
    static void receiveData(qv::NetWork& connection);
    static void connResult(int failure);

private:
    /// The caller holds the lock of the waiting packages.
    static void flushWaiting(qv::NetWork& connection);
};

} // namespace quivane
