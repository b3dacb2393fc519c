#pragma once

// The main function menu: two panels of buttons that slide in over the map, while the HUD makes room. A touch
// beside the buttons slides them out again.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace quivane {

class MainMenuUI : public Screen, public ui::ActionListener, public OpenInstance<MainMenuUI, Opens::OnCall> {
public:
    /// The user tags of the buttons.
    enum Function : int {
        kCharacter = 1,
        kSouls = 2,
        kPetCards = 3,
        kSocial = 4,
        kHomeland = 5,
        kTowerOfFate = 6,
        kShop = 7,
        kVip = 8,
        kGuild = 9,
        kSettings = 10,
        kPlaza = 11,
    };

    /// The open menu, or else a new autoreleased one; null when the layout is missing.
    static MainMenuUI* node();
    /// `instance`: null unless the menu is open or sliding out.
    static MainMenuUI* getInstance();

    bool init() override;
    void onExit() override;
    bool testCacheTouch(const qv::TouchEvent& event) override;
    /// At once, without the slide-out.
    void setClosedEvent() override;

    /// Leaves the screen stack at once, and the scene when the panels have slid out.
    void closeMenu();
    void doFunction(int function);
    /// Whether both panels are at rest.
    bool isFullVisible() const;
    /// A name that no button has is ignored.
    void setMenuVisible(const std::string& name, bool visible);
    /// The menu's buttons come as taps; an action handed to it changes nothing.
    void itemAction(ui::UIComponent*, ui::ActionEvent*) override {}

private:
    void slideIn();
    void addBadges();
    /// What a touch listener's `onTouchFromUEComp` would hear, taken from the layout's taps as every screen
    /// here does; "close" is the base's.
    void onTap(Layout::Component& component);
    void showCurrentScreen(bool visible);
    void refuse(const std::string& reason);
    /// The menu stays hidden under it, and also where it cannot be made.
    void openAbove(MenuController* screen);
    void openSouls();
    void openPetCards();
    void openHomeland();
    void openTowerOfFate();
    void openVip();

    engine::Node* topPanel_ = nullptr;
    engine::Node* leftPanel_ = nullptr;
    float topPanelRestY_ = 0;
    float leftPanelRestX_ = 0;
    bool closing_ = false;
};

} // namespace quivane
