#pragma once

// A row of the dungeon screen's list: a dungeon of the player's lists, or one of the guild's. Each is a copy
// of the layout's row template, filled from its record, which the screen's reply owns.

#include "Classes/app/screen/LayoutView.h"

namespace quivane {

struct LegionUnderCityInfo;
struct UnderCityInfo;
class UndercityUI;

class UndercityItem {
public:
    /// Fills the row of a record of list kind `kind`. `owner`, the screen that holds the row, shows the
    /// details of the row that is selected.
    static UndercityItem node(const UnderCityInfo* record, LayoutView row, UndercityUI* owner, char kind);

    const UnderCityInfo* getInfo() const { return record_; }
    /// The mark of the dungeon that the player waits for.
    void setTeamWait(bool wait);
    bool teamWait() const { return teamWait_; }
    /// Selected, the row has its owner show its dungeon. `flag` is the selection's second argument, which the
    /// row does not use.
    void setSelected(bool selected, bool flag = false) const;

private:
    bool teamWait_ = false;
    UndercityUI* owner_ = nullptr;
    const UnderCityInfo* record_ = nullptr;
    LayoutView row_;
};

class LegionUndercityItem {
public:
    static LegionUndercityItem node(const LegionUnderCityInfo* record, LayoutView row, UndercityUI* owner,
                                    int index);

    const LegionUnderCityInfo* getLegionUndercityInfo() const { return record_; }
    void setLegionUndercityInfo(const LegionUnderCityInfo* record) { record_ = record; }
    int index() const { return index_; }
    /// Selected, the row has its owner show its guild dungeon.
    void setSelected(bool selected, bool flag = false) const;

private:
    void initUI() const;

    const LegionUnderCityInfo* record_ = nullptr;
    UndercityUI* owner_ = nullptr;
    LayoutView row_;
    int index_ = 0;
};

} // namespace quivane
