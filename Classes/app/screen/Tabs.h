#pragma once

// Toggle buttons of which one is down at a time: tabs, page buttons, a choice of options.
//
//     tabs_.attach(layout_, numbered("but", 1, 5), {this, &Shop::showPage});
//     tabs_.select(0);

#include "Classes/app/screen/Layout.h"

namespace quivane {

class Tabs {
public:
    static constexpr int kNone = -1;

    Tabs() = default;
    Tabs(const Tabs&) = delete;
    Tabs& operator=(const Tabs&) = delete;

    /// Every tap selects its tab, even the selected one (but see `ignoreTouchesOnTheChosen`). `layout` must
    /// be a member of the same object as this.
    void attach(Layout& layout, std::vector<std::string> names, Callback<int> onSelect = {});
    /// From now on the tab that is down takes no touch while it is down, so a tap on it is not reported.
    void ignoreTouchesOnTheChosen() { chosenIgnoresTouches_ = true; }
    /// Makes the tabs turn the horizontal pages of that scroll pane, and follow when the player drags them.
    void turnPagesOf(const std::string& pane);

    /// Puts that tab down and the others up, and calls the handler. An index without a tab only puts all up.
    void select(int index);
    /// The same without the handler, which may use it to go back to `previous()`.
    void mark(int index);

    int selected() const { return selected_; }
    /// The tab that was down before the latest `select`.
    int previous() const { return previous_; }

private:
    Layout* layout_ = nullptr;
    std::vector<std::string> names_;
    Callback<int> onSelect_;
    engine::Ref<qv::UIScrollView> pages_;
    delegates::DelegateUnlink unlink_;
    int selected_ = kNone;
    int previous_ = kNone;
    bool chosenIgnoresTouches_ = false;
};

} // namespace quivane
