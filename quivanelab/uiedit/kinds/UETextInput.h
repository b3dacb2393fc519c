#pragma once

// A single-line text input in a layout.

#include "quivanelab/g2d/Color.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace qv {
class SimpleTextInput;
}

namespace qv_uiedit {

class UETextInput : public UEComponent {
public:
    UETextInput();
    ~UETextInput() override;

    virtual std::string getText() const;
    /// Null until the element is read.
    qv::SimpleTextInput* getTextField() const;
    /// Switches the field, which takes the touches on the text. The input's own touch is its layout's.
    virtual void setEnable(bool enabled, int priority = 0, bool swallow = true);

    // As the layout wrote them. Only a screen applies them to the field.
    bool isPassword() const { return password_; }
    bool isReadOnly() const { return readOnly_; }
    qv::Color getTextColor() const { return textColor_; }

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    bool checkOwnNode(const engine::Node* node) const override;

private:
    engine::Ref<qv::SimpleTextInput> field_;
    qv::Color textColor_;
    bool password_ = false;
    bool readOnly_ = false;
};

} // namespace qv_uiedit
