#include "Classes/legion/frame/LegionGetInfo.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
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

namespace quivane {
namespace {

constexpr TextId kShopNeedsLevel{TextFile::Warning, 523};
/// Guild text.
constexpr int kAnnouncementSaved = 109;

constexpr const char* kTabNames[] = {"xx", "cy", "jn", "ld", "rw"};
constexpr char kSave[] = "xggg";
constexpr char kAnnouncementHost[] = "srwz";
constexpr char kCountHost[] = "jtgg";
/// The count stands this far left of its box's own x, taken inside the box.
constexpr float kCountLeft = 10;
/// The position titles, which the leader and the deputy rename.
constexpr char kTitles[] = "chenghao";
constexpr uint32_t kGuildShop = 5;
constexpr uint8_t kLowestTitlesPosition = 1;
// The information tab's entries to the log, for every member, and to the leader's settings.
constexpr char kLog[] = "rz";
constexpr char kTax[] = "sl";
constexpr char kChatGroup[] = "qq";
constexpr uint8_t kLeader = 0;

uint8_t ownRights() {
    const UserData* user = MainController::userData.get();
    return user ? user->legionAnnounceRight : 0;
}

} // namespace

LegionGetInfo* LegionGetInfo::node(GetInfoType mode, LegionNotifyCenter* centre) {
    LegionGetInfo* frame = engine::create<LegionGetInfo>(mode, centre);
    if (frame)
        frame->GetInfo();
    return frame;
}

LegionGetInfo* LegionGetInfo::node(GetInfoType mode, const TE& record, LegionNotifyCenter* centre) {
    LegionGetInfo* frame = engine::create<LegionGetInfo>(mode, centre);
    if (frame)
        frame->ShowGetInfo(record);
    return frame;
}

LegionGetInfo::LegionGetInfo(GetInfoType mode, LegionNotifyCenter* centre) : centre_(centre), mode_(mode) {}

LegionGetInfo::~LegionGetInfo() {
    if (GetRewardMainUI* hub = GetRewardMainUI::getInstance())
        hub->setClosedEvent();
}

bool LegionGetInfo::init() {
    // Modal besides its backdrop: in the guild list the frame lies over the list's rows, which a tap beside
    // its pages would press.
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    BackLog::legionAdd(layout_.surface());
    layout_.setEnabled(kAnnouncementHost, false);
    announcement_.attach(layout_.get(kAnnouncementHost), {.limit = kAnnouncementLimit});
    if (Layout::Component* countHost = layout_.get(kCountHost))
        announcement_.attachCount(countHost, qv::TextAnchor::Right,
                                  {countHost->getPositionX() - kCountLeft, 0});
    announcement_.onChange({this, &LegionGetInfo::UpdatePageShow});
    UpdatePageShow();
    SetModifyAnnoun(ownRights());

    std::vector<std::string> tabs(std::begin(kTabNames), std::end(kTabNames));
    tabs_.attach(layout_, tabs, {this, &LegionGetInfo::setOtherTableUnSelected});
    tabs_.mark(LT_INFO);
    layout_.onTap("close", {this, &LegionGetInfo::QuitInfo});
    layout_.onTap(kSave, {this, &LegionGetInfo::ModifyAnnoun});
    layout_.onTap("jtsdan", {this, &LegionGetInfo::openShop});
    layout_.onTap("zjgx", {this, &LegionGetInfo::contribute});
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

void LegionGetInfo::QuitInfo() {
    if (mode_ == GIT_LIST)
        return CloseChild::closeChild(this, nullptr, nullptr, true);
    setClosedEvent();
}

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

void LegionGetInfo::openAbove(MenuController* screen) {
    if (MenuManage* holder = stack())
        holder->setMenuController(screen);
}

void LegionGetInfo::onUIHandler(_LegionUIType type, int) {
    if (type == LUT_SELF_INFO)
        GetInfo();
}

// The guild's information.

void LegionGetInfo::GetInfo() {
    SendHandler::sendMessage(LGetInfoRequest());
}

void LegionGetInfo::HandleGetInfo(NetPackage& package) {
    LGetInfoResponse reply(package.getResult());
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    setVisible(true);
    ShowGetInfo(reply.legion);
}

void LegionGetInfo::ShowGetInfo(const TE& record) {
    announcement_.setText(record.announcement);
    UpdatePageShow();
    layout_.setText("1", record.name);
    layout_.setText("2", LegionHelp::LHGetRankName(record.position));
    layout_.setNumber("3", record.level);
    level_ = record.level;
    layout_.setText("4", qv::stringFormat("{0%d}/{1%d}", record.memberCount, record.memberLimit));
    SetModifyAnnoun(ownRights());
    layout_.setVisible(kTitles, legionPosition() <= kLowestTitlesPosition);
    for (size_t figure = 0; figure < std::size(record.figures); ++figure)
        layout_.setNumber(std::to_string(5 + figure), record.figures[figure]);
}

// The announcement.

void LegionGetInfo::UpdatePageShow() {
    announcement_.showCount();
}

void LegionGetInfo::SetModifyAnnoun(uint8_t rights) {
    const bool mayEdit = LegionHelp::LHGetRight(rights, LRR_EDIT_ANNOUNCEMENT);
    layout_.setVisible(kSave, mayEdit);
    announcement_.setEditable(mayEdit);
    const UserData* user = MainController::userData.get();
    const bool leader = user && user->legionId && user->legionPosition == kLeader;
    layout_.setVisible(kTax, leader);
    layout_.setVisible(kChatGroup, leader);
}

void LegionGetInfo::ModifyAnnoun() {
    SendHandler::sendMessage(LModifyAnnounRequest(announcement_.text()));
}

void LegionGetInfo::HandleModifyAnnoun(NetPackage& package) {
    LModifyAnnounResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.isSuccess())
        return showError(reply.GetErrorMsg());
    announcement_.setText(reply.announcement);
    UpdatePageShow();
    showError(LegionHelp::LHGetText(kAnnouncementSaved));
}

// The tabs.

void LegionGetInfo::setOtherTableUnSelected(int tab) {
    if (tab == tabs_.previous()) {
        if (tab == LT_INFO)
            ReloadInfo();
        return;
    }
    if (engine::Node* page = getChildByTag(kPageTag)) {
        // It goes with the next frame; the page that follows takes its tag now.
        page->setTag(kNoTag);
        CloseChild::closeChild(page, nullptr, nullptr, true);
    }
    if (tab == LT_INFO) {
        layout_.show("nk", "nrk");
        SetModifyAnnoun(ownRights());
        return ReloadInfo();
    }
    layout_.hide("nk", "nrk", kSave);
    openTabPage(tELegionType(tab));
}

void LegionGetInfo::addTabPage(engine::Node* page) {
    if (page)
        addChild(page, 1, kPageTag);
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
        return;
    }
}

// The guild shop and contributing.

void LegionGetInfo::openShop() {
    if (level_ < kLowestShopLevel)
        return showError(kShopNeedsLevel);
    const UnitId shop(kGuildShop);
    if (NpcTradeUI* trade = NpcTradeUI::getNpcTradeUI(&shop, nullptr, stack(), eNpcTradeType::Contribution))
        addChild(trade);
}

void LegionGetInfo::contribute() {
    if (LegionAddContribute* panel = LegionAddContribute::node(this))
        addChild(panel);
}

} // namespace quivane
