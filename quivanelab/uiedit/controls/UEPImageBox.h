#pragma once

// The image box of a loaded screen. It reports touches once it is enabled.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEImageBox.h"

namespace ui {

class UEPImageBox : public RuntimeControl<qv_uiedit::UEImageBox> {
public:
    /// Null removes the image.
    void setImage(std::unique_ptr<qv::UILayerImage> image);
    /// Makes a tile of an atlas the background, centred. The image stays as it is.
    void setImage(const std::string& atlas, const std::string& setName, int index);

    void copyTo(engine::Node* node) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
};

} // namespace ui
