#include "quivanelab/ui/PanelContainer.h"

#include "engine/gl/MatrixStack.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIScrollView.h"

#include <algorithm>

namespace qv {
namespace {

/// It plays no part: the container takes no touches, and the view clips.
constexpr uint16_t kNominalSize = 100;

float fixedOrMeasured(float fixed, float measured) {
    return fixed > 1 ? fixed : measured;
}

engine::Rect placeOf(const engine::Node& child) {
    return {child.getPosition(), child.getContentSize()};
}

} // namespace

PanelContainer::PanelContainer() : UICompoment(kNominalSize, kNominalSize) {
    UICompoment::setLayerRect(nullptr);
}

void PanelContainer::resetBounds() {
    engine::Point low;
    engine::Point high;
    for (const Node* child : getChildren()) {
        const engine::Rect place = placeOf(*child);
        low = {std::min(low.x, place.minX()), std::min(low.y, place.minY())};
        high = {std::max(high.x, place.maxX()), std::max(high.y, place.maxY())};
    }
    usedBounds_ = {std::min(low.x, maxBounds_.x), std::min(low.y, maxBounds_.y),
                   fixedOrMeasured(maxBounds_.width, high.x - low.x),
                   fixedOrMeasured(maxBounds_.height, high.y - low.y)};

    const engine::Size view = owner_ ? owner_->getContentSize() : engine::Size();
    localBounds_ = {usedBounds_.x, usedBounds_.y, std::max(usedBounds_.width, view.width),
                    std::max(usedBounds_.height, view.height)};
}

void PanelContainer::setMaxBounds(const Rectangle2D& bounds) {
    maxBounds_ = bounds;
    resetBounds();
}

void PanelContainer::visit() {
    Graphics2D* g = Graphics2D::getGobal();
    const float outerAlpha = g->mulAlpha(getAlpha());
    if (owner_ && owner_->isClipBounds())
        _visit();
    else
        Node::visit();
    g->setAlpha(outerAlpha);
}

void PanelContainer::pushAndTransform() {
    engine::modelView().push();
    engine::modelView().translate(getPositionX(), getPositionY());
}

void PanelContainer::popTransform() {
    engine::modelView().pop();
}

void PanelContainer::_visit() {
    if (!isVisible())
        return;
    const engine::Ref<UIScrollView> owner = owner_.get();
    pushAndTransform();
    draw();
    if (owner)
        owner->renderedChildren_ = owner->isAutoHideComponent() ? visitShownChildren() : 0;
    drawAfter();
    popTransform();
}

uint32_t PanelContainer::visitShownChildren() {
    // The view port as the container is placed: on an axis that does not scroll, code may have moved the
    // view port while the content stayed at 0, and culling by it would hide rows that are on screen.
    const engine::Rect shown = owner_->shownRect();
    uint32_t count = 0;
    for (Node* child : getChildren()) {
        // Drawing one child may remove a later one.
        if (child->getParent() != this || !placeOf(*child).intersects(shown))
            continue;
        if (willVisitVisiableNode(child))
            child->visit();
        ++count;
    }
    return count;
}

} // namespace qv
