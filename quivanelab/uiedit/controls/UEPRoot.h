#pragma once

// The top of a loaded layout. While it is enabled, its screen swallows the touches that no control takes.

#include "quivanelab/uiedit/UEComponent.h"

namespace ui {

class UEPRoot : public qv_uiedit::UERoot {
public:
    /// As the editor's root reads it.
    void onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) override;
    /// Fires the root's touch event; its screen's listeners do not hear of touches on the root itself.
    void onTouchEnded(const qv::TouchEvent* event) override;

private:
    bool reportsTouches_ = false;
};

} // namespace ui
