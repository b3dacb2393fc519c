/*
 * Adds touch reports to the button: each handler lets the base class act first and then reports,
 * so listeners see the button's new state.
 */
#include "quivanelab/uiedit/controls/UEPButton.h"

#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/traits/TouchReports.h"

namespace ui {

void UEPButton::onTouchBegan(const qv::TouchEvent* event) {
    // A blocked touch reaches neither the base class nor the reports.
    if (reports::isBlocked(*this, false))
        return;
    UEButton::onTouchBegan(event);
    reports::touchBegan(*this, event);
}

void UEPButton::onTouchMoved(const qv::TouchEvent* event) {
    // Moves are passed on without asking `isBlocked`.
    UEButton::onTouchMoved(event);
    reports::touchMoved(*this, event);
}

void UEPButton::onTouchEnded(const qv::TouchEvent* event) {
    if (reports::isBlocked(*this, true))
        return;
    UEButton::onTouchEnded(event);
    reports::touchEnded(*this);
}

void UEPButton::copyTo(engine::Node* node) {
    UEButton::copyTo(node);
}

void UEPButton::setImgTextDown(std::unique_ptr<qv::UILayerImage> image) {
    replaceImgTextDown(std::move(image));
}

void UEPButton::setImgTextUp(std::unique_ptr<qv::UILayerImage> image) {
    replaceImgTextUp(std::move(image));
}

} // namespace ui
