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
    ~Replies() override;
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
    /// For the reply to a request that says nothing of what was asked, where other objects, open at the same
    /// time, may send the same request before it comes: the replies of the type go to the askers one each, in
    /// the order that they asked. Armed once for each request, where it goes. The reply to an asker that has
    /// gone, or stopped listening, passes unseen, and so does none come for a request of a connection that
    /// has closed.
    ///
    ///     replies_.inTurn(msg::ReqPlayerLegionNameReply, {this, &OtherPlayerInfo::onGuildName});
    ///     SendHandler::reqPlayerLegionName(roleId);
    void inTurn(MessageType type, Handler handler);
    /// Whether the package goes, or went as it is handed out now, to an asker in turn, whichever listener of
    /// its type hears it first: one that takes every package of the type, as a hub of a family of screens
    /// does, passes over it.
    static bool isAnsweredInTurn(const NetPackage& package);
    /// As `on`, for a class whose own `onReceived` tells the types apart.
    void listen(NetPackageListener& listener, std::initializer_list<MessageType> types);

    /// Packages that arrive while `owner` is not in the running scene pass unseen.
    void onlyWhileInScene(const engine::Node& owner) { owner_ = &owner; }

    void stop(MessageType type);
    void stopAll();

private:
    class Turns;

    void onReceived(NetPackage& package) override;
    /// The reply to the oldest request of the type that this asked in turn.
    void answerInTurn(NetPackage& package);
    /// The oldest request of the type that this asked in turn will get no reply: its connection closed.
    void dropOldestInTurn(MessageType type);

    std::map<MessageType, Handler> handlers_;
    std::set<MessageType> once_;
    /// The handlers of the requests asked in turn, the oldest first.
    std::map<MessageType, std::deque<Handler>> inTurn_;
    const engine::Node* owner_ = nullptr;
};

} // namespace quivane
