#pragma once

// The push button of a loaded screen. A press counts when the finger is lifted without having left it.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEButton.h"

namespace ui {

class UEPButton : public RuntimeControl<qv_uiedit::UEButton> {
public:
    /// The button owns the text image; null removes it.
    void setImgTextDown(std::unique_ptr<qv::UILayerImage> image);
    void setImgTextUp(std::unique_ptr<qv::UILayerImage> image);

    void copyTo(engine::Node* node) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
};

} // namespace ui
