/*
 * Binds the shared close button and reaches the screen stacks, which are looked up again at each
 * call because the game scene may be absent. Without a stack the call ends there, and a screen
 * passed in is handed to nobody.
 */
#include "Classes/app/screen/Screen.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MenuManage.h"

namespace quivane {

// The member function is virtual, so the tap runs a derived screen's override, as in CSystem,
// which saves before it closes.
Screen::Screen() {
    layout_.onTap("close", {this, &Screen::setClosedEvent});
}

bool Screen::openLayout(const std::string& path, Presentation presentation) {
    return layout_.open(*this, path, presentation);
}

MenuManage* mainScreenStack() {
    const GameScene* scene = GameScene::getInstance();
    return scene ? scene->getMenuManage() : nullptr;
}

void openScreen(MenuController* screen) {
    if (MenuManage* stack = mainScreenStack())
        stack->setMenuController(screen);
}

void openScreenAbove(const MenuController& opener, MenuController* screen) {
    if (MenuManage* stack = opener.getControllerMenuManage())
        stack->setMenuController(screen);
}

void closeScreens() {
    if (MenuManage* stack = mainScreenStack())
        stack->closeMenu();
}

} // namespace quivane
