/*
 * Turns guild messages into changes of the player's record, windows, texts and events. Most
 * replies reach onReceived, which picks a handler by type; the guild information's reply comes
 * through infoReply_ instead, between GetInfo and its reply or time out. An operation at the NPC
 * first clears what the last one left, then keeps its own NPC in npc_, because the window that
 * needs it may open only when the reply is in. Invitations go into a queue, and the timer's tick,
 * not the push, opens their boxes.
 */
#include "Classes/legion/LegionOP.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionMemberMessages.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/found/LegionCreate.h"
#include "Classes/legion/found/LegionDeclaration.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/list/LegionTable.h"
#include "Classes/legion/npc/LegionNpcMenu.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

// Guild texts.
constexpr int kReallyDisband = 101;
constexpr int kReallyQuit = 102;
constexpr int kNoDeclaration = 111;
constexpr int kHaveQuit = 117;
constexpr int kHaveDisbanded = 121;

// The constructor subscribes and the destructor unsubscribes by this one table. A type added here
// also needs a case in onReceived, whose default drops it. The reply to GetInfo is absent because
// that method subscribes to it for each request.
constexpr MessageType kHeard[] = {
    msg::GetLegionsReply,  msg::LDeclarReply,  msg::LPreCreateReply,          msg::LDisbandReply,
    msg::LQuitReply,       msg::LNotifyInvite, msg::LInviteJoinCallBackReply, msg::LLegionUpdate,
    msg::LGetLegionUpdate,
};

/// The kinds of the guild push.
enum UpdateKind : int { kLegion0 = 0, kLegion1 = 1, kSelfInfo = 2, kLegion3 = 3, kLegion4 = 4 };

constexpr uint8_t kInvitationPriority = 1;

// Zero is the code of success; any other result sends a handler down its refusal path.
bool succeeded(const NetPackage& package) {
    return package.getResult() == 0;
}

// The flag is the visibility wanted: showGuildInfo passes false before it stacks the guild frame
// on the screen, and true when a refusal leaves that screen on top. Without a main screen stack
// nothing happens.
void hideTopScreen(bool visible) {
    if (MenuManage* stack = mainScreenStack())
        stack->setCurrentUnvisible(visible);
}

void showLegionText(int id) {
    showError(LegionHelp::LHGetText(id));
}

/// The guild's NPC dialog hides itself when the founding or the declaration is picked; a refused founding
/// check brings it back.
void showGuildDialogAgain() {
    // The dialog is looked up when the reply comes, since it may have closed while the request was
    // out.
    if (LegionNpcMenu* dialog = LegionNpcMenu::instance())
        dialog->setVisible(true);
}

} // namespace

// Both replies that carry the player's guild record write it here, so its four fields change
// together. A null id empties legionId, which is how Disband tells that there is no guild; the
// name, position and rights are still stored as given. Before the user data exists the record is
// dropped.
void storeLegionRecord(const UnitId& id, std::string name, uint8_t position, uint8_t rights) {
    UserData* user = MainController::userData.get();
    if (!user)
        return;
    if (id.isNull())
        user->legionId.reset();
    else
        user->legionId = id;
    user->legionName = std::move(name);
    user->legionPosition = position;
    user->legionAnnounceRight = rights;
}

LegionOP* LegionOP::create(LegionNotifyCenter* centre) {
    return engine::create<LegionOP>(centre);
}

// The centre is kept as a plain pointer and used without a null check, so it must be given and
// must outlive this object.
LegionOP::LegionOP(LegionNotifyCenter* centre) : centre_(centre) {
    for (MessageType type : kHeard)
        SendHandler::addPackageListener(type, this);
    // The tick serves only the invitations: one that arrives while no box is open waits up to half
    // a second for its own.
    schedule(&LegionOP::update, kTickSeconds);
    // It never joins a scene, which would start its timers.
    resumeTimersAndActions();
}

LegionOP::~LegionOP() {
    for (MessageType type : kHeard)
        SendHandler::removePackageListener(type, this);
}

void LegionOP::onReceived(NetPackage& package) {
    switch (package.getType()) {
    case msg::GetLegionsReply:
        return HandleGetUserInfo(package);
    case msg::LDeclarReply:
        return HandleDeclaration(package);
    case msg::LPreCreateReply:
        return HandlePreCreate(package);
    case msg::LDisbandReply:
        return HandleDisband(package);
    case msg::LQuitReply:
        return HandleQuit(package);
    case msg::LNotifyInvite:
        return HandleNotifyInvite(package);
    case msg::LInviteJoinCallBackReply:
        return HandleCallBackNotifyInvite(package);
    case msg::LLegionUpdate:
        return HandleUpdate(package);
    case msg::LGetLegionUpdate:
        return HandleGetLegionUpdate(package);
    default:
        return;
    }
}

void LegionOP::ReSetData() {
    npc_.reset();
    closeNetWait();
}

// Copies the id, so the caller's pointer need not outlive the call although the reply comes later.
void LegionOP::remember(const UnitId* npc) {
    if (npc)
        npc_ = *npc;
    else
        npc_.reset();
}

// Positions 0 and 1 may invite, position 2 may not. A right other than kInvite is refused whatever
// the position.
bool LegionOP::GetRight(int right) const {
    return right == kInvite && legionPosition() <= 1;
}

// The player's own record.

void LegionOP::GetUserInfo() {
    SendHandler::sendMessage(Request(msg::GetLegions));
}

void LegionOP::HandleGetUserInfo(NetPackage& package) {
    if (!succeeded(package))
        return;
    GetLegionsResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    // Stored before the event goes out, so that a listener reading the record on LUT_SELF_INFO
    // finds the new values.
    storeLegionRecord(reply.guildId, reply.guildName, reply.position, reply.rights);
    centre_->Notify(LUT_SELF_INFO, -1);
}

void LegionOP::HandleGetLegionUpdate(NetPackage& package) {
    if (!succeeded(package))
        return;
    // Asked for before the push is read, so that even a truncated push leads to a fresh record.
    // The reply then stores it once more and sends LUT_SELF_INFO.
    GetUserInfo();
    LGetLegionUpdateResponse update;
    update.read(package);
    if (package.truncated())
        return;
    storeLegionRecord(update.guildId, update.guildName, update.position, uint8_t(update.rights));
    // The count of rewards left to publish is taken over for position 0 alone; for others the old
    // count stays.
    if (update.position == 0 && MainController::userData)
        MainController::userData->setlegionRewardCanPublishCount(update.rewardPublishCount);
    // The kind of change doubles as the event's number. A kind above LUT_MEMBERSHIP_3 has no event
    // here, though its record is already stored.
    if (update.changeKind <= LUT_MEMBERSHIP_3)
        centre_->Notify(_LegionUIType(update.changeKind), -1);
}

void LegionOP::HandleUpdate(NetPackage& package) {
    LLegionUpdateResponse update(succeeded(package));
    update.read(package);
    if (package.truncated())
        return;
    if (!update.isSuccess())
        return showError(update.GetErrorMsg());
    switch (update.kind) {
    case kLegion0:
        return centre_->Notify(LUT_LEGION_0, -1);
    case kLegion1:
        // Only this kind hands its value on to the listeners; the others send -1.
        return centre_->Notify(LUT_LEGION_1, int(update.value));
    case kSelfInfo:
        // Here the value is a role id. If it is the player's own, the record is asked for again,
        // and LUT_SELF_INFO goes out twice: now, with the old record, and again from
        // HandleGetUserInfo once the new one is stored.
        if (MainController::loginData && update.value == MainController::loginData->roleId)
            GetUserInfo();
        return centre_->Notify(LUT_SELF_INFO, -1);
    case kLegion3:
        return centre_->Notify(LUT_LEGION_3, -1);
    case kLegion4:
        return centre_->Notify(LUT_LEGION_4, -1);
    default:
        return;
    }
}

// The guild's information.

void LegionOP::GetInfo() {
    showNetWait();
    // Listening starts before the request is sent. It ends in one of two ways: HandleGetInfo stops
    // it on the reply, or the function given to infoAsked_ does when none comes in time.
    infoReply_.on(msg::LGetInfoReply, {this, &LegionOP::HandleGetInfo});
    infoAsked_.start(0, [this] { infoReply_.stop(msg::LGetInfoReply); });
    SendHandler::sendMessage(LGetInfoRequest());
}

// The listening and the pending request end before the reply is looked at, so they end for a
// truncated one too, which showGuildInfo drops without a word.
void LegionOP::HandleGetInfo(NetPackage& package) {
    infoReply_.stop(msg::LGetInfoReply);
    infoAsked_.forget();
    showGuildInfo(package);
    // Last: the guild list that a player without guild goes straight to asks for its first page without the
    // wait.
    closeNetWait();
}

void LegionOP::showGuildInfo(NetPackage& package) {
    LGetInfoResponse reply(package.getResult());
    reply.read(package);
    if (package.truncated())
        return;
    if (reply.isSuccess()) {
        // Without a frame to stack on it, the screen below stays shown.
        LegionGetInfo* frame = LegionGetInfo::node(GIT_MENU, reply.legion, centre_);
        if (!frame)
            return;
        hideTopScreen(false);
        return openScreen(frame);
    }
    // This refusal marks a player without guild, who is offered the guild list instead of an
    // error. Ticking the box calls setCheck(true), and OK hands that state to setLegion; when
    // getLegion answers true, the list opens without the question. Cancel clears the tick.
    if (package.getResult() == LGetInfoResponse::kRefusalWithoutFlag) {
        GameSetData* settings = GameSetData::getInstance();
        if (settings->getLegion())
            return openGuildList();
        boxes_.open({.text = reply.GetErrorMsg(),
                     .onOk =
                         [this] {
                             openGuildList();
                             GameSetData* set = GameSetData::getInstance();
                             set->setLegion(set->getCheck(), true);
                         },
                     .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                     .okCommand = "loollegiontableok",
                     .withCheckBox = true,
                     .onCheck = [](bool on) { GameSetData::getInstance()->setCheck(on); }});
        return;
    }
    hideTopScreen(true);
    if (reply.showInBox)
        boxes_.open({.text = reply.GetErrorMsg(), .withCancel = false, .okCommand = "legionOP_ok"});
    else
        showError(reply.GetErrorMsg());
}

void LegionOP::openGuildList() {
    MenuManage* stack = mainScreenStack();
    // LM_Menu1 gives no result to test, so the controller on top is noted first and compared
    // afterwards: a different one means that the list was stacked.
    MenuController* below = stack ? stack->getController() : nullptr;
    LegionManager::Intance()->LM_Menu1();
    // Only a list that opened hides the screen below it.
    if (below && stack->getController() != below)
        below->setVisible(false);
}

// Operations at the guild NPC.

void LegionOP::Table(const UnitId* npc) {
    // The order matters: ReSetData empties npc_, so remember has to follow it. Unlike PreCreate
    // and Declaration, this accepts a null npc and opens the table without one.
    ReSetData();
    remember(npc);
    LegionTable::node(npc_ ? &*npc_ : nullptr, centre_);
}

void LegionOP::PreCreate(const UnitId* npc) {
    ReSetData();
    remember(npc);
    // The request reads the NPC directly, so npc must not be null. The founding window opens only
    // from HandlePreCreate, with the copy in npc_ and the cost that the server names.
    SendHandler::sendMessage(LPreCreateRequest(*npc));
}

void LegionOP::HandlePreCreate(NetPackage& package) {
    LPreCreateResponse reply(succeeded(package));
    reply.read(package);
    if (package.truncated())
        return showGuildDialogAgain();
    if (!reply.isSuccess()) {
        showGuildDialogAgain();
        return showError(reply.GetErrorMsg());
    }
    LegionCreate::node(npc_ ? &*npc_ : nullptr, int(reply.cost), centre_);
}

void LegionOP::Declaration(const UnitId* npc) {
    ReSetData();
    remember(npc);
    SendHandler::sendMessage(LDeclarRequest(*npc));
}

void LegionOP::HandleDeclaration(NetPackage& package) {
    // Unlike a refused founding check, a declaration that cannot be read leaves the dialog hidden: hidden, it
    // holds no touches, and the NPC's own menu stands beneath it.
    if (!succeeded(package))
        return showLegionText(kNoDeclaration);
    LDeclarResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    LegionDeclaration::node(reply.editable, reply.declaration, npc_ ? &*npc_ : nullptr, centre_);
}

// The request to quit names no NPC, so the argument is ignored and npc_ stays empty. Nothing is
// sent until the player presses OK.
void LegionOP::Quit(const UnitId*) {
    ReSetData();
    boxes_.open({.text = LegionHelp::LHGetText(kReallyQuit),
                 .onOk = [] { SendHandler::sendMessage(LQuitRequest()); },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "quitok"});
}

// A success does not touch the local record itself; the request sent at the end brings the new
// one, and HandleGetUserInfo stores and announces it. HandleDisband works the same way.
void LegionOP::HandleQuit(NetPackage& package) {
    LQuitResponse reply(succeeded(package));
    reply.read(package);
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    showLegionText(kHaveQuit);
    GetUserInfo();
}

void LegionOP::Disband(const UnitId* npc) {
    ReSetData();
    remember(npc);
    // The answer disbands the guild that the player was asked about, at the NPC of the question, whatever
    // a push or another operation has changed while the box waited.
    const UserData* user = MainController::userData.get();
    // Both ids are copied into the box's function. Where there is no guild or no NPC, a default
    // UnitId takes its place and the question is still asked.
    const UnitId guild = user && user->legionId ? *user->legionId : UnitId();
    const UnitId at = npc_ ? *npc_ : UnitId();
    boxes_.open({.text = LegionHelp::LHGetText(kReallyDisband),
                 .onOk = [at, guild] { SendHandler::sendMessage(LDisbandRequest(at, guild)); },
                 .onCancel = [] { GameSetData::getInstance()->setCheck(false); },
                 .okCommand = "disbandok"});
}

void LegionOP::HandleDisband(NetPackage& package) {
    LDisbandResponse reply(succeeded(package));
    reply.read(package);
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    showLegionText(kHaveDisbanded);
    GetUserInfo();
}

// Registers the dialog for guild events before handing it to the caller. The centre ignores a null
// dialog.
LegionNpcMenu* LegionOP::CreateMenu(NpcMenu* menu, Npc* npc) {
    LegionNpcMenu* dialog = LegionNpcMenu::getLegionNpcMenu(menu, npc, centre_);
    centre_->LNCaddListener(dialog);
    return dialog;
}

// Invitations.

void LegionOP::HandleNotifyInvite(NetPackage& package) {
    LNotifyInviteResponse reply(succeeded(package));
    reply.read(package);
    if (package.truncated())
        return;
    // With this setting on, the invitation is declined at once, before its result is looked at,
    // and never enters the queue.
    if (GameSetData::getInstance()->getFriend())
        return answerInvitation(reply.invite, false);
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    // One without a text can have no box; it lapses unanswered, as one that ran out, and keeps no other
    // waiting behind it.
    if (reply.invite.text.empty())
        return;
    invitations_.push_back(reply.invite);
}

void LegionOP::update(float) {
    // A box taken away unanswered, as with the scene that held it, lapses as one that ran out: its
    // invitation goes, and the next one waiting shows at this tick.
    if (showingInvitation_ && !invitationBox_.anyOpen())
        ClearCurPop();
    if (!showingInvitation_ && !invitations_.empty())
        askAboutInvitation();
}

// The box's functions hold no invitation; answerShown takes the front of the queue. The front must
// therefore stay in place while the box is open, which holds because new ones are added at the
// back.
void LegionOP::askAboutInvitation() {
    const _NotifyInviteStu& invitation = invitations_.front();
    PopUpUI* box = invitationBox_.open({
        .text = invitation.text,
        .onOk = [this] { answerShown(true); },
        .onCancel = [this] { answerShown(false); },
        .okCommand = "notify_invite_ok",
        .cancelCommand = "notify_invite_cancel",
        .priority = kInvitationPriority,
    });
    // Zero seconds means no time limit: the box then stays until it is answered or taken away.
    if (box && invitation.seconds > 0)
        box->setTime(float(invitation.seconds), this, true);
    // If no box could open, the flag stays false and the invitation stays in front, so the next
    // tick tries again.
    showingInvitation_ = box != nullptr;
}

void LegionOP::timeOver(PopUpEvent) {
    ClearCurPop();
}

// An answer that comes when no invitation is being shown is ignored. The reply is sent before
// ClearCurPop, since removing the front would destroy the invitation it is built from.
void LegionOP::answerShown(bool accept) {
    if (!showingInvitation_ || invitations_.empty())
        return;
    answerInvitation(invitations_.front(), accept);
    ClearCurPop();
}

void LegionOP::answerInvitation(const _NotifyInviteStu& invitation, bool accept) {
    SendHandler::sendMessage(LInviteJoinCallBackRequest(invitation, accept));
}

// Removes the front only if it was being shown, so one still waiting is never dropped and a second
// call in a row does nothing.
void LegionOP::ClearCurPop() {
    if (showingInvitation_ && !invitations_.empty())
        invitations_.pop_front();
    showingInvitation_ = false;
}

// Only a failure is shown; a success passes silently.
void LegionOP::HandleCallBackNotifyInvite(NetPackage& package) {
    LInviteJoinCallBackResponse reply(succeeded(package));
    reply.read(package);
    if (!reply.isSuccess())
        showError(reply.GetErrorMsg());
}

} // namespace quivane
