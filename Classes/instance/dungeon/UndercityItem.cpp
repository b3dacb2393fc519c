#include "Classes/instance/dungeon/UndercityItem.h"

#include "Classes/instance/dungeon/DungeonMessages.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr TextId kLevelCaption{TextFile::UtilExt, 185};

constexpr char kToggle[] = "1";
constexpr char kName[] = "3";
constexpr char kLevel[] = "4";
constexpr char kWaitMark[] = "5";
constexpr char kHighlight[] = "21";
constexpr char kMarks[] = "6";

/// The name's colour in each list kind, for a player whose level is high enough.
Rgb nameColor(char kind) {
    switch (kind) {
    case 1:
        return 0xFF6100;
    case 2:
        return 0xF39700;
    default:
        return rgb::kWhite;
    }
}

std::string levelText(uint32_t level) {
    return qv::stringFormat("{0%s}{1%d}", text(kLevelCaption), level);
}

} // namespace

UndercityItem UndercityItem::node(const UnderCityInfo* record, LayoutView row, UndercityUI* owner,
                                  char kind) {
    UndercityItem item;
    item.owner_ = owner;
    item.record_ = record;
    item.row_ = row;
    if (!record || !row)
        return item;
    const Rgb color = playerLevel() < record->requiredLevel ? rgb::kRed : nameColor(kind);
    row.setText(kName, record->name, color);
    row.setText(kLevel, levelText(record->requiredLevel), color);
    row.setVisible(kHighlight, record->highlighted);
    if (kind == 1) {
        row.show(kMarks);
        const LayoutView marks = row.inside(kMarks);
        const auto names = numbered(kMarks, 1, UnderCityInfo::kMaxMarks);
        for (size_t k = 0; k < names.size(); ++k)
            marks.setVisible(names[k], k < record->markCount);
    }
    return item;
}

void UndercityItem::setTeamWait(bool wait) {
    if (wait == teamWait_)
        return;
    row_.setVisible(kWaitMark, wait);
    teamWait_ = wait;
}

void UndercityItem::setSelected(bool selected, bool) const {
    if (selected && owner_)
        owner_->updateInfo(record_, teamWait_);
    row_.setChecked(kToggle, selected);
}

LegionUndercityItem LegionUndercityItem::node(const LegionUnderCityInfo* record, LayoutView row,
                                              UndercityUI* owner, int index) {
    LegionUndercityItem item;
    item.owner_ = owner;
    item.record_ = record;
    item.row_ = row;
    item.index_ = index;
    item.initUI();
    return item;
}

void LegionUndercityItem::initUI() const {
    if (!record_ || !row_)
        return;
    // The guild rows keep the layout's colours.
    row_.setText(kName, record_->name);
    row_.setText(kLevel, levelText(record_->requiredLevel));
}

void LegionUndercityItem::setSelected(bool selected, bool) const {
    if (selected && owner_)
        owner_->updateLegionUndercityInfo(record_, index_);
    row_.setChecked(kToggle, selected);
}

} // namespace quivane
