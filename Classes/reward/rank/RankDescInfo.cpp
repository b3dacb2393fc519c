/*
 * Builds one ranking page from a reply that it borrows from the frame. Creation runs init, which
 * opens the page's layout, wires the button and the row list, and passes the reply to showRank to
 * fill the rows. While filling, showRank remembers the player's row, and lookAtOwnRow later
 * scrolls to it, after asking the open RankMainUI for the rank on the shown page.
 */
#include "Classes/reward/rank/RankDescInfo.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/reward/rank/ActiveRankInfoResponse.h"
#include "Classes/reward/rank/RankMainUI.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include <cmath>
#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutStem[] = "huodong/ui_hdph";
constexpr char kList[] = "nrk";
constexpr char kRowTemplate[] = "11";
constexpr char kContainer[] = "totalcontainers";
constexpr char kFindMe[] = "check";

constexpr TextId kNotRanked{TextFile::NpcMenu, 56};

constexpr Rgb kOwnRow = 0xF09600;
constexpr Rgb kName = 0xF5F5A0;

} // namespace

RankDescInfo* RankDescInfo::node(int page, const ActiveRankInfoResponse* reply) {
    return engine::create<RankDescInfo>(page, reply);
}

// Only the pointer is stored here, so the reply must stay alive until init has run.
RankDescInfo::RankDescInfo(int page, const ActiveRankInfoResponse* reply) : page_(page), reply_(reply) {}

bool RankDescInfo::init() {
    // The reply is the frame's: the page keeps nothing of it once built.
    const ActiveRankInfoResponse* reply = std::exchange(reply_, nullptr);
    // The page number picks the layout: page 3 opens "huodong/ui_hdph3.gui.xml".
    if (!openLayout(qv::stringFormat("{0%s}{1%d}.gui.xml", kLayoutStem, page_)))
        return false;
    // The frame beneath holds the tabs and the close button.
    if (auto* root = layout_.mainRoot())
        root->setEnable(false);
    if (auto* container = layout_.find(kContainer))
        container->setEnable(false);
    if (qv::UIScrollView* list = layout_.scrollView(kList))
        list->setEnableScrollX(false);
    layout_.onTap(kFindMe, {this, &RankDescInfo::lookAtOwnRow});
    rows_.attach(layout_, kList, kRowTemplate);
    // The template's own position, cut to whole points, becomes the spacing: a template at (4.7,
    // 2.3) gives (4, 2).
    if (const auto* row = layout_.get(kRowTemplate))
        rows_.setSpacing({std::trunc(row->getPositionX()), std::trunc(row->getPositionY())});
    if (reply)
        showRank(*reply);
    // A null reply still makes a valid page, with no rows and a null ownRow_.
    return true;
}

void RankDescInfo::showRank(const ActiveRankInfoResponse& reply) {
    if (qv::UIScrollView* list = layout_.scrollView(kList))
        list->setEnableScrollY(!reply.rows.empty());
    const PublicConst& names = *PublicConst::getInstance();
    // Let go before the rows are cleared, so that ownRow_ cannot keep a row of the former list.
    ownRow_ = nullptr;
    rows_.clear();
    for (size_t index = 0; index < reply.rows.size(); ++index) {
        const ActiveRankItem& item = reply.rows[index];
        // The colour goes by the rank that the entry carries, whereas ownRow_ goes by list
        // position: an ownRank of 3 takes index 2.
        const bool own = item.rank == reply.ownRank;
        const LayoutView row = rows_.add();
        row.setText("1", item.name, own ? kOwnRow : kName);
        row.setNumber("2", item.value, own ? kOwnRow : rgb::kWhite);
        row.setText("3", names.getCountry(uint8_t(item.country)), own ? kOwnRow : rgb::kWhite);
        row.setText("4", item.text, own ? kOwnRow : rgb::kWhite);
        row.setNumber("5", item.rank, own ? kOwnRow : rgb::kWhite);
        // The player's row is the one at the list position of the own rank.
        if (reply.ownRank == index + 1)
            ownRow_ = row.root();
    }
    rows_.finish();
}

void RankDescInfo::lookAtOwnRow() {
    const RankMainUI* frame = RankMainUI::getInstance();
    if (!frame || frame->getRank() == 0)
        return showError(kNotRanked);
    // A rank beyond the rows that came has no row to look at.
    qv::UIScrollView* list = layout_.scrollView(kList);
    if (ownRow_ && list)
        list->lookAt(ownRow_.get(), qv::ScrollAxis::Vertical);
}

} // namespace quivane
