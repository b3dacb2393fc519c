#include "Classes/reward/rank/RankMainUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "Classes/reward/rank/RankDescInfo.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "huodong/ui_hdph_kuang.gui.xml";
constexpr char kContainer[] = "totalcontainers";
const std::vector<std::string> kTabs = numbered("but", 1, RankMainUI::kPages);
/// Pages lie over the frame's own components.
constexpr int kPageZ = 1000;

} // namespace

RankMainUI* RankMainUI::node() {
    return engine::create<RankMainUI>();
}

bool RankMainUI::init() {
    replies_.onAnswer(msg::ActiveRankInfoReply, {this, &RankMainUI::onRanking});
    createUI();
    return getSurface() != nullptr;
}

RankDescInfo* RankMainUI::pageView(int page) const {
    return page >= 1 && page <= kPages ? pages_[size_t(page - 1)].get() : nullptr;
}

void RankMainUI::createUI() {
    if (!getSurface()) {
        // Modal, where the layout alone would not be: the frame opens over the activity hall, whose tabs and
        // list would take the touches beside its pages.
        if (!openLayout(kLayoutFile, Presentation::Modal))
            return;
        if (auto* root = layout_.mainRoot())
            root->setEnable(false);
        if (auto* container = layout_.find(kContainer))
            container->setEnable(false);
        for (const std::string& name : kTabs) {
            if (auto* tab = layout_.get<ui::UEPToggleButton>(name))
                tab->setSelectedTouchInvalid(true);
            layout_.onTap(name, {this, &RankMainUI::onTab});
        }
    }
    for (int page = 1; page <= kPages; ++page)
        layout_.setChecked(kTabs[size_t(page - 1)], page == page_);
    if (pageView(page_))
        return showPage();
    showNetWait();
    asked_.asked(page_);
    SendHandler::activeRankInfo(uint8_t(page_));
}

void RankMainUI::onTab(LayoutView::Component& tab) {
    const int page = tab.getEditUserTag();
    if (page < 1 || page > kPages)
        return;
    page_ = page;
    createUI();
}

void RankMainUI::onRanking(NetPackage& package) {
    // The list names no page: it is that of the oldest request still out, which need not be the page shown
    // now, once a wait has run out and another tab was touched.
    const int page = asked_.answered().value_or(page_);
    if (package.getResult() != 0)
        return showRefusal(package);
    auto reply = std::make_unique<ActiveRankInfoResponse>();
    reply->read(package);
    if (package.truncated())
        return;
    lastReply_ = std::move(reply);
    RankDescInfo* built = RankDescInfo::node(page, lastReply_.get());
    if (!built)
        return;
    // A page that comes again replaces the one that was there.
    if (RankDescInfo* old = pageView(page))
        old->removeFromParent();
    addChild(built, kPageZ);
    pages_[size_t(page - 1)] = built;
    ownRanks_[size_t(page - 1)] = lastReply_->ownRank;
    showPage();
}

void RankMainUI::showPage() {
    for (const auto& page : pages_)
        if (page)
            page->setVisible(false);
    if (RankDescInfo* page = pageView(page_)) {
        shownRank_ = ownRanks_[size_t(page_ - 1)];
        page->setVisible(true);
    }
}

} // namespace quivane
