#pragma once

// The role screens lay a scroll pane over their pictures only to hear of swipes.

#include "quivanelab/uiedit/controls/UEPScrollPan.h"

namespace quivane {

/// How far a finger must move sideways to count.
constexpr int kSwipeDistance = 30;

/// Makes a pane, which may be null, report its touches and never scroll.
inline void listenForSwipes(ui::UEPScrollPan* pane, ui::UIScrollViewExtListener& listener) {
    if (!pane)
        return;
    pane->enableElasticity(false);
    pane->getUIScrollViewExt()->setDragThreshold(float(INT32_MAX));
    pane->getUIScrollViewExt()->setTouchListener(&listener);
}

} // namespace quivane
