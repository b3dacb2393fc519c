#pragma once

// A button that looks pressed while it is checked. It flips when the finger lifts.

#include "quivanelab/uiedit/kinds/UEButton.h"

namespace qv_uiedit {

class UEToggleButton : public UEButton {
public:
    virtual bool getIsChecked() const { return checked_; }
    virtual void setChecked(bool checked) { checked_ = checked; }

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    void onTouchBegan(const qv::TouchEvent*) override {}
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void render(qv::Graphics2D* g) override;

private:
    bool checked_ = false;
};

} // namespace qv_uiedit
