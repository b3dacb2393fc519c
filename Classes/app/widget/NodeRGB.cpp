/*
 * Groups nodes so that they can be tinted and measured as one. Colour and opacity are not stored
 * here: setters pass them to the children, and getters work them out from the children again. A
 * value set while there are no children is therefore lost, and children added later do not receive
 * it.
 */
#include "Classes/app/widget/NodeRGB.h"

#include "engine/platform/Host.h"

#include <algorithm>

namespace quivane {
namespace {

template <typename Visit> void forEachTintable(const engine::Node& parent, Visit visit) {
    for (engine::Node* child : parent.getChildren()) {
        // Children that cannot be tinted are skipped. Deeper nodes are reached only if a child
        // passes the value on.
        if (auto* tintable = dynamic_cast<engine::Tintable*>(child))
            visit(*tintable);
    }
}

template <typename Channel> uint8_t averageOf(const engine::Node& parent, Channel channel) {
    // Without children the result is 255, which also avoids dividing by zero. Otherwise the
    // division rounds down: two tintable children with 100 and 201 give 150.
    if (parent.getChildrenCount() == 0)
        return UINT8_MAX;
    int sum = 0;
    forEachTintable(parent, [&](const engine::Tintable& child) { sum += channel(child); });
    return uint8_t(sum / parent.getChildrenCount());
}

} // namespace

void setChildrenOpacity(const engine::Node& parent, uint8_t opacity) {
    forEachTintable(parent, [opacity](engine::Tintable& child) { child.setOpacity(opacity); });
}

NodeRGB* NodeRGB::node() {
    return engine::create<NodeRGB>();
}

void NodeRGB::setColor(engine::Color3 color) {
    forEachTintable(*this, [color](Tintable& child) { child.setColor(color); });
}

void NodeRGB::setOpacity(uint8_t opacity) {
    setChildrenOpacity(*this, opacity);
}

void NodeRGB::setOpacityModifyRGB(bool modify) {
    forEachTintable(*this, [modify](Tintable& child) { child.setOpacityModifyRGB(modify); });
}

bool NodeRGB::isOpacityModifyRGB() const {
    if (getChildrenCount() == 0)
        return false;
    // The first child answers for the whole group, and one that cannot be tinted counts as true.
    const auto* first = dynamic_cast<const Tintable*>(getChildren()[0]);
    return !first || first->isOpacityModifyRGB();
}

engine::Color3 NodeRGB::getColor() const {
    return {averageOf(*this, [](const Tintable& child) { return child.getColor().r; }),
            averageOf(*this, [](const Tintable& child) { return child.getColor().g; }),
            averageOf(*this, [](const Tintable& child) { return child.getColor().b; })};
}

uint8_t NodeRGB::getOpacity() const {
    return averageOf(*this, [](const Tintable& child) { return child.getOpacity(); });
}

engine::Rect NodeRGB::unionBBoxOfChildren() const {
    engine::Rect box;
    for (const Node* child : getChildren())
        box = rectUnion(box, child->getBoundingBox());
    return box;
}

void NodeRGB::arrangeChildrenPositionAccordingToSelfOrigin() {
    // The origin is taken once, before any child moves, since each move changes the box. With an
    // origin of (-5, -3), a child at (10, 0) goes to (15, 3).
    const engine::Point origin = unionBBoxOfChildren().origin;
    for (Node* child : getChildren())
        child->setPosition(child->getPosition() - origin);
}

double NodeRGB::getSystemTimeInSeconds() {
    return engine::Host::current().wallTime();
}

engine::Rect NodeRGB::rectUnion(const engine::Rect& a, const engine::Rect& b) {
    const float x = std::min(a.minX(), b.minX());
    const float y = std::min(a.minY(), b.minY());
    // Gaps are covered too: spans from 0 to 10 and from 20 to 30 give a width of 30.
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

} // namespace quivane
