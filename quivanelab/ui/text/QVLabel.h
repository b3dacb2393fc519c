#pragma once

// A node that keeps one line of plain text rendered as a framework texture. It draws nothing itself.

#include "engine/text/TextSource.h"
#include "quivanelab/g2d/Color.h"
#include "quivanelab/g2d/QVNode.h"

#include <memory>
#include <string>

namespace qv {

class QVTexture2D;

class QVLabel : public QVNode, public engine::TextSource {
public:
    QVLabel();
    ~QVLabel() override;

    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithStringCBG(const std::string& text, const std::string& fontName, float fontSize,
                           int outlineWidth, const Color& textColor, const Color& outlineColor);

    /// False when the text is the one it has, or cannot be rendered.
    virtual bool setString(const std::string& text);
    virtual const std::string& getString() const { return text_; }
    std::string displayedText() const override { return text_; }
    std::string fontFace() const override { return fontName_; }
    /// Null until there is a text.
    QVTexture2D* getTexture() const { return texture_.get(); }

    /// The colours are fixed by the initialiser.
    void setColor(const Color&) {}
    void draw() override {}

private:
    std::string fontName_;
    std::string text_;
    float fontSize_ = 0;
    int outlineWidth_ = 0;
    Color outlineColor_;
    Color textColor_;
    std::unique_ptr<QVTexture2D> texture_;
};

} // namespace qv
