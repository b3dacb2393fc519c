#pragma once

// A layout nested in a loaded screen. Its components are found by name through this node alone, so several
// instances of one file do not clash.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"
#include "quivanelab/uiedit/screen/NamedComponents.h"

namespace ui {

class UEPFileNode : public RuntimeControl<qv_uiedit::UEFileNode>, public NamedComponents {
public:
    /// Loads the nested layout through the decoder, its names going to this node's own map. With any other
    /// reader the node stays empty.
    void onRead(qv_uiedit::UIEdit& reader, const qv::XMLNode& element) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
};

} // namespace ui
