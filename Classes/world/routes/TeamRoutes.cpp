// The messages of achievements, friend requests, the player's team, the manor and the guild.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/legion/battle/LegionBattleInfo.h"
#include "Classes/legion/mission/LegionMission.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/voice/VoiceHudChat.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/routes/Route.h"
#include "Classes/world/routes/RouteHelpers.h"
#include "engine/base/Ref.h"

namespace quivane {

namespace {

constexpr TextId kTeamInvitation{TextFile::Warning, 105};
constexpr TextId kFriendRequest{TextFile::Warning, 106};
constexpr TextId kTeamChangeInvitation{TextFile::Warning, 122};

void refreshVoiceChannel() {
    VoiceHudChat::refreshHudButton();
}

// Shared by a dissolved team and by the player's own departure. removeTeam runs while the user
// data still refers to the team; the reference is cleared next, and the voice button is refreshed
// last, when the player has no team.
void dropTeam() {
    if (Team* team = userData().getTeam())
        team->removeTeam();
    userData().setTeam(nullptr);
    refreshVoiceChannel();
}

/// A tip of an achievement; an empty one shows nothing.
void onAchievementTip(GameWorld&, NetPackage& package) {
    // Tested before anything is read: while notices are held back, the tip is dropped, not kept
    // for later.
    if (!route::obtainedNoticesMayShow())
        return;
    const std::string tip = package.popString();
    if (package.truncated() || tip.empty())
        return;
    if (GameMenu* menu = GameMenu::current())
        menu->showTip(tip);
}

void onFriendRequest(GameWorld& world, NetPackage& package) {
    // The pops must follow the order of the body: id, name, seconds. One truncation test after the
    // last of them covers all three.
    const int32_t roleId = package.popI32();
    const std::string name = package.popString();
    const uint8_t seconds = package.popU8();
    // When getFriend() is true the request ends here: no box opens and this handler sends no
    // answer.
    if (package.truncated() || GameSetData::getInstance()->getFriend())
        return;
    // The name enters the question's markup, so it is escaped, as every name from the wire is.
    route::countDown(route::ask(world, {"friend_ok", "back", 1, PopUpEvent::FriendRequest, roleId},
                                text(kFriendRequest, escapeMarkup(name))),
                     seconds);
}

// Serves the replies to the player's own team and friend actions, where success needs no word and
// only a failure has a line to show.
void onRefusal(GameWorld&, NetPackage& package) {
    route::showIfRefused(package);
}

void onBodyText(GameWorld&, NetPackage& package) {
    showRefusal(package);
}

// Settles an invitation in a fixed order: the player's setting may refuse it, then the protection
// AI may accept it, and only then is the player asked. The refusal comes first, so a player who
// takes no invitations never joins by way of the AI.
void onTeamInvitation(GameWorld& world, NetPackage& package) {
    const int32_t inviter = package.popI32();
    const std::string name = package.popString();
    const uint8_t seconds = package.popU8();
    if (package.truncated())
        return;
    // A player who already has a team is asked about changing teams, not about joining one.
    const TextId question = userData().getTeam() ? kTeamChangeInvitation : kTeamInvitation;
    if (!GameSetData::getInstance()->isAbleTeamInvite())
        return SendHandler::teamInvite_Refuse(inviter);
    const ProtectionAI* protection = userData().getProtectionAI();
    // Automatic consent needs all three: the player is on hook, a ProtectionAI exists, and its
    // team function is on. If one is missing, the question is shown.
    if (userData().isOnHook() && protection && protection->getTeamFunction())
        return SendHandler::teamInvite_Agree(inviter);
    // The inviter's id travels in both data slots of the question, and the time limit is the byte
    // from the body, so at most 255 seconds.
    route::countDown(route::ask(world,
                                {"team_ok", "team_no", 2, PopUpEvent::TeamInvitation, inviter, inviter},
                                text(question, escapeMarkup(name))),
                     seconds);
}

void onTeamCreated(GameWorld&, NetPackage& package) {
    // The body is read into a new Team, not into the current one. On the early return the local
    // reference lets go of it, and the user data has not been touched.
    auto team = engine::makeRef<Team>();
    team->createTeam(package);
    // A roster cut short is no roster: the one in place stays.
    if (package.truncated())
        return;
    userData().setTeam(team);
    // The HUD's rows and an open team page still show the roster of the team that this one replaces.
    Team::refreshViews();
    refreshVoiceChannel();
    // Only while the HUD's side panel is the task and team panel, not another panel in its place.
    MainUI* hud = MainUI::getInstance();
    // Without a HUD the panel is null as well, so the test below covers both cases.
    auto* panel = hud ? hud->getChildByTag<TouchTaskTeam>(MainUI::kSidePanelTag) : nullptr;
    if (MainController::taskTemState == TouchTaskTeam::kTeamTab && panel)
        panel->changeLableTeam();
}

// The new member is read by the team itself; a player without a team leaves the body unread.
void onTeamMateJoined(GameWorld&, NetPackage& package) {
    if (Team* team = userData().getTeam())
        team->addTeamMate(package);
}

void onTeamMateLeft(GameWorld& world, NetPackage& package) {
    const int32_t roleId = package.popI32();
    if (package.truncated())
        return;
    // The player's own id means that the player is the one who left, so the whole team goes, not
    // one row. The id is popped as signed and cast for the comparison: -1 would compare as
    // 4294967295.
    if (uint32_t(roleId) == world.getUser()->getRoleId())
        return dropTeam();
    if (Team* team = userData().getTeam())
        team->removeTeamMate(roleId);
}

void onTeamDissolved(GameWorld&, NetPackage&) {
    dropTeam();
}

void onLeaderChanged(GameWorld&, NetPackage& package) {
    Team* team = userData().getTeam();
    if (!team)
        return;
    const int32_t leader = package.popI32();
    if (!package.truncated())
        team->setLeader(leader);
}

void onManorMature(GameWorld&, NetPackage&) {
    // The flag is set whether or not the icon column exists, so the news outlasts a HUD that has
    // no column at the moment.
    userData().manorNotice = true;
    if (MailRepair* column = MailRepair::getInstance())
        column->showManorMatureIcon(true);
}

void onGuildRewardsLeft(GameWorld&, NetPackage& package) {
    const uint8_t count = package.popU8();
    if (package.truncated())
        return;
    // The count goes to the user data first, so it is kept even when no mission page is there; a
    // page that exists gets the same number.
    userData().setlegionRewardCanPublishCount(count);
    if (LegionMission* missions = LegionMission::getInstance())
        missions->setLegionRewardCanPublishCount(count);
}

void onGuildBattleInfo(GameWorld&, NetPackage& package) {
    // The wait ends before the reply is judged, so a refusal or a body cut short does not leave it
    // up.
    closeNetWait();
    if (route::showIfRefused(package))
        return;
    auto reply = engine::makeRef<LegionBattleInfoResponse>();
    reply->read(package);
    if (!package.truncated())
        openScreen(LegionBattleInfo::create(reply.get()));
}

// Does nothing on purpose of the table: since the type has a route, the message stops at the world
// and does not reach the screens.
void onQuiet(GameWorld&, NetPackage&) {}

} // namespace

// The table is static, so the returned span stays valid after the call. A type may stand in it
// once, and in no other module's table, because the index asserts on a repeat. onNoticeLine is the
// one handler here that is declared in RouteHelpers.h; the others are local to this file.
RouteTable teamRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::AchievementTip, onAchievementTip},
        {msg::FriendRequest, onFriendRequest},
        {msg::FriendRefusal, onRefusal},
        {msg::KickoutTeamReply, onRefusal},
        {msg::TeamInvite_RefuseReply, onRefusal},
        {msg::TeamInvite_AgreeReply, onRefusal},
        {msg::QuitTeamReply, onRefusal},
        {msg::TransferLeaderReply, onRefusal},
        {msg::InviteTeamReply, onBodyText},
        {msg::TeamInvitation, onTeamInvitation},
        {msg::TeamNoticeLine, onNoticeLine},
        {msg::TeamRoster, onTeamCreated},
        {msg::TeamMateJoined, onTeamMateJoined},
        {msg::TeamMateLeft, onTeamMateLeft},
        {msg::TeamDissolved, onTeamDissolved},
        {msg::TeamLeaderChanged, onLeaderChanged},
        {msg::ManorMature, onManorMature},
        {msg::GuildRewardsLeft, onGuildRewardsLeft},
        {msg::ReqLegionBattleInfoReply, onGuildBattleInfo},
        {msg::CommunityQuiet, onQuiet},
    };
    return kRoutes;
}

} // namespace quivane
