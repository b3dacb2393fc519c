#include "Classes/reward/board/AchievementRank.h"

#include "Classes/app/PublicConst.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include <cmath>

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

    rows_.clear();
    const Layout::Component* shape = layout_.get(kRowTemplate);
    const engine::Size size = shape ? shape->getContentSize() : engine::Size{};
    const float x = shape ? std::trunc(shape->getPositionX()) : 0;
    float y = shape ? std::trunc(shape->getPositionY()) : 0;
    if (qv::UIScrollView* list = rows_.scrollView())
        list->setEnableScrollY(!reply_->entries.empty());
    // The rows follow each other without gaps; the row at the own rank's position is the one the line
    // brings into view, and an unranked player has no row of its own.
    for (size_t index = 0; index < reply_->entries.size(); ++index) {
        const AchievementItem& entry = reply_->entries[index];
        const bool own = reply_->ownRank >= 1 && entry.rank == reply_->ownRank;
        createItem(int(index), size, x, y, entry, own);
        if (int64_t(index) + 1 == reply_->ownRank)
            rows_.markOwnRow();
        y = std::trunc(y + size.height);
    }
    rows_.finish();
    layout_.setText("paihang2", text(kOwnFigure) + std::to_string(reply_->ownFigure));
}

engine::Node* AchievementRank::createItem(int index, engine::Size, float x, float y,
                                          const AchievementItem& entry, bool own) {
    const LayoutView row = rows_.addAt(entry.rank, own, index, {x, y});
    const Rgb color = ranking::textColor(own);
    row.setText("2", entry.name, color);
    const PublicConst& names = *PublicConst::getInstance();
    row.setText("3", names.getRecommendProfession(uint8_t(entry.profession)), color);
    row.setText("4", names.getCountry(uint8_t(entry.nation)), color);
    row.setNumber("5", entry.firstFigure, color);
    row.setNumber("6", entry.secondFigure, color);
    return row.root();
}

ui::UIComponent* AchievementRank::GetIcon(int frame) {
    return ranking::medal(frame);
}

} // namespace quivane
