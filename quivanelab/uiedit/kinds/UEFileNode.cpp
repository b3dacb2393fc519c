/*
 * Mounts the layout named by "fileName" as a component of this node, which is itself switched off
 * while its children stay enabled.
 */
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

    showContent(reader.readFile(Attributes(element).text("fileName")));
}

void UEFileNode::showContent(engine::Node* content) {
    content_ = dynamic_cast<UERoot*>(content);
    // The cast gives null for a null or any other node, and the size is then left alone.
    if (!content_)
        return;
    addComponent(content_);
    setSize(content_->getWidth(), content_->getHeigh());
}

} // namespace qv_uiedit
