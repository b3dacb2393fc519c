/*
 * Renders a text into a texture when it changes, using the font and outline stored beforehand;
 * both initialisers end in setString, which makes the texture.
 */
#include "quivanelab/ui/text/QVLabel.h"

#include "engine/text/TextAlignment.h"
#include "quivanelab/tex/QVTexture2D.h"

namespace qv {

QVLabel::QVLabel() = default;

QVLabel::~QVLabel() = default;

bool QVLabel::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    fontSize_ = fontSize;
    setString(text);
    return true;
}

bool QVLabel::initWithStringCBG(const std::string& text, const std::string& fontName, float fontSize,
                                int outlineWidth, const Color& textColor, const Color& outlineColor) {
    outlineWidth_ = outlineWidth;
    textColor_ = textColor;
    outlineColor_ = outlineColor;
    return initWithString(text, fontName, fontSize);
}

bool QVLabel::setString(const std::string& text) {
    // Testing the texture too lets a first text through even when it is empty, as text_ is at the
    // start.
    if (texture_ && text == text_)
        return false;
    text_ = text;
    // This destroys the previous texture, so a pointer taken earlier from getTexture must not be
    // kept across a change of text.
    texture_ = std::make_unique<QVTexture2D>();
    if (outlineWidth_ <= 0)
        return texture_->initWithString(text_, fontName_, fontSize_);
    return texture_->initWithStringCBG(text_, {}, int(engine::TextAlignment::Left), fontName_, fontSize_,
                                       outlineWidth_, textColor_.toARGB(), outlineColor_.toARGB());
}

} // namespace qv
