#include "Classes/instance/board/LeaderBoardContainer.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/board/LBPages.h"
#include "Classes/instance/board/LBScorePages.h"
#include "Classes/instance/board/first/FirstRank.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "engine/base/Create.h"

#include <utility>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "paihangbang/ui_paihangbang_kuang.gui.xml";
/// Pages lie over the frame's own components.
constexpr int kPageZ = 100;
/// Beside the tabs: the race to be first, a ranking of who reached each step before anyone else.
constexpr char kRaceToFirst[] = "lizheng";

struct Tab {
    const char* name;
    _LBTYPE type;
};
/// In the order in which they are unchecked.
constexpr Tab kTabs[] = {{"shili", _LBTYPE::kLBCapable},
                         {"juntuan", _LBTYPE::kLBLegion},
                         {"zuoji", _LBTYPE::kLBRiding},
                         {"jingji", _LBTYPE::kLBPvpMatch},
                         {"zhanchang", _LBTYPE::kLBBattle}};

const char* tabOf(_LBTYPE type) {
    for (const Tab& tab : kTabs)
        if (tab.type == type)
            return tab.name;
    return nullptr;
}

template <typename RequestType> void ask() {
    showNetWait();
    SendHandler::sendMessage(RequestType());
}

} // namespace

LeaderBoardContainer* LeaderBoardContainer::create() {
    return engine::create<LeaderBoardContainer>();
}

bool LeaderBoardContainer::init() {
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    for (const Tab& tab : kTabs)
        layout_.onTap(tab.name, [this, name = std::string(tab.name)](Layout::Component& touched) {
            ActivePage(name, &touched);
        });
    layout_.onTap(kRaceToFirst, [this] { openScreenAbove(*this, FirstRank::node()); });
    replies_.onSuccess(msg::LBCapableReply, {this, &LeaderBoardContainer::HandleGetCapable});
    replies_.onSuccess(msg::LBLegionReply, {this, &LeaderBoardContainer::HandleGetLegion});
    replies_.onSuccess(msg::LBRidingReply, {this, &LeaderBoardContainer::HandleGetRiding});
    replies_.onSuccess(msg::PVPChartsReply, {this, &LeaderBoardContainer::HandleGetPvpMatch});
    replies_.onSuccess(msg::LBBattleReply, {this, &LeaderBoardContainer::HandleGetBattleScore});
    replies_.onSuccess(msg::LBPetCardReply, {this, &LeaderBoardContainer::HandleGetPetCardScore});
    // With the activity hall open its choice is the start, even one that names no board: the frame then
    // opens with no page and no tab down, and asks for nothing until a tab is touched.
    const _LBTYPE start = CHuoDong::getInstance() ? _LBTYPE(CHuoDong::getChlidId()) : _LBTYPE::kLBCapable;
    InitPage(start);
    ShowPage(start);
    return true;
}

template <typename Page> Page* LeaderBoardContainer::pageOf(engine::Ref<Page>& page) {
    if (!page) {
        page = Page::create();
        if (page)
            addChild(page.get(), kPageZ);
    }
    return page.get();
}

void LeaderBoardContainer::InitPage(_LBTYPE type) {
    // The board is asked for while it has not come, whether or not its page could be made: a reply without
    // a page is kept or marked all the same.
    switch (type) {
    case _LBTYPE::kLBCapable:
        pageOf(capable_);
        if (!capableCame_)
            GetCapable();
        return;
    case _LBTYPE::kLBLegion:
        pageOf(legion_);
        if (!legionCame_)
            GetLegion();
        return;
    case _LBTYPE::kLBRiding:
        pageOf(riding_);
        if (!ridingCame_)
            GetRiding();
        return;
    case _LBTYPE::kLBPvpMatch:
        pageOf(pvpMatch_);
        if (!arenaBoard_)
            GetPVPMatch();
        return;
    case _LBTYPE::kLBBattle:
        pageOf(battle_);
        if (!battleCame_)
            GetBattleScroe();
        return;
    }
}

void LeaderBoardContainer::hidePages() {
    for (const Tab& tab : kTabs)
        layout_.setChecked(tab.name, false);
    for (engine::Node* page : pages())
        if (page)
            page->setVisible(false);
}

void LeaderBoardContainer::ShowPage(_LBTYPE type) {
    hidePages();
    engine::Node* shown = nullptr;
    switch (type) {
    case _LBTYPE::kLBCapable:
        shown = capable_.get();
        break;
    case _LBTYPE::kLBLegion:
        shown = legion_.get();
        break;
    case _LBTYPE::kLBRiding:
        shown = riding_.get();
        break;
    case _LBTYPE::kLBPvpMatch:
        shown = pvpMatch_.get();
        if (pvpMatch_)
            pvpMatch_->changeFuRank();
        break;
    case _LBTYPE::kLBBattle:
        shown = battle_.get();
        if (battle_)
            battle_->changeFuRank();
        break;
    }
    // A page whose layout could not be loaded was never made: there is nothing to show or to refresh, and
    // its tab stays up so that no tab is down over an empty frame.
    if (!shown)
        return;
    shown->setVisible(true);
    layout_.setChecked(tabOf(type), true);
}

void LeaderBoardContainer::ActivePage(const std::string& name, Layout::Component*) {
    for (const Tab& each : kTabs) {
        if (name == each.name) {
            InitPage(each.type);
            return ShowPage(each.type);
        }
    }
}

std::array<engine::Node*, 6> LeaderBoardContainer::pages() const {
    return {capable_.get(), legion_.get(), riding_.get(), pvpMatch_.get(), battle_.get(), petCard_.get()};
}

engine::Node* LeaderBoardContainer::shownPage() const {
    for (engine::Node* page : pages())
        if (page && page->isVisible())
            return page;
    return nullptr;
}

void LeaderBoardContainer::GetCapable() {
    ask<LBCapableRequest>();
}

void LeaderBoardContainer::GetLegion() {
    ask<LBLegionRequest>();
}

void LeaderBoardContainer::GetRiding() {
    ask<LBRidingRequest>();
}

void LeaderBoardContainer::GetPVPMatch() {
    ask<PVPRequstToCharts>();
}

void LeaderBoardContainer::GetBattleScroe() {
    ask<LBBattleRequest>();
}

void LeaderBoardContainer::GetPetCard() {
    ask<LBPetCardRequest>();
}

void LeaderBoardContainer::HandleGetCapable(NetPackage& package) {
    LBCapableResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    capableCame_ = !reply.rows.empty();
    if (capable_)
        capable_->GetPageNode(reply.rows, reply.ownFigure, reply.ownRank);
}

void LeaderBoardContainer::HandleGetLegion(NetPackage& package) {
    LBLegionResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    legionCame_ = !reply.rows.empty();
    if (legion_)
        legion_->GetPageNode(reply.rows, reply.ownFigure, reply.ownRank);
}

void LeaderBoardContainer::HandleGetRiding(NetPackage& package) {
    LBRidingResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    ridingCame_ = !reply.rows.empty();
    if (riding_)
        riding_->GetPageNode(reply.ownFigure, reply.rows, reply.ownPlaces);
}

void LeaderBoardContainer::HandleGetPvpMatch(NetPackage& package) {
    auto reply = std::make_unique<PVPResponseToCharts>();
    reply->read(package);
    if (package.truncated())
        return;
    arenaBoard_ = std::move(reply);
    if (pvpMatch_)
        pvpMatch_->getPageNode(*arenaBoard_);
}

void LeaderBoardContainer::HandleGetBattleScore(NetPackage& package) {
    LBBattleResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    battleCame_ = !reply.rows.empty();
    if (battle_)
        battle_->GetPageNode(reply.rows, reply.ownFigure, reply.ownRank);
}

void LeaderBoardContainer::HandleGetPetCardScore(NetPackage& package) {
    // The reward screen's achievement ranking comes back with this type too; only a pet-card page would read
    // it as cards, and nothing makes one.
    if (!petCard_)
        return;
    LBPetCardResponse reply;
    reply.read(package);
    if (package.truncated())
        return;
    petCard_->GetPageNode(reply.rows, reply.ownPlaces);
}

} // namespace quivane
