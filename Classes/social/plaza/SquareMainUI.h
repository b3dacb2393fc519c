#pragma once

// The plaza: four tabs (all players, friends, followed players and the own profile) over one frame. It
// keeps the plaza's configuration when the server sends it, and hands the photo service's results to the
// plaza's screens, one a frame, for as long as it is open.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class SquareMainUI : public Screen {
public:
    enum Tab : uint8_t { kAllPlayers = 1, kFriends = 2, kConcern = 3, kOwnProfile = 4, kNoTab = 255 };
    static constexpr int kPanelTag = 1000;

    static SquareMainUI* create();
    ~SquareMainUI() override;

    bool init() override;
    void update(float dt) override;

    /// The own profile for a registered player, else all players.
    void openSubUI();
    void switchLabel(int tab);
    uint8_t currentTab() const { return tab_; }

private:
    /// A component named "num" and its own user tag is the tab of that number.
    void onTap(Layout::Component& component);
    void onConfiguration(NetPackage& package);

    uint8_t tab_ = kNoTab;
};

} // namespace quivane
