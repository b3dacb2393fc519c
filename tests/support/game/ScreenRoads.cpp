#include "tests/support/game/ScreenRoads.h"

#include "Classes/app/MainController.h"
#include "Classes/net/SocketController.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/GameServer.h"
#include "sample/server/modules/ItemTemplates.h"
#include "tests/support/game/RoleViews.h"

#include <algorithm>
#include <cstdio>

namespace test {
namespace {

using quivane::SocketController;

/// How long nothing must have come in before the client counts as settled.
constexpr double kQuietSeconds = 3 * Driver::kFrame;
/// How long a check that may wait gives the client to settle.
constexpr double kLongestSettling = 5;

bool mayGoUnanswered(uint16_t type) {
    return std::ranges::any_of(kUnansweredRequests,
                               [type](const auto& request) { return request.type == type; });
}

} // namespace

void OnTheRoads::SetUp() {
    sample::forgetPlaceholders();
    InGame::SetUp();
}

void OnTheRoads::expectOnlyRealItemsSent(const std::string& where) {
    for (const uint32_t templateId : sample::placeholdersSent()) {
        if (!placeholdersReported_.insert(templateId).second)
            continue;
        const sample::ItemTemplate* made = sample::itemTemplate(templateId);
        ADD_FAILURE() << "The stand-in sent item " << templateId << (made ? " (" + made->name + ")" : "")
                      << " with details that are not its template's, " << where;
    }
}

void OnTheRoads::expectEveryRequestAnswered(const std::string& where) {
    for (const uint16_t type : server.unhandled()) {
        if (mayGoUnanswered(type) || !unansweredReported_.insert(type).second)
            continue;
        char name[8];
        std::snprintf(name, sizeof name, "0x%04x", type);
        ADD_FAILURE() << "The stand-in answers no request " << name << ", sent " << where;
    }
}

bool OnTheRoads::settled() {
    using quivane::GAMESTATE;
    using quivane::MainController;
    const SocketController::Traffic traffic = SocketController::traffic();
    if (traffic.received != lastReceived_) {
        lastReceived_ = traffic.received;
        quietSince_ = host.now();
        return false;
    }
    return host.now() - quietSince_ >= kQuietSeconds && traffic.waiting == 0 &&
           SocketController::isConnected && server.connected() &&
           MainController::getInstance()->getSceneIndex() == GAMESTATE::Game &&
           quivane::GameWorld::current() && !netWaitShown();
}

bool OnTheRoads::expectViewsAgreeWhenSettled(const std::string& where) {
    if (!settled())
        return false;
    for (const std::string& difference : differences(clientView(*this), recordedView(server))) {
        if (differencesReported_.insert(difference).second)
            ADD_FAILURE() << "The client's view of the role parts from the server's record " << where << ": "
                          << difference;
    }
    return true;
}

bool OnTheRoads::expectViewsAgreeOnceSettled(const std::string& where) {
    return runUntil([this] { return settled(); }, kLongestSettling) && expectViewsAgreeWhenSettled(where);
}

} // namespace test
