#pragma once

// A row of the dungeon screen's list: a dungeon of the player's lists, or one of the guild's. Each is a list
// entry over a copy of the layout's row template, filled from its record, which the screen's reply owns; a
// tap on it selects it, and the selected row has the screen show its details.

#include "Classes/app/screen/LayoutView.h"
#include "quivanelab/uiedit/widget/UIListItem.h"

namespace ui {
class UEPFileNode;
}

namespace quivane {

struct LegionUnderCityInfo;
struct UnderCityInfo;
class UndercityUI;

class UndercityItem : public ui::UIListBaseItem {
public:
    /// Autoreleased; null without a copy. A copy that is not a file node gets no texts. `owner`, the screen
    /// that holds the row, shows the details of the selected row; `kind` is the list kind.
    static UndercityItem* node(const UnderCityInfo* record, engine::Node* copy, UndercityUI* owner,
                               char kind);

    const UnderCityInfo* getInfo() const { return record_; }
    /// The mark of the dungeon that the player waits for.
    void setTeamWait(bool wait);
    bool teamWait() const { return teamWait_; }
    void setSelected(bool selected, bool flag) override;

private:
    void getNode(engine::Node* copy, char kind);

    bool teamWait_ = false;
    UndercityUI* owner_ = nullptr;
    const UnderCityInfo* record_ = nullptr;
    ui::UEPFileNode* row_ = nullptr;
};

class LegionUndercityItem : public ui::UIListBaseItem {
public:
    /// Autoreleased. Without a copy, or without a record, the row is made but not laid out.
    static LegionUndercityItem* node(const LegionUnderCityInfo* record, ui::UEPFileNode* copy,
                                     UndercityUI* owner, int index);

    virtual const LegionUnderCityInfo* getLegionUndercityInfo() const { return record_; }
    virtual void setLegionUndercityInfo(const LegionUnderCityInfo* record) { record_ = record; }
    int index() const { return index_; }
    void setSelected(bool selected, bool flag) override;

private:
    void initUI();

    const LegionUnderCityInfo* record_ = nullptr;
    UndercityUI* owner_ = nullptr;
    ui::UEPFileNode* row_ = nullptr;
    int index_ = 0;
};

} // namespace quivane
