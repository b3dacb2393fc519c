#pragma once

// The homeland: a screen of buildings that lead to the leisure features. Each building carries a badge of
// what waits there, and some are closed to players below a level.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class HomeLand : public Screen {
public:
    /// The badge kinds of the buildings.
    enum BadgeKind : int {
        kManorBadge = 3,
        kDailyTaskBadge = 4,
        kRouletteBadge = 12,
        kHallOfHeroesBadge = 14,
        kQuizBadge = 22,
        kCaravanBadge = 23,
        kMysteryShopBadge = 24,
    };

    /// Autoreleased; null when the layout is missing.
    static HomeLand* create();

    bool init() override;
    void setClosedEvent() override;

private:
    void addBadges();
    void openCaravan();
    void openRoulette();
    void openShop();
    void openMysteryShop();
};

} // namespace quivane
