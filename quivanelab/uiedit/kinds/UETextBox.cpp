/*
 * Lays text out in a child box set 3 in from the component's edges. onRead prepares the text
 * attribute, builds the box and puts in the first text through setText, which later calls use to
 * replace it. getText reads from the box, so no second copy is kept here.
 */
#include "quivanelab/uiedit/kinds/UETextBox.h"

#include "quivanelab/core/StringConvert.h"
#include "quivanelab/ui/text/SimpleTextBox.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

#include <algorithm>

namespace qv_uiedit {
namespace {

constexpr int kInset = 3;
constexpr int kShadowOutlineWidth = 1;
constexpr int kTouchPriority = -128;

/// A side shorter than its insets leaves nothing, where wrapping round to 16 bits would lay the text out some
/// 65000 points wide.
uint16_t innerLength(int length) {
    // A length of 200 gives 194; a length of 4 is first raised to 6 and gives 0.
    return uint16_t(std::max(length, 2 * kInset) - 2 * kInset);
}

} // namespace

UETextBox::UETextBox() = default;
UETextBox::~UETextBox() = default;

void UETextBox::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    const Attributes attributes(element);
    const qv::Font font = reader.getDefaultFont();
    attribute_ = {attributes.color("textColor"), float(attributes.fontSize("text_size", font.size)),
                  font.face};

    box_ = qv::SimpleTextBox::node(innerLength(attributes.integer("width")),
                                   innerLength(attributes.integer("height")));
    // Both offsets have to be exactly 1 for a border; 1 and 0, or 2 and 2, give none.
    if (attributes.integer("text_shadow_x") == 1 && attributes.integer("text_shadow_y") == 1)
        box_->getTextLayer()->setBorder(kShadowOutlineWidth, attributes.color("text_shadow_dcolor"));
    box_->getTextLayer()->setAntialias(attributes.flag("enable_antialiasing"));
    box_->setLayerRect(nullptr);
    box_->setEnable(true, kTouchPriority, true);
    box_->setPosition(kInset, kInset);
    // setText needs the box and attribute_, so both are set by now. The qualified name keeps a
    // subclass's override from running during the read.
    UETextBox::setText(attributes.text("Text"));
    addChild(box_);
}

void UETextBox::setText(const std::string& text) {
    if (!box_)
        return;
    // appendText adds to what is there, so the old text has to go first.
    box_->clearText();
    box_->appendText(qv::AttributedString(qv::StringConvert::utf8ToWS(text), attribute_));
}

std::string UETextBox::getText() const {
    return box_ ? box_->getTextLayer()->getText().toString() : "";
}

qv::SimpleTextBox* UETextBox::getTextBox() const {
    return box_;
}

bool UETextBox::checkOwnNode(const engine::Node* node) const {
    return node && node == box_.get();
}

} // namespace qv_uiedit
