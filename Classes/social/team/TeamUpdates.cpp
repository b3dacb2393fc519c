/*
 * Routes a server message about the player's party or companions to its handler through a table
 * keyed by message type. The handlers change the teams held by UserData, and most do nothing when
 * the team they need is absent or the package was too short. A party begins with a roster and ends
 * when it dissolves or the player leaves it. The companions' team begins with the first one to
 * join and ends with the last to go.
 */
#include "Classes/social/team/TeamUpdates.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/community.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/voice/VoiceHudChat.h"

namespace quivane {
namespace {

// A roster that fails to parse leaves the previous team in place. The new team must be set before
// the voice button is refreshed, because the button reads it from the user to choose its channel.
void onRoster(UserData& user, NetPackage& package) {
    const auto team = engine::makeRef<Team>();
    if (!team->createTeam(package))
        return;
    user.setTeam(team);
    Team::refreshViews();
    VoiceHudChat::refreshHudButton();
    TouchTaskTeam* panel = TouchTaskTeam::getInstance();
    if (panel && MainController::taskTemState == TouchTaskTeam::kTeamTab)
        panel->changeLableTeam();
}

// The team is told to clear itself while the user still holds it. The voice button comes last, so
// that it finds no team and can fall back to another channel.
void onDissolved(UserData& user, NetPackage&) {
    if (Team* team = user.getTeam())
        team->removeTeam();
    user.setTeam(nullptr);
    VoiceHudChat::refreshHudButton();
}

void onMateJoined(UserData& user, NetPackage& package) {
    if (Team* team = user.getTeam())
        team->addTeamMate(package);
}

void onMateLeft(UserData& user, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    if (!user.getTeam() || package.truncated())
        return;
    // The player's own id means that the whole party is gone for this client, so it takes the same
    // path as a dissolved one.
    if (roleId == user.getLoginDataRoleId())
        onDissolved(user, package);
    else
        user.getTeam()->removeTeamMate(static_cast<int32_t>(roleId));
}

void onLeaderChanged(UserData& user, NetPackage& package) {
    const int32_t roleId = package.popI32();
    if (user.getTeam() && !package.truncated())
        user.getTeam()->setLeader(roleId);
}

void onMateChanged(UserData& user, NetPackage& package) {
    if (Team* team = user.getTeam())
        team->roleInfoChange(package);
}

void onBotJoined(UserData& user, NetPackage& package) {
    const auto mate = engine::makeRef<BotTeamMate>();
    mate->read(package);
    if (package.truncated())
        return;
    // Made only after the message proved complete, so a truncated one leaves no empty team behind.
    if (!user.getBotTeam())
        user.setBotTeam(engine::makeRef<BotTeam>());
    user.getBotTeam()->addTeamMate(mate);
}

void onBotChanged(UserData& user, NetPackage& package) {
    if (BotTeam* bots = user.getBotTeam())
        bots->updateMate(package);
}

void onBotLeft(UserData& user, NetPackage& package) {
    const UnitId id = package.popUnitId();
    BotTeam* bots = user.getBotTeam();
    if (!bots || package.truncated())
        return;
    bots->delTeamMate(id);
    if (bots->isEmpty())
        user.setBotTeam(nullptr);
}

struct Route {
    MessageType type;
    void (*handle)(UserData&, NetPackage&);
};

constexpr Route kRoutes[] = {
    {msg::TeamRoster, onRoster},
    {msg::TeamDissolved, onDissolved},
    {msg::TeamMateJoined, onMateJoined},
    {msg::TeamMateLeft, onMateLeft},
    {msg::TeamLeaderChanged, onLeaderChanged},
    {msg::TeamMateChanged, onMateChanged},
    {msg::TeamMateChangedNearby, onMateChanged},
    {msg::BotMateJoined, onBotJoined},
    {msg::BotMateChanged, onBotChanged},
    {msg::BotMateLeft, onBotLeft},
};

} // namespace

// True means that the type was recognised, even if the handler then ignored the message.
bool receiveTeamUpdate(UserData& user, NetPackage& package) {
    const Route* route = std::ranges::find(kRoutes, package.getType(), &Route::type);
    if (route == std::end(kRoutes))
        return false;
    route->handle(user, package);
    return true;
}

} // namespace quivane
