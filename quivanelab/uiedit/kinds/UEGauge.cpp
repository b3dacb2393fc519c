/*
 * Turns a value within a range into a whole percentage and paints a layer over that share of the
 * label's rectangle. setRange and setValue keep the value between the ends, getPercent scales it,
 * filledPart makes a rectangle of the result and render draws the layer there.
 */
#include "quivanelab/uiedit/kinds/UEGauge.h"

#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/kinds/Pieces.h"

#include <algorithm>
#include <cmath>

namespace qv_uiedit {
namespace {

constexpr float kPercent = 100;

} // namespace

UEGauge::Orientation UEGauge::stringToRenderOrientation(std::string_view text) {
    if (text == "RIGTH_2_LEFT")
        return Orientation::RightToLeft;
    if (text == "TOP_2_BOTTOM")
        return Orientation::TopToBottom;
    if (text == "BOTTOM_2_TOP")
        return Orientation::BottomToTop;
    return Orientation::LeftToRight;
}

UEGauge::UEGauge() = default;
UEGauge::~UEGauge() = default;

void UEGauge::setRange(float a, float b) {
    min_ = std::fmin(a, b);
    max_ = std::fmax(a, b);
    // The old value may lie outside the new ends: 50 becomes 20 when the range changes to 0 to 20.
    setValue(value_);
}

void UEGauge::setValue(float value) {
    // A value that is no number fails both comparisons and is stored as it is; getPercent then
    // answers 0.
    value_ = value < min_ ? min_ : value > max_ ? max_ : value;
}

int UEGauge::getPercent() const {
    const float percent = (value_ - min_) / (max_ - min_) * kPercent;
    // An empty range, or a value that is no number, would make the cast to int undefined.
    return std::isfinite(percent) ? int(percent) : 0;
}

void UEGauge::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UELabel::onRead(reader, element);
    const Attributes attributes(element);
    fill_ = reader.getLayout(element.findChild("custom_layout_up"), this);
    orientation_ = stringToRenderOrientation(attributes.text("render_orientation"));
    showPercent_ = attributes.flag("showPercent");
    // The range goes first. In the other order, a value of 250 for a range of 0 to 500 would be
    // cut to 100 by the initial ends.
    setRange(attributes.number("gaugeMin"), attributes.number("gaugeMax"));
    setValue(attributes.number("gaugeValue"));
}

void UEGauge::copyTo(engine::Node* node) {
    if (auto* target = dynamic_cast<UEGauge*>(node)) {
        copyPiece(fill_, target->fill_);
        target->orientation_ = orientation_;
        target->showPercent_ = showPercent_;
        target->setRange(min_, max_);
        target->setValue(value_);
    }
    UELabel::copyTo(node);
}

qv::Rectangle2D UEGauge::filledPart(float fraction) const {
    const float width = getWidth();
    const float height = getHeigh();
    switch (orientation_) {
    case Orientation::RightToLeft:
        // With a width of 200 and a fraction of 0.25 the part starts at 150 and is 50 wide, so it
        // stays against the right edge.
        return {width - width * fraction, 0, width * fraction, height};
    case Orientation::TopToBottom:
        return {0, 0, width, height * fraction};
    case Orientation::BottomToTop:
        return {0, height - height * fraction, width, height * fraction};
    case Orientation::LeftToRight:
        break;
    }
    return {0, 0, width * fraction, height};
}

void UEGauge::render(qv::Graphics2D* g) {
    UELabel::render(g);
    const int percent = getPercent();
    // The percentage is already cut to a whole number, so a value of 1 in a range of 0 to 300
    // gives 0 and draws no fill.
    if (!fill_ || percent <= 0)
        return;
    const qv::Rectangle2D part = filledPart(float(percent) / kPercent);
    fill_->render(g, part.x, part.y, part.width, part.height);
}

} // namespace qv_uiedit
