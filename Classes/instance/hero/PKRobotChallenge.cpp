/*
 * Draws the robot list from one record, reply_, and turns touches on it into requests.
 * onChallenge() replaces the whole record and createUI() redraws from it; between lists,
 * awarkButton() marks a chest as claimed and update() counts the refresh time down, both in place.
 * Rows are copies of one template, told apart by tag: row() goes from index to row, and rowOf()
 * from a touched part back to the index. New robots take two steps, first the terms and then, on
 * consent, the refresh.
 */
#include "Classes/instance/hero/PKRobotChallenge.h"

#include "Classes/app/screen/Countdown.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/instance/hero/PKRobotInfoUI.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/dungeon.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kClaimBeforeRefresh{TextFile::Warning, 255};

// This component is both the template that is copied and row 0 itself.
constexpr char kRowTemplate[] = "1";
constexpr char kChest[] = "baoxiangtu";
constexpr char kClaim[] = "lj";
constexpr char kNotEarned[] = "lj1";
constexpr char kClaimed[] = "ydc";
constexpr char kBar[] = "jingyan";
constexpr char kBarFill[] = "jingyan1";
/// The chest's item cell inside its canvas.
constexpr int kChestCellTag = 777;
constexpr int kChestTouchPriority = -128;

constexpr char kProfessionPicture[] = "ui_edit/res/big_picture/yld/yld{0%d}.png";

/// Slot 0 takes the bare name, the others the name and their number.
std::string slotName(const char* stem, size_t slot) {
    // So "zy" belongs to slot 0 and "zy1" to slot 1.
    return slot == 0 ? std::string(stem) : numbered(stem, int(slot));
}

/// The head frame's picture, by the robot's two frame bytes.
const char* headFrame(const PKRbotData& robot) {
    // Just two cases are told apart per byte: a frameB other than 1 counts as the second set, and
    // a frameA other than 0 as the second picture of its set.
    if (robot.frameB == 1)
        return robot.frameA == 0 ? "ui_edit/res/big_picture/yld/tx59.png"
                                 : "ui_edit/res/big_picture/yld/tx58.png";
    return robot.frameA == 0 ? "ui_edit/res/big_picture/yld/tx56.png"
                             : "ui_edit/res/big_picture/yld/tx57.png";
}

/// The row that holds a touched component, from 0; -1 outside the rows.
int rowOf(LayoutView::Component& touched) {
    // Inverts the tagging done in setRobotData(): a row tagged 257 gives 257 - 255 = 2. Callers
    // refuse any negative result, so a file node with a lower tag is turned away as well.
    const ui::UEPFileNode* row = ui::UEEditDecode::getParentFileNode(&touched);
    return row ? row->getTag() - PKRobotChallenge::kFirstRowTag : -1;
}

} // namespace

PKRobotChallenge* PKRobotChallenge::node() {
    return engine::create<PKRobotChallenge>();
}

bool PKRobotChallenge::init() {
    if (!QVNode::init())
        return false;
    replies_.onSuccess(msg::GetPKRobotChallengeReply, {this, &PKRobotChallenge::onChallenge});
    replies_.onSuccess(msg::GetPKRobotAwardReply, {this, &PKRobotChallenge::onAward});
    replies_.onAnswer(msg::GetRefreshPKRobotChallengeInfoReply, {this, &PKRobotChallenge::onRefreshTerms});
    // No list is read from this reply: reply_ is replaced in onChallenge() alone.
    replies_.on(msg::RefreshPKRobotChallengeReply, &showRefusal);
    // The handlers are registered by name before there is a layout, which createUI() embeds with
    // the first list. A handler knows its slot but not its row, because the rows share their
    // names; the row is worked out from the touched button.
    for (size_t slot = 0; slot < PKRobotGroup::kRobots; ++slot)
        layout_.onTap(slotName("zy", slot),
                      [this, slot](LayoutView::Component& button) { touchRobot(int(slot), button); });
    layout_.onTap(kClaim, {this, &PKRobotChallenge::claim});
    layout_.onTap(kChest, {this, &PKRobotChallenge::showChest});
    layout_.onTap("button1", {this, &PKRobotChallenge::getRefreshInfo});
    return true;
}

void PKRobotChallenge::initUI() {
    showNetWait();
    SendHandler::getPKRobotChallenge();
}

// The list.

void PKRobotChallenge::onChallenge(NetPackage& package) {
    // Read into a fresh record, so that a short body leaves the list on screen and its countdown
    // as they were.
    auto reply = std::make_unique<PKRobotChallengeResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    reply_ = std::move(reply);
    createUI();
}

void PKRobotChallenge::createUI() {
    // The layout is embedded once; later lists refill the same components. This also keeps the
    // full width in the fill's tag from being overwritten by a width that setOtherData() has
    // already shrunk.
    if (!getSurface()) {
        if (!embed(kLayoutFile))
            return;
        if (auto* fill = layout_.get(kBarFill)) {
            // The fill keeps its full width in its tag: each list takes a share of it.
            fill->setClipBounds(true);
            fill->setTag(int(fill->getContentSize().width));
        }
    }
    setRobotData();
    setOtherData();
}

LayoutView PKRobotChallenge::row(int index) const {
    // Searches by tag under the template's parent, because the copies share their names and a name
    // could not tell them apart. Index 1 looks for tag 256. No parent, no such child or a child of
    // another type gives an empty view.
    auto* first = layout_.find(kRowTemplate);
    engine::Node* parent = first ? first->getParent() : nullptr;
    return parent ? dynamic_cast<ui::UEPFileNode*>(parent->getChildByTag(kFirstRowTag + index)) : nullptr;
}

void PKRobotChallenge::setRobotData() {
    auto* first = layout_.get(kRowTemplate);
    if (!first || !first->getParent())
        return;
    engine::Node* parent = first->getParent();
    // The first row's tag doubles as the sign that the copies exist, so a second list does not add
    // more of them.
    if (!parent->getChildByTag(kFirstRowTag)) {
        first->setTag(kFirstRowTag);
        const engine::Point at = first->getPosition();
        const float height = first->getContentSize().height;
        for (int copy = 1; copy < int(PKRobotChallengeResponse::kRows); ++copy) {
            auto* row = layout_.copy(kRowTemplate, kFirstRowTag + copy);
            if (!row)
                break;
            row->setTag(kFirstRowTag + copy);
            row->setVisible(first->isVisible());
            // Copies are spaced by the template's height: with the template at y 100 and 80 high,
            // they stand at 180 and 260.
            row->setPosition(at.x, at.y + float(copy) * height);
            parent->addChild(row);
        }
    }
    // If copying stopped early, the rows that were not made give an empty view and are skipped.
    for (int row = 0; row < int(PKRobotChallengeResponse::kRows); ++row)
        if (const LayoutView view = this->row(row))
            updateRobotUI(reply_->groups[size_t(row)], view);
}

void PKRobotChallenge::updateRobotUI(const PKRobotGroup& group, LayoutView row) {
    if (auto* chest = row.get(kChest)) {
        chest->setEnable(true, kChestTouchPriority, true);
        // The cell is found again by its tag and reused, or each new list would lay another one
        // over the last.
        auto* cell = dynamic_cast<ItemShow*>(chest->getChildByTag(kChestCellTag));
        if (!cell) {
            cell = ItemShow::node(ItemShow::kInLayout, false, chest->getContentSize(), true);
            chest->addChild(cell, 0, kChestCellTag);
        }
        cell->updateItem(group.rewardItem, 0, 0, 0);
    }
    updateButton(group, row);
    for (size_t slot = 0; slot < PKRobotGroup::kRobots; ++slot) {
        const std::string box = slotName("wj", slot);
        // A group may hold fewer robots than there are boxes. With three robots, the boxes of
        // slots 3 and 4 are hidden, and a later, fuller list shows them again.
        if (slot >= group.robots.size()) {
            row.hide(box);
            continue;
        }
        const PKRbotData& robot = group.robots[slot];
        row.show(box);
        row.setText(slotName("dj", slot), qv::stringFormat("LV.{0%d}", int(robot.level)));
        row.setText(slotName("mz", slot), UtilExt::nameRemoveServerFlag(robot.name));
        row.setVisible(slotName("zs", slot), robot.beaten == 1);
        // Emptied first, since the row is filled anew for each list and may still hold an earlier
        // robot's picture.
        row.empty(slotName("zyxs", slot));
        row.setPicture(slotName("zyxs", slot), qv::stringFormat(kProfessionPicture, int(robot.profession)));
        row.empty(slotName("txx", slot));
        row.setPicture(slotName("txx", slot), headFrame(robot));
    }
}

void PKRobotChallenge::updateButton(const PKRobotGroup& group, LayoutView row) const {
    // The three are set together, so a change of state hides the old mark as it shows the new one.
    row.setVisible(kNotEarned, group.state == PKRobotGroup::kNotEarned);
    row.setVisible(kClaim, group.state == PKRobotGroup::kClaimable);
    row.setVisible(kClaimed, group.state == PKRobotGroup::kClaimed);
}

void PKRobotChallenge::setOtherData() {
    const PKRobotChallengeResponse& reply = *reply_;
    // A maximum of 0 means that there is nothing to fill up to: the bare number is shown without a
    // bar, and the division below is not reached.
    if (reply.progressMax != 0) {
        layout_.setText("jingyan2",
                        qv::stringFormat("{0%d}/{1%d}", int(reply.progress), int(reply.progressMax)));
        // Needed because an earlier list without a maximum may have hidden the bar.
        layout_.show(kBar);
        // The cast keeps this from being a whole-number division. Progress 30 of 120 gives 0.25,
        // so a fill 200 wide shrinks to 50; 150 of 120 is held at 1.
        const float share =
            reply.progress < reply.progressMax ? float(reply.progress) / reply.progressMax : 1.f;
        if (auto* fill = layout_.get(kBarFill))
            fill->setContentSize({float(fill->getTag()) * share, fill->getContentSize().height});
    } else {
        layout_.setNumber("jingyan2", reply.progress);
        layout_.hide(kBar);
        if (!reply.maxText.empty())
            layout_.setText("yldwz1", reply.maxText);
    }
    layout_.setText("junxian", reply.myData.title);
    layout_.setText("junxian1", reply.progressTitle);
    layout_.setNumber("cs", reply.times);
    updateTime();
}

void PKRobotChallenge::updateTime() {
    if (reply_)
        layout_.setText("sj", hoursMinutesSeconds(reply_->refreshSeconds));
}

void PKRobotChallenge::update(float seconds) {
    // The count comes to rest at -1: the tick that shows 0 lowers it once more, and from then on
    // this test ends the call.
    if (!reply_ || reply_->refreshSeconds < 0)
        return;
    tickAccumulator += seconds;
    if (tickAccumulator <= 1)
        return;
    // One second is taken off and the rest kept, so no time is lost: frames of 0.4 add up to 1.2,
    // tick and leave 0.2. A call makes one tick at most, and a long frame is caught up over the
    // next calls.
    tickAccumulator -= 1;
    // The label shows the value before it goes down: 0 stays on it once the count is over.
    updateTime();
    --reply_->refreshSeconds;
}

// Touches.

void PKRobotChallenge::touchRobot(int col, LayoutView::Component& button) {
    if (const int row = rowOf(button); row >= 0)
        getRobotInfo(row, col);
}

void PKRobotChallenge::getRobotInfo(int row, int col) {
    if (!reply_ || row < 0 || size_t(row) >= reply_->groups.size())
        return;
    const PKRobotGroup& group = reply_->groups[size_t(row)];
    PKRobotManage* holder = frame();
    if (col < 0 || size_t(col) >= group.robots.size() || !holder)
        return;
    const PKRbotData& robot = group.robots[size_t(col)];
    // A beaten robot's info does not open.
    if (robot.beaten == 1)
        return;
    // The index counts through the rows with the full row size as its step, not the group's own
    // size. With five to a row, row 1, column 2 gives 2 + 1 * 5 = 7, even if row 0 holds fewer
    // robots.
    holder->getRobotInfo(PKRobotInfoUI::kFromChallenge, uint32_t(col + row * int(PKRobotGroup::kRobots)),
                         reply_->myData, robot);
}

void PKRobotChallenge::claim(LayoutView::Component& button) {
    const int row = rowOf(button);
    if (row < 0)
        return;
    showNetWait();
    // Nothing is marked as claimed yet: the button changes when onAward() gets the row back from
    // the server.
    SendHandler::getPKRobotAward(uint8_t(row));
}

void PKRobotChallenge::showChest(LayoutView::Component& chest) {
    const int row = rowOf(chest);
    if (row < 0)
        return;
    ItemDetail* detail = ItemDetail::pkRobotNode(uint8_t(row));
    if (PKRobotManage* holder = frame())
        openScreenAbove(*holder, detail);
}

void PKRobotChallenge::onAward(NetPackage& package) {
    const uint8_t row = package.popU8();
    if (!package.truncated())
        awarkButton(row);
}

void PKRobotChallenge::awarkButton(uint8_t row) {
    // A row that the list does not have changes nothing.
    if (!reply_ || row >= reply_->groups.size())
        return;
    PKRobotGroup& group = reply_->groups[row];
    // The record changes along with the button, so getRefreshInfo() stops counting this chest as
    // waiting.
    group.state = PKRobotGroup::kClaimed;
    if (const LayoutView view = this->row(row))
        updateButton(group, view);
}

// Asking for new robots.

void PKRobotChallenge::getRefreshInfo() {
    // The player is asked first while an earned chest is unclaimed. Before the first list there is
    // none to ask about, and the request goes straight out.
    const bool claimable = reply_ && std::ranges::any_of(reply_->groups, [](const PKRobotGroup& group) {
                               return group.state == PKRobotGroup::kClaimable;
                           });
    if (!claimable)
        return sendRefreshInfo();
    boxes_.open({.text = text(kClaimBeforeRefresh),
                 .onOk = {this, &PKRobotChallenge::sendRefreshInfo},
                 .okCommand = "sendrefreshinfo",
                 .cancelCommand = "back"});
}

void PKRobotChallenge::sendRefreshInfo() {
    showNetWait();
    // Asks for the terms alone; the refresh itself is sent from the box that onRefreshTerms()
    // opens.
    SendHandler::getRefreshPKRobotChallengeInfo();
}

void PKRobotChallenge::onRefreshTerms(NetPackage& package) {
    const std::string terms = package.popString();
    if (package.truncated())
        return;
    boxes_.open({.text = terms,
                 .onOk = [] { SendHandler::refreshPKRobotChallenge(); },
                 .okCommand = "refresh",
                 .cancelCommand = "back"});
}

qv_uiedit::UEComponent* PKRobotChallenge::getRobotWithIndex(int row, int col) const {
    if (!getSurface() || !layout_.find(kRowTemplate))
        return nullptr;
    // Searching within the row's view matters, as each row has components of the same names.
    const LayoutView view = this->row(row);
    return view ? view.find(numbered("zy", col + 1)) : nullptr;
}

} // namespace quivane
