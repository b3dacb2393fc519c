/*
 * Draws a picture about the centre of its box, turned and scaled by amounts from the layout.
 * onRead turns the layout's percentages into factors, copyTo carries them along with the picture,
 * and render applies them through the graphics transform.
 */
#include "quivanelab/uiedit/kinds/UEImageBox.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/uiedit/kinds/Pieces.h"

namespace qv_uiedit {
namespace {

constexpr float kPercent = 100;

} // namespace

UEImageBox::UEImageBox() = default;
UEImageBox::~UEImageBox() = default;

std::string UEImageBox::getImagePath() const {
    return image_ ? image_->path : "";
}

void UEImageBox::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    const Attributes attributes(element);
    image_ = readImage(reader, attributes, "imageAtlas", "imagePath");
    imageRotation_ = attributes.number("x_rotate");
    // A layout value of 150 becomes the factor 1.5.
    imageScaleX_ = attributes.number("x_scaleX") / kPercent;
    imageScaleY_ = attributes.number("x_scaleY") / kPercent;
    setEnable(false);
}

void UEImageBox::copyTo(engine::Node* node) {
    if (auto* target = dynamic_cast<UEImageBox*>(node)) {
        copyPiece(image_, target->image_);
        target->imageRotation_ = imageRotation_;
        target->imageScaleX_ = imageScaleX_;
        target->imageScaleY_ = imageScaleY_;
    }
    UEComponent::copyTo(node);
}

void UEImageBox::render(qv::Graphics2D* g) {
    UEComponent::render(g);
    if (!image_)
        return;
    const engine::Point centre = wholeCentre();
    g->pushTransform();
    g->translate(centre.x, centre.y);
    g->rotate(imageRotation_);
    g->scale(imageScaleX_, imageScaleY_);
    // The origin now lies at the box's centre, so half the region is taken off each way: a 40 by
    // 20 picture starts at -20, -10 and turns about its own middle.
    image_->render(g, -image_->region.width / 2, -image_->region.height / 2);
    g->popTransform();
}

} // namespace qv_uiedit
