#pragma once

// A component whose child components live in a scroll view inside its border.

#include "quivanelab/uiedit/UEComponent.h"

namespace qv {
class UIScrollView;
}

namespace qv_uiedit {

class UEScrollPan : public UEComponent {
public:
    UEScrollPan();
    ~UEScrollPan() override;

    /// Null until the element is read; until then the pane holds no components.
    qv::UIScrollView* getUIScrollView() const;

    void addComponent(engine::Node* node) override;
    void removeComponent(engine::Node* node, bool cleanup = true) override;
    int getComponentCount() override;
    engine::ChildList getComponents() override;
    /// Over the components of the scroll view.
    void clearUnUEChirdren(bool recursive) override;
    bool checkOwnNode(const engine::Node* node) const override;

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void setSize(uint16_t width, uint16_t height) override;
    void setSupportNativeAlpha(bool support) override;

protected:
    /// An autoreleased view that fills the pane but for `inset` at each edge.
    virtual qv::UIScrollView* createScrollView(float inset);
    /// What is left of a side of the pane between two insets. A side shorter than its insets leaves nothing:
    /// wrapped round to 16 bits, the view would cover, and take the touches of, all that lies below the pane.
    static uint16_t innerLength(uint16_t length, float inset);

private:
    engine::Ref<qv::UIScrollView> view_;
    float inset_ = 0;
};

} // namespace qv_uiedit
