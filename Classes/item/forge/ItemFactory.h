#pragma once

// The improvement screens of a piece of equipment, one for each tab of its forge menu, and the base that they
// share.

#include "Classes/app/screen/Screen.h"

namespace quivane {

/// The forge menu's tabs.
enum _INTENSIFY_INDEX : int {
    kRefining = 0,
    kPunching = 1,
    kGemSetting = 2,
    kNoScreen = 3,
    kAwakening = 4,
};

/// A screen in the forge menu's own stack: the menu closes it, never the screen itself. Its layout is drawn
/// inside the menu's frame.
class ItemMenu : public Screen {
public:
    void setClosedEvent() override {}

protected:
    /// Opens the page's layout with its main root and "totalcontainers" switched off, whatever the layout
    /// gives: touches beside the page's components go on to the frame's tabs and close.
    [[nodiscard]] bool openPage(const std::string& path);
};

class ItemFactory {
public:
    virtual ~ItemFactory() = default;

    /// Autoreleased; null for a tab without a screen, or when the screen cannot be made.
    ItemMenu* createItemMenu(_INTENSIFY_INDEX index) const;
};

} // namespace quivane
