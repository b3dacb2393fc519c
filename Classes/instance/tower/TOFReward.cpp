/*
 * Shows the tower's progress reward and lets the player claim it. The request goes out in init,
 * and the layout opens only when onReward has stored the reply and calls createUI. A claim is a
 * second request, whose success swaps the claim button for the other mark and refreshes the main
 * tower screen if one is open.
 */
#include "Classes/instance/tower/TOFReward.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/tower/TOFMainGui.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/dungeon.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr char kItemSlot[] = "itemshow1";
constexpr char kClaim[] = "b1";
constexpr char kNothingToClaim[] = "4";

} // namespace

TOFReward* TOFReward::node() {
    return engine::create<TOFReward>();
}

TOFReward::TOFReward() {
    replies_.onSuccess(msg::TOFRewardItemReply, {this, &TOFReward::onReward},
                       {this, &TOFReward::onRewardRefused});
    replies_.onSuccess(msg::TOFRewardGetReply, {this, &TOFReward::onClaimed});
    layout_.onTap(kClaim, {this, &TOFReward::claim});
    layout_.onTap(kItemSlot, {this, &TOFReward::showItem});
}

bool TOFReward::init() {
    showNetWait();
    SendHandler::TOFRewardItem();
    return true;
}

// The pops must keep this order, since each takes the next bytes of the reply. They go into locals
// first, so that a truncated reply changes neither the fields nor the display.
void TOFReward::onReward(NetPackage& package) {
    std::string progress = package.popString();
    const uint8_t claimable = package.popU8();
    const uint32_t templateId = package.popU32();
    const uint32_t count = package.popU32();
    const uint16_t icon = package.popU16();
    const uint32_t quality = package.popU32();
    if (package.truncated())
        return;
    progress_ = std::move(progress);
    claimable_ = claimable;
    templateId_ = templateId;
    count_ = count;
    icon_ = icon;
    quality_ = quality;
    createUI();
}

// A refused request leaves nothing to show, so the screen closes once the refusal has been passed
// on.
void TOFReward::onRewardRefused(NetPackage& package) {
    showRefusal(package);
    setClosedEvent();
}

void TOFReward::createUI() {
    // The screen waits for the reply before it shows anything: without its layout it leaves again.
    if (!layout_.surface() && !openLayout(kLayout, Presentation::Modal))
        return setClosedEvent();
    layout_.setText("2", progress_);
    if (Layout::Component* slot = layout_.get(kItemSlot)) {
        // The tag carries the template id to showItem, which casts it back to unsigned; the round
        // trip through int keeps the value.
        slot->setTag(int(templateId_));
        // The slot shows the count's low 16 bits and the quality's low 8.
        showItemSlot(layout_, kItemSlot, {int16_t(icon_), int16_t(count_), int8_t(quality_), 0});
    }
    layout_.setVisible(kClaim, claimable());
    layout_.setVisible(kNothingToClaim, !claimable());
}

void TOFReward::claim() {
    if (!claimable())
        return;
    showNetWait();
    SendHandler::TOFRewardGet();
}

void TOFReward::onClaimed(NetPackage&) {
    layout_.hide(kClaim);
    layout_.show(kNothingToClaim);
    // The main screen may not be open, hence the null check. Its refreshState reads the backlog in
    // the player data, not this reply, so its marks follow what that holds now.
    if (TOFMainGui* tower = TOFMainGui::getInstance())
        tower->refreshState();
}

void TOFReward::showItem() {
    if (Layout::Component* slot = layout_.get(kItemSlot))
        openScreen(ItemDetail::vipNode(uint32_t(slot->getTag())));
}

} // namespace quivane
