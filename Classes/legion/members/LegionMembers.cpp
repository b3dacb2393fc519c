/*
 * Shows the guild's members page by page and offers actions on the one tapped. Pages are asked for
 * by number, kept in pages_ and drawn from there by ShowPage; HandleMembers decides whether a
 * reply is drawn as a page or, after a guild event, written into the rows already on screen.
 * refreshing_ carries that choice from onUIHandler to the reply and also keeps the net wait away.
 * A tap finds its member through the row's tag, copies it to selected_ and opens a menu suited to
 * the player's position; the answers to the actions come back to HandleAction.
 */
#include "Classes/legion/members/LegionMembers.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionMemberMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/members/LegionAddMember.h"
#include "Classes/legion/members/LegionAuthority.h"
#include "Classes/legion/members/LegionCheck.h"
#include "Classes/legion/positions/LegionAuth.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/shop/caravan/RunBusinessUI.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"

namespace quivane {
namespace {

constexpr char kPane[] = "nrk";
constexpr char kTemplate[] = "xx1";
constexpr char kCount[] = "dqzx";
constexpr char kApplications[] = "sh";
// The buttons for the leader and the deputy; hideManagement and onUIHandler treat them as one
// group.
constexpr const char* kManagement[] = {"sh", "tjcy", "cygl"};
// Indexed by ColumnMode in showHeader, so it needs an entry for each mode, in the order of the
// modes.
constexpr const char* kHeaders[] = {"biaoti", "biaoti2", "biaoti1"};
constexpr TextId kThatIsYou{TextFile::Warning, 288};
constexpr int kCountBorder = 4;
constexpr int kCountZ = 2;
constexpr uint8_t kLeader = 0;
constexpr uint8_t kDeputy = 1;
constexpr int kPageTag = 100;

// Guild texts.
constexpr int kOnlineText = 123;
constexpr int kHoursText = 124;
constexpr int kDaysText = 125;
constexpr int kWithinAnHourText = 126;
constexpr int kLongAgoText = 211;
constexpr int kSetPositionText = 981;
constexpr int kHoursADay = 24;
constexpr int kMostDaysCounted = 30;

/// The positions that the position dialog offers, in its rows' order.
constexpr uint8_t kChoosablePositions[] = {1, 2, 3, 6};
constexpr uint8_t kChoosable = 1;

constexpr qv::Color kOnlineColour{1, 1, 1, 1};
constexpr qv::Color kOfflineColour{0.5f, 0.5f, 0.5f, 1};

// Ties a reply to the guild text shown when it succeeds. init registers a handler for each entry
// and HandleAction looks its text up here, so a further action of this kind needs just another
// entry.
struct ActionReply {
    MessageType type;
    int successText;
};

constexpr ActionReply kActionReplies[] = {
    {msg::LPromotionReply, 112}, {msg::LDemotionReply, 113}, {msg::LKickOutReply, 114},
    {msg::LTransferReply, 115},  {msg::LResignReply, 116},
};

bool inCaravanMode() {
    return RunBusinessUI::getInstance() != nullptr;
}

bool manages(uint8_t position) {
    return position == kLeader || position == kDeputy;
}

// Writes the colour in hexadecimal with alpha first, so 0xFF00FF00 becomes FF00FF00, an opaque
// green.
std::string colourMarkup(uint32_t argb, const std::string& words) {
    return qv::stringFormat("<f color=\"{0%s}\">{1%s}</f>", qv::stringFormat("{0%X}", argb), words);
}

} // namespace

LegionMembers* LegionMembers::node(LegionGetInfo* frame, LegionNotifyCenter* centre) {
    LegionMembers* page = engine::create<LegionMembers>(frame, centre);
    // Joined to the centre only once creation has succeeded, so a page that failed to open is not
    // left among the listeners. The destructor undoes this.
    if (page && centre)
        centre->LNCaddListener(page);
    return page;
}

LegionMembers::LegionMembers(LegionGetInfo* frame, LegionNotifyCenter* centre)
    : centre_(centre), frame_(frame) {}

LegionMembers::~LegionMembers() {
    pages_.clear();
    // The centre must not go on calling a page that is gone.
    if (centre_)
        centre_->LNCremoveListener(this);
}

bool LegionMembers::init() {
    if (!ui::UIComponent::init() || !layout_.open(*this, kLayout))
        return false;
    layout_.hideWorld();
    layout_.letTouchesThrough();
    layout_.setEnabled("totalcontainers", false);
    if (Layout::Component* button = layout_.get(kApplications)) {
        if (BackLog* badge = BackLog::create(kBackLogJ)) {
            // The badge reaches 10 past the button's right edge: on a button 60 wide, a badge of
            // 20 starts at 50 and ends at 70.
            badge->setPosition(button->getWidth() - badge->getWidth() + 10, -10);
            button->addChild(badge);
        }
    }
    pager_.attach(
        layout_, kPane, kTemplate, [this] { ViewPageButtonUpCallBack(pager_.view()); },
        [this] { ViewPageButtonDownCallBack(pager_.view()); });
    if (Layout::Component* label = layout_.get(kCount)) {
        count_ = TextShow::node(label->getWidth(), kCountBorder, qv::Color{0, 0, 0, 1});
        // The middle of the text is its anchor, so it stays centred on the label as the numbers
        // change width.
        count_->setAnchorPoint({0.5f, 0.5f});
        count_->setPosition(label->getContentSize().centre());
        label->addChild(count_, kCountZ);
    }
    hideManagement();
    layout_.hide("biaoti1", "biaoti2");

    layout_.onTap("close", {this, &LegionMembers::close});
    layout_.onTap("xx", {this, &LegionMembers::back});
    layout_.onTap("sh", [this] { openChild(LegionCheck::node(this)); });
    layout_.onTap("tjcy", [this] { openChild(LegionAddMember::create()); });
    layout_.onTap("cygl", [this] { openChild(LegionAuthority::create()); });
    layout_.onTap("but1", [this] { scrollPage(false); });
    layout_.onTap("but2", [this] { scrollPage(true); });
    layout_.onTap("qiehuan", {this, &LegionMembers::switchColumn});
    // One handler serves the rows of all pages; the toggle's tag says which page and row was
    // touched.
    layout_.onTap(LegionPager::kRowToggle, {this, &LegionMembers::onRowTouched});
    replies_.on(msg::LMembersReply, {this, &LegionMembers::HandleMembers});
    // The five action replies share one handler, which tells them apart by message type.
    for (const ActionReply& reply : kActionReplies)
        replies_.on(reply.type, {this, &LegionMembers::HandleAction});
    // Page numbers start at 1. The request comes last, when the pager and the handlers that its
    // reply needs are ready.
    MembersPage(1);
    return true;
}

// The dialogs' factories give null when their layout cannot be opened; nothing is added then.
template <typename Page> void LegionMembers::openChild(Page* page) {
    if (page)
        addChild(page);
}

// Who may manage keeps the buttons as the layout has them; the player's next own record shows or hides them.
void LegionMembers::hideManagement() {
    // In caravan mode the buttons are hidden even from the leader and the deputy.
    if (manages(legionPosition()) && !inCaravanMode())
        return;
    for (const char* name : kManagement)
        layout_.hide(name);
}

// Inside a frame, closing the page means quitting the frame; the page closes itself only when it
// has none.
void LegionMembers::close() {
    if (frame_)
        return frame_->QuitInfo();
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

// The frame asks for the guild's record again; the page goes with the next frame.
void LegionMembers::back() {
    if (frame_)
        frame_->ReloadInfo();
    CloseChild::closeChild(this, nullptr, nullptr, true);
}

void LegionMembers::scrollPage(bool forward) {
    ui::UIScrollViewExt* view = pager_.view();
    if (!view)
        return;
    if (forward)
        view->setNextPage(qv::ScrollAxis::Vertical, true);
    else
        view->setPrePage(qv::ScrollAxis::Vertical, true);
}

// Pages.

void LegionMembers::MembersPage(int page) {
    // The wait is shown for a page the player is waiting for, not for a refresh that a guild event
    // started. Hence refreshing_ must be set before this call.
    if (!refreshing_)
        showNetWait();
    SendHandler::sendMessage(LMembersRequest(uint16_t(page), uint8_t(LegionPager::kPageSize)));
}

// The kept pages are dropped first, so that no old page can be shown beside new ones.
void LegionMembers::ReloadMembers() {
    totalPages_ = 0;
    pages_.clear();
    MembersPage(1);
}

void LegionMembers::HandleMembers(NetPackage& package) {
    // Closed before the reply is looked at, so a refused or truncated one ends the wait too.
    closeNetWait();
    // Whatever it brings, the reply ends the refresh that asked for it: a refused or empty one must not leave
    // the next page the player turns to without its wait.
    const bool refreshing = std::exchange(refreshing_, false);
    LMembersResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated() || !reply.isSuccess())
        return;
    totalPages_ = reply.pageCount;
    totalMembers_ = reply.memberTotal;
    online_ = reply.membersOnline;
    // With no members in the guild the totals are taken over, but the rows and the shown count
    // stay as they are.
    if (totalMembers_ == 0)
        return;
    // A longer reply is cut to the page size, the number of places that a page's rows and
    // refreshInPlace work with.
    if (reply.members.size() > LegionPager::kPageSize)
        reply.members.resize(LegionPager::kPageSize);
    // Only the page on screen is refreshed in place, so that each row's tag names the member it shows;
    // before the first page, or for another page, the reply is shown as a page.
    if (refreshing && pager_.shown() && reply.pageNumber == currentPage())
        return refreshInPlace(reply.pageNumber, reply.members);
    // Kept before it is shown, because ShowPage draws only from pages_.
    pages_[reply.pageNumber] = std::move(reply.members);
    ShowPage(reply.pageNumber);
}

// A page that has not arrived is ignored, and the one on screen stays.
void LegionMembers::ShowPage(int page) {
    const auto found = pages_.find(page);
    if (found == pages_.end())
        return;
    // A page drawn afresh ends a refresh still pending, so that the next page asked for gets its
    // wait again.
    refreshing_ = false;
    const std::vector<ME>& members = found->second;
    pager_.show(page, totalPages_, members.size(),
                [&](LayoutView row, size_t index) { fillRow(row, members[index]); });
    showCount();
    showHeader();
}

void LegionMembers::refreshInPlace(int page, const std::vector<ME>& members) {
    const float height = pager_.rowHeight();
    // Each place of the page has one of four cases: row and member, a row alone, a member alone,
    // or neither. With five rows on screen and seven members in the reply, places 0 to 4 are
    // refilled, and 5 and 6 get new rows.
    for (size_t index = 0; index < LegionPager::kPageSize; ++index) {
        const LayoutView row = pager_.row(index);
        const bool hasMember = index < members.size();
        if (row && hasMember) {
            fillRow(row, members[index]);
        } else if (row) {
            // A member gone from the page takes the selection with it, whichever row was selected.
            pager_.removeRow(index);
            pager_.forgetSelection();
        } else if (hasMember) {
            // The row is placed by its index: at a row height of 40, index 5 lies at 200.
            if (const LayoutView added = pager_.addRow(index, float(index) * height))
                fillRow(added, members[index]);
        } else {
            // Rows and members both fill a page from the top, so the first place with neither ends
            // the work.
            break;
        }
    }
    // Kept as well as shown, because onRowTouched and switchColumn read the member from pages_ by
    // the row's index.
    pages_[page] = members;
    if (ui::UIScrollViewExt* view = pager_.view())
        view->resetBounds();
    showCount();
}

// Used both for new rows and for rows refreshed in place, so it sets all five labels each time.
// Offline members are written in grey.
void LegionMembers::fillRow(LayoutView row, const ME& member) const {
    const qv::Color colour = member.online ? kOnlineColour : kOfflineColour;
    // The name goes through a helper of its own because the VIP level is shown with it.
    UtilExt::addVipSp(row.get("1"), member.name, int(member.vipLevel), colour);
    row.setText("2", LegionHelp::LHGetProfession(member.profession), colour);
    row.setNumber("3", member.level, colour);
    row.setText("4", LegionHelp::LHGetRankName(member.position), colour);
    row.setText("5", columnValue(member, mode_), colour);
}

void LegionMembers::showCount() {
    if (!count_)
        return;
    // The line is built from two pieces, so the old ones must go first. With 12 of 50 members on
    // line it reads 12/50, the 12 in green and the rest in white.
    count_->clearText();
    count_->addText(colourMarkup(0xFF00FF00, std::to_string(online_)), qv::TextAnchor::Center);
    count_->addText(qv::stringFormat("<f color=\"{0%s}\">{1%s}{2%s}</f>",
                                     qv::stringFormat("{0%X}", 0xFFFFFFFFu), "/",
                                     std::to_string(totalMembers_)),
                    qv::TextAnchor::Center);
}

// The last column.

std::string LegionMembers::columnValue(const ME& member, ColumnMode mode) {
    switch (mode) {
    case kFirstFigure:
        return std::to_string(member.firstFilterValue);
    case kSecondFigure:
        return std::to_string(member.secondFilterValue);
    case kOnline:
    // The number of modes is no mode to show; it is listed so that the switch covers the whole
    // enum, and it ends like kOnline.
    case kColumnModes:
        break;
    }
    if (member.online)
        return LegionHelp::LHGetText(kOnlineText);
    const int32_t hours = member.hoursOffline;
    // Less than an hour is counted as the first hour: 0 shows as 1, followed by the two texts.
    if (hours <= 0)
        return std::to_string(hours + 1) + LegionHelp::LHGetText(kHoursText) +
               LegionHelp::LHGetText(kWithinAnHourText);
    // A full day still counts in hours: 24 shows as 24 hours, 25 as 1 day.
    if (hours <= kHoursADay)
        return std::to_string(hours) + LegionHelp::LHGetText(kHoursText);
    // Whole days, the rest dropped: 47 hours make 1 day. 743 hours make 30 days and are still
    // counted; from 744, which make 31, the text for long ago is shown.
    const int32_t days = hours / kHoursADay;
    if (days <= kMostDaysCounted)
        return std::to_string(days) + LegionHelp::LHGetText(kDaysText);
    return LegionHelp::LHGetText(kLongAgoText);
}

void LegionMembers::switchColumn() {
    // Goes round: after the last mode comes the first again.
    mode_ = ColumnMode((mode_ + 1) % kColumnModes);
    const auto found = pages_.find(currentPage());
    // Only the last label of the rows on screen is rewritten, from the kept page, so no request is
    // needed. Pages shown later get the new mode through fillRow.
    if (found != pages_.end()) {
        for (size_t index = 0; index < found->second.size(); ++index) {
            const ME& member = found->second[index];
            if (const LayoutView row = pager_.row(index))
                row.setText("5", columnValue(member, mode_), member.online ? kOnlineColour : kOfflineColour);
        }
    }
    showHeader();
}

void LegionMembers::showHeader() {
    // Exactly one header is visible, the one for the present mode.
    for (int mode = 0; mode < kColumnModes; ++mode)
        layout_.setVisible(kHeaders[mode], mode == mode_);
}

// The action menu.

std::vector<int32_t> LegionMembers::menuItems(const ME& member, bool isPlayer, uint8_t ownPosition,
                                              bool caravan) {
    std::vector<int32_t> items;
    // On the player's own row a deputy may resign and leave, an ordinary member may leave, and the
    // leader gets nothing. In caravan mode leaving is not offered, which leaves a deputy with
    // resigning alone.
    if (isPlayer) {
        if (ownPosition == kDeputy)
            items.push_back(FunctionMenu::kResign);
        if (ownPosition != kLeader && !caravan)
            items.push_back(FunctionMenu::kLeaveGuild);
        return items;
    }
    // Choosing companions for the caravan is the one thing offered on other members then, whether
    // they are on line or not.
    if (caravan)
        return {FunctionMenu::kInviteToCaravan};
    if (member.online)
        items.insert(items.end(), {FunctionMenu::kPrivateChat, FunctionMenu::kViewPlayer,
                                   FunctionMenu::kViewPet, FunctionMenu::kInviteToTeam});
    items.push_back(FunctionMenu::kAddFriend);
    // A smaller number is a higher position, with the leader at 0 and the deputy at 1. A deputy
    // may therefore act on positions from 2 up, but not on the leader or another deputy.
    if (member.position > ownPosition && manages(ownPosition)) {
        items.insert(items.end(),
                     {FunctionMenu::kPromote, FunctionMenu::kDemote, FunctionMenu::kExpelFromGuild});
        if (ownPosition == kLeader)
            items.push_back(FunctionMenu::kHandOverGuild);
    }
    return items;
}

void LegionMembers::onRowTouched(Layout::Component& toggle) {
    const int tag = toggle.getTag();
    const auto found = pages_.find(LegionPager::pageOfTag(tag));
    const size_t index = LegionPager::indexOfTag(tag);
    // A tag whose page is no longer kept, or whose member has gone from it, is ignored.
    if (found == pages_.end() || index >= found->second.size())
        return;
    pager_.select(toggle);
    // A copy, so the menu and the position dialog keep their member even if a refresh replaces the
    // page meanwhile.
    selected_ = found->second[index];
    openMenu(Layout::tapPoint(toggle));
}

void LegionMembers::openMenu(engine::Point worldPoint) {
    const bool caravan = inCaravanMode();
    // Without login data no row counts as the player's own.
    const bool isPlayer =
        MainController::loginData && uint32_t(selected_.roleId) == MainController::loginData->roleId;
    // The message does not end the method: a deputy still gets the menu with resigning, while for
    // others the list is empty and nothing opens.
    if (isPlayer && caravan)
        showError(kThatIsYou);
    const uint8_t position = legionPosition();
    const std::vector<int32_t> items = menuItems(selected_, isPlayer, position, caravan);
    // Giving out positions is for the leader, on someone else's row and outside caravan mode. It
    // is kept apart from the items because it is a custom entry with its own text, and it alone is
    // enough to open the menu.
    const bool setsPositions = !isPlayer && !caravan && position == kLeader;
    if (items.empty() && !setsPositions)
        return;
    FunctionMenu* menu = FunctionMenu::node();
    for (const int32_t item : items)
        menu->addMenu(item, "");
    // The command name comes back in itemAction, which recognises the entry by it.
    if (setsPositions)
        menu->addMenuCustom(FunctionMenu::kCustom, LegionHelp::LHGetText(kSetPositionText), kPositionCommand,
                            0);
    if (!menu->createMenu(FunctionMenu::kGuildMembers, this))
        return;
    // The menu is told whom its actions concern before it opens.
    menu->setId(selected_.roleId);
    menu->setName(selected_.name);
    openScreen(menu);
    menu->setXY(worldPoint);
}

// Events with another name, or none at all, are ignored here.
void LegionMembers::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event || event->name() != kPositionCommand)
        return;
    std::vector<LAuths> rows;
    // The rows keep the order of kChoosablePositions, and each is marked as choosable, the
    // member's present position included.
    for (const uint8_t position : kChoosablePositions)
        rows.push_back(
            {.rowText = LegionHelp::LHGetRankName(position), .numberText = {}, .state = kChoosable});
    openScreen(LegionAuth::create(rows, selected_.roleId, selected_.position));
}

// Replies and guild events.

void LegionMembers::HandleAction(NetPackage& package) {
    // Finds the entry by the package's own type, since the five replies share this handler.
    const auto reply = std::ranges::find(kActionReplies, package.getType(), &ActionReply::type);
    if (reply == std::end(kActionReplies))
        return;
    LegionTextResponse<0> answer(package.getResult() == 0);
    answer.read(package);
    if (package.truncated())
        return;
    // Only the message is shown here. The rows change when a guild event reaches onUIHandler and
    // the page is asked for again.
    showError(answer.isSuccess() ? LegionHelp::LHGetText(reply->successText) : answer.GetErrorMsg());
}

// Sorts the guild's events into three kinds: those that close the frame, those that refresh the
// page on screen, and one that needs nothing.
void LegionMembers::onUIHandler(_LegionUIType type, int) {
    switch (type) {
    case LUT_MEMBERSHIP_1:
    case LUT_MEMBERSHIP_2:
    case LUT_MEMBERSHIP_3:
        if (frame_)
            frame_->QuitInfo();
        return;
    case LUT_SELF_INFO:
        // The player's own position may have changed, so the management buttons are set anew
        // before the list is refreshed like the cases below.
        for (const char* name : kManagement)
            layout_.setVisible(name, manages(legionPosition()));
        [[fallthrough]];
    case LUT_LEGION_0:
    case LUT_LEGION_1:
    case LUT_LEGION_3:
    case LUT_LEGION_4:
        // Set before the request, because MembersPage reads it to leave out the wait and
        // HandleMembers to update the rows in place.
        refreshing_ = true;
        return MembersPage(currentPage());
    case LUT_MEMBERSHIP_0:
        return;
    }
}

} // namespace quivane
