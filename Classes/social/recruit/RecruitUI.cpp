/*
 * Shows the player's recruit code, level and count, with a strip of rewards that can be claimed.
 * Opening the screen asks for the list, and its answer fills the members from which ShowItem()
 * builds the rows. A tap finds its reward through the tags set there: the row index on a claim
 * button, the template id on an icon. A claim is remembered in claimedRow_ and claimedNeed_ until
 * its answer arrives, because the list may be replaced in between.
 */
#include "Classes/social/recruit/RecruitUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/RewardSlot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/recruit.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"

#include <algorithm>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayout[] = "mjm/ui_mjm.gui.xml";
constexpr char kStrip[] = "nk1";
constexpr char kRow[] = "1";
constexpr char kIcon[] = "1";
constexpr char kClaim[] = "qd";
constexpr char kNotEarned[] = "qd1";
constexpr char kClaimed[] = "ylq";

constexpr float kRowGap = 20;
constexpr Rgb kCodeColour = 0x00ff00;
constexpr Rgb kCountColour = 0xff0000;
constexpr Rgb kNeededColour = 0xffff00;

} // namespace

RecruitUI* RecruitUI::node() {
    return engine::create<RecruitUI>();
}

bool RecruitUI::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // The layout's own row doubles as the pattern for the others, and stays hidden until a list
    // with rewards arrives.
    layout_.hide(kRow);
    layout_.onTap(kClaim, {this, &RecruitUI::claim});
    layout_.onTap(kIcon, {this, &RecruitUI::openRewardDetail});
    replies_.onAnswer(msg::RecruitReply, {this, &RecruitUI::HandleRecruit});
    replies_.onAnswer(msg::GetRecruitRewardReply, {this, &RecruitUI::HandleGetRecruitReward});
    // Sent last, when the handlers for its answer are already in place.
    reqRecruit();
    return true;
}

void RecruitUI::reqRecruit() {
    showNetWait();
    SendHandler::sendMessage(RecruitRequest());
}

// The number of recruits needed identifies the reward to the server, not its place in the list.
void RecruitUI::reqGetRecruitReward(int32_t needed) {
    showNetWait();
    GetRecruitRewardRequset request;
    request.setNeedNum(needed);
    SendHandler::sendMessage(request);
}

void RecruitUI::HandleRecruit(NetPackage& package) {
    RecruitResponse reply(package.succeeded());
    reply.read(package);
    // Nothing is stored before the answer has proved whole and successful, so a bad one leaves the
    // previous list on screen.
    if (package.truncated())
        return;
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    ownCode_ = reply.getOwnCode();
    succLevel_ = reply.getSuccLevel();
    currRecruitNum_ = reply.getCurrRecruitNum();
    rewards_ = reply.rewards();
    ShowItem();
}

// Row 0 is the layout's own component; a row after it lies in the strip under its index plus one,
// so index 2 has tag 3. ShowItem() must number the rows the same way. The view is empty when the
// strip is missing.
LayoutView RecruitUI::rewardRow(int index) const {
    if (index == 0)
        return LayoutView(layout_.find<qv_uiedit::UEFileNode>(kRow));
    qv::UIScrollView* strip = layout_.scrollView(kStrip);
    return strip ? LayoutView(strip->getComponentByTag(index + 1)) : LayoutView();
}

void RecruitUI::ShowItem() {
    // A list that comes again leaves no row of the last one past its own.
    auto* first = layout_.get<qv_uiedit::UEFileNode>(kRow);
    qv::UIScrollView* strip = layout_.scrollView(kStrip);
    // Tags run without gaps, so the loop may stop at the first one missing. If 5 rows shrink to 3,
    // it starts at tag 4 and removes 4 and 5. With no rewards it starts at 2, which spares the
    // layout's own row.
    for (int tag = int(std::max<size_t>(rewards_.size(), 1)) + 1; strip && strip->getComponentByTag(tag);
         ++tag)
        strip->removeComponent(strip->getComponentByTag(tag));
    // Without rewards the labels keep the layout's words.
    if (rewards_.empty()) {
        if (first)
            first->setVisible(false);
        return;
    }
    layout_.setText("mjjj2", ownCode_, kCodeColour);
    layout_.setNumber("djms", succLevel_, kCountColour);
    layout_.setNumber("rs11", currRecruitNum_, kCountColour);
    if (!first || !strip)
        return;
    first->setVisible(true);
    const float width = first->getContentSize().width;
    const float top = first->getPositionY();
    for (size_t index = 0; index < rewards_.size(); ++index) {
        const int row = int(index);
        engine::Node* node = first;
        if (row > 0) {
            // Rows of an earlier list are filled again, and only those still missing are copied.
            node = strip->getComponentByTag(row + 1);
            if (!node) {
                node = layout_.copy(kRow, row + 1);
                if (!node)
                    return;
                strip->addComponent(node);
            }
        }
        // With a row width of 100, the rows stand at 0, 120 and 240, all at the height of the
        // first.
        node->setPosition({(width + kRowGap) * float(row), top});
        const _RecruitReward& reward = rewards_[index];
        const LayoutView parts(node);
        if (auto* icon = parts.get(kIcon)) {
            // openRewardDetail() reads the template id back from this tag.
            icon->setTag(int(reward.templateId));
            showItemSlot(parts, kIcon,
                         {int16_t(reward.iconId), int16_t(reward.itemCount), int8_t(reward.quality), 0});
        }
        parts.setNumber("ts1", reward.neededNum, kNeededColour);
        parts.setText("jlms",
                      qv::stringFormat("{0%s}{1%s}{2%d}", reward.itemName, "x", int(reward.itemCount)));
        // claim() takes the row index from this tag, so it is set anew with every list.
        if (auto* button = parts.get(kClaim))
            button->setTag(row);
        // A reused row may still show its earlier state, so all three are hidden before one is
        // shown. An unknown state shows none of them.
        parts.hide(kClaim, kNotEarned, kClaimed);
        switch (reward.state) {
        case _RecruitReward::kNotEarned:
            parts.show(kNotEarned);
            break;
        case _RecruitReward::kClaimable:
            parts.show(kClaim);
            break;
        case _RecruitReward::kClaimed:
            parts.show(kClaimed);
            break;
        default:
            break;
        }
    }
    strip->resetBounds();
}

void RecruitUI::claim(Layout::Component& button) {
    const int row = button.getTag();
    // The tag is checked against the present list before it is used as an index.
    if (row < 0 || size_t(row) >= rewards_.size())
        return;
    claimedRow_ = row;
    // The needed number is kept beside the row, since it still identifies the reward if a new list
    // moves it.
    claimedNeed_ = rewards_[size_t(row)].neededNum;
    reqGetRecruitReward(claimedNeed_);
}

void RecruitUI::openRewardDetail(Layout::Component& icon) {
    openScreenAbove(*this, ItemDetail::vipNode(uint32_t(icon.getTag())));
}

void RecruitUI::HandleGetRecruitReward(NetPackage& package) {
    GetRecruitRewardResponse reply(package.succeeded());
    reply.read(package);
    if (package.truncated())
        return;
    // The claim ends with its answer: one that comes later, unasked, marks nothing.
    const int32_t asked = std::exchange(claimedNeed_, -1);
    const int tapped = std::exchange(claimedRow_, -1);
    // Both claim fields are already cleared here, so a refused claim leaves nothing pending, and
    // the row keeps its claim button.
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    if (asked < 0)
        return;
    // The reply marks the row that was tapped while it still holds the reward asked for; a list that came
    // meanwhile may have moved that reward, and then it is marked where it now stands. A reply to no claim of
    // this screen, or to a reward that list no longer holds, marks nothing.
    int marked = tapped;
    // For a claim on row 1 that needs 10, a new list needing 3, 5 and 10 no longer matches at row
    // 1, and the search finds the reward at row 2.
    if (tapped < 0 || size_t(tapped) >= rewards_.size() || rewards_[size_t(tapped)].neededNum != asked) {
        const auto moved = std::ranges::find(rewards_, asked, &_RecruitReward::neededNum);
        if (moved == rewards_.end())
            return;
        marked = int(moved - rewards_.begin());
    }
    // claimedNeed_ stays at -1, so another answer without a new claim still stops at the check
    // above.
    claimedRow_ = marked;
    const LayoutView row = rewardRow(claimedRow_);
    if (!row)
        return;
    // Only the row's look changes; the state in rewards_ stays as received until the next list
    // replaces it.
    row.hide(kClaim, kNotEarned);
    row.show(kClaimed);
}

} // namespace quivane
