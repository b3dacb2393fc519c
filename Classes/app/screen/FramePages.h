#pragma once

// The stack of a framed window in which the page of its selected tab lives. A page may close by itself, as
// one that covers the whole frame does with its own "close"; the frame then goes back to the tab that it
// showed before, or closes when it has shown no other, and never stays open on an empty body.
//
//     pages_.onPageClosed({this, &Frame::showTab}, {this, &Frame::setClosedEvent});
//
//     void Frame::showTab(int tab) {
//         pages_.shown(tab);
//         pages_.stack().closeMenu();
//         pages_.stack().setMenuController(pageOf(tab));
//     }

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Callback.h"

namespace quivane {

class FramePages {
public:
    static constexpr int kNoTab = -1;

    /// The pages become children of `frame`.
    explicit FramePages(engine::Node* frame) : stack_(frame) {}

    MenuManage& stack() { return stack_; }
    const MenuManage& stack() const { return stack_; }

    /// What the frame does when its page closes by itself: show a tab again, or close.
    void onPageClosed(Callback<int> showTab, Callback<> closeFrame);
    /// Notes the tab that the frame shows from now on, whichever way it came to it.
    void shown(int tab);

    /// The frame's per-frame step of its stack.
    void update(float seconds);

private:
    MenuManage stack_;
    Callback<int> showTab_;
    Callback<> closeFrame_;
    int shown_ = kNoTab;
    int previous_ = kNoTab;
};

} // namespace quivane
