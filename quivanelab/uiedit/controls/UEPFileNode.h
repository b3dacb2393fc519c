#pragma once

// A layout nested in a loaded screen. Its components are found by name through this node alone, so several
// instances of one file do not clash.

#include "quivanelab/uiedit/controls/traits/RuntimeControl.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"
#include "quivanelab/uiedit/screen/NamedComponents.h"

namespace ui {

class UEPFileNode : public RuntimeControl<qv_uiedit::UEFileNode>, public NamedComponents {
public:
    void onTouchEnded(const qv::TouchEvent* event) override;

protected:
    /// Empty with any reader but the decoder.
    engine::Node* createContent(qv_uiedit::UIEdit& reader, const std::string& name) override;
};

} // namespace ui
