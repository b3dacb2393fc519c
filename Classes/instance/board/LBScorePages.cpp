#include "Classes/instance/board/LBScorePages.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/instance/board/AwardsArticlesUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "paihangbang/ui_paihangbang4.gui.xml";
constexpr const char* kLists[] = {"nrk", "nrk1"};
constexpr const char* kRowTemplates[] = {"1", "11"};
constexpr const char* kTitles[] = {"biaoti", "biaoti1"};
constexpr const char* kLinks[] = {"LBBattle", "LBMyNode"};
constexpr char kOwnRankLine[] = "paihang";
/// Of the canvas over the own-rank line, whether or not the player is ranked.
constexpr int kOwnRankLinkTag = 100;
constexpr char kValueLine[] = "paihang2";
constexpr char kSwitch[] = "qiehuan";
constexpr char kRewardRules[] = "b1";

constexpr TextId kYourRank{TextFile::Warning, 535};
constexpr char kNotRanked[] = "6";

constexpr LBScorePage::Kind kBattle{.secondRequest = msg::QuLBBattle,
                                    .secondReply = msg::QuLBBattleReply,
                                    .link = kLinks[0],
                                    .valueText = {TextFile::Warning, 532},
                                    .secondFigureShown = false,
                                    .scrollsOnlyWithRows = false,
                                    .rewardKind = 0};
constexpr LBScorePage::Kind kArena{.secondRequest = msg::QuPVPCharts,
                                   .secondReply = msg::QuPVPChartsReply,
                                   .link = kLinks[1],
                                   .valueText = {TextFile::Warning, 533},
                                   .secondFigureShown = true,
                                   .scrollsOnlyWithRows = true,
                                   .rewardKind = 1};

} // namespace

bool LBScorePage::init() {
    if (!UICompoment::init() || !layout_.open(*this, kLayoutFile))
        return false;
    // The frame beneath holds the tabs and the close button: the page's top node and its body take no
    // touch of their own, so that a touch beside the page's components reaches the frame.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("totalcontainers", false);
    // Both boards' rows are copies of the main board's template; the second's own only marks where they go.
    for (const Board board : {kMain, kSecond}) {
        boards_[board].attach(layout_, kLists[board], kRowTemplates[board], kRowTemplates[kMain]);
        boards_[board].makeMedals(&GetIcon);
    }
    showBoard(kMain);
    line_.attach(layout_, kOwnRankLine, kind_.link,
                 {.linkTag = kOwnRankLinkTag,
                  .unrankedUnderline = ranking::LineLook::Unranked::UnderTheWords,
                  .emptiesLabel = true});
    layout_.onTap(kSwitch, {this, &LBScorePage::switchBoards});
    layout_.onTap(kRewardRules, {this, &LBScorePage::openRewardRules});
    replies_.onSuccess(kind_.secondReply, {this, &LBScorePage::readSecondBoard});
    return true;
}

void LBScorePage::changeFuRank() {
    showBoard(kMain);
    refreshOwnRank(ownFigure_, ownRanks_[kMain]);
}

void LBScorePage::showBoard(Board board) {
    shown_ = board;
    for (const Board each : {kMain, kSecond}) {
        if (qv::UIScrollView* view = boards_[each].scrollView())
            view->setVisible(each == board);
        layout_.setVisible(kTitles[each], each == board);
    }
}

LayoutView LBScorePage::addRow(int index, int x, int y, const LBB& entry, bool own, bool signedFigure) {
    const LayoutView row = boards_[building_].addAt(entry.rank, own, index, {float(x), float(y)});
    if (!row.root())
        return row;
    const Rgb color = ranking::textColor(own);
    UtilExt::addVipSp(row.get("2"), entry.name, int(entry.vipLevel), qv::Color::fromARGB(0xFF000000 | color));
    const PublicConst& names = *PublicConst::getInstance();
    row.setText("3", names.getRecommendProfession(entry.profession), color);
    row.setText("4", std::to_string(entry.secondFigure), color);
    row.setText("5", names.getCountry(entry.nation), color);
    row.setText("6",
                signedFigure ? std::to_string(int32_t(entry.firstFigure)) : std::to_string(entry.firstFigure),
                color);
    return row;
}

void LBScorePage::buildBoard(Board board, const std::vector<LBB>& rows, int32_t ownFigure, int32_t ownRank) {
    if (qv::UIScrollView* view = boards_[board].scrollView(); view && kind_.scrollsOnlyWithRows)
        view->setEnableScrollY(!rows.empty());
    RankingRows& list = boards_[board];
    // A board that comes again starts from its template's place like the first: laid over the earlier rows,
    // the two replies' words would show through each other, so the new rows replace them.
    list.clear();
    building_ = board;
    const engine::Node* shape = layout_.get(kRowTemplates[board]);
    const engine::Size size = shape ? shape->getContentSize() : engine::Size{};
    const int x = shape ? int(shape->getPositionX()) : 0;
    int y = shape ? int(shape->getPositionY()) : 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        makeRow(int(index), x, y, rows[index], rows[index].rank == ownRank);
        if (int64_t(index) + 1 == ownRank)
            list.markOwnRow();
        y = int(y + size.height);
    }
    list.finish();
    ownRanks_[board] = ownRank;
    if (board == kMain || kind_.secondFigureShown)
        ownFigure_ = ownFigure;
    // The line tells the rank on the board in view. A second board that comes after the player has
    // switched back would otherwise put its own rank over the main board, and its tap would scroll to a row
    // of a board that is hidden.
    refreshOwnRank(ownFigure_, ownRanks_[shown_]);
}

void LBScorePage::refreshOwnRank(int32_t figure, int32_t rank) {
    if (std::exchange(firstRefresh_, false))
        return;
    const auto notRanked = ranking::boardText(kNotRanked);
    if (!notRanked)
        return;
    line_.show(boards_[shown_], text(kYourRank), rank, *notRanked);
    layout_.setText(kValueLine, text(kind_.valueText) + std::to_string(figure));
}

void LBScorePage::switchBoards() {
    showBoard(shown_ == kMain ? kSecond : kMain);
    if (std::exchange(secondPending_, false)) {
        showNetWait();
        return SendHandler::sendMessage(Request(kind_.secondRequest));
    }
    refreshOwnRank(ownFigure_, ownRanks_[shown_]);
}

void LBScorePage::openRewardRules() {
    openScreen(AwardsArticlesUI::node(kind_.rewardKind));
}

LBBattle* LBBattle::create() {
    return engine::create<LBBattle>();
}

LBBattle::LBBattle() : LBScorePage(kBattle) {}

LayoutView LBBattle::createBattleItem(int index, int x, int y, const LBB& entry, bool own) {
    return addRow(index, x, y, entry, own, true);
}

void LBBattle::GetPageNode(const std::vector<LBB>& rows, int32_t ownFigure, int32_t ownRank) {
    buildBoard(kMain, rows, ownFigure, ownRank);
}

void LBBattle::getPageNode2(const LBBattleResponse& reply) {
    buildBoard(kSecond, reply.rows, reply.ownFigure, reply.ownRank);
}

void LBBattle::readSecondBoard(NetPackage& package) {
    LBBattleResponse reply;
    reply.read(package);
    if (!package.truncated())
        getPageNode2(reply);
}

LBPvpMatch* LBPvpMatch::create() {
    return engine::create<LBPvpMatch>();
}

LBPvpMatch::LBPvpMatch() : LBScorePage(kArena) {}

LayoutView LBPvpMatch::createItem(int index, int x, int y, const LBB& entry, bool own) {
    return addRow(index, x, y, entry, own, false);
}

void LBPvpMatch::getPageNode(const PVPResponseToCharts& reply) {
    buildBoard(kMain, reply.rows, reply.ownFigure, reply.ownRank);
}

void LBPvpMatch::getPageNode2(const PVPResponseToCharts& reply) {
    buildBoard(kSecond, reply.rows, reply.ownFigure, reply.ownRank);
}

void LBPvpMatch::readSecondBoard(NetPackage& package) {
    PVPResponseToCharts reply;
    reply.read(package);
    if (!package.truncated())
        getPageNode2(reply);
}

} // namespace quivane
