#include "Classes/app/screen/FramePages.h"

#include <utility>

namespace quivane {

void FramePages::onPageClosed(Callback<int> showTab, Callback<> closeFrame) {
    showTab_ = std::move(showTab);
    closeFrame_ = std::move(closeFrame);
}

void FramePages::shown(int tab) {
    if (tab != shown_)
        previous_ = std::exchange(shown_, tab);
}

void FramePages::update(float seconds) {
    // The frame replaces its pages at once, so a stack that empties in its update lost its page by the page's
    // own doing.
    const bool hadPage = !stack_.menuEmpty();
    stack_.update(seconds);
    if (!hadPage || !stack_.menuEmpty())
        return;
    // The tab gone back to has no tab before it: should its page close too, the frame goes with it.
    const int back = std::exchange(previous_, kNoTab);
    if (back == kNoTab)
        return closeFrame_();
    showTab_(back);
    previous_ = kNoTab;
}

} // namespace quivane
