#include "Classes/instance/hero/PKRobotLists.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/instance/hero/PKRobotInfoUI.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/dungeon.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr char kList[] = "nrk";
constexpr char kRowTemplate[] = "1";
constexpr char kDuel[] = "qd";

constexpr TextId kAgo{TextFile::UtilExt, 218};
constexpr TextId kDefenceLost{TextFile::UtilExt, 219};
constexpr TextId kDefenceHeld{TextFile::UtilExt, 220};
constexpr TextId kDefenceValue{TextFile::UtilExt, 221};

/// The outcome, then the defence's value in the outcome's colour.
constexpr char kOutcome[] = "<f><a {0%s}>{1%s}</a><p/><a>{2%s}</a><a {3%s}>{4%d}</a></f>";
constexpr char kHeld[] = "color=\"ff00ff00\"";
constexpr char kLost[] = "color=\"ffff0000\"";

} // namespace

// What both tabs do.

bool PKRobotListTab::init() {
    if (!QVNode::init())
        return false;
    replies_.onAnswer(kind_.reply, {this, &PKRobotListTab::onList});
    return true;
}

void PKRobotListTab::onList(NetPackage& package) {
    // The list is drawn whatever the result byte says. A refusal's text does not read as a list: it is shown
    // in red, and the list stays as it was.
    const auto refusal = package.succeeded() ? nullptr : NetPackage::packWithPackage(package);
    auto reply = read(package);
    if (package.truncated()) {
        if (refusal)
            showRefusal(*refusal);
        return;
    }
    reply_ = std::move(reply);
    createUI();
}

void PKRobotListTab::createUI() {
    if (!getSurface()) {
        if (!embed(kind_.layoutFile))
            return;
        attachRows();
    }
    setRobotData();
    setOtherData();
}

void PKRobotListTab::setRobotData() {
    layout_.hide(kRowTemplate);
    showRows(*reply_);
}

void PKRobotListTab::setOtherData() {
    const My_PKRbotData& own = reply_->myData;
    layout_.setText("tx1", own.title);
    layout_.setNumber("tx2", own.points);
    layout_.setText("tx3", own.rank >= 0 ? std::to_string(int64_t(own.rank) + 1) : std::string());
}

void PKRobotListTab::openInfoFrom(LayoutView::Component& touched) {
    // The row is the first file node from the touched component up, the row itself when it was touched; its
    // tag is its index.
    const ui::UEPFileNode* row = dynamic_cast<const ui::UEPFileNode*>(&touched);
    if (!row)
        row = ui::UEEditDecode::getParentFileNode(&touched);
    if (row && row->getTag() >= 0)
        openInfo(size_t(row->getTag()));
}

void PKRobotListTab::openInfo(size_t index) {
    PKRobotManage* holder = frame();
    if (!reply_ || index >= reply_->robots.size() || !holder)
        return;
    holder->getRobotInfo(kind_.source, uint32_t(index), reply_->myData, reply_->robots[index]);
}

// The ranking.

PKRobotRankingList* PKRobotRankingList::node() {
    return engine::create<PKRobotRankingList>();
}

PKRobotRankingList::PKRobotRankingList()
    : PKRobotListTab({"yinlingdian/ui_yinglingdian1.gui.xml", msg::GetPKRobotRankingListReply,
                      PKRobotInfoUI::kFromRanking}) {}

void PKRobotRankingList::initUI() {
    showNetWait();
    SendHandler::getPKRobotRankingList();
}

std::unique_ptr<PKRobotListResponse> PKRobotRankingList::read(NetPackage& package) const {
    auto reply = std::make_unique<PKRobotRankingListResponse>();
    reply->read(package);
    return reply;
}

void PKRobotRankingList::attachRows() {
    rows_.keepPaneDirections();
    rows_.attach(layout_, kList, kRowTemplate);
    // Each row one template height below the one before, from the pane's corner.
    rows_.startAt({0, 0});
    // Each reply empties the whole pane and shows every row it copies.
    rows_.emptyPaneOnClear();
    rows_.showEachRow();
    rows_.placeMedals(ranking::MedalSpot::InThePlace);
    rows_.colourOwnPlaceOnly();
    layout_.onTap(kDuel, [this](LayoutView::Component& touched) { openInfoFrom(touched); });
}

void PKRobotRankingList::showRows(const PKRobotListResponse& reply) {
    rows_.clear();
    // The place column of a row without a place keeps the words that the template gives it.
    const std::string noPlace = layout_.inside(kRowTemplate).textOf("1");
    for (const PKRbotData& robot : reply.robots) {
        // Two rows without a place are not the same row: only a ranked one can be the player's.
        const bool own = robot.ranked() && robot.rank == reply.myData.rank;
        const LayoutView row = rows_.add(int64_t(robot.rank) + 1, own);
        if (!robot.ranked())
            row.setText("1", noPlace);
        row.setText("2", robot.name);
        row.setText("3", PublicConst::getInstance()->getRecommendProfession(robot.profession));
        row.setText("4", robot.title);
        row.setNumber("5", robot.points);
        // Only the player's own row is coloured; the others keep their layout's colours.
        if (!own)
            continue;
        for (const char* column : {"2", "3", "4", "5"})
            row.setColor(column, ranking::kOwnColor);
        row.hide(kDuel);
    }
    rows_.finish();
}

// The defence record.

PKRobotDefend* PKRobotDefend::node() {
    return engine::create<PKRobotDefend>();
}

PKRobotDefend::PKRobotDefend()
    : PKRobotListTab({"yinlingdian/ui_yinglingdian2.gui.xml", msg::GetPKRobotDefendReply,
                      PKRobotInfoUI::kFromDefence}) {}

void PKRobotDefend::initUI() {
    showNetWait();
    SendHandler::getPKRobotDefend();
}

std::unique_ptr<PKRobotListResponse> PKRobotDefend::read(NetPackage& package) const {
    auto reply = std::make_unique<PKRobotDefendResponse>();
    reply->read(package);
    return reply;
}

void PKRobotDefend::attachRows() {
    rows_.attach(layout_, kList, kRowTemplate);
    // Each reply empties the whole pane and shows every row it copies.
    rows_.emptyPaneOnClear();
    rows_.showEachRow();
    // A touch on any component of a row opens its robot.
    layout_.onOtherTap([this](LayoutView::Component& touched) { openInfoFrom(touched); });
}

void PKRobotDefend::showRows(const PKRobotListResponse& reply) {
    rows_.show(reply.robots, &PKRobotDefend::fillRow);
}

std::string PKRobotDefend::outcomeMarkup(int8_t defenceResult) {
    const bool held = defenceResult > 0;
    const char* color = held ? kHeld : kLost;
    return qv::stringFormat(kOutcome, color, text(held ? kDefenceHeld : kDefenceLost), text(kDefenceValue),
                            color, int(defenceResult));
}

void PKRobotDefend::fillRow(LayoutView row, const PKRbotData& robot) {
    row.setText("2", robot.name);
    row.setText("3", PublicConst::getInstance()->getRecommendProfession(robot.profession));
    row.setText("4", robot.title);
    row.setText("5", UtilExt::secondToString(robot.elapsedSeconds, TimeUnit::Minutes) + text(kAgo));
    row.setMarkupCentered("6", outcomeMarkup(robot.defenceResult), 0);
    // A lost defence that the player has not answered yet.
    row.setVisible(kDuel, robot.defenceResult <= 0 && robot.beaten == 0);
}

} // namespace quivane
