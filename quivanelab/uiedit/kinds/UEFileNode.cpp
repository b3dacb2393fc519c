#include "quivanelab/uiedit/kinds/UEFileNode.h"

#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

namespace qv_uiedit {

namespace {

constexpr int kTouchPriority = -128;

} // namespace

void UEFileNode::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    becomeHolder();
    adoptContent(createContent(reader, Attributes(element).text("fileName")));
}

void UEFileNode::becomeHolder() {
    setClipBounds(false);
    setEnable(false, kTouchPriority, true);
    setEnableChildren(true);
    setLayerRect(nullptr);
}

void UEFileNode::adoptContent(engine::Node* answer) {
    content_ = dynamic_cast<UERoot*>(answer);
    if (!content_)
        return;
    addComponent(content_);
    setSize(content_->getWidth(), content_->getHeigh());
}

engine::Node* UEFileNode::createContent(UIEdit& reader, const std::string& name) {
    return reader.readFile(name);
}

} // namespace qv_uiedit
