// From a control to the global listeners and the listener of its screen.

#include "quivanelab/ui/ListenerSet.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace ui {

void UEEditDecode::setTouchListener(UECompTouchListener* listener) {
    // Without a current screen the listener is dropped, not kept for a screen that opens later.
    if (current_)
        current_->setTouchListener(listener);
}

void UEEditDecode::setTouchListener(int id, UECompTouchListener* listener) {
    if (UESurfaceNode* surface = getSurfaceWithId(id))
        surface->setTouchListener(listener);
}

void UEEditDecode::addGlobalListener(UEDecodeListener* listener) {
    // Dispatch hands out references, so null must never enter the set.
    if (listener)
        globalListeners_.insert(listener);
}

void UEEditDecode::tryCreateOrDestory(UESurfaceNode* surface, SurfaceEvent event) {
    qv::notifyEach(globalListeners_, [&](UEDecodeListener& listener) {
        if (event == SurfaceEvent::Created)
            listener.onCreateSurface(surface);
        else if (event == SurfaceEvent::Destroyed)
            listener.onDestorySurface(surface);
    });
}

// Any listener may take the screen down, or the component, or the next listener.
void UEEditDecode::onTouchFromUEComp(Component* component) {
    // Both references last until the end of the call, since the later steps still use the
    // component and the surface after listeners have run.
    const engine::Ref<Component> alive = component;
    const engine::Ref<UESurfaceNode> surface = getSurfaceWithId(component->getId());
    if (!surface)
        return;
    // The switch is read again before each listener, so one that turns the screen's touches off
    // silences those after it, and the screen's own listener too.
    qv::notifyEach(globalListeners_, [&](UEDecodeListener& listener) {
        if (!surface->isForceDisableAllTouch())
            listener.onTouchFromUEDecode(surface, component);
    });
    if (surface->isForceDisableAllTouch())
        return;
    surface->tellListener(
        [&](UECompTouchListener& listener) { listener.onTouchFromUEComp(surface, component); });
    // Each `tellListener` looks the listener up anew: if the first call replaced or cleared it,
    // the second goes to the new one or to nobody. The name is a copy, so a rename inside the
    // handler does not change it.
    const std::string name = component->getName();
    surface->tellListener(
        [&](UECompTouchListener& listener) { listener.onTouchFromUEComp(name, component); });
}

void UEEditDecode::onTouchBeganFromUEComp(Component* component, const qv::TouchEvent*) {
    // Global listeners do not hear of this phase or of moves; only the listener of the component's
    // screen does.
    if (UESurfaceNode* surface = getSurfaceWithId(component->getId())) {
        surface->tellListener(
            [&](UECompTouchListener& listener) { listener.onTouchBeganFromUEComp(surface, component); });
    }
}

void UEEditDecode::onTouchMovedFromUEComp(Component* component, const qv::TouchEvent* event) {
    if (UESurfaceNode* surface = getSurfaceWithId(component->getId())) {
        surface->tellListener([&](UECompTouchListener& listener) {
            listener.onTouchMovedFromUEComp(surface, component, event);
        });
    }
}

// Blocked names

void UEEditDecode::addDisableTouchName(const std::string& name) {
    // A name is stored once however often it is added, so a single removal unblocks it.
    if (std::ranges::count(blockedNames_, name) > 0)
        return;
    blockedNames_.push_back(name);
    setBlockedNamesChecked(true);
}

void UEEditDecode::removeDisableTouchName(const std::string& name) {
    // The flag falls only with the last name: with "a" and "b" blocked, removing "a" keeps the
    // check on and removing "b" ends it. An unknown name changes nothing.
    if (std::erase(blockedNames_, name) > 0 && blockedNames_.empty())
        setBlockedNamesChecked(false);
}

void UEEditDecode::setBlockedNamesChecked(bool checked) {
    for (UESurfaceNode* surface : surfaces_)
        surface->checksBlockedNames_ = checked;
}

bool UEEditDecode::checkNeedDisabled(Component* component, bool callEntry) {
    if (std::ranges::count(blockedNames_, component->getName()) == 0)
        return false;
    const UESurfaceNode* surface = getSurfaceWithId(component->getId());
    if (!surface || !surface->isEnableDisableTouch())
        return false;
    // The callback is copied first, so it may replace `onBlockedTouch_` while it runs. With
    // `callEntry` false this is a plain query with the same result.
    if (const auto entry = onBlockedTouch_; entry && callEntry)
        entry(component);
    return true;
}

} // namespace ui
