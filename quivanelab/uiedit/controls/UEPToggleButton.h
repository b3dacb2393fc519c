#pragma once

// The two-state button of a loaded screen. Several can form a radio group, in which a touch only ever checks
// a member and thereby unchecks the others.

#include "quivanelab/core/Lifetime.h"
#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace ui {

class UEPToggleButton : public RuntimeControl<qv_uiedit::UEToggleButton> {
public:
    using SelectCallback = std::function<void(UEPToggleButton*)>;

    // Each makes one radio group. Nulls, and children that are no toggle buttons, are passed over. Of several
    // members that are checked already, the last stays so.
    static void mutexCheckedState(std::initializer_list<UEPToggleButton*> buttons);
    static void mutexCheckedState(const std::vector<UEPToggleButton*>& buttons);
    static void mutexCheckedState(const engine::ChildList& children);
    static void mutexCheckedState(const engine::ChildList& children, const SelectCallback& onSelect);
    template <typename Target>
    static void mutexCheckedState(const engine::ChildList& children, Target* target,
                                  void (Target::*member)(engine::Node*)) {
        mutexCheckedState(children, callBackOf(target, member));
    }
    static void mutexCheckedState(const std::vector<engine::ChildList>& childLists);

    /// The button owns the text image; null removes it.
    void setImgTextDown(std::unique_ptr<qv::UILayerImage> image);
    void setImgTextUp(std::unique_ptr<qv::UILayerImage> image);

    /// Checking unchecks the other members that are on a screen. Nobody is told.
    void setChecked(bool checked) override;
    void setSelected(bool checked) { setChecked(checked); }
    bool getSelected() const { return getIsChecked(); }

    /// Makes a touch do nothing while the button is checked.
    void setSelectedTouchInvalid(bool invalid) { selectedTouchInvalid_ = invalid; }
    bool getSelectedTouchInvalid() const { return selectedTouchInvalid_; }
    /// Called when a touch checks the button inside a group, after the listeners of the screen.
    void setTouchSelectMutexCallBack(SelectCallback callback) { onSelect_ = std::move(callback); }
    /// Without a target or a member, the call-back is unset.
    template <typename Target>
    void setTouchSelectMutexCallBack(Target* target, void (Target::*member)(engine::Node*)) {
        onSelect_ = callBackOf(target, member);
    }

    /// The member that was checked before this one; null unless it is still on the same screen.
    UEPToggleButton* getLastChecked();

    /// Carries the checked state to a toggle button; the group, the call-back and the flag stay behind.
    void copyTo(engine::Node* node) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

private:
    template <typename Target>
    static SelectCallback callBackOf(Target* target, void (Target::*member)(engine::Node*)) {
        if (!target || !member)
            return nullptr;
        return [target, member](UEPToggleButton* button) { (target->*member)(button); };
    }

    qv::Lifetime<UEPToggleButton> lifetime_{this};
    std::vector<std::weak_ptr<UEPToggleButton>> otherMembers_;
    std::weak_ptr<UEPToggleButton> lastChecked_;
    SelectCallback onSelect_;
    bool selectedTouchInvalid_ = false;
};

} // namespace ui
