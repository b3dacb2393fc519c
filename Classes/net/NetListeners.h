#pragma once

// The interfaces through which screens and scenes hear from the servers. All are called on the GL thread,
// and a registered listener that is destroyed leaves its registry by itself.

namespace quivane {

class AbstractMessage;
class NetPackage;
struct HttpResponsetPacket;

/// Receives the packages of the types it registered for with `SendHandler::addPackageListener`.
class NetPackageListener {
public:
    virtual ~NetPackageListener();

    /// `package` is this listener's own reader, at the first byte of the body. It goes when the call returns.
    virtual void onReceived(NetPackage& package) = 0;
};

/// The same for the types that `AbstractMessage::createMessage` decodes.
class NetMessageListener {
public:
    virtual ~NetMessageListener();
    virtual void onMessage(AbstractMessage& message) = 0;
};

/// Receives the account service's replies that it registered for with `HttpServiceController`.
class HTTPPackageListener {
public:
    virtual ~HTTPPackageListener();
    virtual void onHttpReceived(const HttpResponsetPacket& packet) = 0;
};

/// Learns from the network-wait indicator that the reply it waited for did not come in time.
class WaitingListener {
public:
    virtual ~WaitingListener();
    virtual void overTimeResult() = 0;
};

} // namespace quivane
