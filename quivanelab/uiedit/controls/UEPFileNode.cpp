#include "quivanelab/uiedit/controls/UEPFileNode.h"

#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/traits/TouchReports.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace ui {

void UEPFileNode::onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    setClipBounds(false);
    setEnableChildren(true);
    setLayerRect(nullptr);
    setEnable(false, -128, true);
    auto* decoder = dynamic_cast<UEEditDecode*>(&reader);
    if (!decoder)
        return;
    getNodeMap().clear();
    layoutName_ = qv_uiedit::Attributes(element).text("fileName");
    adoptContent(decoder->fileNodeCreateFromFile(&getNodeMap(), layoutName_));
}

void UEPFileNode::onTouchEnded(const qv::TouchEvent* event) {
    UEFileNode::onTouchEnded(event);
    reports::touchEnded(*this);
}

} // namespace ui
