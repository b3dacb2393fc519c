#include "Classes/reward/activity/LimitAchieveUI.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/activity.h"
#include "Classes/reward/activity/LimitAchieveRecords.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr char kRows[] = "nrk";
constexpr char kRowTemplate[] = "11";
constexpr char kClaim[] = "lq2";
constexpr float kRowGap = 10;
constexpr float kTick = 0.5f;

constexpr TextId kDays{TextFile::UtilExt, 76};
constexpr TextId kHours{TextFile::UtilExt, 75};
constexpr TextId kMinutes{TextFile::UtilExt, 161};
constexpr TextId kSeconds{TextFile::UtilExt, 63};

constexpr int32_t kSecondsADay = 86400;
constexpr int32_t kSecondsAnHour = 3600;

std::string rewardSlot(int number) {
    return qv::stringFormat("{0%s}{1%d}", "reward", number);
}

std::string layoutOf(int32_t activityId) {
    return qv::stringFormat("{0%s}{1%d}.gui.xml", "huodong/ui_xianshi", activityId + 1);
}

/// The components of a row that tell its state; a state the table lacks leaves them as laid out.
void showState(LayoutView row, uint8_t state) {
    if (state > LimitActhieveItem::kClaimed)
        return;
    row.setVisible("unreach", state == LimitActhieveItem::kNotAchieved);
    row.setVisible("reach", state == LimitActhieveItem::kClaimed);
    row.setVisible("lq1", state == LimitActhieveItem::kRunning);
    row.setVisible(kClaim, state == LimitActhieveItem::kAchieved);
    if (state == LimitActhieveItem::kRunning)
        row.setEnabled("lq1", false);
}

} // namespace

LimitAchieveUI* LimitAchieveUI::node(int32_t activityId) {
    return engine::create<LimitAchieveUI>(activityId);
}

LimitAchieveUI::LimitAchieveUI(int32_t activityId) : activityId_(activityId) {
    replies_.on(msg::GetLimitHuoDongInfoReply, {this, &LimitAchieveUI::onRows});
    replies_.on(msg::GetLimitHuoDongRewardReply, {this, &LimitAchieveUI::onClaimed});
}

LimitAchieveUI::~LimitAchieveUI() = default;

bool LimitAchieveUI::init() {
    if (!getSurface()) {
        if (!openLayout(layoutOf(activityId_)))
            return false;
        // Touches beside the page's components go on to the hall's tabs and close, whatever the layout gives.
        if (ui::UEPRoot* root = layout_.mainRoot())
            root->setEnable(false);
        layout_.setEnabled("total", false);
        layout_.setEnabled("waikuang", false);
        layout_.onTap(kClaim, {this, &LimitAchieveUI::claim});
        layout_.onTap("reward1", {this, &LimitAchieveUI::openRewardDetail});
        layout_.onTap("reward2", {this, &LimitAchieveUI::openRewardDetail});
        templateCondition_ = LayoutView(layout_.get(kRowTemplate)).textOf("condition");
    }
    layout_.hide(kRowTemplate);
    showNetWait();
    SendHandler::getLimitHuoDongInfo(activityId_);
    return true;
}

void LimitAchieveUI::onRows(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    auto info = std::make_unique<LimitAchieveInfoResponse>();
    info->read(package);
    if (package.truncated())
        return;
    rowNodes_.clear();
    secondsLeft_.clear();
    unschedule(&LimitAchieveUI::remainTimeUpdate);
    schedule(&LimitAchieveUI::remainTimeUpdate, kTick);
    info_ = std::move(info);
    createUI();
}

void LimitAchieveUI::clearRows() {
    for (const auto& copy : std::exchange(copies_, {}))
        copy->removeFromParent();
}

void LimitAchieveUI::createUI() {
    clearRows();
    qv::UIScrollView* view = layout_.scrollView(kRows);
    // The row template is a file node: each row is a copy of its nested layout.
    auto* first = dynamic_cast<ui::UEPFileNode*>(layout_.get(kRowTemplate));
    if (!view || !first || !info_)
        return;
    // The template shows as laid out for a first list without rows; after an earlier list it holds that
    // list's first row, whose claim would still answer, so an empty list hides it.
    first->setVisible(!info_->rows.empty() || !templateFilled_);
    float y = first->getPositionY();
    engine::Node* previous = first;
    for (size_t index = 0; index < info_->rows.size(); ++index) {
        const float spacing = previous->getContentSize().height + kRowGap;
        ui::UEPFileNode* row = first;
        if (index > 0) {
            row = dynamic_cast<ui::UEPFileNode*>(layout_.copy(kRowTemplate, int(index + 1)));
            if (!row)
                break;
            view->addComponent(row);
            copies_.emplace_back(row);
        }
        setSaveTimeNode(int(index), row);
        setSaveTime(int(index), float(info_->rows[index].secondsLeft));
        // A reward without its canvas ends the list there: that row keeps its template look and no later
        // row is built.
        if (!fillRow(row, index))
            break;
        row->setPosition(row->getPositionX(), y);
        row->setTag(info_->rows[index].id);
        y += spacing;
        previous = row;
    }
    templateFilled_ = templateFilled_ || !info_->rows.empty();
    view->resetBounds();
}

bool LimitAchieveUI::fillRow(LayoutView row, size_t index) {
    const LimitActhieveItem& entry = info_->rows[index];
    row.setText("title", entry.title);
    // The first row is the template itself, which may still hold the rewards and the countdown of an earlier
    // reply; a copy comes as the layout has it.
    if (index == 0 && templateFilled_) {
        for (int slot = 1; Layout::Component* canvas = row.find(rewardSlot(slot)); ++slot) {
            row.clear(rewardSlot(slot));
            canvas->setTag(0);
        }
        row.setText("condition", templateCondition_);
    }
    for (size_t each = 0; each < entry.rewards.size(); ++each) {
        const std::string name = rewardSlot(int(each + 1));
        Layout::Component* canvas = row.find(name);
        if (!canvas)
            return false;
        const PropItemDisplay& reward = *entry.rewards[each];
        showRewardSlot(row, name, reward, SlotFit::Filling);
        canvas->setTag(int(reward.templateId));
    }
    showState(row, entry.state);
    if (Layout::Component* button = row.find(kClaim); button && entry.state == LimitActhieveItem::kAchieved)
        button->setTag(entry.id);
    return true;
}

void LimitAchieveUI::remainTimeUpdate(float seconds) {
    if (!info_)
        return;
    for (int row = 0; row < int(info_->rows.size()); ++row) {
        float left = getSaveTime(row);
        if (left <= 0)
            continue;
        left = std::max(0.0f, left - seconds);
        setSaveTime(row, left);
        showTime(row, int32_t(left));
    }
}

void LimitAchieveUI::showTime(int row, int32_t seconds) {
    const LayoutView view(getSaveTimeNode(row));
    if (!view)
        return;
    if (seconds <= 0) {
        showState(view, LimitActhieveItem::kNotAchieved);
        view.setText("condition", "");
        return;
    }
    const bool longer = seconds / kSecondsADay > 0 || seconds % kSecondsADay / kSecondsAnHour > 0;
    view.setText("condition", secondToMinute(seconds), longer ? rgb::kGreen : rgb::kRed);
}

std::string LimitAchieveUI::secondToMinute(int32_t seconds) {
    if (seconds <= 0)
        return {};
    const int32_t days = seconds / kSecondsADay;
    const int32_t hours = seconds % kSecondsADay / kSecondsAnHour;
    const int32_t minutes = seconds % kSecondsAnHour / 60;
    const int32_t rest = seconds % 60;
    const auto part = [](int32_t value, TextId unit) { return std::to_string(value) + text(unit); };
    if (days > 0)
        return part(days, kDays) + part(hours, kHours) + part(minutes, kMinutes);
    return part(hours, kHours) + part(minutes, kMinutes) + part(rest, kSeconds);
}

void LimitAchieveUI::claim(Layout::Component& button) {
    claimedRowId_ = button.getTag();
    showNetWait();
    claimsAsked_.asked(claimedRowId_);
    SendHandler::getLimitHuoDongReward(activityId_, claimedRowId_);
}

void LimitAchieveUI::onClaimed(NetPackage& package) {
    closeNetWait();
    if (const std::optional<int32_t> asked = claimsAsked_.answered())
        claimedRowId_ = *asked;
    if (!package.succeeded())
        return showRefusal(package);
    if (claimedRowId_ < 0)
        return;
    // The claimed row is the one that carries the claimed id, wherever it stands in the list: looking the id
    // up as a list index marks another row claimed as soon as the server's ids are not the indexes.
    for (const auto& [index, node] : rowNodes_) {
        if (node->getTag() == claimedRowId_)
            showState(node.get(), LimitActhieveItem::kClaimed);
    }
}

void LimitAchieveUI::openRewardDetail(Layout::Component& canvas) {
    openScreen(ItemDetail::vipNode(uint32_t(canvas.getTag())));
}

ui::UEPFileNode* LimitAchieveUI::getSaveTimeNode(int row) const {
    const auto found = rowNodes_.find(row);
    return found != rowNodes_.end() ? found->second.get() : nullptr;
}

void LimitAchieveUI::setSaveTimeNode(int row, ui::UEPFileNode* node) {
    rowNodes_[row] = node;
}

float LimitAchieveUI::getSaveTime(int row) const {
    const auto found = secondsLeft_.find(row);
    return found != secondsLeft_.end() ? found->second : 0;
}

void LimitAchieveUI::setSaveTime(int row, float seconds) {
    secondsLeft_[row] = seconds;
}

} // namespace quivane
