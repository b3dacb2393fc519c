#pragma once

// Wrapped text in a layout: a rich-text box a little inside the component's edges.

#include "quivanelab/ui/text/TextAttribute.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace qv {
class SimpleTextBox;
}

namespace qv_uiedit {

class UETextBox : public UEComponent {
public:
    UETextBox();
    ~UETextBox() override;

    /// Plain text, shown in the layout's colour and size.
    virtual void setText(const std::string& text);
    virtual std::string getText() const;
    /// Null until the element is read.
    virtual qv::SimpleTextBox* getTextBox() const;

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    bool checkOwnNode(const engine::Node* node) const override;

private:
    qv::TextAttribute attribute_;
    engine::Ref<qv::SimpleTextBox> box_;
};

} // namespace qv_uiedit
