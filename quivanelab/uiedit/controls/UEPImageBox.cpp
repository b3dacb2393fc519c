#include "quivanelab/uiedit/controls/UEPImageBox.h"

#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/controls/traits/TouchReports.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace ui {

void UEPImageBox::setImage(std::unique_ptr<qv::UILayerImage> image) {
    image_ = std::move(image);
}

void UEPImageBox::setImage(const std::string& atlas, const std::string& setName, int index) {
    constexpr uint16_t kClipSize = 8;
    setLayerRect(UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
        atlas, setName, index, qv::UILayerStyle::Back4Center, kClipSize, nullptr));
}

void UEPImageBox::copyTo(engine::Node* node) {
    UEImageBox::copyTo(node);
}

void UEPImageBox::onTouchMoved(const qv::TouchEvent* event) {
    giveUpTouchOutside(*event);
    reports::touchMoved(*this, event);
}

void UEPImageBox::onTouchEnded(const qv::TouchEvent* event) {
    UEImageBox::onTouchEnded(event);
    reports::touchEnded(*this);
}

} // namespace ui
