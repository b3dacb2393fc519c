/*
 * Builds the rows of the dungeon list over copies of a layout template and reports the selected
 * one to the screen. Both kinds of row store their record, owner and copy first, then fill the
 * texts and hand the copy to initNode. Selecting a row passes its record to the owner, which must
 * therefore outlive the row, as must the record.
 */
#include "Classes/instance/dungeon/UndercityItem.h"

#include "Classes/instance/dungeon/DungeonMessages.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"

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
    // The kind is a small number held in a char, so the cases are 1 and 2, not the characters '1'
    // and '2'.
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

UndercityItem* UndercityItem::node(const UnderCityInfo* record, engine::Node* copy, UndercityUI* owner,
                                   char kind) {
    if (!copy)
        return nullptr;
    auto* item = engine::create<UndercityItem>();
    item->owner_ = owner;
    item->record_ = record;
    item->getNode(copy, kind);
    return item;
}

void UndercityItem::getNode(engine::Node* copy, char kind) {
    // Stays null when the copy is of another type; the later methods test row_ for this reason.
    row_ = dynamic_cast<ui::UEPFileNode*>(copy);
    if (row_ && record_) {
        const LayoutView row(row_);
        // Red only below the required level: with 30 required, a player at 29 sees red and one at
        // 30 the colour of the list kind.
        const Rgb color = playerLevel() < record_->requiredLevel ? rgb::kRed : nameColor(kind);
        row.setText(kName, record_->name, color);
        row.setText(kLevel, levelText(record_->requiredLevel), color);
        row.setVisible(kHighlight, record_->highlighted);
        if (kind == 1) {
            row.show(kMarks);
            const LayoutView marks = row.inside(kMarks);
            const auto names = numbered(kMarks, 1, UnderCityInfo::kMaxMarks);
            // A count of 2 shows the first two marks and hides the third; a count above 3 shows
            // just the three there are.
            for (size_t k = 0; k < names.size(); ++k)
                marks.setVisible(names[k], k < record_->markCount);
        }
    }
    // Runs even when no texts were filled, so a copy of another type still becomes a list entry.
    initNode(copy, {0, 0}, true);
}

void UndercityItem::setTeamWait(bool wait) {
    // The flag starts as false, so a first call with false leaves the mark as the layout has it.
    if (wait == teamWait_)
        return;
    if (row_)
        LayoutView(row_).setVisible(kWaitMark, wait);
    teamWait_ = wait;
}

void UndercityItem::setSelected(bool selected, bool) {
    // The base class gets false whatever the caller passed as the second argument.
    UIListBaseItem::setSelected(selected, false);
    // Passes the wait flag as it is now; a later setTeamWait changes the mark but does not call
    // the owner again.
    if (selected && owner_)
        owner_->updateInfo(record_, teamWait_);
    if (row_)
        LayoutView(row_).setChecked(kToggle, selected);
}

LegionUndercityItem* LegionUndercityItem::node(const LegionUnderCityInfo* record, ui::UEPFileNode* copy,
                                               UndercityUI* owner, int index) {
    // Unlike UndercityItem::node, this makes a row even without a copy; initUI then returns early.
    auto* item = engine::create<LegionUndercityItem>();
    item->record_ = record;
    item->owner_ = owner;
    item->row_ = copy;
    item->index_ = index;
    item->initUI();
    return item;
}

void LegionUndercityItem::initUI() {
    if (!row_ || !record_)
        return;
    // The guild rows keep the layout's colours.
    const LayoutView row(row_);
    row.setText(kName, record_->name);
    row.setText(kLevel, levelText(record_->requiredLevel));
    initNode(row_, {0, 0}, true);
}

void LegionUndercityItem::setSelected(bool selected, bool) {
    UIListBaseItem::setSelected(selected, false);
    // Uses the record held at this moment, so after setLegionUndercityInfo the owner gets the new
    // one although the row's texts are still the old ones.
    if (selected && owner_)
        owner_->updateLegionUndercityInfo(record_, index_);
    if (row_)
        LayoutView(row_).setChecked(kToggle, selected);
}

} // namespace quivane
