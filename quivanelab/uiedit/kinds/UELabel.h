#pragma once

// One line of text, plain or outlined, at one of the nine points of its rectangle.

#include "quivanelab/g2d/Color.h"
#include "quivanelab/uiedit/Font.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace engine {
class LabelTTF;
}

namespace qv_uiedit {

class UELabel : public UEComponent {
public:
    UELabel();
    ~UELabel() override;

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    void copyTo(engine::Node* node) override;
    bool checkOwnNode(const engine::Node* node) const override;
    void draw() override;
    void drawAfter() override;

    // Until the label is read or copied into it has no text node, and these do nothing.

    virtual void setText(const std::string& text);
    virtual std::string getText() const;
    virtual void setTextColor(const qv::Color& color);
    qv::Color getTextColor() const { return style_.color; }
    virtual void setTextAnchor(qv::ImageAnchor anchor);
    virtual void setUnderLine(const qv::Color& color);
    virtual engine::LabelTTF* getLabel() const;
    /// The font that the layout gave the label; its text node's may have been changed since.
    const qv::Font& getLayoutFont() const { return style_.font; }

private:
    struct Style {
        qv::Font font;
        qv::Color color;
        qv::Color outlineColor;
        bool outlined = false;
        qv::ImageAnchor anchor = qv::ImageAnchor::Center;
    };

    void makeLabel(const std::string& text);

    Style style_;
    engine::Ref<engine::LabelTTF> label_;
};

} // namespace qv_uiedit
