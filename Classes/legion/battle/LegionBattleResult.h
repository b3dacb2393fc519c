#pragma once

// The end of the player's guild battle: the five figures that the server sent, and the one way out, which
// tells the server that the player leaves the battle.

#include "Classes/app/screen/Screen.h"

#include <array>

namespace quivane {

class LegionBattleResult : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuanzhan_js.gui.xml";

    /// Autoreleased; null without the layout. `b` is the streak, the others are shown as they stand.
    static LegionBattleResult* create(int a, int b, int c, int d, int e);

    LegionBattleResult(int a, int b, int c, int d, int e) : figures_{a, b, c, d, e} {}
    bool init() override;
    void setClosedEvent() override { setClosed(); }

private:
    void leave();

    std::array<int, 5> figures_;
};

} // namespace quivane
