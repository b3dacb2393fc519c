#include "quivanelab/uiedit/kinds/UEFileNode.h"

#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

namespace qv_uiedit {

void UEFileNode::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    setClipBounds(false);
    setEnable(false);
    setEnableChildren(true);
    setLayerRect(nullptr);

    content_ = dynamic_cast<UERoot*>(createContent(reader, Attributes(element).text("fileName")));
    if (!content_)
        return;
    addComponent(content_);
    setSize(content_->getWidth(), content_->getHeigh());
}

engine::Node* UEFileNode::createContent(UIEdit& reader, const std::string& name) {
    return reader.readFile(name);
}

} // namespace qv_uiedit
