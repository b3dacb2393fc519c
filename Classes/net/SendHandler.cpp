/*
 * Routes received packages to the listeners of their type and sends outgoing messages through the
 * socket controller. Two registries hold the listeners: one kind reads the raw package itself, the
 * other gets a message already decoded. For each package, checkPackages serves the raw listeners
 * first, then the decoded ones.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/AbstractMessage.h"
#include "Classes/net/ListenerRegistry.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SocketController.h"

#include <algorithm>

namespace quivane {

namespace {

using PackageListeners = ListenerRegistry<NetPackageListener>;
using MessageListeners = ListenerRegistry<NetMessageListener>;

void dispatchDecoded(const NetPackage& package) {
    const MessageType type = package.getType();
    // Without a message listener for the type, the package is never decoded.
    if (!MessageListeners::instance().hasListeners(type))
        return;
    const auto message = AbstractMessage::createMessage(type);
    if (!message)
        return;
    const auto body = NetPackage::packWithPackage(package);
    message->read(*body);
    // A body too short for its message reaches no message listener, though the raw listeners have
    // already had it.
    if (body->truncated())
        return;
    // One decoded object is shared by all listeners of the type, unlike the raw path.
    MessageListeners::instance().forEach(type, [&](NetMessageListener& each) { each.onMessage(*message); });
}

} // namespace

NetPackageListener::~NetPackageListener() {
    // Clears the listener from every type it was added under, so the registry keeps no dangling
    // pointer.
    PackageListeners::instance().removeEverywhere(this);
}

NetMessageListener::~NetMessageListener() {
    MessageListeners::instance().removeEverywhere(this);
}

void SendHandler::addPackageListener(MessageType type, NetPackageListener* listener) {
    PackageListeners::instance().add(type, listener);
}

void SendHandler::removePackageListener(MessageType type, NetPackageListener* listener) {
    PackageListeners::instance().remove(type, listener);
}

void SendHandler::addPackageListener(MessageType type, NetMessageListener* listener) {
    MessageListeners::instance().add(type, listener);
}

void SendHandler::removePackageListener(MessageType type, NetMessageListener* listener) {
    MessageListeners::instance().remove(type, listener);
}

std::vector<MessageType> SendHandler::listenedTypes() {
    std::vector<MessageType> types = PackageListeners::instance().types();
    for (const MessageType type : MessageListeners::instance().types()) {
        // Skips types already taken from the package registry: {5, 9} and {2, 5} give 5, 9, 2,
        // sorted to 2, 5, 9.
        if (!PackageListeners::instance().hasListeners(type))
            types.push_back(type);
    }
    std::ranges::sort(types);
    return types;
}

namespace {
uint64_t handedOut = 0;
} // namespace

uint64_t SendHandler::packageNumber() {
    return handedOut;
}

void SendHandler::checkPackages(const NetPackage& package) {
    // Counted before any listener runs, so during the first package packageNumber() already
    // returns 1.
    ++handedOut;
    PackageListeners::instance().forEach(package.getType(), [&](NetPackageListener& listener) {
        listener.onReceived(*NetPackage::packWithPackage(package));
    });
    dispatchDecoded(package);
}

void SendHandler::sendMessage(const AbstractMessage& message) {
    auto package = NetPackage::packWithAutoSize();
    message.write(*package);
    // The type is passed beside the body, and ownership of the package moves with the call.
    SocketController::fileHead(message.getType(), std::move(package));
}

void SendHandler::pingServer() {
    SocketController::Ping();
}

} // namespace quivane
