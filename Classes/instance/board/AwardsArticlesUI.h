#pragma once

// The reward rules of a ranking: two texts and the brackets of places, each with the items it rewards. The
// screen stays hidden until the brackets come, and closes when the server refuses them. Open it with
// `openScreen(AwardsArticlesUI::node(kind))`.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/board/AchievementMessages.h"

#include <memory>

namespace quivane {

class AwardsArticlesUI : public Screen {
public:
    /// The rules of the battle scores and of the arena.
    enum Kind { kBattleScores = 0, kArena = 1 };

    /// Autoreleased; null without its layout.
    static AwardsArticlesUI* node(int kind);

    bool init(int kind);
    /// "close", "b3" and a refused reply end the screen.
    void setClosedEvent() override;

    int kind() const { return kind_; }
    const RowList& brackets() const { return rows_; }

private:
    void onBrackets(NetPackage& package);
    void onRefused(NetPackage& package);
    void createUI();
    void fillBracket(LayoutView row, const AwardsArticlesItem& bracket) const;
    void openItem(Layout::Component& cell);

    std::unique_ptr<AwardsArticlesResponse> reply_;
    int kind_ = kBattleScores;
    RowList rows_;
};

} // namespace quivane
