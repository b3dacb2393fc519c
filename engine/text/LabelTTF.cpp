#include "engine/text/LabelTTF.h"

#include "engine/gl/Primitives.h"
#include "engine/text/TextImage.h"
#include "engine/texture/Texture2D.h"

namespace engine {
namespace {

constexpr uint32_t kOpaque = 0xFF000000;

} // namespace

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, {}, TextAlignment::Center, fontName, fontSize);
}

LabelTTF* LabelTTF::create(const std::string& text, Size dimensions, TextAlignment alignment,
                           const std::string& fontName, float fontSize) {
    return create(text, dimensions, alignment, VerticalAlignment::Center, fontName, fontSize);
}

LabelTTF* LabelTTF::create(const std::string& text, Size dimensions, TextAlignment alignment,
                           VerticalAlignment verticalAlignment, const std::string& fontName, float fontSize) {
    auto* label = engine::create<LabelTTF>();
    label->verticalAlignment_ = verticalAlignment;
    label->initWithString(text, dimensions, alignment, fontName, fontSize);
    return label;
}

LabelTTF* LabelTTF::labelWithStringCBG(const std::string& text, const std::string& fontName, float fontSize,
                                       int outlineWidth, uint32_t textColor, uint32_t outlineColor) {
    auto* label = engine::create<LabelTTF>();
    if (!label || !label->initWithStringCBG(text, fontName, fontSize, outlineWidth, textColor, outlineColor))
        return nullptr;
    return label;
}

LabelTTF* LabelTTF::labelWithStringCBG(const std::string& text, Size dimensions, TextAlignment alignment,
                                       const std::string& fontName, float fontSize, int outlineWidth,
                                       uint32_t textColor, uint32_t outlineColor) {
    auto* label = engine::create<LabelTTF>();
    if (!label || !label->initWithStringCBG(text, dimensions, alignment, fontName, fontSize, outlineWidth,
                                            textColor, outlineColor))
        return nullptr;
    return label;
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize) {
    return initWithString(text, {}, alignment_, fontName, fontSize);
}

bool LabelTTF::initWithString(const std::string& text, Size dimensions, TextAlignment alignment,
                              const std::string& fontName, float fontSize) {
    shown_ = text;
    dimensions_ = dimensions;
    alignment_ = alignment;
    fontName_ = fontName;
    fontSize_ = fontSize;
    updateTexture();
    return true;
}

bool LabelTTF::initWithStringCBG(const std::string& text, const std::string& fontName, float fontSize,
                                 int outlineWidth, uint32_t textColor, uint32_t outlineColor) {
    // Unlike the form with dimensions, this one starts untinted and keeps the label's alignment.
    Sprite::setColor({});
    return initWithStringCBG(text, {}, alignment_, fontName, fontSize, outlineWidth, textColor, outlineColor);
}

bool LabelTTF::initWithStringCBG(const std::string& text, Size dimensions, TextAlignment alignment,
                                 const std::string& fontName, float fontSize, int outlineWidth,
                                 uint32_t textColor, uint32_t outlineColor) {
    outlineWidth_ = outlineWidth;
    textColor_ = textColor;
    outlineColor_ = outlineColor;
    setBlendFunc(kBlendStraightAlpha);
    return initWithString(text, dimensions, alignment, fontName, fontSize);
}

template <typename T> void LabelTTF::change(T& setting, const T& value) {
    if (setting == value)
        return;
    setting = value;
    updateTexture();
}

void LabelTTF::setString(const std::string& text) {
    change(shown_, text);
}

void LabelTTF::setFontName(const std::string& fontName) {
    change(fontName_, fontName);
}

void LabelTTF::setFontSize(float fontSize) {
    change(fontSize_, fontSize);
}

void LabelTTF::setDimensions(Size dimensions) {
    change(dimensions_, dimensions);
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    change(alignment_, alignment);
}

void LabelTTF::setVerticalAlignment(VerticalAlignment alignment) {
    change(verticalAlignment_, alignment);
}

void LabelTTF::setColor(Color3 color) {
    textColor_ = kOpaque | color.rgb();
    if (!isOutlined())
        Sprite::setColor(color);
    else if (!shown_.empty())
        updateTexture();
}

Color3 LabelTTF::getColor() const {
    return isOutlined() ? Color3::fromRgb(textColor_) : Sprite::getColor();
}

void LabelTTF::setOpacity(uint8_t opacity) {
    // The sprite colours its quad from the opacity as it draws, and an outlined label's draw reads it too.
    Sprite::setOpacity(opacity);
}

void LabelTTF::setColorCBG(uint32_t textColor, uint32_t outlineColor) {
    textColor_ = textColor;
    outlineColor_ = outlineColor;
    if (!shown_.empty())
        updateTexture();
}

void LabelTTF::setUnderLine(Color3 color) {
    underline_ = {getTextureRect().size.width, color};
}

void LabelTTF::updateTexture() {
    TextRequest request{
        .text = shown_,
        .face = fontName_,
        .size = int(fontSize_),
        .width = int(dimensions_.width),
        .height = int(dimensions_.height),
        .alignment = alignmentCode(alignment_, verticalAlignment_),
    };
    if (isOutlined()) {
        request.outlineWidth = outlineWidth_;
        request.color = textColor_;
        request.outlineColor = outlineColor_;
    }
    if (sharesTexture_) {
        if (TextPages::Slot slot = TextPages::place(request, renderText(request))) {
            setTexture(slot.texture());
            setTextureRect(slot.rect());
            slot_ = std::move(slot);
            return;
        }
    }
    slot_ = {};
    const auto texture = makeRef<Texture2D>();
    if (isOutlined()) {
        // The engine has no content scale: the dimensions are the texture's pixels.
        texture->initWithStringCBG(shown_, dimensions_, int(alignment_), int(verticalAlignment_), fontName_,
                                   fontSize_, outlineWidth_, textColor_, outlineColor_);
    } else {
        texture->initWithPainter([request = std::move(request)] { return renderText(request); });
    }
    setTexture(texture);
    setTextureRect({{}, texture->getContentSize()});
}

void LabelTTF::shareTexture() {
    if (sharesTexture_)
        return;
    sharesTexture_ = true;
    updateTexture();
}

void LabelTTF::draw() {
    // A text in a shared page is its cell of it, which the sprite draws.
    const Texture2D* texture = getTexture();
    if (!isOutlined() || slot_) {
        Sprite::draw();
    } else if (texture && texture->getShaderProgram()) {
        gl::setBlend(kBlendStraightAlpha);
        texture->bindTexture();
        texture->drawAtPointOpacity({}, float(getOpacity()) / 255);
    }
    if (underline_)
        gl::drawLine({0, 0}, {underline_->length, 0}, Color4::from(underline_->color));
}

} // namespace engine
