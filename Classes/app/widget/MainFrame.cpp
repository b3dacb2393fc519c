/*
 * Builds a panel of a given size, with a background that is either handed in or made from the
 * standard image.
 */
#include "Classes/app/widget/MainFrame.h"

#include "Classes/app/widget/UtilExt.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {
namespace {

constexpr uint16_t kFrameThickness = 8;

} // namespace

MainFrame* MainFrame::node(engine::Size size, std::unique_ptr<qv::UILayerRect> background) {
    auto* frame = engine::create<MainFrame>();
    frame->setContentSize(size);
    if (background) {
        // The frame takes over the background, and drawing is switched on only when there is one.
        frame->setLayerRect(std::move(background));
        frame->setDrawGraphics2D(true);
    }
    return frame;
}

MainFrame* MainFrame::node(const engine::Rect& rect) {
    // Only the size goes into the first overload; the rectangle's origin is applied afterwards as
    // the position.
    MainFrame* frame = node(rect.size, UtilExt::getUILayerRect(qv::UILayerStyle::All9, "ui_edit/mu88.png",
                                                               kFrameThickness, true));
    frame->setPosition(rect.origin);
    return frame;
}

} // namespace quivane
