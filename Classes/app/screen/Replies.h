#pragma once

// The packages that an object listens for, and their handlers. Listening starts at once and ends with this
// object. A type has one handler, the latest; it gets its own reader, at the start of the body.
//
//     replies_.onSuccess(msg::AddDepotFeeReply, {this, &NpcDepot::offerExpansion});
//     replies_.on(msg::DepotSlotsChanged, {this, &NpcDepot::onSlotsChanged});

#include "Classes/app/screen/Callback.h"
#include "Classes/net/NetListeners.h"
#include "Classes/net/NetPackage.h"

#include <deque>
#include <initializer_list>
#include <map>
#include <set>

namespace engine {
class Node;
}

namespace quivane {

class Replies final : private NetPackageListener {
public:
    using Handler = Callback<NetPackage&>;

    Replies() = default;
    Replies(const Replies&) = delete;
    Replies& operator=(const Replies&) = delete;

    /// Whatever the result byte, and leaving the net wait alone.
    void on(MessageType type, Handler handler);
    /// Closes the net wait, then calls the handler whatever the result byte.
    void onAnswer(MessageType type, Handler handler = {});
    /// Closes the net wait, then calls the handler for result 0. Any other result goes to `refused`, or
    /// without one has the server's text shown in red.
    void onSuccess(MessageType type, Handler handler = {}, Handler refused = {});
    /// As `on`, for the next package of the type only. For the reply to a request that another screen, open
    /// at the same time, may send as well: only the one that asked answers it.
    ///
    ///     replies_.once(msg::GetBattlefieldListReply, {this, &CHuoDong::onBattlefields});
    ///     SendHandler::getBattlefieldList();
    void once(MessageType type, Handler handler);
    /// As `onAnswer` and `onSuccess`, for the next package of the type only: armed where the request goes,
    /// for a reply that opens a screen, so that one that comes unasked or again opens nothing more.
    void onceAnswer(MessageType type, Handler handler = {});
    void onceSuccess(MessageType type, Handler handler = {}, Handler refused = {});
    /// For the reply to one request: each call waits for one package of the type, and those that come go to
    /// the calls in their order, each to the handler that its own request armed. So a reply that comes late
    /// still answers its own request, and the reply to the next one goes to the next handler. A handler that
    /// `on` gave the type hears only what no call waits for.
    ///
    ///     SendHandler::rechargeAlipay(amount, code);
    ///     replies_.expect(msg::RechargeAlipayReply, answerAlipayOrder);
    void expect(MessageType type, Handler handler);
    /// As `on`, for a class whose own `onReceived` tells the types apart.
    void listen(NetPackageListener& listener, std::initializer_list<MessageType> types);

    /// Packages that arrive while `owner` is not in the running scene pass unseen.
    void onlyWhileInScene(const engine::Node& owner) { owner_ = &owner; }

    void stop(MessageType type);
    void stopAll();

private:
    void onReceived(NetPackage& package) override;

    std::map<MessageType, Handler> handlers_;
    std::set<MessageType> once_;
    /// Of `expect`, in the order of the requests.
    std::map<MessageType, std::deque<Handler>> expected_;
    const engine::Node* owner_ = nullptr;
};

} // namespace quivane
