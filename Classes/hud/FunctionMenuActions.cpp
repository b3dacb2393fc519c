// What the entries of the player interaction menu do, the answers of its confirm boxes, and its replies.

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionMemberMessages.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/net/SendHandler.h"
#include "Classes/shop/caravan/RunBusinessUI.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/social/team/Team.h"

#include <map>

namespace quivane {
namespace {

constexpr TextId kReallyBlacklist{TextFile::Warning, 346};
constexpr TextId kTeamTooSmallToExpel{TextFile::Warning, 98};
constexpr TextId kReallyLeaveDungeon{TextFile::Warning, 93};
constexpr TextId kCalledIntoDungeon{TextFile::Warning, 101};
constexpr TextId kInvitedToHall{TextFile::Warning, 344};

// Guild texts.
constexpr int kReallyExpelFromGuild = 106;
constexpr int kReallyHandOverGuild = 122;
constexpr int kReallyLeaveGuild = 102;

constexpr uint8_t kFriendList = 0;
// The number sent with the request. It differs from the menu entry kBlacklist, which is 4, by one
// capital letter.
constexpr uint8_t kBlackList = 1;
/// Expelling from a dungeon team is put to the vote of the others, so it needs more than two.
constexpr int kFewestToExpel = 3;
constexpr int kOwnerBackFlag = 1;

// The names by which confirm boxes and other objects reach a step of onCommand. They have to match
// the keys of its table, or the command goes on to the opener.
constexpr char kClose[] = "close";
constexpr char kRunEntry[] = "functionmenu";
constexpr char kExit[] = "exit";
constexpr char kBack[] = "back";
constexpr char kCancel[] = "cancel";
constexpr char kExpelOk[] = "legionkickoutok";
constexpr char kHandOverOk[] = "legiontransfer";
constexpr char kLeaveGuildOk[] = "legionquit";
constexpr char kBlacklistOk[] = "blackadd_ok";
constexpr char kBlacklistNo[] = "blackadd_no";

constexpr int kMailWriteMode = 2;

} // namespace

void FunctionMenu::doFunction(int32_t id) {
    // Stored before anything else, because checkController answers by the last entry run, also
    // when the step itself is deferred.
    lastAction_ = id;
    switch (id) {
    case kPrivateChat:
    case kWriteMail:
    case kCallIntoDungeon:
    case kFriendList:
    case kTeamList:
        // These go on in closed on the next frame, under the same id. An entry added here needs
        // its case there too, or it does nothing.
        return defer(id);
    case kViewPlayer:
        return viewPlayer();
    case kAddFriend:
        SendHandler::addPlayerList(roleId_, kFriendList);
        // Opened from the friends or the guild members, the menu closes; elsewhere it stays open
        // for another entry.
        if (kind_ == kFriends || kind_ == kGuildMembers)
            setClosed();
        return;
    case kBlacklist:
        return blacklist();
    case kInviteToTeam:
        return SendHandler::inviteTeam(roleId_);
    case kExpelFromDungeonTeam:
        return expelFromDungeonTeam();
    case kLeaveDungeon:
        // Nothing is sent yet: the request follows in leaveDungeon once the box answers with
        // kExit.
        return confirm(text(kReallyLeaveDungeon), kExit, kBack, 0);
    case kInviteToGuild:
        return SendHandler::sendMessage(LInviteJoinRequest(name_));
    case kPromote:
        // Like the demotion and the resignation below, this closes the menu at once and does not
        // wait for the reply.
        SendHandler::sendMessage(LPromotionRequest(roleId_));
        return setClosed();
    case kDemote:
        SendHandler::sendMessage(LDemotionRequest(roleId_));
        return setClosed();
    case kExpelFromGuild:
        return confirm(LegionHelp::LHGetText(kReallyExpelFromGuild), kExpelOk, kCancel, 1);
    case kHandOverGuild:
        return confirm(LegionHelp::LHGetText(kReallyHandOverGuild), kHandOverOk, kCancel, 1);
    case kResign:
        SendHandler::sendMessage(LResignRequest());
        return setClosed();
    case kLeaveGuild:
        return confirm(LegionHelp::LHGetText(kReallyLeaveGuild), kLeaveGuildOk, kCancel, 1);
    case kAddEnemy:
        return addEnemy();
    case kRemoveEnemy:
        SendHandler::removeFoe(roleId_);
        return setClosed();
    case kViewPet:
        return viewPet();
    case kInviteToCaravan:
        // The menu stays open here and for kInviteToHall, because their replies close it or, when
        // refused, leave it for another try.
        SendHandler::reqRunBusinessPlayerInvite(name_);
        return showNetWait();
    case kDuel:
        SendHandler::qieCuo(roleId_);
        return setClosed();
    case kInviteToHall:
        showNetWait();
        return SendHandler::reqFriend2Hall(uint32_t(roleId_));
    case kGuildRights:
        showNetWait();
        SendHandler::reqLegionAuths(roleId_);
        return setClosed();
    // Also reached by an entry that has a case only with the opener: kKickFromTeam without a
    // listener ends here and just closes the menu.
    default:
        // The opener's own entries, touched with no opener to hear of them.
        setBackFlag(kOwnerBackFlag);
        return setClosed();
    }
}

void FunctionMenu::viewPlayer() {
    SendHandler::playerInfo(roleId_);
    closeAfterwards();
}

void FunctionMenu::viewPet() {
    closeAfterwards();
    SendHandler::petInfo(roleId_, nullptr);
}

/// The screen below waits with the net wait for what the request opens.
void FunctionMenu::closeAfterwards() {
    // The menu is entered in the close list while it is still on its stack, so this has to come
    // before setClosed.
    if (MenuManage* stack = getControllerMenuManage())
        stack->addCloseList(this, nullptr);
    setClosed();
    showNetWait();
}

void FunctionMenu::blacklist() {
    // Only a menu opened from the friends asks first. Both answers lead through onCommand and
    // close the menu, but only kBlacklistOk sends the request.
    if (kind_ == kFriends) {
        if (PopUpUI* box = boxes_.open({.text = text(kReallyBlacklist),
                                        .onOk = [this] { onCommand(kBlacklistOk, 0); },
                                        .onCancel = [this] { onCommand(kBlacklistNo, 0); },
                                        .okCommand = kBlacklistOk,
                                        .cancelCommand = kBlacklistNo,
                                        .event = PopUpEvent::PlayerMenu}))
            box->setTouchUnable();
        return;
    }
    SendHandler::addPlayerList(roleId_, kBlackList);
    // The flag, 77, tells the enemy list below that the player was blacklisted, so it has to be
    // set before closing.
    if (kind_ == kEnemies)
        setBackFlag(kBlacklistedBackFlag);
    setClosed();
}

void FunctionMenu::expelFromDungeonTeam() {
    const Team* team = MainController::userData->getTeam();
    // With a count of 2, or with no team, the error is shown and nothing is sent. With 3 the
    // request leaves from closed, a frame later.
    if (!team || team->getTeamMatesNum() < kFewestToExpel)
        return showError(kTeamTooSmallToExpel);
    defer(kExpelFromDungeonTeam);
}

void FunctionMenu::addEnemy() {
    // An id of 0 means that only the name is known, so the request goes by name.
    if (roleId_ != 0)
        SendHandler::addFoeByID(roleId_);
    else
        SendHandler::addFoeByName(name_);
    // Over a player in the world or in the nearby list the menu stays open; from the other kinds
    // it closes.
    if (kind_ != kWorldPlayer && kind_ != kNearby)
        setClosed();
}

// The steps that wait for the next frame, so that the touch that asked for them has ended.

void FunctionMenu::closed(void* data) {
    // Undoes the cast made in defer. Ids that defer is not given fall through to the default and
    // do nothing.
    switch (int32_t(reinterpret_cast<intptr_t>(data))) {
    case kPrivateChat:
        return openPrivateChat();
    case kWriteMail:
        return writeMail();
    case kCallIntoDungeon:
        SendHandler::callUCFriend(uint32_t(roleId_), name_);
        return showNetWait();
    case kExpelFromDungeonTeam:
        SendHandler::kickoutUCTeam(uint32_t(roleId_));
        return setClosed();
    case kFriendList:
        return showSocialTab(ChildMenuUI::kFriends);
    case kTeamList:
        return showSocialTab(ChildMenuUI::kTeam);
    default:
        return;
    }
}

void FunctionMenu::openPrivateChat() {
    // Fetched once at the start, because closing the children of the chat window can take this
    // menu off the stack.
    MenuManage* stack = getControllerMenuManage();
    // Over the chat window, what lies above it goes, this menu with it.
    if (auto* chat = stack ? dynamic_cast<ChatRoomUI*>(stack->getControllerByObject(this)) : nullptr)
        chat->CloseChildController();
    // The window takes the menu's place: above it, it would go with the menu.
    if (!ChatRoomUI::getInstance() && stack)
        stack->setMenuController(ChatRoomUI::node(0), true);
    // Looked up again, since the window may have been there all along or have been made just
    // above. Without a stack and without a window, the menu merely closes.
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->toPrivateChannel(name_);
    setClosed();
}

void FunctionMenu::writeMail() {
    MenuManage* stack = getControllerMenuManage();
    // A mail window that is already open is used again, and then neither a new page nor a new
    // frame is made.
    if (stack && !MailMenuUI::getInstance()) {
        MailMenuUI* mail = MailMenuUI::node(kMailWriteMode);
        // A social window found on the stack gets the mail page as its tab; otherwise a new social
        // frame is opened around the page.
        if (auto* social = dynamic_cast<ChildMenuUI*>(stack->getControllerByObject(this)))
            social->setMenuType(ChildMenuUI::kMail, mail);
        else
            stack->setMenuController(ChildMenuUI::node(ChildMenuUI::kSocialFrame, ChildMenuUI::kMail, mail),
                                     true);
    }
    // Asks for the instance instead of using the page made above, so that one opened earlier is
    // served as well. The write mode is set before the input part is asked for, and only then is
    // the recipient's name filled in.
    if (MailMenuUI* mail = MailMenuUI::getInstance()) {
        mail->initUI(kMailWriteMode);
        if (MailInputUI* compose = mail->getMailInputUI())
            compose->setName(name_);
    }
}

void FunctionMenu::showSocialTab(int32_t tab) {
    MenuManage* stack = getControllerMenuManage();
    if (!stack)
        return;
    // When a social window is found, only its tab changes, so a second one is not stacked on the
    // first.
    if (auto* social = dynamic_cast<ChildMenuUI*>(stack->getControllerByObject(this)))
        return social->setMenuType(tab);
    stack->setMenuController(ChildMenuUI::node(ChildMenuUI::kSocialFrame, tab), true);
}

// Tells whether a screen is the one that the last entry works with. After kFriendList a
// ChildMenuUI passes only with the social frame; after an entry such as kDuel no screen does.
bool FunctionMenu::checkController(MenuController* screen) {
    switch (lastAction_) {
    case kWriteMail:
    case kFriendList:
    case kTeamList:
        if (const auto* social = dynamic_cast<const ChildMenuUI*>(screen))
            return social->getMenuXmlIndex() == ChildMenuUI::kSocialFrame;
        return false;
    case kPrivateChat:
        return dynamic_cast<const ChatRoomUI*>(screen) != nullptr;
    default:
        return false;
    }
}

// Confirm boxes and actions

void FunctionMenu::confirm(const std::string& text, const std::string& okCommand,
                           const std::string& cancelCommand, uint8_t priority) {
    // The two answers call onCommand directly with data 0. The commands are copied into the
    // callbacks, because the box answers long after the arguments have gone.
    boxes_.open({.text = text,
                 .onOk = [this, okCommand] { onCommand(okCommand, 0); },
                 .onCancel = [this, cancelCommand] { onCommand(cancelCommand, 0); },
                 .okCommand = okCommand,
                 .cancelCommand = cancelCommand,
                 .priority = priority});
}

// Actions from other objects arrive here and use the same table as the menu's own boxes. A null
// event is ignored.
void FunctionMenu::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (event)
        onCommand(event->name(), event->data());
}

void FunctionMenu::onCommand(const std::string& command, intptr_t data) {
    using Step = void (*)(FunctionMenu&, intptr_t);
    // Built once and shared by all menus, which is why each step is given its menu as an argument
    // and captures none. kBack has an empty step on purpose: without it, a refusal to leave would
    // be passed to the opener. kCancel has no step, so the refusal of a guild question does go
    // there, with data 0, and the menu stays open.
    static const std::map<std::string, Step, std::less<>> kSteps{
        {kClose, [](FunctionMenu& menu, intptr_t) { menu.setClosedEvent(); }},
        {kRunEntry, [](FunctionMenu& menu, intptr_t entry) { menu.doFunction(int32_t(entry)); }},
        {kExit, [](FunctionMenu& menu, intptr_t) { menu.leaveDungeon(); }},
        {kBack, [](FunctionMenu&, intptr_t) {}},
        {kExpelOk,
         [](FunctionMenu& menu, intptr_t) {
             // The role id is read when the box is answered, not when it was opened, as are the
             // ids in the steps below.
             SendHandler::sendMessage(LKickOutRequest(menu.roleId_));
             menu.setClosed();
         }},
        {kHandOverOk,
         [](FunctionMenu& menu, intptr_t) {
             SendHandler::sendMessage(LTransferRequest(menu.roleId_));
             menu.setClosed();
         }},
        {kLeaveGuildOk,
         [](FunctionMenu& menu, intptr_t) {
             SendHandler::sendMessage(LQuitRequest());
             menu.setClosed();
         }},
        {kBlacklistOk,
         [](FunctionMenu& menu, intptr_t) {
             SendHandler::addPlayerList(menu.roleId_, kBlackList);
             menu.setClosed();
         }},
        {kBlacklistNo, [](FunctionMenu& menu, intptr_t) { menu.setClosed(); }},
    };
    if (const auto step = kSteps.find(command); step != kSteps.end())
        return step->second(*this, data);
    passOn(command, data);
}

/// An action that is the opener's business.
void FunctionMenu::passOn(const std::string& command, intptr_t data) {
    if (!listener_)
        return;
    // Telling the opener may drop the last other reference to the menu, which is still needed for
    // the test and for closing.
    const engine::Ref alive(this);
    tellOpener(command, data);
    // Here the data decides: 7, the number of kKickFromTeam, closes the menu, while the 0 of a
    // cancelled box leaves it open.
    if (isDoneByOpener(data))
        setClosed();
}

void FunctionMenu::leaveDungeon() {
    // Each kind of dungeon has its own request and its own reply. createMenu binds both replies to
    // onDungeonLeft, so the closing is the same for either.
    if (MainController::userData->mapKind == MapKind::LegionDungeon)
        SendHandler::reqExitLegionUnderCity();
    else
        SendHandler::leaveUnderCity();
    showNetWait();
}

// Replies

void FunctionMenu::onDungeonLeft(NetPackage& package) {
    // A refusal leaves the menu open, so that the player can choose again.
    if (package.succeeded())
        setClosed();
}

void FunctionMenu::onCalledIntoDungeon(NetPackage& package) {
    // Taken from the package in either case: after a failure it is the message shown, after a
    // success the fixed text replaces it.
    std::string message = package.popString();
    if (package.succeeded()) {
        message = text(kCalledIntoDungeon);
        // A success closes with the back flag set, unlike the two invitations below, which close
        // without one.
        setClosedEvent();
    }
    showError(message);
}

void FunctionMenu::onHallInvitation(NetPackage& package) {
    // A refused invitation shows its reason and keeps the menu open for another choice.
    if (!package.succeeded())
        return showRefusal(package);
    showError(kInvitedToHall);
    setClosed();
}

void FunctionMenu::onCaravanInvitation(NetPackage& package) {
    if (!package.succeeded())
        return showRefusal(package);
    // The caravan window may have been closed before the answer came, and then only this menu is
    // left to close.
    if (RunBusinessUI* start = RunBusinessUI::getInstance())
        start->closeInviteMenu(name_);
    setClosed();
}

} // namespace quivane
