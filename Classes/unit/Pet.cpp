/*
 * Shows a pet either as its own figure or as one plain figure shared by all, and keeps its name
 * and its master's name over the scaled body. The actor asked for is remembered even while the
 * plain one is loaded, which is how the pet finds its way back. Both kinds of load take the same
 * path, ending with the name lines, whose height depends on the new body and scale.
 */
#include "Classes/unit/Pet.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/PublicConst.h"
#include "Classes/pet/QualityToColor.h"
#include "Classes/unit/SpriteExt1.h"

namespace quivane {

namespace {

constexpr uint16_t kPlainActor = 1082;
constexpr uint16_t kPlainScale = 9;
constexpr float kNameGap = 10;
// Indexed by what QualityToColor gives, which must stay within 0 to 5.
constexpr Rgb kColorOfClass[] = {rgb::kWhite, rgb::kWhite, 0x3D84DC, 0xFF00FF, 0xF19C9F, 0xEB6100};

bool petsAreLimited() {
    return PublicConst::getInstance()->petLimited ||
           GameSetData::getInstance()->getFrameQuality() > GameSetData::kMiddleQuality;
}

} // namespace

Pet* Pet::initPet() {
    auto* pet = engine::create<Pet>();
    pet->setDirection(dir::kDown);
    return pet;
}

void Pet::setSpriteScale(uint16_t tenths) {
    displayScale_ = tenths / 10.0f * scaleFactor_;
    scaleBodyAndShadow(displayScale_);
}

void Pet::setShow(uint16_t, uint16_t actorId, bool async, bool keep, float level) {
    actorId_ = actorId;
    // The player's own pet, and a load that is to be kept, get the real figure whatever the
    // limits.
    if (!keep && !isMyPet_ && petsAreLimited())
        loadFigure(kPlainActor, kPlainScale, async, keep, level);
    else
        loadFigure(actorId, scale, async, keep, level);
}

void Pet::loadFigure(uint16_t actorId, uint16_t tenths, bool async, bool keep, float level) {
    setSpriteScale(tenths);
    body_->loadActor(actorId, async, keep, level);
    setAction(getAction());
    refreshName();
}

void Pet::changeToLowRes(bool low) {
    // Stores the new state and stops if it is the old one, so a repeated call loads nothing.
    if (std::exchange(lowRes_, low) == low)
        return;
    if (!low)
        refreshPet();
    else if (!isMyPet_)
        loadFigure(kPlainActor, kPlainScale, true, false, kReleaseLevel);
}

void Pet::refreshPet() {
    setShow(actorId_, actorId_, true, false, kReleaseLevel);
}

void Pet::setShowName(bool show) {
    if (!show) {
        removeChildByTag(unit_tag::kName);
        removeChildByTag(unit_tag::kTitle);
        return;
    }
    if (!getChildByTag(unit_tag::kName))
        addNameLabel(*this, unit_tag::kName, getMonsterName(), kColorOfClass[QualityToColor(quality_)],
                     nameY());
    // Comes after the name, because the master's line takes its height from the name label.
    showMasterName();
}

void Pet::showMasterName() {
    if (masterName_.empty())
        return removeChildByTag(unit_tag::kTitle);
    const Rgb color = nameColor(nameColorType_);
    if (auto* label = getChildByTag<engine::LabelTTF>(unit_tag::kTitle))
        label->setColor(engine::Color3::fromRgb(color));
    else
        addNameLabel(*this, unit_tag::kTitle, masterName_, color, masterNameY());
}

void Pet::refreshName() {
    if (engine::Node* name = getChildByTag(unit_tag::kName))
        name->setPosition(0, nameY());
    if (engine::Node* master = getChildByTag(unit_tag::kTitle))
        master->setPosition(0, masterNameY());
}

// The body's top is unscaled, so the scale is applied here: -100 at 0.9 gives -90, and the gap
// makes it -100. The master's line then stands at -120, or at -100 if there is no name.
float Pet::nameY() const {
    return bodyTop() * displayScale_ - kNameGap;
}

float Pet::masterNameY() const {
    const engine::Node* name = getChildByTag(unit_tag::kName);
    return name ? name->getPositionY() - name_plate::kLineHeight : nameY();
}

} // namespace quivane
