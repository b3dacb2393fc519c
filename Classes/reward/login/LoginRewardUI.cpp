#include "Classes/reward/login/LoginRewardUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/reward.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"

#include <algorithm>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "lingjiang/ui_denglujiangli.gui.xml";
constexpr char kList[] = "k2";
constexpr char kRowTemplate[] = "lj1";
constexpr char kClaim[] = "lq";
/// What the claim button is named once its day may be claimed.
constexpr char kClaimButton[] = "AwardItem";
constexpr char kClaimed[] = "bj";
constexpr char kShowDetail[] = "ItemDetail";

/// The first row is the template itself; the others carry this tag plus their index.
constexpr int kFirstRowTag = 1;
constexpr int kRowTagBase = 100;
/// The strip has a mark for each of the first seven days: day i's is named 10 i + 2 once it has passed and
/// 10 i + 3 while it is today.
constexpr int kStripDays = 7;
constexpr int kPassedMark = 2;
constexpr int kTodayMark = 3;
/// The list is scrolled to the row of today, or to the seventh for a longer run.
constexpr uint32_t kLastLookedRow = 6;

std::string stripMark(int day, int mark) {
    return std::to_string(day * 10 + mark);
}

} // namespace

LoginRewardUI* LoginRewardUI::create() {
    return engine::create<LoginRewardUI>();
}

LoginRewardUI::~LoginRewardUI() {
    if (!rewardWaiting_)
        if (MailRepair* column = MailRepair::getInstance())
            column->setLoginRewardOver();
}

void LoginRewardUI::reqLoginRewardInfo() {
    showNetWait();
    SendHandler::reqLoginRewardInfo();
}

bool LoginRewardUI::init() {
    // Nothing shows until the list is there.
    setVisible(false);
    // Modal, where the layout alone would not be: the screen opens over the world from the HUD's icon, and a
    // tap beside its list would walk the hero or pick a unit beneath it.
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.hide(kRowTemplate);
    if (qv::UIScrollView* list = layout_.scrollView(kList))
        list->setEnableScrollX(false);
    layout_.onTap(kClaimButton, [this](Layout::Component& button) { claim(button); });
    replies_.onSuccess(msg::ReqLoginRewardInfoReply, {this, &LoginRewardUI::onInfo},
                       {this, &LoginRewardUI::onInfoRefused});
    replies_.onSuccess(msg::ReqGetLoginRewardReply, {this, &LoginRewardUI::onClaimed},
                       {this, &LoginRewardUI::onClaimRefused});
    reqLoginRewardInfo();
    return true;
}

void LoginRewardUI::onInfo(NetPackage& package) {
    LoginRewardInfoResponse info;
    info.read(package);
    if (package.truncated())
        return;
    info_ = std::move(info);
    showUI();
    setVisible(true);
}

void LoginRewardUI::onInfoRefused(NetPackage& package) {
    showRefusal(package);
    rewardWaiting_ = true;
    setClosedEvent();
}

void LoginRewardUI::claim(const Layout::Component& button) {
    // Each claim button asks for its own day.
    const auto row =
        std::ranges::find_if(claimRows_, [&](const ClaimRow& each) { return each.button == &button; });
    if (row == claimRows_.end())
        return;
    pendingClaims_.emplace_back(row->dayId);
    SendHandler::reqGetLoginReward(row->dayId);
}

void LoginRewardUI::onClaimed(NetPackage&) {
    // The server has given a reward: the HUD's icon goes when the screen closes.
    rewardWaiting_ = false;
    forgetUnansweredClaims();
    if (pendingClaims_.empty())
        return;
    const uint32_t day = pendingClaims_.front().dayId;
    pendingClaims_.pop_front();
    // The claimed day's own row turns to its mark, also where a list has come since the claim.
    const auto row =
        std::ranges::find_if(claimRows_, [day](const ClaimRow& each) { return each.dayId == day; });
    if (row == claimRows_.end())
        return;
    row->button->setVisible(false);
    if (row->mark)
        row->mark->setVisible(true);
}

void LoginRewardUI::forgetUnansweredClaims() {
    while (!pendingClaims_.empty() && !pendingClaims_.front().asked.waiting())
        pendingClaims_.pop_front();
}

void LoginRewardUI::onClaimRefused(NetPackage& package) {
    forgetUnansweredClaims();
    if (!pendingClaims_.empty())
        pendingClaims_.pop_front();
    showRefusal(package);
    // The list is drawn again from what the server holds.
    reqLoginRewardInfo();
}

void LoginRewardUI::showUI() {
    showTopStart();
    showItemList();
}

void LoginRewardUI::showTopStart() {
    // A later list takes back what the last one marked: yesterday's today is a passed day now, with one mark.
    for (const engine::Ref<LayoutView::Component>& mark : stripMarks_)
        mark->setVisible(false);
    stripMarks_.clear();
    const uint32_t days = info_.loginDays;
    for (int day = 1; day <= kStripDays; ++day) {
        if (days < uint32_t(day))
            break;
        const bool today = days == uint32_t(day);
        if (auto* image = layout_.find(stripMark(day, today ? kTodayMark : kPassedMark))) {
            image->setVisible(true);
            stripMarks_.emplace_back(image);
        }
        if (today)
            break;
    }
}

void LoginRewardUI::showItemList() {
    qv::UIScrollView* list = layout_.scrollView(kList);
    auto* first = layout_.get(kRowTemplate);
    if (!list || !first)
        return;
    for (int row = 1; row < rows_; ++row)
        list->removeComponentByTag(kRowTagBase + row, true);
    claimRows_.clear();
    cells_.clear();
    rows_ = 0;

    const uint32_t lookedRow = std::min(info_.loginDays, kLastLookedRow);
    const float rowHeight = first->getContentSize().height;
    float y = 0;
    // The first row is the template: a list without days must not leave the last drawing's first day, with
    // its claim button, on show.
    first->setVisible(false);
    for (size_t index = 0; index < info_.days.size(); ++index) {
        engine::Node* row = createItem(int(index), info_.days[index]);
        if (!row)
            break;
        row->setPosition(0, y);
        if (index == 0) {
            row->setTag(kFirstRowTag);
            row->setVisible(true);
        } else {
            row->setTag(kRowTagBase + int(index));
            list->addComponent(row);
        }
        y += rowHeight;
        if (index == lookedRow)
            list->lookAt(0, y, true);
        ++rows_;
    }
    list->resetBounds();
}

engine::Node* LoginRewardUI::createItem(int index, const LoginItemInfo& day) {
    LayoutView::Component* row = index == 0 ? layout_.get(kRowTemplate) : layout_.copy(kRowTemplate, index);
    if (!row)
        return nullptr;
    const LayoutView view(row);
    if (auto* title = view.find(numbered("l", index + 1)))
        title->setVisible(true);

    // A row shows a canvas for each of its day's rewards and leaves the others as its layout has them. The
    // first row's canvases outlive a drawing: those that the last drawing filled beyond this day's rewards
    // are emptied and hidden again, or they would keep its cells, whose taps show a reward the list no longer
    // has.
    const size_t filledBefore = index == 0 ? std::exchange(firstRowCells_, day.rewards.size()) : 0;
    for (size_t slot = 0; slot < std::max(day.rewards.size(), filledBefore); ++slot) {
        const std::string canvas = numbered("b", int(slot) + 1);
        if (!view.has(canvas))
            continue;
        if (slot >= day.rewards.size()) {
            if (slot < filledBefore) {
                view.clear(canvas);
                view.hide(canvas);
            }
            continue;
        }
        const LoginRewadItem& reward = day.rewards[slot];
        // The cell's action data is its reward's place in the day; the cell carries the reward.
        if (ItemShow* cell = showRewardSlot(view, canvas, reward)) {
            cell->setItemAction(intptr_t(slot), this, kShowDetail);
            cells_.push_back({cell, reward});
        }
        view.show(canvas);
    }

    view.hide(kClaim, kClaimed);
    if (day.state == LoginItemInfo::kClaimable) {
        rewardWaiting_ = true;
        if (LayoutView::Component* button = view.get(kClaim))
            claimRows_.push_back({button, view.find(kClaimed), day.dayId});
        view.show(kClaim);
        view.rename(kClaim, kClaimButton);
    }
    return row;
}

void LoginRewardUI::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (!event || event->name() != kShowDetail)
        return;
    const auto shown = std::ranges::find(cells_, source, &RewardCell::cell);
    if (shown == cells_.end())
        return;
    openScreen(ItemDetail::RewardItemInfoNode(shown->reward.rewardId, shown->reward.rewardKind));
}

} // namespace quivane
