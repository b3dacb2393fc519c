#pragma once

// The screen on which the player picks a shortcut slot for an item or a skill. It opens over the detail
// screen that asked for it, and shows the six pad slots exactly over the pad's buttons, with what they hold.
// A tap on a slot has the opener put its item or skill there; dragging a slot's icon onto another slot moves
// that shortcut, and dropping it beside every slot empties the slot.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/net/NetListeners.h"
#include "quivanelab/uiedit/screen/UECompTouchListener.h"

namespace quivane {

class FastShow : public Screen,
                 public ui::ActionListener,
                 public NetPackageListener,
                 public CloseChildListner,
                 public ui::UECompTouchListener {
public:
    /// Who opened the screen, and so who is asked to set the shortcut.
    enum Opener : uint8_t { kSkillDetail = 0, kItemDetail = 1, kAvatarSkillDetail = 2 };

    static constexpr int kSlots = 6;
    /// Of a slot button's icon.
    static constexpr int kIconTag = 50;

    /// Autoreleased; null when the layout is missing. The opener opens it above itself.
    static FastShow* node(uint8_t openerKind);

    /// Closes one step later, through `closed`.
    void setClosedEvent() override;
    void closed(void* data) override;

    void onTouchFromUEComp(const std::string& name, qv::UICompoment* component) override;
    using ui::UECompTouchListener::onTouchFromUEComp;
    void onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) override;
    void onReceived(NetPackage& package) override;
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;
    /// Takes the icon off a slot, which then can no longer be dragged.
    void removeFastIcon(uint8_t slot);

    uint8_t getOpenerKind() const { return openerKind_; }
    /// Null for a slot out of range, or when the layout lacks it.
    qv::UICompoment* getSlotButton(int slot) const;

    /// The body of `node`.
    bool init(uint8_t openerKind);

private:
    void showSlots();
    /// Asks the opener to put its item or skill on the slot, and closes.
    void choose(uint8_t slot);

    uint8_t openerKind_ = kSkillDetail;
    bool closing_ = false;
};

} // namespace quivane
