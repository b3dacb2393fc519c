#pragma once

// A label with a picture for each of two states. It flips as soon as it is touched.

#include "quivanelab/uiedit/kinds/UELabel.h"

namespace qv {
class UILayerImage;
}

namespace qv_uiedit {

class UECheckBox : public UELabel {
public:
    UECheckBox();
    ~UECheckBox() override;

    virtual bool getIsChecked() const { return checked_; }
    virtual void setChecked(bool checked) { checked_ = checked; }

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent*) override {}
    void onTouchEnded(const qv::TouchEvent*) override {}
    void render(qv::Graphics2D* g) override;

private:
    std::unique_ptr<qv::UILayerImage> checkedImage_;
    std::unique_ptr<qv::UILayerImage> uncheckedImage_;
    qv::ImageAnchor imageAnchor_ = qv::ImageAnchor::CenterLeft;
    engine::Point imageOffset_{6, 0};
    bool checked_ = false;
};

} // namespace qv_uiedit
