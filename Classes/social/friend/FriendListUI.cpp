/*
 * Shows the friends or the blacklist, either as a page of a frame or as a picker for another
 * screen. listKind_ selects the records and the buttons, and mode_ decides whether a tapped row
 * opens a menu or goes to the picker's client. Successful additions and removals lead to a new
 * request, and onList then replaces records and rows and clears the selection. The enemy list
 * hangs here as a child and stands in for this screen's own root while it is open.
 */
#include "Classes/social/friend/FriendListUI.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/message/PopUpEvent.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/player.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/friend/FoeListUI.h"
#include "Classes/social/friend/FriendNameCallBack.h"
#include "Classes/social/friend/FriendNameInput.h"
#include "Classes/social/friend/SocialRows.h"
#include "Classes/social/intimacy/Intimacy.h"
#include "Classes/social/recruit/RecruitUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <climits>

namespace quivane {
namespace {

constexpr char kLayout[] = "shejiao/ui_haoyou.gui.xml";
constexpr char kRowTemplate[] = "1";
constexpr char kRowButton[] = "xuanzhong";
constexpr char kList[] = "nrk";
constexpr char kTotalContainers[] = "totalcontainers";
constexpr char kAddToBlacklistButton[] = "button1";
constexpr char kEnemiesButton[] = "button2";
constexpr char kAddFriendButton[] = "button3";
constexpr char kRecruits[] = "button4";
constexpr char kExplanation[] = "button5";
constexpr char kNoBar[] = "9";
constexpr char kBar[] = "expimage";
constexpr char kBarFill[] = "jingyan";
constexpr char kBlacklistMark[] = "13";

// These two names travel with their menu entries and are compared again in itemAction.
constexpr char kRemoveFriendCommand[] = "friend_del";
constexpr char kRemoveBlockedCommand[] = "black_del";

constexpr TextId kReallyRemove{TextFile::Warning, 338};

/// A row's colour, by parts from 0 to 1, for a player who is on line and one who is not.
constexpr qv::Color kOnlineWhite{1, 1, 1, 1};
constexpr qv::Color kOfflineGray{0.5f, 0.5f, 0.5f, 1};
constexpr int kHoursADay = 24;
constexpr int kDaysShown = 30;

/// The screen that opened the list as a picker; empty once it has gone.
ListenerSlot<FriendNameCallBack> pickerClient;

/// The editions whose friend list offers no recruit rewards.
bool noRecruits() {
    return ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isScienceDepartment() ||
           ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isWp8StoreVersion();
}

/// The editions that have no recruiting at all, on any list.
bool recruitingLeftOut() {
    return ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isInternation() || ThirdSdkMgr::isTCVersion() ||
           ThirdSdkMgr::isDovevivCocode() || ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isSingapore();
}

// The world or its user may be absent, and the stored user data then supplies the nation.
uint8_t ownNation() {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() ? world->getUser()->getNation() : userData().nation;
}

} // namespace

// The kind and the mode are set before init, which reads them for the presentation, the buttons
// and the first request.
FriendListUI* FriendListUI::node(uint8_t listKind, uint8_t mode, bool openFoes) {
    engine::Ref list = engine::makeRef<FriendListUI>();
    list->listKind_ = listKind;
    list->mode_ = mode;
    // The local reference ends with this function. The retained one is left to autorelease, so the
    // list outlives the return, and one whose init fails is still released.
    list->retain();
    list->autorelease();
    if (!list->init(openFoes))
        return nullptr;
    return list;
}

// One slot serves all pickers, so a later client replaces an earlier one.
void FriendListUI::setFriendNameCallBack(FriendNameCallBack* client) {
    pickerClient.set(client);
}

void FriendListUI::forgetFriendNameCallBack(const FriendNameCallBack* client) {
    // Cleared only while it still holds this client, so a screen that goes cannot drop the
    // registration of another.
    if (client && pickerClient.get() == client)
        pickerClient.set(nullptr);
}

FriendNameCallBack* FriendListUI::friendNameCallBack() {
    return pickerClient.get();
}

FriendListUI::~FriendListUI() = default;

bool FriendListUI::init(bool openFoes) {
    // A page of a frame lets the touches beside its rows and buttons through to the frame's tabs and close. A
    // picker stands over the screen that asked, or over the world, and keeps them from what lies beneath.
    if (!openLayout(kLayout, isPicker() ? Presentation::Modal : Presentation::Plain))
        return false;
    layout_.letTouchesThrough();
    layout_.setEnabled(kTotalContainers, false);
    layout_.hide(kRowTemplate);
    rows_.attach(layout_, kList, kRowTemplate);
    rows_.emptyPaneOnClear();
    rows_.showEachRow();
    rows_.onTapAt(kRowButton, {this, &FriendListUI::select});
    turnPagesWith(layout_, rows_);
    // Both add buttons lead to the same method; showButtons shows at most one of them, and
    // listKind_ tells the additions apart.
    layout_.onTap(kAddFriendButton, {this, &FriendListUI::addPlayer});
    layout_.onTap(kAddToBlacklistButton, {this, &FriendListUI::addPlayer});
    layout_.onTap(kEnemiesButton, {this, &FriendListUI::openFoeList});
    layout_.onTap(kRecruits, [] { openScreen(RecruitUI::node()); });
    layout_.onTap(kExplanation, [this] { openScreenAbove(*this, Intimacy::node()); });
    showButtons();
    replies_.onAnswer(msg::GetPlayerListReply, {this, &FriendListUI::onList});
    replies_.onSuccess(msg::AddPlayerListReply, {this, &FriendListUI::onChanged});
    replies_.onSuccess(msg::DelPlayerListReply, {this, &FriendListUI::onChanged});
    // With the enemies opened first, this screen's own list is not requested yet; closeFoeList
    // does that when the player returns to it.
    if (openFoes)
        openFoeList();
    else
        requestList();
    showNetWait();
    // This must follow showButtons, which can show the button for an edition that
    // recruitingLeftOut covers and noRecruits does not, such as isSingapore.
    if (recruitingLeftOut())
        layout_.hide(kRecruits);
    return true;
}

void FriendListUI::showButtons() {
    const bool friends = listKind_ == PlayerListResponse::kFriends;
    // The two invitation modes show none of these buttons. In other modes the friends and the
    // blacklist each get their own set.
    const bool buttons = mode_ != kInviteFriends && mode_ != kInviteDungeon;
    layout_.setVisible(kAddFriendButton, buttons && friends);
    layout_.setVisible(kExplanation, buttons && friends);
    layout_.setVisible(kRecruits, buttons && friends && !noRecruits());
    layout_.setVisible(kAddToBlacklistButton, buttons && !friends);
    layout_.setVisible(kEnemiesButton, buttons && !friends);
}

bool FriendListUI::isPicker() const {
    return mode_ == kChatPicker || mode_ == kMailPicker || mode_ == kGiftPicker || mode_ == kRoleIdPicker;
}

// A page of a frame does not close itself, so handOver may call this in any mode without asking
// first.
void FriendListUI::setClosedEvent() {
    if (isPicker())
        setClosed();
}

void FriendListUI::requestList() {
    SendHandler::getPlayerList(listKind_, 1);
}

void FriendListUI::onList(NetPackage& package) {
    PlayerListResponse reply;
    reply.read(package);
    // Another list that is open at once, as a picker over the blacklist, hears the same reply: each list
    // takes only the rows of its own kind.
    if (package.truncated() || reply.listKind != listKind_)
        return;
    // Moved in only after the checks above: a rejected reply leaves the old rows with the records
    // they were built from.
    records_ = std::move(reply.records);
    rows_.show(records_, [this](LayoutView row, const ROLE_INFO& record) { createListInfo(row, record); });
    closeWithLine(rows_);
    // The same row may now belong to another player, so the choice is dropped and delPlayer does
    // nothing until a row is tapped again.
    selectedRow_ = -1;
}

// The reply is not used to patch records_; the whole list is asked for again, and rows and records
// stay in step through onList.
void FriendListUI::onChanged(NetPackage&) {
    requestList();
}

void FriendListUI::createListInfo(LayoutView row, const ROLE_INFO& record) const {
    const qv::Color& colour = record.isOnline() ? kOnlineWhite : kOfflineGray;
    UtilExt::addVipSp(row.get("1"), record.name, int(record.vipLevel), colour);
    row.setText("2", PublicConst::getInstance()->getRecommendProfession(record.profession), colour);
    row.setNumber("3", int16_t(record.level), colour);
    row.setText("4", record.infoText, colour);
    row.setText("5", record.isOnline() ? text(kOnline) : getOfflineTime(int(record.offlineHours)), colour);
    // The intimacy bar belongs to friends only. Other rows hide both of its variants, show their
    // mark and are finished here.
    if (listKind_ != PlayerListResponse::kFriends) {
        row.hide(kNoBar, kBar);
        row.show(kBlacklistMark);
        return;
    }
    row.hide(kBlacklistMark);
    // Exactly one of the two variants is visible, and the level and points below are filled in
    // only for the real bar.
    const bool bar = record.intimacyShown == 1;
    row.setVisible(kNoBar, !bar);
    row.setVisible(kBar, bar);
    if (!bar)
        return;
    auto* fill = row.get(kBarFill);
    // The fill's present width counts as the full bar and is read before setSecretBar overwrites
    // it. Without a fill the width is 0 and the null canvas makes the call return at once.
    setSecretBar(fill ? int(fill->getWidth()) : 0, record.intimacy, record.intimacyNext, fill);
    row.setText("7", qv::stringFormat("LV.{0%d}", int(record.intimacyLevel)));
    row.setText("8", qv::stringFormat("{0%d}/{1%d}", int(record.intimacy), int(record.intimacyNext)), colour);
}

// The limits are inclusive and days are rounded down: 0 hours gives the just-now text, 24 still
// reads as 24 hours, 25 and 47 both as 1 day, 720 as 30 days, and 721 gives the long-ago text.
std::string FriendListUI::getOfflineTime(int hours) {
    if (hours <= 0)
        return text(kJustNow);
    if (hours <= kHoursADay)
        return qv::stringFormat("{0%d}{1%s}", hours, text(kHoursAgo));
    if (hours <= kHoursADay * kDaysShown)
        return qv::stringFormat("{0%d}{1%s}", hours / kHoursADay, text(kDaysAgo));
    return text(kLongAgo);
}

void FriendListUI::setSecretBar(int width, uint32_t value, uint32_t max, qv::UICompoment* canvas) {
    if (!canvas)
        return;
    // Points past the range of int are halved together until both fit, which keeps their share.
    while (value > uint32_t(INT_MAX) || max > uint32_t(INT_MAX)) {
        // A value of 3000000000 with a maximum of 4000000000 takes one pass and becomes 1500000000
        // of 2000000000. Both then fit an int, and the share is still three quarters.
        value >>= 1;
        max >>= 1;
    }
    const float filled = CCardMegBox::getScaleExpBar(width, int(value), int(max));
    // With clipping on, the smaller width cuts the fill off at its share; the height stays as it
    // was.
    canvas->setClipBounds(true);
    canvas->setSize(uint16_t(filled), uint16_t(canvas->getContentSize().height));
}

void FriendListUI::select(size_t index, engine::Point touched) {
    // The row is remembered because a removal comes later, through itemAction, which gets no
    // record. It is stored before the range check, so delPlayer checks the range again.
    selectedRow_ = int32_t(index);
    if (index >= records_.size())
        return;
    const ROLE_INFO& record = records_[index];
    switch (mode_) {
    case kInFrame:
    case kInviteFriends:
    case kInviteDungeon:
        return createMenuTop(record, touched);
    // Modes not named above, the pickers among them, hand the record over instead of opening a
    // menu.
    default:
        return handOver(record);
    }
}

void FriendListUI::handOver(const ROLE_INFO& record) {
    if (FriendNameCallBack* client = pickerClient.get()) {
        // The slot is emptied before the client is called, so the client hears one choice only,
        // and a registration it makes during the call is not wiped out.
        pickerClient.set(nullptr);
        // Only this mode passes the role id along; the other modes give just the name.
        if (mode_ == kRoleIdPicker)
            client->setFriendNameAndRoleId(record.name, record.roleId);
        else
            client->setFriendName(record.name);
    }
    // A picker closes even when its client has gone, and the tap then has no other effect.
    setClosedEvent();
}

void FriendListUI::createMenuTop(const ROLE_INFO& record, engine::Point point) {
    using enum FunctionMenu::Entry;
    const bool online = record.isOnline();
    // Only the blacklist's menu uses this: a player of one's own nation is not offered as an enemy
    // there.
    const bool sameNation = record.nation == ownNation();
    FunctionMenu* menu = FunctionMenu::node();
    const auto add = [menu](int32_t entry, bool when, const std::string& command = {}) {
        if (when)
            menu->addMenu(entry, command);
    };
    if (listKind_ == PlayerListResponse::kFriends) {
        add(kPrivateChat, online);
        add(kViewPlayer, online && !ThirdSdkMgr::isJapanVersion());
        add(kViewPet, online);
        add(kInviteToTeam, online);
        // The removal entry carries a command that itemAction recognises; entries added without
        // one pass an empty string.
        add(kRemoveFriend, true, kRemoveFriendCommand);
        add(kInviteToGuild, online);
        // Both must hold: the friend is on line, and the player's own map is a dungeon at the time
        // of the tap.
        add(kCallIntoDungeon, online && userData().mapKind == MapKind::Dungeon);
        add(kWriteMail, true);
        add(kBlacklist, true);
        add(kInviteToHall, record.hallFlag == 1);
    } else {
        add(kViewPlayer, online && !ThirdSdkMgr::isJapanVersion());
        add(kAddEnemy, !sameNation);
        add(kAddFriend, true);
        add(kRemoveFromBlacklist, true, kRemoveBlockedCommand);
    }
    if (!menu->createMenu(FunctionMenu::kFriends, this))
        return;
    menu->setName(record.name);
    menu->setId(int32_t(record.roleId));
    menu->setMenuManage(getControllerMenuManage());
    openScreenAbove(*this, menu);
    menu->setXY(point);
}

void FriendListUI::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const std::string command = event->name();
    if (command == kAddFriendButton)
        return addPlayer();
    if (command == kRemoveFriendCommand || command == kRemoveBlockedCommand) {
        // Removal from the blacklist is sent at once; only the removal of a friend asks for
        // confirmation first.
        if (listKind_ != PlayerListResponse::kFriends)
            return delPlayer();
        // The OK removes the row chosen then: a list that comes meanwhile clears the choice, and the OK
        // removes nobody.
        if (PopUpUI* box = boxes_.open({.text = text(kReallyRemove),
                                        .onOk = {this, &FriendListUI::delPlayer},
                                        .okCommand = "delete_ok",
                                        .cancelCommand = "delete_no",
                                        .event = PopUpEvent::FriendList}))
            box->setTouchUnable();
    }
}

void FriendListUI::delPlayer() {
    // Covers the -1 left by a new list as well as a stored row that has no record; neither sends a
    // request.
    if (selectedRow_ < 0 || size_t(selectedRow_) >= records_.size())
        return;
    // The kind tells the server which list to take the player from. A successful reply arrives in
    // onChanged, which fetches the list again.
    SendHandler::delPlayerList(int32_t(records_[size_t(selectedRow_)].roleId), listKind_);
}

void FriendListUI::addPlayer() {
    openScreenAbove(*this, FriendNameInput::node(listKind_));
}

void FriendListUI::openFoeList() {
    // Only the root is hidden, not this screen, because the enemy list is a child of the screen
    // and would vanish with it.
    if (auto* root = layout_.mainRoot())
        root->setVisible(false);
    if (foeList_) {
        foeList_->setVisible(true);
        // An enemy list that is still here is shown and refreshed; its init only sends the
        // request, so calling it again is harmless to its handlers.
        foeList_->init();
        return;
    }
    foeList_ = engine::Ref<FoeListUI>(FoeListUI::node(this));
    if (foeList_)
        addChild(foeList_.get());
}

void FriendListUI::closeFoeList() {
    // The blacklist may have changed while the enemies were shown, and after a start with openFoes
    // this is the first request for it.
    requestList();
    if (auto* root = layout_.mainRoot())
        root->setVisible(true);
    if (!foeList_)
        return;
    foeList_->setVisible(false);
    // The enemy list may be the one asking: it goes once this call is over.
    const engine::Ref<FoeListUI> going = std::move(foeList_);
    // foeList_ has given up its reference by now, so the next openFoeList builds a new list, while
    // the local one keeps this list alive until the function returns.
    going->removeFromParent();
}

// Flags other than kEnemyBlacklisted need nothing here. FoeListUI::goBack ignores its first
// argument, hence the 0, and answers the flag by asking for its list again.
void FriendListUI::setFocus(int backFlag) {
    // The enemy list is a child node, not a screen of the chain: the enemy menu's word reaches it here.
    if (backFlag == kEnemyBlacklisted && foeList_)
        foeList_->goBack(0, backFlag);
}

} // namespace quivane
