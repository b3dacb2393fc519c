#include "Classes/reward/board/AchievementRank.h"

#include "Classes/app/PublicConst.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "paihangbang/ui_paihangbang_chengjiu.gui.xml";
constexpr char kList[] = "nrk";
constexpr char kRowTemplate[] = "1";
constexpr char kHeader[] = "paihang";
constexpr char kOwnRankLink[] = "LBMyNode";

constexpr TextId kOwnFigure{TextFile::Warning, 534};
constexpr TextId kOwnRank{TextFile::Warning, 535};
/// Of the leader boards' section of "legion.ini".
constexpr char kNotRanked[] = "6";

constexpr float kHeaderFontSize = 22;

} // namespace

AchievementRank* AchievementRank::node(const AchievementResponse* reply) {
    return engine::create<AchievementRank>(reply);
}

bool AchievementRank::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    // The layout's top node, whatever the layout calls it, and the component named root take no touches of
    // their own; their controls do.
    if (ui::UEPRoot* root = layout_.mainRoot())
        root->setEnable(false);
    layout_.setEnabled("root", false);
    layout_.setEnabled("totalcontainers", false);
    rows_.makeMedals(&AchievementRank::GetIcon);
    rows_.attach(layout_, kList, kRowTemplate);
    // An unranked player's line gets its underline while it is still empty, so none shows.
    line_.attach(
        layout_, kHeader, kOwnRankLink,
        {.fontSize = kHeaderFontSize, .unrankedUnderline = ranking::LineLook::Unranked::BeforeTheWords});
    showRank();
    return true;
}

void AchievementRank::showRank() {
    // Without its texts the board shows its bare layout.
    const auto notRanked = ranking::boardText(kNotRanked);
    if (!reply_ || !notRanked)
        return;
    line_.show(rows_, text(kOwnRank), reply_->ownRank, *notRanked);
    rows_.build(
        reply_->entries, reply_->ownRank, [](const AchievementItem& entry) { return int64_t(entry.rank); },
        [this](const AchievementItem& entry, bool own) { createItem(entry, own); });
    if (qv::UIScrollView* list = rows_.scrollView())
        list->setEnableScrollY(!reply_->entries.empty());
    layout_.setText("paihang2", text(kOwnFigure) + std::to_string(reply_->ownFigure));
}

void AchievementRank::createItem(const AchievementItem& entry, bool own) {
    const LayoutView row = rows_.add(entry.rank, own);
    const Rgb color = ranking::textColor(own);
    row.setText("2", entry.name, color);
    const PublicConst& names = *PublicConst::getInstance();
    row.setText("3", names.getRecommendProfession(uint8_t(entry.profession)), color);
    row.setText("4", names.getCountry(uint8_t(entry.nation)), color);
    row.setNumber("5", entry.firstFigure, color);
    row.setNumber("6", entry.secondFigure, color);
}

ui::UIComponent* AchievementRank::GetIcon(int frame) {
    return ranking::medal(frame);
}

} // namespace quivane
