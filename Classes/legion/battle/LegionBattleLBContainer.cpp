/*
 * Runs a window of two ranking pages, made and requested as their tabs are used. A tap goes
 * through InitPage, which creates the page and sends a request if no rows are held, and then
 * ShowPage, which makes it the visible one. Replies end in applyRanking, which stores rows and own
 * rank in the container and hands them to the page if it exists. The page rebuilds its row list
 * from them and then writes the player's own rank line. Pages, rows and ranks are all indexed by
 * the ranking's kind.
 */
#include "Classes/legion/battle/LegionBattleLBContainer.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/community.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include <cmath>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "juntuan/ui_juntuanpaihangbang_kuang.gui.xml";
// Indexed by _LEGIONLBTYPE, as are kTabs and kYourRank, so their order must follow the enum's
// values 0 and 1.
constexpr const char* kPageLayouts[] = {"juntuan/ui_juntuanpaihangbang1.gui.xml",
                                        "juntuan/ui_juntuanpaihangbang2.gui.xml"};
constexpr const char* kTabs[] = {"shili", "juntuan"};
constexpr char kRowTemplate[] = "1";
/// Of the boards' section of "legion.ini": the line's words on each page, and after them when unranked.
constexpr const char* kYourRank[] = {"9", "10"};
constexpr char kNotRanked[] = "6";
constexpr float kOwnRankFontSize = 22;
/// Pages lie over the window's own components.
constexpr int kPageZ = 100;

// Keeps the low eight bits of the number: "12" gives 12, but "258" would give 2.
uint8_t codeOf(const std::string& decimal) {
    return uint8_t(qv::stringToInt(decimal));
}

} // namespace

LegionBattleLeaderBoard* LegionBattleLeaderBoard::create(_LEGIONLBTYPE kind) {
    return engine::create<LegionBattleLeaderBoard>(kind);
}

bool LegionBattleLeaderBoard::init() {
    // kind_ indexes two-element tables here and in ShowRank, so any other value is refused before
    // the first lookup.
    if (kind_ != kLegionLBPerson && kind_ != kLegionLBLegion)
        return false;
    if (!qv::UICompoment::init() || !layout_.open(*this, kPageLayouts[kind_]))
        return false;
    // The window beneath holds the tabs and the close button: the page's root, whatever the layout calls it,
    // and its container take no touches.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("totalcontainers", false);
    rows_.attach(layout_, "nrk", kRowTemplate);
    rows_.makeMedals(&GetIcon);
    line_.attach(layout_, "paihang", "LBMyNode",
                 {.fontSize = kOwnRankFontSize,
                  .wordsRaised = true,
                  .unrankedUnderline = ranking::LineLook::Unranked::UnderTheWords});
    return true;
}

// Replaces the whole list, so it can be called again for a newer ranking. Without rows it still
// writes the rank line.
void LegionBattleLeaderBoard::GetPageNode(const std::vector<_LeginBattle>& rows, int32_t ownRank) {
    rows_.clear();
    // The rows start where the template stands, on whole pixels, and each lies a template height, its
    // fraction dropped, below the one before.
    const Layout::Component* shape = layout_.get(kRowTemplate);
    // Without the template the size is zero and rows would all start at (0, 0).
    const engine::Size size = shape ? shape->getContentSize() : engine::Size{};
    const float x = shape ? std::trunc(shape->getPositionX()) : 0;
    float y = shape ? std::trunc(shape->getPositionY()) : 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        const _LeginBattle& row = rows[index];
        // Both sides are compared as 64-bit values, so a negative own rank matches no row;
        // compared as 32-bit unsigned, -1 would equal 4294967295.
        CreateLegionItem(int(index), size, x, y, &row, int64_t(row.rank) == ownRank);
        // Ranks are numbered from 1 in reply order, so an own rank of 3 marks the row at index 2,
        // the same row that was created as own above.
        if (int64_t(index) + 1 == ownRank)
            rows_.markOwnRow();
        // With a template 40.5 high, a row at 10 is followed by rows at 50 and 90.
        y = std::trunc(y + size.height);
    }
    rows_.finish();
    // Comes last because the line is given rows_, which must be complete by then.
    ShowRank(ownRank);
}

LayoutView LegionBattleLeaderBoard::CreateLegionItem(int index, engine::Size, float x, float y,
                                                     const _LeginBattle* row, bool own) {
    if (!row)
        return {};
    const LayoutView shown = rows_.add(int64_t(row->rank), own);
    if (!shown)
        return shown;
    shown.root()->setPosition(x, y);
    shown.root()->setTag(index);
    const Rgb color = ranking::textColor(own);
    const PublicConst& names = *PublicConst::getInstance();
    shown.setText("2", row->name, color);
    // The fighters' ranking carries a profession code here, which is turned into a name; the
    // guilds' text is printed unchanged.
    shown.setText("3",
                  kind_ == kLegionLBPerson ? names.getRecommendProfession(codeOf(row->secondText))
                                           : row->secondText,
                  color);
    shown.setText("4", names.getCountry(codeOf(row->thirdText)), color);
    shown.setText("5", std::to_string(row->value), color);
    return shown;
}

void LegionBattleLeaderBoard::ShowRank(int32_t ownRank) {
    const auto prefix = ranking::boardText(kYourRank[kind_]);
    const auto notRanked = ranking::boardText(kNotRanked);
    // If either text is missing, the line is left as it was.
    if (!prefix || !notRanked)
        return;
    line_.show(rows_, *prefix, ownRank, *notRanked);
}

LegionBattleLBContainer* LegionBattleLBContainer::create() {
    return engine::create<LegionBattleLBContainer>();
}

bool LegionBattleLBContainer::init() {
    // Modal besides its backdrop: the rankings stand over the battle's dialog, whose rows a tap beside them
    // would press.
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    for (const _LEGIONLBTYPE kind : {kLegionLBPerson, kLegionLBLegion}) {
        // kind is captured by value, as the loop variable is gone when the tap comes. InitPage
        // goes first, so that ShowPage finds the page to make visible.
        layout_.onTap(kTabs[kind], [this, kind] {
            InitPage(kind);
            ShowPage(kind);
        });
    }
    // Both handlers are in place before InitPage sends the first request below.
    replies_.onAnswer(msg::LegionBattlePersonLBReply, {this, &LegionBattleLBContainer::HandleGetPerson});
    replies_.onAnswer(msg::LegionBattleLegionLBReply, {this, &LegionBattleLBContainer::HandleGetLegion});
    InitPage(kLegionLBPerson);
    ShowPage(kLegionLBPerson);
    return true;
}

void LegionBattleLBContainer::InitPage(_LEGIONLBTYPE kind) {
    if (kind != kLegionLBPerson && kind != kLegionLBLegion)
        return;
    if (!pages_[kind]) {
        // If creation fails, nothing is requested, and the next tap on the tab tries again.
        pages_[kind] = LegionBattleLeaderBoard::create(kind);
        if (!pages_[kind])
            return;
        addChild(pages_[kind].get(), kPageZ);
        // A ranking that came before its page was made is shown on it, as it is not asked for again.
        if (!rows_[kind].empty())
            pages_[kind]->GetPageNode(rows_[kind], ownRanks_[kind]);
    }
    // Held rows count as the answer. After a refusal or an empty ranking there are none, so each
    // new tap sends the request again, as does a tap made while a reply is still on its way.
    if (!rows_[kind].empty())
        return;
    if (kind == kLegionLBPerson)
        GetPersonLB();
    else
        GetLegionLB();
}

void LegionBattleLBContainer::ShowPage(_LEGIONLBTYPE kind) {
    for (const _LEGIONLBTYPE each : {kLegionLBPerson, kLegionLBLegion}) {
        layout_.setChecked(kTabs[each], each == kind);
        // A page that was not made yet is skipped, though its tab is still set.
        if (pages_[each])
            pages_[each]->setVisible(each == kind);
    }
}

void LegionBattleLBContainer::GetPersonLB() {
    showNetWait();
    SendHandler::sendMessage(LegionBattlePersonLBRequest());
}

void LegionBattleLBContainer::GetLegionLB() {
    showNetWait();
    SendHandler::sendMessage(LegionBattleLegionLBRequest());
}

void LegionBattleLBContainer::HandleGetPerson(NetPackage& package) {
    LegionBattlePersonLBResponse reply(package.getResult() == 0);
    applyRanking(kLegionLBPerson, reply, package);
}

void LegionBattleLBContainer::HandleGetLegion(NetPackage& package) {
    LegionBattleLegionLBResponse reply(package.getResult() == 0);
    applyRanking(kLegionLBLegion, reply, package);
}

// Reading comes first, because it also fetches the refusal's text. A refused or truncated reply
// returns before anything is stored, so earlier rows and rank stay on show.
void LegionBattleLBContainer::applyRanking(_LEGIONLBTYPE kind, LegionBattleRankingResponse& reply,
                                           NetPackage& package) {
    reply.read(package);
    if (!reply.success)
        return showError(reply.GetErrorMsg());
    if (package.truncated())
        return;
    // The rows are moved out of the reply, so the page must be filled from rows_. Storing them
    // even without a page lets InitPage show them later.
    rows_[kind] = std::move(reply.rows);
    ownRanks_[kind] = reply.ownRank;
    if (pages_[kind])
        pages_[kind]->GetPageNode(rows_[kind], ownRanks_[kind]);
}

} // namespace quivane
