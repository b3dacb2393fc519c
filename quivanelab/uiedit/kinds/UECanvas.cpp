/*
 * Passes reading and copying straight on to UEComponent and keeps no state of its own.
 */
#include "quivanelab/uiedit/kinds/UECanvas.h"

namespace qv_uiedit {

void UECanvas::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
}

void UECanvas::copyTo(engine::Node* node) {
    UEComponent::copyTo(node);
}

} // namespace qv_uiedit
