/*
 * Links toggle buttons into radio groups and sends their touches on. Every way of making a group
 * ends in the overload that takes a vector, which gives each member weak references to the others.
 * `setChecked` walks that list to uncheck them and notes which one was checked before, for
 * `getLastChecked`. The touch handlers let the base class act first and then report, and the end
 * of a touch may also run the group's call-back.
 */
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/traits/TouchReports.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace ui {

namespace {

// Looks at direct children only and keeps their order, which matters because the last checked
// member wins when the group is made.
std::vector<UEPToggleButton*> togglesAmong(const std::vector<engine::ChildList>& childLists) {
    std::vector<UEPToggleButton*> toggles;
    for (const engine::ChildList& children : childLists) {
        for (engine::Node* child : children) {
            if (auto* toggle = dynamic_cast<UEPToggleButton*>(child))
                toggles.push_back(toggle);
        }
    }
    return toggles;
}

} // namespace

void UEPToggleButton::mutexCheckedState(std::initializer_list<UEPToggleButton*> buttons) {
    mutexCheckedState(std::vector(buttons));
}

void UEPToggleButton::mutexCheckedState(const std::vector<UEPToggleButton*>& buttons) {
    UEPToggleButton* checked = nullptr;
    for (UEPToggleButton* member : buttons) {
        if (!member)
            continue;
        member->setSelectedTouchInvalid(true);
        member->otherMembers_.clear();
        // A button given twice is left out of its own list wherever it stands: else checking it would find
        // itself among the others and uncheck itself again.
        for (const UEPToggleButton* other : buttons) {
            if (other && other != member)
                member->otherMembers_.push_back(other->lifetime_.watch());
        }
        if (member->getIsChecked())
            checked = member;
    }
    // Waits for the loop to end: done inside it, an earlier checked member could uncheck a later
    // one before that was looked at. With A and C of A, B, C checked on a stage, C stays and A is
    // unchecked.
    if (checked)
        checked->setChecked(true);
}

void UEPToggleButton::mutexCheckedState(const engine::ChildList& children) {
    mutexCheckedState(togglesAmong({children}));
}

void UEPToggleButton::mutexCheckedState(const engine::ChildList& children, const SelectCallback& onSelect) {
    const std::vector<UEPToggleButton*> members = togglesAmong({children});
    for (UEPToggleButton* member : members)
        member->setTouchSelectMutexCallBack(onSelect);
    mutexCheckedState(members);
}

void UEPToggleButton::mutexCheckedState(const std::vector<engine::ChildList>& childLists) {
    mutexCheckedState(togglesAmong(childLists));
}

void UEPToggleButton::setChecked(bool checked) {
    UEToggleButton::setChecked(checked);
    if (!checked)
        return;
    // Unchecking returns above before it reaches this loop, so members that list each other do not
    // recurse endlessly.
    for (const auto& other : otherMembers_) {
        const auto member = other.lock();
        // Has to be noted before the member is unchecked below. When no other member is checked,
        // the earlier note stays.
        if (member && member->getIsChecked())
            lastChecked_ = member;
        if (member && member->getUIStage())
            member->setChecked(false);
    }
}

UEPToggleButton* UEPToggleButton::getLastChecked() {
    UESurfaceNode* surface = UESurfaceNode::above(this);
    UEPToggleButton* member = lastChecked_.lock().get();
    if (member && surface && surface->findChildRecursion(member))
        return member;
    // Forgets the member for good: even if it comes back to the screen, null is returned until
    // `setChecked` notes one again.
    lastChecked_.reset();
    return nullptr;
}

void UEPToggleButton::setImgTextDown(std::unique_ptr<qv::UILayerImage> image) {
    replaceImgTextDown(std::move(image));
}

void UEPToggleButton::setImgTextUp(std::unique_ptr<qv::UILayerImage> image) {
    replaceImgTextUp(std::move(image));
}

void UEPToggleButton::copyTo(engine::Node* node) {
    UEToggleButton::copyTo(node);
}

void UEPToggleButton::onTouchBegan(const qv::TouchEvent* event) {
    UEToggleButton::onTouchBegan(event);
    reports::touchBegan(*this, event);
}

void UEPToggleButton::onTouchMoved(const qv::TouchEvent* event) {
    UEToggleButton::onTouchMoved(event);
    reports::touchMoved(*this, event);
}

void UEPToggleButton::onTouchEnded(const qv::TouchEvent* event) {
    // Leaves before the base class and the reports, so such a touch neither toggles the button nor
    // reaches a listener.
    if (!includeBounds(event->localPoint.x, event->localPoint.y) || (getIsChecked() && selectedTouchInvalid_))
        return;
    UEToggleButton::onTouchEnded(event);
    reports::touchEnded(*this);
    // A listener may have taken the screen down, and the call-back may replace itself.
    if (getIsChecked() && !otherMembers_.empty() && onSelect_ && isRunning()) {
        const SelectCallback onSelect = onSelect_;
        onSelect(this);
    }
}

} // namespace ui
