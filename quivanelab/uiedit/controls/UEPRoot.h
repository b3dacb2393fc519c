#pragma once

// The top of a loaded layout. While it is enabled, its screen swallows the touches that no control takes.

#include "quivanelab/uiedit/UEComponent.h"

namespace ui {

class UEPRoot : public qv_uiedit::UERoot {
public:
    /// Whether the listeners of the screen hear of touches on the root itself; at first they do not.
    void setReportsTouches(bool reports) { reportsTouches_ = reports; }

    void onTouchEnded(const qv::TouchEvent* event) override;

private:
    bool reportsTouches_ = false;
};

} // namespace ui
