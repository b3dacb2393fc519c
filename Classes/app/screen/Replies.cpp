#include "Classes/app/screen/Replies.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace quivane {

/// The requests asked in turn that wait for their replies, of each type in the order that they went. It
/// listens for a type while one waits.
class Replies::Turns final : public NetPackageListener {
public:
    /// Never destroyed, so that it outlasts every asker.
    static Turns& instance() {
        static Turns& turns = *new Turns;
        return turns;
    }

    void ask(MessageType type, Replies& asker) {
        waiting_[type].push_back({&asker, SocketController::connectionNumber()});
        SendHandler::addPackageListener(type, this);
    }

    /// The replies to what `asker` asked pass unseen.
    void forget(const Replies& asker, MessageType type) {
        if (const auto entry = waiting_.find(type); entry != waiting_.end()) {
            for (Request& request : entry->second) {
                if (request.asker == &asker)
                    request.asker = nullptr;
            }
        }
    }

    /// Whether the package is the reply to a request that waits, or was handed to one as it is handed out
    /// now.
    bool takes(const NetPackage& package) const {
        if (taken_ == Taken{package.getType(), SendHandler::packageNumber()})
            return true;
        const auto entry = waiting_.find(package.getType());
        return entry != waiting_.end() && std::ranges::any_of(entry->second, [](const Request& request) {
                   return request.connection == SocketController::connectionNumber();
               });
    }

    void onReceived(NetPackage& package) override {
        const auto entry = waiting_.find(package.getType());
        if (entry == waiting_.end())
            return;
        auto& requests = entry->second;
        // The requests of a connection that has closed get no reply; their askers let their handlers go too,
        // else the next reply would run the handler of the request that never got one.
        while (!requests.empty() && requests.front().connection != SocketController::connectionNumber()) {
            Replies* unanswered = requests.front().asker;
            requests.pop_front();
            if (unanswered)
                unanswered->dropOldestInTurn(package.getType());
        }
        Replies* asker = requests.empty() ? nullptr : requests.front().asker;
        if (!requests.empty()) {
            requests.pop_front();
            // It is that request's reply even when its asker has gone.
            taken_ = {package.getType(), SendHandler::packageNumber()};
        }
        if (requests.empty()) {
            SendHandler::removePackageListener(package.getType(), this);
            waiting_.erase(entry);
        }
        if (asker)
            asker->answerInTurn(package);
    }

private:
    struct Request {
        /// Null once it has gone.
        Replies* asker = nullptr;
        uint32_t connection = 0;
    };

    struct Taken {
        MessageType type = 0;
        uint64_t package = 0;
        bool operator==(const Taken&) const = default;
    };

    std::map<MessageType, std::deque<Request>> waiting_;
    /// The last package handed to a request.
    Taken taken_;
};

bool Replies::isAnsweredInTurn(const NetPackage& package) {
    return Turns::instance().takes(package);
}

Replies::~Replies() {
    for (const auto& [type, handlers] : inTurn_)
        Turns::instance().forget(*this, type);
}

void Replies::on(MessageType type, Handler handler) {
    handlers_[type] = std::move(handler);
    once_.erase(type);
    SendHandler::addPackageListener(type, this);
}

void Replies::once(MessageType type, Handler handler) {
    on(type, std::move(handler));
    once_.insert(type);
}

void Replies::inTurn(MessageType type, Handler handler) {
    inTurn_[type].push_back(std::move(handler));
    Turns::instance().ask(type, *this);
}

void Replies::dropOldestInTurn(MessageType type) {
    const auto entry = inTurn_.find(type);
    if (entry == inTurn_.end() || entry->second.empty())
        return;
    entry->second.pop_front();
    if (entry->second.empty())
        inTurn_.erase(entry);
}

void Replies::answerInTurn(NetPackage& package) {
    const auto entry = inTurn_.find(package.getType());
    if (entry == inTurn_.end() || entry->second.empty())
        return;
    // The handler may end the owner, and this with it.
    const Handler handler = std::move(entry->second.front());
    entry->second.pop_front();
    if (entry->second.empty())
        inTurn_.erase(entry);
    if (!owner_ || owner_->isRunning())
        handler(package);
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

void Replies::listen(NetPackageListener& listener, std::initializer_list<MessageType> types) {
    for (const MessageType type : types)
        on(type, {&listener, &NetPackageListener::onReceived});
}

void Replies::stop(MessageType type) {
    SendHandler::removePackageListener(type, this);
    handlers_.erase(type);
    once_.erase(type);
    if (inTurn_.erase(type) > 0)
        Turns::instance().forget(*this, type);
}

void Replies::stopAll() {
    while (!handlers_.empty())
        stop(handlers_.begin()->first);
    while (!inTurn_.empty())
        stop(inTurn_.begin()->first);
}

void Replies::onReceived(NetPackage& package) {
    if (owner_ && !owner_->isRunning())
        return;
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
