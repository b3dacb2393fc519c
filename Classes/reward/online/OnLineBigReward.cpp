/*
 * Shows the steps of the online gift and claims the current one. The screen starts with a gift
 * state and the seconds left, asks for the steps and draws each by its own state, either in the
 * screen's own components or in a numbered slot. The gift state decides whether the current step
 * shows a countdown or the claim button. A counting step's slot is remembered in `countdownSlot_`,
 * through which `setShowTime2` and `setGetReward2` change it between drawings. A successful claim
 * sets the state back to counting and fetches the steps again.
 */
#include "Classes/reward/online/OnLineBigReward.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/reward.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "beibao/ui_zaixianlibao.gui.xml";
constexpr char kClaim[] = "qd";
constexpr char kClaimLater[] = "qd1";
constexpr char kClock[] = "sy";
constexpr char kTimeLeft[] = "sy1";
constexpr char kStepToggle[] = "bbtt1";
constexpr char kSlotCanvas[] = "1";
constexpr char kCaption[] = "zxsj";
constexpr char kName[] = "wpm";

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

/// "zxsj" for the first position, "zxsj1" for the second, and so on.
std::string ownComponent(const char* stem, size_t index) {
    return index == 0 ? std::string(stem) : numbered(stem, int(index));
}

// A count of 3 adds "X3" to the name; a count of 0 or 1 adds nothing.
std::string nameWithCount(const _RewardItemInfo& step) {
    return step.count > 1 ? step.name + "X" + std::to_string(step.count) : step.name;
}

} // namespace

OnLineBigReward* OnLineBigReward::node(uint8_t giftState, int secondsLeft) {
    return engine::create<OnLineBigReward>(giftState, secondsLeft);
}

std::string OnLineBigReward::countdownText(int seconds) {
    const int hours = seconds / kSecondsPerHour;
    // The minutes are those left after the full hours: 3725 seconds are 62 minutes less 60, so the
    // text is "01:02:05". Below one hour the hours are left out, and 125 seconds give "02:05".
    const int minutes = seconds / kSecondsPerMinute - hours * kSecondsPerMinute;
    const int rest = seconds % kSecondsPerMinute;
    if (hours >= 1)
        return qv::Format("%02d:%02d:%02d", hours, minutes, rest).str();
    return qv::Format("%02d:%02d", minutes, rest).str();
}

OnLineBigReward::OnLineBigReward(uint8_t giftState, int secondsLeft)
    : giftState_(giftState), secondsLeft_(secondsLeft) {}

bool OnLineBigReward::init() {
    countdownSlot_ = nullptr;
    // Modal, where the layout alone would not be: the gift opens over the world from the HUD's icon, and a
    // tap beside its steps would reach the world beneath.
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    layout_.onTap(kClaim, {this, &OnLineBigReward::claim});
    // A tap on a step's toggle does nothing: the drawing sets its check, not the player.
    layout_.onTap(kStepToggle, [] {});
    layout_.onOtherTap({this, &OnLineBigReward::showReward});
    // Both handlers are registered for answers of either kind, so each looks at the package's
    // result itself.
    replies_.onAnswer(msg::ReqOnLineRewardItemListReply, {this, &OnLineBigReward::HandleLookOnLineReward});
    replies_.onAnswer(msg::ReqGetOnLineBigRewardReply, {this, &OnLineBigReward::HandleGetOnLineReward});
    showNetWait();
    SendHandler::reqOnLineRewardItemList();
    return true;
}

void OnLineBigReward::HandleLookOnLineReward(NetPackage& package) {
    OnLineBigRewardResponse reply(package.getResult() == 0);
    reply.read(package);
    if (package.truncated())
        return;
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    // Reached only by a complete and successful reply; otherwise the steps and the drawing stay as
    // they were.
    steps_ = std::move(reply.steps);
    ShowItemList2();
}

void OnLineBigReward::HandleGetOnLineReward(NetPackage& package) {
    if (package.getResult() != 0)
        return showRefusal(package);
    if (MailRepair* column = MailRepair::getInstance())
        column->setOnLineRewardOver();
    // Set before the new list is asked for, so that its drawing gives the next current step a
    // countdown instead of the claim button.
    giftState_ = kCounting;
    SendHandler::reqOnLineRewardItemList();
}

void OnLineBigReward::claim() {
    // The request names no step, and nothing is sent while no step is current, as before the list
    // arrives.
    for (const _RewardItemInfo& step : steps_)
        if (step.state == _RewardItemInfo::kCurrent)
            SendHandler::reqGetOnLineBigReward();
}

void OnLineBigReward::ShowItemList2() {
    // Forgotten before each drawing, or a later countdown text would go to the slot of a step that
    // is no longer counting. `showStepInSlot` sets it again where it applies.
    countdownSlot_ = nullptr;
    for (size_t index = 0; index < steps_.size(); ++index) {
        auto* slot = layout_.find(numbered("u", int(index) + 1));
        switch (steps_[index].state) {
        case _RewardItemInfo::kOwnComponents:
            if (slot)
                slot->setVisible(false);
            showStepInOwnComponents(index);
            break;
        case _RewardItemInfo::kUpcoming:
        case _RewardItemInfo::kCurrent:
            // A step for which the layout has no slot is not shown.
            if (slot)
                showStepInSlot(index, LayoutView(slot));
            break;
        default:
            break;
        }
    }
}

// The view is either the whole layout or a single slot, so the same canvas name may stand for
// different components.
void OnLineBigReward::fillRewardCanvas(size_t index, LayoutView view, const std::string& canvas) {
    const _RewardItemInfo& step = steps_[index];
    ItemShow* cell = ItemShow::node(view.sizeOf(canvas));
    cell->updateItem(int16_t(step.iconId), step.count, int8_t(step.quality), 0);
    view.fillCentered(canvas, cell);
    // A tap on the canvas shows the item by what the canvas carries.
    if (auto* holder = view.find(canvas)) {
        holder->setTag(int(step.templateId));
        holder->setUserValue(step.kind);
    }
}

void OnLineBigReward::showStepInOwnComponents(size_t index) {
    const _RewardItemInfo& step = steps_[index];
    // Captions and names have no number at the first position, but canvases do: index 0 uses
    // "zxsj", "wpm" and "1", index 2 uses "zxsj2", "wpm2" and "3".
    layout_.setText(ownComponent(kCaption, index), step.caption, rgb::kYellow);
    layout_.setText(ownComponent(kName, index), nameWithCount(step));
    fillRewardCanvas(index, layout_, std::to_string(index + 1));
}

void OnLineBigReward::showStepInSlot(size_t index, LayoutView slot) {
    const _RewardItemInfo& step = steps_[index];
    slot.setEnabled(kStepToggle, false);
    if (auto* toggle = slot.find(kStepToggle))
        toggle->setTag(int(index));
    fillRewardCanvas(index, slot, kSlotCanvas);
    slot.setText(kCaption, step.caption, rgb::kYellow);
    slot.setText(kName, nameWithCount(step));
    // Both buttons start hidden, so an upcoming step, or a gift state that is neither claimable
    // nor counting, shows none.
    slot.hide(kClaim, kClaimLater);
    if (step.state == _RewardItemInfo::kUpcoming)
        return slot.hide(kClock, kTimeLeft);
    slot.setChecked(kStepToggle, true);
    if (giftState_ == kClaimable) {
        slot.hide(kClock, kClaimLater);
        slot.setText(kTimeLeft, "");
        slot.show(kClaim);
        return;
    }
    if (giftState_ != kCounting)
        return;
    slot.show(kClock, kClaimLater);
    slot.setText(kTimeLeft, countdownText(secondsLeft_));
    slot.hide(kClaim);
    // Only a current step that is counting is remembered; for the other cases the two methods
    // below find null and return.
    countdownSlot_ = dynamic_cast<LayoutView::Component*>(slot.root());
}

void OnLineBigReward::setShowTime2(const std::string& text) {
    if (!countdownSlot_)
        return;
    const LayoutView slot(countdownSlot_.get());
    slot.show(kTimeLeft, kClaimLater);
    slot.setText(kTimeLeft, text);
    slot.hide(kClaim);
}

// Gives the counting slot the look that `showStepInSlot` draws for a claimable gift, without a new
// list.
void OnLineBigReward::setGetReward2() {
    if (!countdownSlot_)
        return;
    const LayoutView slot(countdownSlot_.get());
    slot.hide(kClock, kClaimLater);
    slot.setText(kTimeLeft, "");
    slot.show(kClaim);
}

// The reward canvases are named by their position from 1: the screen's own ones and the slots' canvases "1".
void OnLineBigReward::showReward(Layout::Component& canvas) {
    const std::string& name = canvas.getName();
    // The name only tells whether a reward canvas was tapped; the item comes from the tag and user
    // value that `fillRewardCanvas` stored. Thus the canvas "1" of any slot matches at index 0 and
    // still opens its own item.
    for (size_t index = 0; index < steps_.size(); ++index) {
        if (name == std::to_string(index + 1))
            return openScreen(
                ItemDetail::RewardItemInfoNode(uint32_t(canvas.getTag()), uint8_t(canvas.getUserValue())));
    }
}

} // namespace quivane
