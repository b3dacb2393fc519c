#pragma once

// How the code of a screen hears of the touches on its layout. The end of a touch is told twice, first with
// the surface and then with the name: override whichever suits. A listener that has been destroyed is not
// called, and one that is an engine object stays alive until its handler has returned.

#include "quivanelab/core/Lifetime.h"

#include <string>

namespace qv {
class UICompoment;
struct TouchEvent;
} // namespace qv

namespace qv_uiedit {
class UEComponent;
}

namespace ui {

class UESurfaceNode;

class UECompTouchListener {
public:
    virtual void onTouchFromUEComp(UESurfaceNode* /*surface*/, qv_uiedit::UEComponent* /*component*/) {}
    virtual void onTouchFromUEComp(const std::string& /*name*/, qv::UICompoment* /*component*/) {}

    /// From buttons and toggle buttons.
    virtual void onTouchBeganFromUEComp(UESurfaceNode* /*surface*/, qv_uiedit::UEComponent* /*component*/) {}
    /// From those, and from canvases and image boxes.
    virtual void onTouchMovedFromUEComp(UESurfaceNode* /*surface*/, qv_uiedit::UEComponent* /*component*/,
                                        const qv::TouchEvent* /*event*/) {}

    /// A touch that ended on the surface itself, beside all its components: the surface takes it, so that
    /// nothing beneath gets it.
    virtual void onTouchBesideComponents(UESurfaceNode* /*surface*/) {}

    virtual void onStartDragDropFromUEComp(qv::UICompoment* /*dragged*/) {}
    /// The target comes first, and is null when nothing took the drop.
    virtual void onStopDragDropFromUEComp(qv::UICompoment* /*target*/, qv::UICompoment* /*dragged*/) {}

protected:
    ~UECompTouchListener() = default;

private:
    friend class UESurfaceNode;

    qv::Lifetime<UECompTouchListener> listenerLifetime_{this};
};

} // namespace ui
