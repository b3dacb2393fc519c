// Which look each slot shows, and loading it into its layer.

#include "Classes/unit/player/Player.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {

using namespace equip_slot;

namespace {

// A look's id plus one of these is the number of its file.
constexpr uint32_t kClothesBase = 1000;
constexpr uint32_t kPantsBase = 2000;
constexpr uint32_t kHairBase = 3000;
constexpr uint32_t kWeaponBase = 4000;
constexpr uint32_t kFaceBase = 6000;
constexpr uint32_t kBackBase = 7000;
constexpr uint32_t kMountBase = 8000;
/// Added for the second gender, and for the rear half of a mount.
constexpr uint32_t kSecondForm = 100000;

// How long the cache holds on to the pictures.
constexpr float kOwnLevel = 100;
constexpr float kWeaponLevel = 95;
constexpr float kGarmentLevel = 85;
constexpr float kMountLevel = 80;

/// Whose default looks stand in for others when memory or speed is short.
constexpr uint32_t kPlainProfession = 1;
constexpr uint16_t kPlainWeaponType = 1;

/// What everybody wears in the snow battle.
struct SnowLook {
    // Serves both the clothes and the trousers.
    uint32_t garments;
    uint32_t hair;
};
constexpr SnowLook kSnowLooks[] = {{115, 116}, {112, 112}};
constexpr uint32_t kSnowFace = 119;
constexpr uint32_t kSnowBack = 113;

bool isSnowBattle() {
    return MainController::userData->mapKind == MapKind::SnowBattle;
}

bool isLowQuality() {
    // A larger number means a lower quality.
    return GameSetData::getInstance()->getFrameQuality() >= GameSetData::kLowQuality;
}

/// Hair, clothes and trousers, which nobody is without.
bool isPlainSlot(int16_t slot) {
    return slot == kHair || slot == kClothes || slot == kPants;
}

bool isFashionSlot(int16_t slot) {
    // Relies on the three fashion slots, the face and the back being numbered without a gap from
    // kFashionHair to kBack.
    return slot >= kFashionHair && slot <= kBack;
}

int16_t slotCount(std::span<const uint32_t> ids) {
    // Ids beyond the last slot are ignored, and a shorter list leaves the remaining slots as they
    // were.
    return int16_t(std::min<size_t>(ids.size(), kCount));
}

} // namespace

// The slots

void Player::changeEquip(int16_t slot, uint32_t id, uint16_t weaponType, uint32_t listenerId) {
    if (slot < 0 || slot >= kCount)
        return;
    // An id of 0 does not erase a plain slot, so there is still a look to return to when the
    // fashion over it is taken off.
    if (id != 0 || !isPlainSlot(slot))
        equip_[slot] = id;

    if (id != 0 && !wearsWholeLook()) {
        if (lowResEquip_)
            return;
        if (isFashionSlot(slot) && isLowQuality())
            return loadPlainLook(slot);
    }
    loadSlot(slot, id, weaponType);

    if (ChangeEquipListener* listener = equipListener_.get()) {
        const bool transformed = MainController::userData->getAvator() == kTransformed;
        listener->changeEquip(slot, transformed ? listenerId : id, uint8_t(weaponType));
    }
}

void Player::loadSlot(int16_t slot, uint32_t id, uint16_t weaponType) {
    // Taking off fashion uncovers the plain look: with fashion hair 0 and hair 12 recorded, 12 is
    // loaded.
    const auto idOr = [&](int16_t plainSlot) { return id != 0 ? id : equip_[plainSlot]; };
    switch (slot) {
    case kWeapon:
        weaponType_ = weaponType;
        return addWeapon(uint16_t(id));
    case kHair:
        // Under fashion hair the plain hair is only recorded, not loaded. Clothes and trousers
        // follow the same rule.
        if (equip_[kFashionHair] == 0)
            addHair(equip_[kHair], true, false);
        return;
    case kClothes:
        if (equip_[kFashionClothes] == 0)
            addClothes(equip_[kClothes], true, false);
        return;
    case kPants:
        // Trousers go by the id passed in, so a 0 loads nothing, whereas hair and clothes load the
        // recorded id again.
        if (equip_[kFashionPants] == 0 && id != 0)
            addPants(id, true, false);
        return;
    case kFashionHair:
        return addHair(idOr(kHair), true, false);
    case kFashionClothes:
        return addClothes(idOr(kClothes), true, false);
    case kFashionPants:
        return addPants(idOr(kPants), true, false);
    case kFace:
        return addFace(id);
    case kBack:
        return addRoleBack(id);
    }
}

void Player::loadPlainLook(int16_t fashionSlot) {
    switch (fashionSlot) {
    case kFashionHair:
        return addHair(defaultLook(kHair, kPlainProfession), true, false);
    case kFashionClothes:
        return addClothes(defaultLook(kClothes, kPlainProfession), true, false);
    case kFashionPants:
        return addPants(defaultLook(kPants, kPlainProfession), true, false);
    case kFace:
        return addFace(0);
    case kBack:
        return addRoleBack(0);
    }
}

void Player::setEquipArray(std::span<const uint32_t> ids) {
    for (int16_t slot = 0; slot < slotCount(ids); ++slot) {
        // Written directly because changeEquip would keep the old id of a plain slot when the new
        // one is 0.
        equip_[slot] = ids[slot];
        changeEquip(slot, ids[slot], 0, 0);
    }
}

void Player::refreshEquip() {
    // setEquipArray passes weapon type 0 for every slot, and loading the weapon slot stores it, so
    // the real type is saved here and put back before the action is set again.
    const uint16_t weaponType = weaponType_;
    setEquipArray(equip_);
    weaponType_ = weaponType;
    setAction(action_);
}

void Player::setDefaultEquip(uint32_t, uint32_t profession) {
    // Only records the ids; the caller has to load them, as reset does.
    for (int16_t slot = 0; slot < kCount; ++slot)
        equip_[slot] = defaultLook(slot, profession);
}

void Player::setFashion(std::span<const uint32_t> ids) {
    for (int16_t slot = 0; slot < slotCount(ids); ++slot) {
        // Records without loading. Hair, clothes and trousers are passed over, but the weapon slot
        // is taken along with the fashion.
        if (!isPlainSlot(slot))
            equip_[slot] = ids[slot];
    }
}

void Player::reset() {
    setDefaultEquip(getGender(), getPro());
    for (const int16_t slot : {kFashionClothes, kFashionPants, kFashionHair})
        changeEquip(slot, equip_[slot], 0, 0);
    setAction(action_);
    resetZorder();
    setFrame();
    setEquipArray(equip_);
}

void Player::changePro(uint8_t profession) {
    profession_ = profession;
    // Fashion worn over these slots stays on show; the new defaults are then only recorded.
    for (const int16_t slot : {kHair, kClothes, kPants}) {
        equip_[slot] = defaultLook(slot, profession);
        changeEquip(slot, equip_[slot], 0, 0);
    }
}

void Player::changeAvatar(uint8_t profession) {
    changePro(profession);
    weaponType_ = getWeaponType(profession);

    auto* flash =
        ui::SimpleAnimat::createFromPathAndSrcId("g2d/effect/effect_004009/output/effect.xml", "004009");
    // The effect is mere decoration: profession and weapon type have already changed by now.
    if (!flash)
        return;
    flash->setLifeEndWithPlayEnd(true);
    addChild(flash, kOverlayZ);
    flash->play();
}

uint16_t Player::getWeaponType(uint8_t profession) {
    const uint32_t kind = professionClass(profession);
    const uint32_t stage = profession % 10;
    // Stages outside 2 to 5 and classes above 3 give type 0, which stanceFor and attackFor treat
    // as their default case.
    if (kind > 3 || stage < 2 || stage > 5)
        return 0;
    // Each class has two weapons: one for the second and third stage, one for the fourth and fifth.
    return uint16_t(2 * kind + stage / 2);
}

void Player::changeToLowResEquip(bool on) {
    if (lowResEquip_ == on)
        return;
    lowResEquip_ = on;
    if (!on)
        return setEquipArray(equip_);

    removeParticleEffect(0, 0);
    for (const int16_t slot : {kFashionPants, kFashionClothes, kFashionHair})
        loadPlainLook(slot);
    addWeapon(uint16_t(defaultLook(kWeapon, kPlainProfession)));
    weaponType_ = kPlainWeaponType;
    addRoleBack(0);
    addFace(0);
}

// The layers

uint32_t Player::genderOffset() const {
    return gender_ * kSecondForm;
}

float Player::partLevel(float forOthers) const {
    // A copy in a panel keeps its pictures as long as the player's own figure does.
    return wearsWholeLook() ? kOwnLevel : forOthers;
}

uint32_t Player::loadEquipWithCheck(int16_t slot, uint32_t id, bool keep) const {
    // The snow battle comes first and overrides even keep and a figure that wears its whole look.
    if (isSnowBattle()) {
        const SnowLook& look = kSnowLooks[gender_ != 0];
        return slot == kHair ? look.hair : look.garments;
    }
    const bool limited = PublicConst::getInstance()->equipLimited || isLowQuality();
    return limited && !keep && !wearsWholeLook() ? defaultLook(slot, kPlainProfession) : id;
}

void Player::loadPart(Layer layer, uint32_t file, uint32_t sprite, bool async, bool keep, float level) {
    layers_[layer]->loadAnimation("g2d/avatar/item_" + editorName(file) + "/output/item.bin",
                                  editorName(sprite), async, keep, level);
}

void Player::loadGarment(Layer layer, uint32_t number, bool async, bool keep) {
    // For gender 1, clothes 115 become 1000 + 115 + 100000 = 101115, which names both the file and
    // the sprite.
    loadPart(layer, number + genderOffset(), number + genderOffset(), async, keep, partLevel(kGarmentLevel));
}

void Player::addClothes(uint32_t id, bool async, bool keep) {
    loadGarment(kClothesLayer, kClothesBase + loadEquipWithCheck(kClothes, id, keep), async, keep);
}

void Player::addPants(uint32_t id, bool async, bool keep) {
    loadGarment(kPantsLayer, kPantsBase + loadEquipWithCheck(kPants, id, keep), async, keep);
}

void Player::addHair(uint32_t id, bool async, bool keep) {
    const uint32_t look = loadEquipWithCheck(kHair, id, keep);
    // Used only when the look is 0: nation 1 then gets file 3000 and the others 3001, before the
    // gender is added.
    const uint32_t nationHair = nation_ == 1 ? 0 : 1;
    loadGarment(kHairLayer, kHairBase + (look != 0 ? look : nationHair), async, keep);
}

void Player::loadAccessory(Layer layer, uint32_t file, bool async, float level) {
    // File 0 stands for an empty slot and clears the layer. Otherwise both genders share one file
    // and differ by sprite: face 12 for gender 1 is sprite 106012 in file 6012.
    if (file == 0)
        layers_[layer]->removeAnim();
    else
        loadPart(layer, file, file + genderOffset(), async, false, level);
}

void Player::addFace(uint32_t id) {
    const uint32_t look = isSnowBattle() ? kSnowFace : id;
    loadAccessory(kFaceLayer, look != 0 ? kFaceBase + look : 0, true, partLevel(kGarmentLevel));
}

void Player::addRoleBack(uint32_t id) {
    const uint32_t look = isSnowBattle() ? kSnowBack : id;
    loadAccessory(kBackLayer, look != 0 ? kBackBase + look : 0, true, kGarmentLevel);
}

void Player::addWeapon(uint16_t id) {
    // The old shield goes first, since the new weapon may name none.
    addShield(0);
    // A weapon's sprite may name the shield that goes with it.
    SpriteExt1* weapon = layers_[kWeaponLayer];
    // The listener is set for this one load, which is not asynchronous, so that loadExt can
    // receive the shield; it is withdrawn straight afterwards.
    weapon->setLoadListener(this);
    loadAccessory(kWeaponLayer, id != 0 ? uint16_t(kWeaponBase + id) : 0, false, kWeaponLevel);
    weapon->setLoadListener(nullptr);
    if (isSnowBattle())
        weapon->setScale(0);
}

void Player::addShield(uint32_t id) {
    loadAccessory(kShieldLayer, id, false, kWeaponLevel);
    if (isSnowBattle())
        layers_[kShieldLayer]->setScale(0);
}

void Player::addHorse(uint16_t id, bool async, bool keep) {
    // The rear half stays loaded: having no animations on foot, it hides itself.
    if (id == 0)
        return layers_[kMountFrontLayer]->removeAnim();
    const uint32_t file = kMountBase + id;
    // Only the hero's own mount is kept as long as his figure: a copy in a panel keeps the others' level.
    const float level = isLocalPlayer() ? kOwnLevel : kMountLevel;
    // Mount 5 has both halves in file 8005: the front is sprite 8005, the rear 108005.
    loadPart(kMountFrontLayer, file, file, async, keep, level);
    loadPart(kMountRearLayer, file, file + kSecondForm, async, keep, level);
}

void Player::loadResutl(bool ok, int) {
    // The action is applied again once a load has succeeded; a failed load changes nothing.
    if (ok)
        setAction(action_);
}

void Player::loadExt(const std::string& key, const std::string& value) {
    // The value is the shield's full file number; no base is added to it.
    if (key == "shield")
        addShield(uint32_t(qv::stringToInt(value)));
}

bool Player::isLoaded(Layer layer) const {
    return layers_[layer]->getMeta() != nullptr;
}

bool Player::checkLoading() {
    return areGarmentsLoaded();
}

bool Player::areGarmentsLoaded() const {
    return isLoaded(kClothesLayer) && isLoaded(kPantsLayer) && isLoaded(kHairLayer);
}

bool Player::checkEquipIsLoadFinish() const {
    // An empty slot is not waited for; only a recorded id whose layer has no data yet holds things
    // up.
    const auto awaits = [this](int16_t slot, Layer layer) { return equip_[slot] != 0 && !isLoaded(layer); };
    if (!areGarmentsLoaded() || awaits(kWeapon, kWeaponLayer))
        return false;
    // In the low modes face and back may be left unloaded although equip_ still records them, so
    // waiting for them would never end.
    if ((awaits(kFace, kFaceLayer) || awaits(kBack, kBackLayer)) && !lowResEquip_ && !isLowQuality())
        return false;
    // A mount counts only while riding, and then both halves must be there; with mounts switched
    // to low resolution it is not awaited.
    return !mounted_ || lowResHorse_ || (isLoaded(kMountFrontLayer) && isLoaded(kMountRearLayer));
}

} // namespace quivane
