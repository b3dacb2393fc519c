/*
 * Picks the colour of a name and builds single lines of text over a unit's head. A label joins the
 * unit under the caller's tag without a look at what already carries it, so a caller that wants
 * one line checks first.
 */
#include "Classes/unit/NamePlate.h"

#include "Classes/app/screen/Upright.h"
#include "Classes/unit/Unit.h"

namespace quivane {

namespace {

constexpr float kFontSize = 16;
constexpr Rgb kNeutralBlue = 0x45B1F6;

} // namespace

Rgb nameColor(NameColorKind kind) {
    switch (kind) {
    case NameColorKind::Peaceful:
        return name_plate::kCyan;
    case NameColorKind::Hostile:
        return rgb::kRed;
    case NameColorKind::Unattackable:
        return rgb::kYellow;
    // None ends up here too.
    default:
        return kNeutralBlue;
    }
}

engine::LabelTTF* addNameLabel(engine::Node& unit, int tag, const std::string& text, Rgb color, float y,
                               engine::Point anchor) {
    engine::LabelTTF* label = outlinedLabel(text, kFontSize, color);
    // The plates of a crowd then draw in few calls.
    label->shareTexture();
    label->setAnchorPoint(anchor);
    label->setPosition(0, y);
    unit.addChild(label, Unit::kOverlayZ, tag);
    return label;
}

} // namespace quivane
