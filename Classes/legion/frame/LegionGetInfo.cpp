/*
 * Runs the guild frame: its information page, the announcement with its live count, and the tabs
 * whose pages are laid over it. One `node` overload requests the guild's record and the other is
 * handed it; both end in `ShowGetInfo`, which fills the labels and sets what the player may use.
 * `currentTab_` holds the chosen toggle, and `kPageTag` marks the one page that a tab switch has
 * to close. Other screens open on the stack that `stack` finds, which depends on whether the frame
 * is itself a screen or lies inside the guild list. Notices from the centre make it request the
 * record again.
 */
#include "Classes/legion/frame/LegionGetInfo.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/CountedText.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/widget/ComboxTextInputArea.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/legion/LegionHelp.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/LegionMessages.h"
#include "Classes/legion/LegionNotifyCenter.h"
#include "Classes/legion/frame/LegionAddContribute.h"
#include "Classes/legion/log/LegionLog.h"
#include "Classes/legion/manor/LegionManor.h"
#include "Classes/legion/members/LegionMembers.h"
#include "Classes/legion/mission/LegionMission.h"
#include "Classes/legion/positions/LegionPower.h"
#include "Classes/legion/skill/LegionSkills.h"
#include "Classes/legion/tax/LegionQQSetting.h"
#include "Classes/legion/tax/LegionTaxSetting.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

namespace quivane {
namespace {

constexpr TextId kShopNeedsLevel{TextFile::Warning, 523};
/// Guild text.
constexpr int kAnnouncementSaved = 109;

/// By `tELegionType`.
constexpr const char* kTabNames[] = {"xx", "cy", "jn", "ld", "rw"};
constexpr char kSave[] = "xggg";
constexpr char kAnnouncementHost[] = "srwz";
constexpr char kCountHost[] = "jtgg";
/// The count stands this far left of its box's own x, taken inside the box.
constexpr float kCountLeft = 10;
/// Of the layout's disabled text input, which gives way to the announcement.
constexpr int kDisabledInputPriority = -128;
/// The position titles, which the leader and the deputy rename.
constexpr char kTitles[] = "chenghao";
constexpr uint32_t kGuildShop = 5;
// Positions count upwards from the leader's 0, so this bound admits 0 and 1 and leaves out 2 and
// above.
constexpr uint8_t kLowestTitlesPosition = 1;
// The information tab's entries to the log, for every member, and to the leader's settings.
constexpr char kLog[] = "rz";
constexpr char kTax[] = "sl";
constexpr char kChatGroup[] = "qq";
constexpr uint8_t kLeader = 0;

// Rights over the announcement come from the player's own data, not from the guild record shown;
// without user data they are 0.
uint8_t ownRights() {
    const UserData* user = MainController::userData.get();
    return user ? user->legionAnnounceRight : 0;
}

} // namespace

// Returns before the information is there: the labels are filled when `HandleGetInfo` receives the
// reply.
LegionGetInfo* LegionGetInfo::node(GetInfoType mode, LegionNotifyCenter* centre) {
    LegionGetInfo* frame = engine::create<LegionGetInfo>(mode, centre);
    if (frame)
        frame->GetInfo();
    return frame;
}

// Fills the frame at once from a record the caller already has, without asking the server.
LegionGetInfo* LegionGetInfo::node(GetInfoType mode, const TE& record, LegionNotifyCenter* centre) {
    LegionGetInfo* frame = engine::create<LegionGetInfo>(mode, centre);
    if (frame)
        frame->ShowGetInfo(record);
    return frame;
}

LegionGetInfo::LegionGetInfo(GetInfoType mode, LegionNotifyCenter* centre) : centre_(centre), mode_(mode) {}

// The announcement field may outlive the frame through its reference count, so its pointer back is
// cleared. A reward hub that is still open is closed along with the frame, and the centre forgets
// it.
LegionGetInfo::~LegionGetInfo() {
    if (announcement_)
        announcement_->listener = nullptr;
    if (GetRewardMainUI* hub = GetRewardMainUI::getInstance())
        hub->setClosedEvent();
    if (centre_)
        centre_->LNCremoveListener(this);
}

bool LegionGetInfo::init() {
    // Modal besides its backdrop: in the guild list the frame lies over the list's rows, which a tap beside
    // its pages would press.
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    BackLog::legionAdd(layout_.surface());
    if (auto* placeholder = layout_.get<qv_uiedit::UETextInput>(kAnnouncementHost)) {
        placeholder->setEnable(false, kDisabledInputPriority, true);
        announcement_ = addCountedArea(*placeholder, {.limit = kAnnouncementLimit, .color = rgb::kWhite});
        announcement_->listener = this;
    }
    // Comes after the announcement field is made, because it also decides whether that field can
    // be typed in.
    SetModifyAnnoun(ownRights());
    if (Layout::Component* countHost = layout_.get(kCountHost))
        count_ = addTextCount(*countHost, float(countHost->getWidth()),
                              {countHost->getPositionX() - kCountLeft, 0});
    UpdatePageShow();

    for (int tab = LT_INFO; tab <= LT_MISSION; ++tab) {
        // The tab's number is captured by value, so each toggle keeps its own. The page is
        // switched first; only the information tab then reloads, as the others get a newly made
        // page.
        layout_.onTap(kTabNames[tab], [this, tab](Layout::Component& toggle) {
            setOtherTableUnSelected(tELegionType(tab), &toggle);
            if (tab == LT_INFO)
                ReloadInfo();
        });
    }
    // The first tab is marked by hand, for no tap has chosen it. Recording it in `currentTab_`
    // lets the first switch uncheck it.
    if (auto* info = layout_.get<ui::UEPToggleButton>(kTabNames[LT_INFO])) {
        info->setChecked(true);
        info->setSelectedTouchInvalid(true);
        currentTab_ = info;
    }
    layout_.setChecked(kTabNames[LT_MEMBERS], false);

    layout_.onTap("close", {this, &LegionGetInfo::QuitInfo});
    layout_.onTap(kSave, {this, &LegionGetInfo::ModifyAnnoun});
    layout_.onTap("jtsdan", {this, &LegionGetInfo::openShop});
    layout_.onTap("zjgx", {this, &LegionGetInfo::contribute});
    // The screens of this and the next three buttons are created at the tap, so none exists before
    // it is wanted.
    layout_.onTap(kTitles, [this] { openAbove(LegionPower::create()); });
    layout_.onTap(kLog, [this] { openAbove(LegionLog::create()); });
    layout_.onTap(kTax, [this] { openAbove(LegionTaxSetting::create(LegionTaxSetting::kNoLevel)); });
    layout_.onTap(kChatGroup, [this] { openAbove(LegionQQSetting::create("")); });
    replies_.on(msg::LGetInfoReply, {this, &LegionGetInfo::HandleGetInfo});
    replies_.on(msg::LModifyAnnounReply, {this, &LegionGetInfo::HandleModifyAnnoun});
    if (centre_)
        centre_->LNCaddListener(this);
    return true;
}

// Counts now and once more through `recountNextFrame`, which picks up the length as it stands by
// then.
void LegionGetInfo::textChange() {
    UpdatePageShow();
    recountNextFrame(*this, [this] { UpdatePageShow(); });
}

void LegionGetInfo::doDeleteBackward() {
    UpdatePageShow();
}

// In the guild list the frame is a child and is taken out as one; otherwise it closes as a screen
// of its own.
void LegionGetInfo::QuitInfo() {
    if (mode_ == GIT_LIST)
        return CloseChild::closeChild(this, nullptr, nullptr, true);
    setClosedEvent();
}

// Finds the stack that further screens go on. The frame's own comes first; failing that, the
// nearest ancestor that is a screen with a stack supplies it, and screens without one are passed
// over. Null when no ancestor has one.
MenuManage* LegionGetInfo::stack() const {
    if (MenuManage* own = getControllerMenuManage())
        return own;
    // Inside the guild list the frame is no screen of a stack: the list's stack holds it.
    for (engine::Node* holder = getParent(); holder; holder = holder->getParent())
        if (auto* screen = dynamic_cast<MenuController*>(holder))
            if (MenuManage* held = screen->getControllerMenuManage())
                return held;
    return nullptr;
}

// Without a stack the screen is simply not opened.
void LegionGetInfo::openAbove(MenuController* screen) {
    if (MenuManage* holder = stack())
        holder->setMenuController(screen);
}

// Founding a guild sends this notice too; the answer to the new request then refreshes the whole
// frame. Other notices are ignored here.
void LegionGetInfo::onUIHandler(_LegionUIType type, int) {
    if (type == LUT_SELF_INFO)
        GetInfo();
}

// The guild's information.

void LegionGetInfo::GetInfo() {
    SendHandler::sendMessage(LGetInfoRequest());
}

void LegionGetInfo::HandleGetInfo(NetPackage& package) {
    // Takes the result code itself, where the reply in `HandleModifyAnnoun` takes only whether it
    // is 0.
    LGetInfoResponse reply(package.getResult());
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    // A frame that was hidden shows itself again only when there is valid information to show.
    setVisible(true);
    ShowGetInfo(reply.legion);
}

void LegionGetInfo::ShowGetInfo(const TE& record) {
    if (announcement_) {
        announcement_->setString("");
        announcement_->setString(record.announcement);
    }
    UpdatePageShow();
    layout_.setText("1", record.name);
    layout_.setText("2", LegionHelp::LHGetRankName(record.position));
    layout_.setNumber("3", record.level);
    // Kept for `openShop`, which tests the level later without asking the server.
    level_ = record.level;
    // With 12 members and room for 50 the label reads "12/50".
    layout_.setText("4", qv::stringFormat("{0%d}/{1%d}", record.memberCount, record.memberLimit));
    // Applied again with each record, since the player's rights or position may have changed since
    // `init`.
    SetModifyAnnoun(ownRights());
    layout_.setVisible(kTitles, legionPosition() <= kLowestTitlesPosition);
    // The figures take the labels that follow the four above: the first goes to "5", the third to
    // "7".
    for (size_t figure = 0; figure < std::size(record.figures); ++figure)
        layout_.setNumber(std::to_string(5 + figure), record.figures[figure]);
}

// The announcement.

void LegionGetInfo::UpdatePageShow() {
    showTextCount(count_.get(), announcement_ ? announcement_->getTextSize() : 0, kAnnouncementLimit,
                  qv::TextAnchor::Right);
}

// Two separate tests: the rights decide on saving and typing the announcement, the position alone
// on the leader's settings.
void LegionGetInfo::SetModifyAnnoun(uint8_t rights) {
    const bool mayEdit = LegionHelp::LHGetRight(rights, LRR_EDIT_ANNOUNCEMENT);
    layout_.setVisible(kSave, mayEdit);
    if (announcement_)
        announcement_->setEnable(mayEdit);
    const UserData* user = MainController::userData.get();
    // The guild id is needed besides the position: the leader's position is 0, so a player in no
    // guild whose position reads 0 would otherwise pass for a leader.
    const bool leader = user && user->legionId && user->legionPosition == kLeader;
    layout_.setVisible(kTax, leader);
    layout_.setVisible(kChatGroup, leader);
}

void LegionGetInfo::ModifyAnnoun() {
    SendHandler::sendMessage(
        LModifyAnnounRequest(announcement_ ? announcement_->getString() : std::string()));
}

void LegionGetInfo::HandleModifyAnnoun(NetPackage& package) {
    LModifyAnnounResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    // A refusal leaves the typed text in the field, so the player can change it and save again.
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    if (announcement_)
        announcement_->setString(reply.announcement);
    // The server's copy may be of another length than what was typed.
    UpdatePageShow();
    showError(LegionHelp::LHGetText(kAnnouncementSaved));
}

// The tabs.

void LegionGetInfo::setOtherTableUnSelected(tELegionType tab, qv::UICompoment* toggle) {
    // Null when what was touched is no toggle button; the tab still changes, but then no toggle is
    // recorded as current.
    auto* touched = dynamic_cast<ui::UEPToggleButton*>(toggle);
    if (touched && touched == currentTab_) {
        // A second touch keeps the tab and its page.
        touched->setChecked(true);
        return;
    }
    // The page of the previous tab goes with the next frame.
    if (engine::Node* page = getChildByTag(kPageTag))
        CloseChild::closeChild(page, nullptr, nullptr, true);
    if (currentTab_)
        currentTab_->setChecked(false);
    if (touched)
        touched->setChecked(true);
    currentTab_ = touched;
    // The information tab has no page of its own: its content is part of the layout and is only
    // shown again. The save button is left to `SetModifyAnnoun`, for showing it with the rest
    // would offer it to players without the right.
    if (tab == LT_INFO) {
        SetModifyAnnoun(ownRights());
        layout_.show("nk", "nrk");
        return;
    }
    openTabPage(tab);
    // The save button is named apart from the two information parts because it has to be hidden
    // with them.
    layout_.hide("nk", "nrk", kSave);
}

// Works back from the checked toggle to its tab by comparing it with each named one; with no
// current toggle, or one that matches none, the answer is the information tab.
tELegionType LegionGetInfo::currentTab() const {
    for (int tab = LT_INFO; tab <= LT_MISSION; ++tab) {
        if (currentTab_ && layout_.find(kTabNames[tab]) == currentTab_)
            return tELegionType(tab);
    }
    return LT_INFO;
}

// The tag is how the next switch finds this page to close it. A page that could not be made adds
// nothing and leaves the tab empty.
void LegionGetInfo::addTabPage(engine::Node* page) {
    if (page)
        addChild(page, 0, kPageTag);
}

void LegionGetInfo::openTabPage(tELegionType tab) {
    switch (tab) {
    case LT_MEMBERS:
        return addTabPage(LegionMembers::node(this, centre_));
    case LT_SKILLS:
        return addTabPage(LegionSkills::node(this, centre_));
    case LT_MANOR:
        return addTabPage(LegionManor::node(this));
    case LT_MISSION:
        return addTabPage(LegionMission::node(this));
    case LT_INFO:
        // Has no page to add; `setOtherTableUnSelected` returns for this tab before it gets here.
        return;
    }
}

// The guild shop and contributing.

void LegionGetInfo::openShop() {
    // Tests the level of the record last shown, so a level gained since then counts only after a
    // reload.
    if (level_ < kLowestShopLevel)
        return showError(kShopNeedsLevel);
    const UnitId shop(kGuildShop);
    // Given the stack found by `stack`, because inside the guild list the frame has none of its
    // own. The shop is laid over the frame as a child, and nothing is added if it cannot be made.
    if (NpcTradeUI* trade = NpcTradeUI::getNpcTradeUI(&shop, nullptr, stack(), eNpcTradeType::Contribution))
        addChild(trade);
}

void LegionGetInfo::contribute() {
    // The panel gets the frame itself, so that it can ask for a reload once a contribution has
    // gone through.
    if (LegionAddContribute* panel = LegionAddContribute::node(this))
        addChild(panel);
}

} // namespace quivane
