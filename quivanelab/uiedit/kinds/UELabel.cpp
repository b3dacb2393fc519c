/*
 * Keeps a text node as a child and builds it from a stored style. onRead fills the style and
 * copyTo passes it to another label; both then call makeLabel, which replaces the node. The
 * setters adjust the existing node, and the text is held only there, so getText and a copy give
 * the current text.
 */
#include "quivanelab/uiedit/kinds/UELabel.h"

#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/Pieces.h"

namespace qv_uiedit {
namespace {

constexpr int kGameAppType = 1;

/// One value of "textBorderAlpha" means no outline: 100, except in the game's own layouts, where it is 0.
bool isOutlined(float borderAlpha) {
    // In app type 1 an alpha of 0 leaves the text plain and 100 outlines it; in the others it is
    // the reverse.
    const float plain = engine::Director::instance().getAppType() == kGameAppType ? 0 : 100;
    return borderAlpha != plain;
}

} // namespace

UELabel::UELabel() {
    setEnableChildren(false);
    UEComponent::setSupportNativeAlpha(true);
}

UELabel::~UELabel() = default;

void UELabel::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    const Attributes attributes(element);
    style_ = {.font = reader.toFont(attributes.text("textFont")),
              .color = attributes.color("textColor"),
              .outlineColor = attributes.color("textBorderColor"),
              .outlined = isOutlined(attributes.number("textBorderAlpha")),
              .anchor = attributes.anchor("text_anchor", qv::ImageAnchor::Center)};
    // The size from "textFont" is passed as the fallback, so that font has to be parsed first.
    style_.font.size = attributes.fontSize("textFontSize", style_.font.size);
    makeLabel(attributes.text("text"));
    setEnable(false);
    setEnableChildren(false);
}

void UELabel::copyTo(engine::Node* node) {
    // The size goes first, because the text is placed by it.
    UEComponent::copyTo(node);
    // A source that has no text node yet leaves the target's own text and style as they are.
    if (auto* target = dynamic_cast<UELabel*>(node); target && label_) {
        target->style_ = style_;
        target->makeLabel(getText());
    }
}

void UELabel::makeLabel(const std::string& text) {
    removeChild(label_);
    const auto size = float(style_.font.size);
    if (style_.outlined) {
        label_ = engine::LabelTTF::labelWithStringCBG(text, style_.font.face, size, kOutlineWidth,
                                                      style_.color.toARGB(), style_.outlineColor.toARGB());
    } else {
        label_ = engine::LabelTTF::create(text, style_.font.face, size);
        label_->setColor(rgbOf(style_.color));
    }
    label_->setScaleY(-1);
    UIEdit::setAnchorFormImageAnchor(style_.anchor, label_, this);
    addChild(label_);
}

void UELabel::draw() {
    UEComponent::draw();
}

void UELabel::drawAfter() {
    UEComponent::drawAfter();
}

engine::LabelTTF* UELabel::getLabel() const {
    return label_;
}

bool UELabel::checkOwnNode(const engine::Node* node) const {
    // Without the first test a null node would match a label that has no text node yet.
    return node && node == label_.get();
}

void UELabel::setText(const std::string& text) {
    if (label_)
        label_->setString(text);
}

std::string UELabel::getText() const {
    return label_ ? label_->getString() : "";
}

void UELabel::setTextColor(const qv::Color& color) {
    // Kept even without a text node, so getTextColor reports it at once.
    style_.color = color;
    if (label_)
        label_->setColor(rgbOf(color));
}

void UELabel::setTextAnchor(qv::ImageAnchor anchor) {
    style_.anchor = anchor;
    if (label_)
        UIEdit::setAnchorFormImageAnchor(anchor, label_, this);
}

void UELabel::setUnderLine(const qv::Color& color) {
    // Goes to the text node alone and not into the style, so a node rebuilt by makeLabel does not
    // get it back.
    if (label_)
        label_->setUnderLine(rgbOf(color));
}

} // namespace qv_uiedit
