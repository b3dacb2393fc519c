/*
 * Flattens a scene tree into a list of widgets with their text and the part of their rectangle
 * that shows, and offers small geometry and naming queries on single nodes. `visibleWidgets`
 * starts the recursive `collect` with the viewport as clip, which passes the clip and the owning
 * component down the tree while all levels append to one vector. Parents therefore come before
 * their children in the result.
 */
#include "tests/support/driver/Widgets.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelTTF.h"
#include "engine/text/TextSource.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/kinds/UEButton.h"

#include <cxxabi.h>

namespace test {
namespace {

using engine::Node;
using engine::Rect;

// Owners are indices, not pointers, because the vector may reallocate as it grows.
constexpr size_t kNoOwner = SIZE_MAX;

/// `owner` is the index of the nearest component above, which takes the text of its labels.
void collect(Node& node, Rect clip, size_t owner, std::vector<Widget>& widgets) {
    // A hidden node hides its whole subtree.
    if (!node.isVisible())
        return;
    const Rect bounds = viewRect(node);
    const auto* component = dynamic_cast<qv_uiedit::UEComponent*>(&node);
    const auto* source = dynamic_cast<engine::TextSource*>(&node);
    const std::string text = source ? source->displayedText() : std::string();

    if (component) {
        owner = widgets.size();
        widgets.push_back({&node, component->getName(), className(node), bounds.intersection(clip), text});
    } else if (!text.empty()) {
        // Decided before the text is joined below: under a button without text, direct child
        // labels "Buy" and "5" make it "Buy 5"; "Buy" gets no entry of its own, "5" does.
        const bool isCaption = owner != kNoOwner && widgets[owner].node == node.getParent() &&
                               (widgets[owner].text.empty() || widgets[owner].text == text);
        if (owner != kNoOwner && widgets[owner].text != text)
            widgets[owner].text += widgets[owner].text.empty() ? text : " " + text;
        if (!isCaption)
            widgets.push_back({&node, "", className(node), bounds.intersection(clip), text});
    }

    // Narrowed only after the node's own entry is made, so a clipping box limits its descendants,
    // not itself.
    if (const auto* box = dynamic_cast<qv::UICompoment*>(&node); box && box->isClipBounds())
        clip = clip.intersection(bounds);
    if (source && !component)
        return; // Its children are its glyphs.
    for (Node* child : node.getChildren())
        collect(*child, clip, owner, widgets);
}

} // namespace

std::vector<Widget> visibleWidgets(Node& root) {
    std::vector<Widget> widgets;
    collect(root, engine::Director::instance().getViewport().visibleRect(), kNoOwner, widgets);
    // What has no size of its own is kept; what has one and is clipped away is not.
    std::erase_if(widgets, [](const Widget& widget) {
        // Erasing waits until the walk is over, since it shifts the indices that `owner` relies
        // on.
        return widget.rect.empty() && !Rect({}, widget.node->getContentSize()).empty();
    });
    return widgets;
}

std::string className(const Node& node) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    // The search starts at the first '<', so colons in template arguments don't count:
    // "a::List<b::C>" gives "List<b::C>".
    const size_t colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

bool standsUpright(const Node& node) {
    const auto& director = engine::Director::instance();
    // At least 1, so that a node without height still gives two distinct points to compare.
    const float height = std::max(node.getContentSize().height, 1.0f);
    return director.convertToView(node.convertToWorldSpace({0, height})).y <
           director.convertToView(node.convertToWorldSpace({0, 0})).y;
}

Rect viewRect(const Node& node) {
    const auto toView = [&](engine::Point point) {
        return engine::Director::instance().convertToView(node.convertToWorldSpace(point));
    };
    const engine::Size size = node.getContentSize();
    const engine::Point first = toView({0, 0});
    const engine::Point second = toView({size.width, size.height});
    // The conversion may flip an axis, so either corner can hold the smaller coordinate.
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(second.x - first.x),
            std::abs(second.y - first.y)};
}

engine::LabelTTF* addedLabel(const engine::Node& node) {
    const auto* button = dynamic_cast<const qv_uiedit::UEButton*>(&node);
    for (engine::Node* child : node.getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        // A button's own caption is passed over; other nodes give their first direct label child.
        if (label && !(button && label == button->getLabel()))
            return label;
    }
    return nullptr;
}

} // namespace test
