#include "quivanelab/uiedit/controls/UEPFileNode.h"

#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/traits/TouchReports.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace ui {

engine::Node* UEPFileNode::createContent(qv_uiedit::UIEdit& reader, const std::string& name) {
    auto* decoder = dynamic_cast<UEEditDecode*>(&reader);
    layoutName_ = name;
    return decoder ? decoder->fileNodeCreateFromFile(&getNodeMap(), name) : nullptr;
}

void UEPFileNode::onTouchEnded(const qv::TouchEvent* event) {
    UEFileNode::onTouchEnded(event);
    reports::touchEnded(*this);
}

} // namespace ui
