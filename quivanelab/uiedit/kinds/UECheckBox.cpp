/*
 * Draws one of two pictures along with a label, chosen by a flag that a touch flips. onRead fills
 * in the flag and the pictures, copyTo hands them to another check box, and render looks at the
 * flag each time, so a flip shows at the next draw.
 */
#include "quivanelab/uiedit/kinds/UECheckBox.h"

#include "quivanelab/uiedit/kinds/Pieces.h"

namespace qv_uiedit {

namespace {

constexpr int kTouchPriority = -128;

} // namespace

UECheckBox::UECheckBox() = default;
UECheckBox::~UECheckBox() = default;

void UECheckBox::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UELabel::onRead(reader, element);
    const Attributes attributes(element);
    checked_ = attributes.flag("checked");
    imageAnchor_ = attributes.anchor("imageAnchor");
    imageOffset_ = {attributes.integer("imageOffsetX"), attributes.integer("imageOffsetY")};
    checkedImage_ = readImage(reader, attributes, "imageAtlasChecked", "imagePathChecked");
    uncheckedImage_ = readImage(reader, attributes, "imageAtlasUnchecked", "imagePathUnchecked");
    // Has to follow UELabel::onRead, which ends by switching the label off.
    setEnable(true, kTouchPriority, true);
}

void UECheckBox::copyTo(engine::Node* node) {
    if (auto* target = dynamic_cast<UECheckBox*>(node)) {
        target->checked_ = checked_;
        target->imageAnchor_ = imageAnchor_;
        target->imageOffset_ = imageOffset_;
        copyPiece(checkedImage_, target->checkedImage_);
        copyPiece(uncheckedImage_, target->uncheckedImage_);
    }
    UELabel::copyTo(node);
}

void UECheckBox::onTouchBegan(const qv::TouchEvent*) {
    checked_ = !checked_;
}

void UECheckBox::render(qv::Graphics2D* g) {
    UELabel::render(g);
    // Both pictures are lvalues of one type, so this binds a reference and no ownership moves. A
    // state without a picture draws the label alone.
    if (const auto& image = checked_ ? checkedImage_ : uncheckedImage_)
        image->renderAnchor(g, imageOffset_.x, imageOffset_.y, getWidth(), getHeigh(), imageAnchor_);
}

} // namespace qv_uiedit
