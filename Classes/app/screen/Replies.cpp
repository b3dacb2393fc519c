#include "Classes/app/screen/Replies.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "engine/scene/Node.h"

namespace quivane {

void Replies::on(MessageType type, Handler handler) {
    handlers_[type] = std::move(handler);
    once_.erase(type);
    SendHandler::addPackageListener(type, this);
}

void Replies::once(MessageType type, Handler handler) {
    on(type, std::move(handler));
    once_.insert(type);
}

void Replies::onAnswer(MessageType type, Handler handler) {
    on(type, [handler = std::move(handler)](NetPackage& package) {
        closeNetWait();
        handler(package);
    });
}

void Replies::onSuccess(MessageType type, Handler handler, Handler refused) {
    if (!refused)
        refused = &showRefusal;
    onAnswer(type, [handler = std::move(handler), refused = std::move(refused)](NetPackage& package) {
        (package.succeeded() ? handler : refused)(package);
    });
}

void Replies::onceAnswer(MessageType type, Handler handler) {
    onAnswer(type, std::move(handler));
    once_.insert(type);
}

void Replies::onceSuccess(MessageType type, Handler handler, Handler refused) {
    onSuccess(type, std::move(handler), std::move(refused));
    once_.insert(type);
}

void Replies::expect(MessageType type, Handler handler) {
    expected_[type].push_back(std::move(handler));
    SendHandler::addPackageListener(type, this);
}

void Replies::listen(NetPackageListener& listener, std::initializer_list<MessageType> types) {
    for (const MessageType type : types)
        on(type, {&listener, &NetPackageListener::onReceived});
}

void Replies::stop(MessageType type) {
    SendHandler::removePackageListener(type, this);
    handlers_.erase(type);
    once_.erase(type);
    expected_.erase(type);
}

void Replies::stopAll() {
    while (!handlers_.empty())
        stop(handlers_.begin()->first);
    while (!expected_.empty())
        stop(expected_.begin()->first);
}

void Replies::onReceived(NetPackage& package) {
    if (owner_ && !owner_->isRunning())
        return;
    if (const auto waiting = expected_.find(package.getType()); waiting != expected_.end()) {
        // The handler may end the owner, and this with it.
        const Handler handler = std::move(waiting->second.front());
        waiting->second.pop_front();
        if (waiting->second.empty()) {
            expected_.erase(waiting);
            if (!handlers_.contains(package.getType()))
                SendHandler::removePackageListener(package.getType(), this);
        }
        return handler(package);
    }
    const auto entry = handlers_.find(package.getType());
    if (entry == handlers_.end())
        return;
    if (!once_.contains(package.getType()))
        return entry->second(package);
    // The handler may end the owner, and this with it.
    const Handler handler = std::move(entry->second);
    stop(package.getType());
    handler(package);
}

} // namespace quivane
