#pragma once

// A list of image buttons built from records, with one selected item and a listener that may refuse a
// selection.

#include "engine/base/WeakListener.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <vector>

namespace ui {
class UIContainer;
}

namespace quivane {

/// One look of a menu button.
struct BUTTON_LAYER {
    std::string bgFrame;
    std::string iconFrame; ///< May be empty, as may the text.
    std::string text;
    int32_t textSize = 0;
    uint8_t offsetX = 0; ///< Of the button inside its container.
    uint8_t offsetY = 0;
};

struct MENU_ITEM {
    bool isButton = true; ///< Whether it reports taps.
    int32_t tag = 0;
    // A look that is missing leaves the one that is shown.
    std::unique_ptr<BUTTON_LAYER> normal;
    std::unique_ptr<BUTTON_LAYER> selected;
    std::unique_ptr<BUTTON_LAYER> layer2;
    /// Its place in a fixed layout; in the others, if not all zero, the size that it is scaled to.
    engine::Rect rect;
    engine::Point anchor;
};

class UIMenuListListener {
public:
    /// True lets the item become the selected one.
    virtual bool onMenuItemSelected(int menuId, int tag) = 0;

protected:
    ~UIMenuListListener() = default;
};

class UIMenuList : public ui::UIComponent, public ui::ActionListener {
public:
    enum class Layout { Fixed = 0, Column = 1, Rows = 2 };
    enum class State { Normal = 0, Selected = 1, Layer2 = 2 };

    using UIComponent::init;
    /// The listener is not owned, and may be null.
    bool init(UIMenuListListener* listener);

    /// Once for each list. Rows wrap at `wrapWidth` unless that is 0. `spare` is not read.
    void setMenuList(int menuId, std::vector<std::unique_ptr<MENU_ITEM>> items, Layout layout, int x0, int y0,
                     int wrapWidth, int spare = 0);
    /// Builds the items' containers from (x0, y0) on, and sizes the list to them.
    void showMenuItem(Layout layout, int x0, int y0, int wrapWidth, int spare = 0);
    /// The item's look for that state; a look that is missing leaves the one that is shown.
    static void setButton(ui::UIContainer* container, const MENU_ITEM& item, State state);
    static void showButton(ui::UIContainer* container, const BUTTON_LAYER& look, State state);

    void setSelectIndex(int index);
    /// Selects the first item with that tag, if there is one.
    void setSelectTag(int tag);
    /// -1 for none.
    int getSelectIndex() const { return selectIndex_; }
    /// Counts from 1.
    ui::UIContainer* getUIContainer(int number) const;

    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

private:
    ui::UIContainer* addItem(int index);
    void showState(int index, State state);

    std::vector<std::unique_ptr<MENU_ITEM>> items_;
    engine::WeakListener<UIMenuListListener> listener_; ///< The opener, which may go first.
    int menuId_ = 0;
    int selectIndex_ = -1;
};

} // namespace quivane
