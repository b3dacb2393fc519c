#pragma once

// What a player sees of the scene graph: its layout components and whatever shows text.

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Node;
} // namespace engine

namespace test {

struct Widget {
    engine::Node* node = nullptr;
    /// A layout component's; empty for other nodes.
    std::string name;
    /// The node's class, without its namespace.
    std::string kind;
    /// The part that is not clipped away, in view coordinates.
    engine::Rect rect;
    /// Its own, or that of the labels inside it which are not components themselves.
    std::string text;
};

/// The visible widgets of a subtree, from the bottom to the top.
std::vector<Widget> visibleWidgets(engine::Node& root);

std::string className(const engine::Node& node);

/// The upright box around a node's content, in view coordinates.
engine::Rect viewRect(const engine::Node& node);

/// The first engine label that code has put into the node, beside a button's own caption; null without one.
engine::LabelTTF* addedLabel(const engine::Node& node);

/// Whether the node's content shows the right way up: the top of its picture above its bottom on the screen.
bool standsUpright(const engine::Node& node);

} // namespace test
