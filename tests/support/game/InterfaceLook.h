#pragma once

// What the interface shows, where a touch goes and the state of every node of its layouts, taken at one
// moment so that two openings of one screen can be compared: the same road walked over two builds of the
// layouts must look, answer and be alike.

#include "engine/base/Geometry.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace test {

class Driver;

/// One component as the comparison names it: its layout, its own name and kind, and its frame.
struct LookedAt {
    std::string layout;
    /// The screen that opened the layout, by its class: the nearest screen above the layout, or what holds
    /// the layout where no screen does.
    std::string screen;
    std::string name;
    std::string kind;
    engine::Rect frame;
    /// For a scroll pane, the ways in which it scrolls.
    std::string scrolls;

    std::string describe() const;
    bool operator==(const LookedAt&) const = default;
};

/// The kinds of difference between two looks: what shows, how a pane scrolls and what takes a touch, each
/// by effect and by state; the face and z-order of a text, and the parent and position of what the code
/// added, by state.
enum class LookKind { Shown, Scrolls, Touch, Font, Order, Placed };
/// As the allowances name it: `allowed::Shown` is "Shown".
std::string_view lookKindName(LookKind kind);

/// One node's state as the comparison names it. `key` tells it from every other node of the look: its
/// layout, then the name of the component and how many of that name came before it in the layout, or for a
/// node that the code added, the key of what holds it and its place among what was added there. The main root
/// is "(main root)" and the surface "(surface)", whatever the layout calls them.
struct NodeState {
    struct Aspect {
        LookKind kind;
        /// As "touch flag", "visible", "scrolls", "face", "z-order", "parent" or "position".
        std::string name;
        std::string value;
        /// Where the layout gave the value, as a text's face, what it gave; the code set the value where the
        /// two differ.
        std::string given;
    };

    std::string layout;
    /// The screen that opened the layout, as `LookedAt::screen`.
    std::string screen;
    /// The component that a step of the code would name: the node's own name, or for an added node that of
    /// the component that holds it.
    std::string component;
    std::string key;
    std::vector<Aspect> aspects;
};

struct InterfaceLook {
    /// The components that show of the layouts that opened after the look's `before`, with the directions
    /// in which each scroll pane that shows scrolls, from the bottom to the top.
    std::vector<LookedAt> shown;
    /// Where a touch at each point of a grid over the screen goes, as the tree offers a touch: the topmost
    /// component that takes one there, or the surface that takes every touch. Empty where none does.
    std::vector<LookedAt> takers;
    /// The state of every node of those layouts, shown or not, in the order of the tree.
    std::vector<NodeState> states;
};

/// The layouts that are open, by the id of their surface.
std::set<int> openSurfaces();

/// What shows of the layouts that are open now and not in `before`, where every touch goes, and the state
/// of every node of those layouts.
InterfaceLook lookAtTheInterface(const Driver& driver, const std::set<int>& before);

/// What takes a touch at that point as the tree offers it, the topmost first; null where nothing does.
const engine::Node* takerAt(engine::Point point);

/// A way in which two looks differ. `component` is the name of the one that shows in one and not in the
/// other, of the pane that scrolls otherwise, of the one that takes the touches in the second where another
/// took them in the first, or of the one whose state differs: its own, or that of what holds the node that
/// the code added.
struct LookDifference {
    using Kind = LookKind;
    Kind kind;
    /// The layout that holds the component, and the screen that opened it, by its class.
    std::string layout;
    std::string screen;
    std::string component;
    std::string what;
};

std::vector<LookDifference> differences(const InterfaceLook& first, const InterfaceLook& second);

} // namespace test
