#pragma once

// What the interface shows and where a touch goes, taken at one moment so that two openings of one screen can
// be compared: the same road walked over two builds of the layouts must look and answer alike.

#include "engine/base/Geometry.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace test {

class Driver;

/// One component as the comparison names it: its layout, its own name and kind, and its frame.
struct LookedAt {
    std::string layout;
    std::string name;
    std::string kind;
    engine::Rect frame;
    /// For a scroll pane, the ways in which it scrolls.
    std::string scrolls;

    std::string describe() const;
    bool operator==(const LookedAt&) const = default;
};

struct InterfaceLook {
    /// The components that show of the layouts that opened after the look's `before`, with the directions
    /// in which each scroll pane that shows scrolls, from the bottom to the top.
    std::vector<LookedAt> shown;
    /// Where a touch at each point of a grid over the screen goes, as the tree offers a touch: the topmost
    /// component that takes one there, or the surface that takes every touch. Empty where none does.
    std::vector<LookedAt> takers;
};

/// The layouts that are open, by the id of their surface.
std::set<int> openSurfaces();

/// What shows of the layouts that are open now and not in `before`, and where every touch goes.
InterfaceLook lookAtTheInterface(const Driver& driver, const std::set<int>& before);

/// What takes a touch at that point as the tree offers it, the topmost first; null where nothing does.
const engine::Node* takerAt(engine::Point point);

/// A way in which two looks differ. `component` is the name of the one that shows in one and not in the
/// other, of the pane that scrolls otherwise, or of the one that takes the touches in the second where
/// another took them in the first.
struct LookDifference {
    enum class Kind { Shown, Scrolls, Touch };
    Kind kind;
    /// The layout that holds the component.
    std::string layout;
    std::string component;
    std::string what;
};

std::vector<LookDifference> differences(const InterfaceLook& first, const InterfaceLook& second);

} // namespace test
