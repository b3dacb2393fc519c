/*
 * Shows the reward and keeps it in step with the server's replies. Opening the window binds its
 * buttons and reply handlers and then asks for the detail; the reply replaces the stored detail
 * and redraws the items. The cells point into that stored detail, so whatever replaces it must
 * redraw them as well. A successful claim closes the window and takes its button off the column.
 */
#include "Classes/update/reward/SlicedDownReward.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/reward.h"

namespace quivane {
namespace {

constexpr const char* kLayout = "kuang/ui_gengxinyouli.gui.xml";
constexpr const char* kDownloadButton = "b2";
constexpr const char* kClaimButton = "b1";
constexpr size_t kMostItems = 6;
/// Item i has its holder at i × 10 + 2 and its name at i × 10 + 3.
constexpr int kCellsApart = 10;
constexpr int kHolderOffset = 2;
constexpr int kNameOffset = 3;

constexpr const char* kShowDetail = "RewardDetail";
/// Has a "{0}" for the whole megabytes.
constexpr TextId kReallyDownload{TextFile::Menu, 228};
constexpr int64_t kBytesPerMegabyte = int64_t(1) << 20;

} // namespace

SlicedDownReward* SlicedDownReward::create() {
    return engine::create<SlicedDownReward>();
}

bool SlicedDownReward::init() {
    // The window opens over the map: held open to the world beneath, a tap beside it would walk the hero.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    if (!layout_.has(kDownloadButton) || !layout_.has(kClaimButton))
        return false;
    // Item 1 looks for "12" and "13", item 6 for "62" and "63". A number that the layout lacks is
    // left out and the lists close up, so an index into them is a position and not the number in
    // the layout.
    for (size_t item = 1; item <= kMostItems; ++item) {
        const std::string holder = std::to_string(item * kCellsApart + kHolderOffset);
        const std::string name = std::to_string(item * kCellsApart + kNameOffset);
        if (layout_.has(holder))
            cells_.push_back(holder);
        if (layout_.has(name))
            names_.push_back(name);
    }
    layout_.onTap(kClaimButton, {this, &SlicedDownReward::reqClaimReward});
    layout_.onTap(kDownloadButton, {this, &SlicedDownReward::offerDownload});
    replies_.onSuccess(msg::ReqSlicedDownListReply, {this, &SlicedDownReward::onDetail});
    replies_.onSuccess(msg::ReqSlicedDownClaimReply, {this, &SlicedDownReward::onClaimed});
    // Comes last, so that the handlers and the cells are in place for the reply.
    reqRewardDetail();
    return true;
}

void SlicedDownReward::reqRewardDetail() {
    showNetWait();
    SendHandler::reqSlicedDownList();
}

void SlicedDownReward::reqClaimReward() {
    showNetWait();
    SendHandler::reqSlicedDownClaim();
}

void SlicedDownReward::onDetail(NetPackage& package) {
    SlicedDownRewardDetail detail;
    detail.read(package);
    // The read went into a local record, so a short reply leaves the stored detail and the cells
    // that point into it as they were.
    if (package.truncated())
        return;
    // This frees the old records while the cells still point to them, so the redraw must follow at
    // once.
    detail_ = std::move(detail);
    onUpdateUI(&detail_);
}

void SlicedDownReward::onUpdateUI(const SlicedDownRewardDetail* detail) {
    if (!detail)
        return;
    // At most one button shows: state 0 gives the download, 1 the claim, and any other value
    // neither.
    layout_.setVisible(kClaimButton, detail->isClaimAccess());
    layout_.setVisible(kDownloadButton, detail->isDownloadAccess());
    // Eight items in a layout with six holders and six names show six; four items show four, and
    // the loops below clear the other two places.
    const size_t shown = std::min({detail->items().size(), cells_.size(), names_.size()});
    for (size_t i = 0; i < shown; ++i) {
        const SlicedDownItem& item = detail->items()[i];
        layout_.empty(cells_[i]);
        if (ItemShow* cell = showRewardSlot(layout_, cells_[i], item)) {
            cell->setItemAction(intptr_t(i + 1), this, kShowDetail);
            // The cell names its own record, whichever detail it was drawn from.
            cell->setUserData(&item);
        }
        layout_.setText(names_[i], item.name);
    }
    // A shorter list leaves no item of the one before: such a cell would name a record of the detail that
    // this one replaced, which is gone.
    for (size_t i = shown; i < cells_.size(); ++i)
        layout_.clear(cells_[i]);
    for (size_t i = shown; i < names_.size(); ++i)
        layout_.setText(names_[i], "");
}

void SlicedDownReward::offerDownload() {
    const int64_t bytes = MainController::userData->needToDownloadAllOthersRes();
    // Nothing is left to fetch, so there is no size to ask about.
    if (bytes == 0)
        return;
    // The division drops the fraction: 5,767,168 bytes, which is 5.5 megabytes, reads as 5. The
    // handler captures nothing, so it does not need this window to be alive when the player
    // agrees.
    boxes_.open({.text = text(kReallyDownload, bytes / kBytesPerMegabyte),
                 .onOk = [] { MainController::getInstance()->changeToSlicedDownloadScene(); },
                 .okCommand = "slicedDownload"});
}

void SlicedDownReward::itemAction(ui::UIComponent* source, ui::ActionEvent* event) {
    if (!source || !event || event->name() != kShowDetail)
        return;
    // The record is the one that the redraw attached to the cell; a source without one opens
    // nothing.
    if (const auto* item = source->getUserData<const SlicedDownItem>())
        openScreen(ItemDetail::RewardItemInfoNode(item->itemId, item->kind));
}

void SlicedDownReward::onClaimed(NetPackage&) {
    setClosedEvent();
    // The column may not exist at this moment; then there is no button to hide.
    if (MailRepair* column = MailRepair::getInstance()) {
        column->setSlicedDownRewardAvailable(false);
        column->setShowSlicedDownBtn(false);
    }
}

} // namespace quivane
