#pragma once

// The forge: a frame around one piece of equipment with a tab for each way to improve it (refining, punching
// sockets, setting gems, awakening). It keeps its own copy of the item and where it lies, and shows one tab
// screen at a time in a stack of its own. The tabs reach it through `itemMenu()`.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/forge/ItemFactory.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class ItemMenuUI : public Screen,
                   public ui::UECompTouchListener,
                   public OpenInstance<ItemMenuUI, Opens::OnCall> {
public:
    /// Where the forge item lies, the first byte of every forge request.
    enum Place : uint8_t { kInBag = 1, kWorn = 2 };

    static constexpr char kLayout[] = "qianghua/ui_qianghuawaikuang.gui.xml";

    /// Autoreleased, and the open forge from now on. Any `packOrEqu` but 1 counts as worn.
    static ItemMenuUI* node(const PropItemDisplay* item, uint8_t packOrEqu);
    /// The open forge, or null.
    static ItemMenuUI* itemMenu() { return openInstance(); }

    ItemMenuUI(const PropItemDisplay* item, uint8_t packOrEqu);

    bool init() override;
    void update(float seconds) override;
    /// Also refreshes the detail pop-up beneath with the item as the forge leaves it.
    void setClosedEvent() override;

    /// Closes the tab on show, even when it is the one asked for, and opens that tab's screen.
    void createMenu(_INTENSIFY_INDEX index);
    /// Makes a toggle button the checked one, and the one checked before unchecked. Anything else is ignored.
    void setTogglButtonState(qv::UICompoment* component);

    /// The tab buttons and "close".
    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using ui::UECompTouchListener::onTouchFromUEComp;

    /// Null only when no item was given.
    PropItemDisplay* getItemDisplay() const { return item_.get(); }
    uint8_t getPackOrEqu() const { return packOrEqu_; }
    bool isWorn() const { return packOrEqu_ != kInBag; }
    int getLabelIndex() const { return labelIndex_; }
    /// The tab screen on show, or null.
    MenuController* currentTab() const;
    /// The slot that holds the forge item now. The server may hand a carried item back into another slot
    /// while the forge is open; the copy keeps the slot that it was opened with.
    int16_t currentSlot() const;
    /// The refining and awakening tabs hand back the copy once they have updated it.
    void setModiDisplay(PropItemDisplay* item) { item_ = item; }

    /// The forge item's detail pop-up, on the main stack.
    void showDisplayInfo();
    /// The detail pop-up of an item template, for materials and stones.
    void showDisplayInfo(uint32_t templateId);

private:
    void openAwakening(qv::UICompoment* component);
    void refreshOpener();
    /// The player's record of the forge item, wherever it lies now; null when it has gone.
    PropItemDisplay* findHeld() const;

    engine::Ref<PropItemDisplay> item_;
    uint8_t packOrEqu_;
    int labelIndex_ = kRefining;
    ItemFactory factory_;
    /// The tab button shown as checked, a node of the frame's own layout.
    ui::UEPToggleButton* currentToggle_ = nullptr;
    /// The tab screens live here, drawn inside the frame.
    MenuManage tabStack_{this};
};

} // namespace quivane
