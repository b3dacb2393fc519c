#pragma once

// The activity hall's list and description: a row for each activity with its icon, name and mark, and for
// the chosen one its introduction, rewards, opening times, join count and tips, with up to five reward
// items and the join button that carries the activity's own caption. It works on the hall's layout, and the
// hall builds a new one for every list it receives.

#include "Classes/app/MenuController.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/net/NetListeners.h"
#include "engine/base/WeakRef.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/widget/Action.h"

namespace qv {
class UIScrollView;
}

namespace ui {
class UESurfaceNode;
}

namespace quivane {

struct LIST_INFO;
struct _ACTIVITY_AWARD;

class CHuoDongLIST : public MenuController, public NetPackageListener, public ui::ActionListener {
public:
    static constexpr int kRewardSlots = 5;
    /// Row i's toggle carries this tag plus i.
    static constexpr int kFirstRowTag = 100;

    /// Over the hall's surface, which it fills.
    static CHuoDongLIST* node(ui::UESurfaceNode* surface);

    explicit CHuoDongLIST(ui::UESurfaceNode* surface);

    bool init() override { return true; }
    void setClosedEvent() override {}
    /// It listens for nothing: the hall takes the replies.
    void onReceived(NetPackage&) override {}

    /// The rows of the hall's list; with `scroll`, the chosen one is centred in the view.
    void createList(bool scroll);
    void clearList();
    void addIntroduce(const LIST_INFO& entry);
    void clearIntroduce();
    /// The touched row toggle becomes the selected one.
    void setChooseButton(engine::Node* component);
    void itemAction(ui::UIComponent* source, ui::ActionEvent* event) override;

    uint8_t selectedRow() const { return selectedRow_; }

private:
    /// The row's holder, null when the template cannot be copied.
    engine::Node* createRow(size_t index, const LIST_INFO& entry, float y);
    float addAward(qv::UIScrollView& pane, float y, const _ACTIVITY_AWARD& award);
    /// Null, with y unchanged, when the atlas lacks the frame.
    engine::Node* getAtlasIcon(qv::UIScrollView& pane, float& y, int frame, int32_t amount, float numberX);
    void modiButtonName(uint16_t picture, bool hasItems);
    /// The hall's surface, empty once it has gone.
    LayoutView layout() const;

    engine::WeakRef<ui::UESurfaceNode> surface_;
    engine::Ref<ui::UEPToggleButton> selected_;
    uint8_t selectedRow_ = 0;
    int32_t otherIndex_ = -1; ///< Kept beside the selection; nothing reads it.
};

} // namespace quivane
