#pragma once

// What turns an editor kind into a control of a loaded screen: it can be faded like any engine node.

#include "quivanelab/uiedit/controls/traits/OpacityOnly.h"

namespace ui {

template <typename Kind> class RuntimeControl : public Kind, public OpacityOnly {
public:
    void setOpacity(uint8_t opacity) override {
        this->setAlpha(toAlpha(opacity));
        this->setEnableTransForm(true);
    }
    uint8_t getOpacity() const override { return toOpacity(this->getAlpha()); }
};

} // namespace ui
