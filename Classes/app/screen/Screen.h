#pragma once

// A `MenuController` with the three helpers that nearly every screen needs, and the ways to open one. A panel
// with another base holds the same helpers as members of its own.

#include "Classes/app/MenuController.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"

namespace quivane {

class Screen : public MenuController {
public:
    void setClosedEvent() override { setClosed(); }
    ui::UESurfaceNode* getSurface() const { return layout_.surface(); }

protected:
    /// A tap on "close" calls `setClosedEvent`, until that name gets another handler.
    Screen();

    [[nodiscard]] bool openLayout(const std::string& path, Presentation presentation = Presentation::Plain);

    Layout layout_;
    Replies replies_;
    ConfirmBoxes boxes_;
};

/// The stack of the game's own screens. Null outside the game scene.
MenuManage* mainScreenStack();

// These do nothing for a null screen, or without the stack.

/// On top of the main stack.
void openScreen(MenuController* screen);
/// On top of the stack that `opener` is in.
void openScreenAbove(const MenuController& opener, MenuController* screen);
/// Closes every screen of the main stack at once.
void closeScreens();

} // namespace quivane
