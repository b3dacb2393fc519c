/*
 * Builds a button from its layout element and shows one of two looks, pressed or released.
 * `onRead` fills the texts, styles, backgrounds and images, then makes the caption, a child label
 * that is separate from what `render` paints. The touch handlers change the look through
 * `setTouchPressed`, which keeps the flag that `render` reads and the caption's string in step.
 * `copyTo` carries much of this to another button and builds that button a caption of its own.
 */
#include "quivanelab/uiedit/kinds/UEButton.h"

#include "engine/text/LabelTTF.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/kinds/Pieces.h"

namespace qv_uiedit {

UEButton::UEButton() {
    UEComponent::setSupportNativeAlpha(true);
}

UEButton::~UEButton() = default;

void UEButton::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    const Attributes attributes(element);
    pressedBackground_ = reader.getLayout(element.findChild("layout_down"), this);
    disabledBackground_ = reader.getLayout(element.findChild("disable_layout"), this);

    imagePlacement_ = {attributes.anchor("imageAnchor"), attributes.integer("imageOffsetX"),
                       attributes.integer("imageOffsetY")};
    pressedImage_ = readImage(reader, attributes, "imageAtlasDown", "imageTextDown");
    releasedImage_ = readImage(reader, attributes, "imageAtlasUp", "imageTextUp");

    text_ = attributes.text("text");
    pressedText_ = attributes.text("textDown");
    reportedPlacement_ = {attributes.anchor("text_anchor"), attributes.integer("text_offset_x"),
                          attributes.integer("text_offset_y")};
    // Reads the same attribute as above but falls back to the centre, so a layout without it
    // centres the caption while the getters report whatever `anchor` gives by default.
    captionAnchor_ = attributes.anchor("text_anchor", qv::ImageAnchor::Center);
    captionStyle_ = {.font = reader.toFont(attributes.text("textFont")),
                     .color = reader.toColor(attributes.text("unfocusTextColor")),
                     .outlineColor = reader.toColor(attributes.text("textBorderColor")),
                     .focusColor = reader.toColor(attributes.text("focusTextColor"))};
    smoothCaption_ = attributes.flag("enable_antialiasing");
    // Comes after the text and the style, which it reads from the fields, and before the placing,
    // which does nothing while there is no caption.
    makeCaption({}, &reader, smoothCaption_);
    UEButton::setTextAnchor(captionAnchor_, reportedPlacement_.x, reportedPlacement_.y);
}

void UEButton::copyTo(engine::Node* node) {
    if (auto* target = dynamic_cast<UEButton*>(node)) {
        target->imagePlacement_ = imagePlacement_;
        copyPiece(pressedImage_, target->pressedImage_);
        copyPiece(releasedImage_, target->releasedImage_);
        copyPiece(pressedBackground_, target->pressedBackground_);
        target->captionStyle_ = captionStyle_;
        target->text_ = text_;
        target->reportedPlacement_ = reportedPlacement_;
        // The style and text must be copied by now, since the target builds its label from its own
        // fields. Unlike in `onRead`, the label gets this button's full size, and its centred text
        // is then placed by the centre alone.
        target->makeCaption({getWidth(), getHeigh()}, getMyEdit(), smoothCaption_);
        target->caption_->setPosition(wholeCentre());
    }
    UEComponent::copyTo(node);
}

// The caption and the text images

void UEButton::makeCaption(engine::Size dimensions, UIEdit* reader, bool smooth) {
    // The old label has to leave the children before the field is overwritten, or it would still
    // be drawn under the new one.
    removeChild(caption_);
    const qv::Font& font = captionStyle_.font;
    caption_ = engine::LabelTTF::labelWithStringCBG(
        text_, dimensions, engine::TextAlignment::Center, font.face, float(font.size), kOutlineWidth,
        captionStyle_.color.toARGB(), captionStyle_.outlineColor.toARGB());
    if (reader)
        reader->toTextAntialias(caption_->getTexture(), smooth);
    caption_->setScaleY(-1);
    caption_->setColor(rgbOf(captionStyle_.color));
    addChild(caption_);
}

// Changes only what is displayed; `text_` and `pressedText_` stay as they are, so the other look
// can be restored later.
void UEButton::showCaption(const std::string& text) {
    if (caption_)
        caption_->setString(text);
}

engine::LabelTTF* UEButton::getLabel() const {
    return caption_;
}

bool UEButton::checkOwnNode(const engine::Node* node) const {
    return node && node == caption_.get();
}

void UEButton::setText(const std::string& text) {
    text_ = text;
    showCaption(text_);
}

void UEButton::setDownText(const std::string& text) {
    pressedText_ = text;
    // A button that is not pressed picks the new text up at its next press. An empty text leaves
    // the caption as it is.
    if (pressed_ && !pressedText_.empty())
        showCaption(pressedText_);
}

void UEButton::replaceImgTextDown(std::unique_ptr<qv::UILayerImage> image) {
    pressedImage_ = std::move(image);
}

void UEButton::replaceImgTextUp(std::unique_ptr<qv::UILayerImage> image) {
    releasedImage_ = std::move(image);
}

void UEButton::setTextOffet(int dx, int dy) {
    UEButton::setTextAnchor(captionAnchor_, dx, dy);
}

void UEButton::setTextAnchor(qv::ImageAnchor anchor, int dx, int dy) {
    if (!caption_)
        return;
    UIEdit::setAnchorFormImageAnchor(anchor, caption_, this);
    // The offset is added to the position that the anchoring left, so the anchoring must come
    // first. A caption left at (60, 20) with an offset of (5, -3) ends at (65, 17).
    caption_->setPosition(caption_->getPosition() + engine::Point(dx, dy));
}

// Callers pass null for the parts they do not need.
void UEButton::Placement::report(qv::ImageAnchor* anchorOut, int* xOut, int* yOut) const {
    if (anchorOut)
        *anchorOut = anchor;
    if (xOut)
        *xOut = x;
    if (yOut)
        *yOut = y;
}

// The placement is the one that was read or copied; moving the caption with `setTextOffet` or
// `setTextAnchor` does not change it.
std::string UEButton::getText(qv::ImageAnchor* anchor, int* x, int* y) const {
    reportedPlacement_.report(anchor, x, y);
    return text_;
}

std::string UEButton::getDownText(qv::ImageAnchor* anchor, int* x, int* y) const {
    reportedPlacement_.report(anchor, x, y);
    return pressedText_;
}

qv::UILayerImage* UEButton::getImgTextDown(qv::ImageAnchor* anchor, int* x, int* y) const {
    imagePlacement_.report(anchor, x, y);
    return pressedImage_.get();
}

qv::UILayerImage* UEButton::getImgTextUp(qv::ImageAnchor* anchor, int* x, int* y) const {
    imagePlacement_.report(anchor, x, y);
    return releasedImage_.get();
}

// Touches

void UEButton::setTouchPressed(bool pressed) {
    if (pressed == pressed_)
        return;
    pressed_ = pressed;
    // Without a pressed text the normal one stays: with "Go" and an empty pressed text, the
    // caption reads "Go" in both states.
    showCaption(pressed_ && !pressedText_.empty() ? pressedText_ : text_);
}

void UEButton::onTouchBegan(const qv::TouchEvent*) {
    setTouchPressed(true);
}

void UEButton::onTouchMoved(const qv::TouchEvent* event) {
    giveUpTouchOutside(*event);
}

void UEButton::onTouchEnded(const qv::TouchEvent*) {
    setTouchPressed(false);
}

void UEButton::onNodeTouchForceCancel() {
    setTouchPressed(false);
}

// A drag that began on the button ends without a touch end: without this it would go on looking pressed.
void UEButton::onStopDragDrop(qv::UICompoment*) {
    setTouchPressed(false);
}

// Drawing

void UEButton::render(qv::Graphics2D* g) {
    const float width = getWidth();
    const float height = getHeigh();
    // A disabled button with its own background shows neither the pressed look nor a text image.
    // Without that background it is drawn like an enabled one.
    if (!isEnable() && disabledBackground_)
        return disabledBackground_->render(g, 0, 0, width, height);

    // Each state has its own background and image, with no fallback to the other's: a pressed
    // button without a pressed background paints none.
    if (qv::UILayerRect* background = pressed_ ? pressedBackground_.get() : getLayerRect())
        background->render(g, 0, 0, width, height);
    if (const auto& image = pressed_ ? pressedImage_ : releasedImage_) {
        const auto [anchor, x, y] = imagePlacement_;
        image->renderAnchor(g, float(x), float(y), width, height, anchor);
    }
}

void UEButton::draw() {
    UEComponent::draw();
}

void UEButton::drawAfter() {
    UEComponent::drawAfter();
}

} // namespace qv_uiedit
