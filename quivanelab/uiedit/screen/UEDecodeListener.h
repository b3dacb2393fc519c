#pragma once

// An observer of all screens. It must remove itself from the decoder before it goes.

namespace qv_uiedit {
class UEComponent;
}

namespace ui {

class UESurfaceNode;

class UEDecodeListener {
public:
    /// Each time the surface enters the scene.
    virtual void onCreateSurface(UESurfaceNode* surface) = 0;
    /// The end of a touch, before the screen's own listener hears of it.
    virtual void onTouchFromUEDecode(UESurfaceNode* surface, qv_uiedit::UEComponent* component) = 0;
    /// From the surface's destructor: it can still be read, but not retained.
    virtual void onDestorySurface(UESurfaceNode* surface) = 0;

protected:
    ~UEDecodeListener() = default;
};

} // namespace ui
