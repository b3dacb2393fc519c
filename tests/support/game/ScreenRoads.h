#pragma once

// The fixture for the roads to the game's screens: the demo role in the town, and a walker of the roads of a
// table of screens.

#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"

namespace test {

class OnTheRoads : public InGame {
protected:
    /// Makes the build one of that edition; before the launch.
    void buildAs(const Edition& edition) {
        if (const std::string why = writeEdition(host.assets(), edition); !why.empty())
            fail(why);
    }
    void follow(std::span<const ScreenRow> table, const ScreenRow& row) { roads_.follow(table, row); }
    bool isOpen(std::string_view screen) const { return roads_.isOpen(screen); }
    void openMainMenu() { roads_.openMainMenu(); }
    void talkTo(uint32_t npc) { roads_.talkTo(npc); }
    std::vector<Widget> openNpcMenu(uint32_t npc) { return roads_.openNpcMenu(npc); }
    void backToTown() { roads_.backToTown(); }
    void closeScreens() { roads_.closeScreens(); }
    void tapHudIcon(std::string_view icon) { roads_.tapHudIcon(icon); }
    void waitForTheWorld() { roads_.waitForTheWorld(); }
    void allowSettledConfirms() { roads_.allowSettledConfirms(); }

private:
    RoadWalker roads_{*this};
};

} // namespace test
