/*
 * Narrows the touches of an image box to the shape of its picture, which `onRead` loads into the
 * mask that both tests ask.
 */
#include "quivanelab/uiedit/controls/UEMapNode.h"

#include "quivanelab/ui/TouchEvent.h"

namespace ui {
namespace {

constexpr int kTouchPriority = -128;

} // namespace

UEMapNode::UEMapNode() = default;
UEMapNode::~UEMapNode() = default;

void UEMapNode::onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) {
    UEPImageBox::onRead(reader, element);
    if (mask_.read(element))
        setEnable(true, kTouchPriority, true);
}

bool UEMapNode::testCacheTouch(const qv::TouchEvent& event) {
    // The mask is asked only about touches that the box accepts.
    return UEPImageBox::testCacheTouch(event) && mask_.isHit(event.localPoint);
}

bool UEMapNode::TouchInRect(qv::Point2D point) const {
    return mask_.covers(point);
}

} // namespace ui
