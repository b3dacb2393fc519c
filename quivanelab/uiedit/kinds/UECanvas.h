#pragma once

// An empty rectangle: a container, or a place that a screen fills at run time.

#include "quivanelab/uiedit/UEComponent.h"

namespace qv_uiedit {

class UECanvas : public UEComponent {
public:
    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    void onTouchBegan(const qv::TouchEvent*) override {}
    void onTouchMoved(const qv::TouchEvent*) override {}
    void onTouchEnded(const qv::TouchEvent*) override {}
};

} // namespace qv_uiedit
