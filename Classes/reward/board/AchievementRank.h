#pragma once

// The achievement leader board: a row for each ranked player, with a medal for the first three, and above
// them the player's own rank, which scrolls the list to the player's row when touched, and own figure.

#include "Classes/app/screen/Screen.h"
#include "Classes/instance/board/RankingRows.h"
#include "Classes/reward/board/AchievementMessages.h"

namespace ui {
class UIComponent;
}

namespace quivane {

class AchievementRank : public Screen {
public:
    /// `reply` is read while the screen builds itself, and stays the caller's. Autoreleased; null when the
    /// layout is missing.
    static AchievementRank* node(const AchievementResponse* reply);

    explicit AchievementRank(const AchievementResponse* reply) : reply_(reply) {}

    bool init() override;

    /// Of frames 20 to 22, the medals of the first three; frame 0 gives an empty one.
    static ui::UIComponent* GetIcon(int frame);

    /// The row of the player's own rank, when the list has it.
    engine::Node* ownRow() const { return rows_.ownRow(); }

private:
    void showRank();
    /// A copy of the row template, tagged `index`, at (x, y) in the list.
    engine::Node* createItem(int index, engine::Size size, float x, float y, const AchievementItem& entry,
                             bool own);

    const AchievementResponse* reply_;
    RankingRows rows_;
    OwnRankLine line_;
};

} // namespace quivane
