#include "Classes/reward/board/AchievementRank.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/instance/board/RankingRows.h"
#include "engine/base/Create.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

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
constexpr char kTexts[] = "legion.ini";
constexpr char kTextSection[] = "LeaderBoard";
constexpr char kNotRanked[] = "6";

constexpr float kHeaderFontSize = 22;

} // namespace

AchievementRank* AchievementRank::node(const AchievementResponse* reply) {
    return engine::create<AchievementRank>(reply);
}

bool AchievementRank::init() {
    if (!openLayout(kLayoutFile, Presentation::Modal))
        return false;
    if (qv::UIScrollView* list = layout_.scrollView(kList))
        list->setEnableScrollX(false);
    layout_.setEnabled("root", false);
    layout_.setEnabled("totalcontainers", false);
    layout_.hide(kOwnRankLink);
    layout_.onTap(kOwnRankLink, {this, &AchievementRank::lookAtOwnRow});
    showRank();
    return true;
}

void AchievementRank::showRank() {
    qv::IniSimpleToolA texts;
    // Without its texts the board shows its bare layout.
    if (!reply_ || texts.LoadFile(kTexts) < 0)
        return;
    std::string header = text(kOwnRank);
    engine::LabelTTF* shown = nullptr;
    if (reply_->ownRank > 0) {
        shown = uprightLabel(header + std::to_string(reply_->ownRank), kHeaderFontSize, rgb::kGreen);
        // The line runs under the text as it is now.
        shown->setUnderLine(engine::Color3{0, 255, 0});
        layout_.show(kOwnRankLink);
    } else {
        shown = uprightLabel(header + texts.GetString(kTextSection, kNotRanked, ""), kHeaderFontSize,
                             rgb::kWhite);
    }
    layout_.setText(kHeader, "");
    place(layout_.get(kHeader), shown, align::kLeft);

    qv::UIScrollView* list = layout_.scrollView(kList);
    auto* row = layout_.get(kRowTemplate);
    if (!list || !row)
        return;
    row->setVisible(false);
    const float x = std::trunc(row->getPositionX());
    float y = std::trunc(row->getPositionY());
    const float height = row->getContentSize().height;
    list->setEnableScrollY(!reply_->entries.empty());
    for (size_t index = 0; index < reply_->entries.size(); ++index) {
        const AchievementItem& entry = reply_->entries[index];
        engine::Node* made = createItem(index, x, y, entry, entry.rank == reply_->ownRank);
        if (!made)
            break;
        if (reply_->ownRank == int32_t(index + 1))
            ownRow_ = made;
        list->addComponent(made);
        y = std::trunc(y + height);
    }
    list->resetBounds();
    layout_.setText("paihang2", text(kOwnFigure) + std::to_string(reply_->ownFigure));
}

engine::Node* AchievementRank::createItem(size_t index, float x, float y, const AchievementItem& entry,
                                          bool own) {
    auto* made = layout_.copy(kRowTemplate, int(index));
    if (!made)
        return nullptr;
    made->setPosition(x, y);
    made->setTag(int(index));
    const LayoutView row(made);
    const Rgb rankColor = own ? ranking::kOwnColor : ranking::kPlaceColor;
    const Rgb otherColor = ranking::textColor(own);
    if (const int frame = ranking::medalFrame(entry.rank))
        place(row.get("1"), GetIcon(frame));
    else
        row.setNumber("1", entry.rank, rankColor);
    row.setColor("1", rankColor);
    row.setText("2", entry.name, otherColor);
    const PublicConst& names = *PublicConst::getInstance();
    row.setText("3", names.getRecommendProfession(uint8_t(entry.profession)), otherColor);
    row.setText("4", names.getCountry(uint8_t(entry.nation)), otherColor);
    row.setNumber("5", entry.firstFigure, otherColor);
    row.setNumber("6", entry.secondFigure, otherColor);
    return made;
}

ui::UIComponent* AchievementRank::GetIcon(int frame) {
    return ranking::medal(frame);
}

void AchievementRank::lookAtOwnRow() {
    if (qv::UIScrollView* list = layout_.scrollView(kList); list && ownRow_)
        list->lookAt(ownRow_.get(), qv::ScrollAxis::Vertical);
}

} // namespace quivane
