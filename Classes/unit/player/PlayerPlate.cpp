// What shows around the figure: name plate, selection ring, particles and after-images.

#include "Classes/unit/player/Player.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/Text.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/player/IncidentalImage.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

namespace quivane {

using engine::LabelTTF;
using name_plate::kLineHeight;

namespace {

// Keeps the labels, ring and particles on a player's node in step with the fields that describe
// the player. The relation from `checkPVPInfo` picks both the ring and the text colour, and
// `setSelectedEffect` ties ring and plate together. `selectState_` and `nameColourState_` remember
// what was last drawn, and an unchanged relation skips the redraw, so whatever destroys the ring
// or the name must also reset its memory. `showPlate` writes the lines, while `placePlate` only
// moves those that exist.
constexpr TextId kTransformedMark{TextFile::UtilExt, 251};

// Smaller values lie higher over the figure, which is why clearances are subtracted and each
// further line takes a smaller y.
constexpr float kPlateY = -130;
/// Where the name line returns to when it is drawn again; a VIP badge moves it aside until then.
constexpr float kNameX = 0;
/// On top of a mount's own offset.
constexpr float kRiderClearance = 8;

constexpr int kVipBadgeTag = 11;
constexpr int kMaxVipLevel = 10;
constexpr int kMaxNarrowVipLevel = 7;
constexpr uint32_t kVipBadgeLevel = 100;

// The seconds for which the first after-image stays, and which the last one almost reaches.
constexpr float kShortestAfterImage = 0.06f;
constexpr float kLongestAfterImage = 0.5f;

bool arePlatesAlwaysShown() {
    return GameSetData::getInstance()->isPlayerInfo();
}

unsigned ringFor(NameColorKind relation) {
    switch (relation) {
    case NameColorKind::Hostile:
        return Unit::SelectRing::Monster;
    case NameColorKind::Unattackable:
        return Unit::SelectRing::Npc;
    default:
        return Unit::SelectRing::Friend;
    }
}

} // namespace

// Fights between players

NameColorKind Player::checkPVPInfo() const {
    const GameWorld* world = GameWorld::current();
    // The world is tested here because the last line reads the local player through it.
    if (isLocalPlayer() || !isEnemy() || !canPK() || !world)
        return NameColorKind::Peaceful;
    // An enemy is hostile only if both sides can fight; if just the local player cannot, the enemy
    // is unattackable.
    return world->getUser()->canPK() ? NameColorKind::Hostile : NameColorKind::Unattackable;
}

void Player::setPVPFlag(uint16_t flags) {
    if (std::exchange(pvpFlag_, flags) == flags)
        return;
    // Virtual: on the local player this refreshes the aim's ring and the other plates instead of a
    // ring of its own.
    updateSelectEff();
    if (GameWorld* world = GameWorld::current(); world && needUpdateInfo())
        world->updatePetName(this);
}

bool Player::needUpdateInfo() const {
    return isSelected() || arePlatesAlwaysShown();
}

// The selection ring

bool Player::isSelected() const {
    // A hidden ring counts as not selected.
    return selectEffect_ && selectEffect_->isVisible();
}

void Player::removeRing() {
    if (selectEffect_)
        removeChild(std::exchange(selectEffect_, nullptr));
    // A ring rebuilt for an unchanged relation would otherwise not come back.
    selectState_ = NameColorKind::None;
}

void Player::setSelectedEffect(bool on) {
    if (!on) {
        setSelect(false, SelectRing::Friend);
        // `checkPVPInfo` never gives `None`, so the next selection always differs from this and
        // draws a ring again.
        selectState_ = NameColorKind::None;
    } else if (const NameColorKind relation = checkPVPInfo(); relation != selectState_) {
        removeRing();
        selectState_ = relation;
        setSelect(true, ringFor(relation));
    }
    setShowName(on);
}

void Player::updateSelectEff() {
    // Must be read before `removeRing`, since the ring itself is the only record of the selection.
    const bool wasSelected = isSelected();
    removeRing();
    if (wasSelected)
        setSelectedEffect(true);
    else if (arePlatesAlwaysShown())
        setShowName(true);
}

// The name plate

float Player::plateY() const {
    // With a shown mount whose offset is 30 this gives -130 - 8 - 30 = -168; on foot, or with
    // mounts hidden, it stays -130.
    return horse_ != 0 && areMountsShown() ? kPlateY - kRiderClearance - horseOffset_ : kPlateY;
}

void Player::setPlayerTitle(std::string title) {
    title_ = std::move(title);
    setShowName(true);
}

void Player::setShowName(bool show) {
    // The local player has no plate: `User::setShowOnHook` uses the same name tag for its caption,
    // which must not be overwritten or removed from here.
    if (isLocalPlayer())
        return;
    if (show)
        return showPlate();
    if (arePlatesAlwaysShown())
        return;
    for (const int tag : {unit_tag::kName, unit_tag::kTitle, unit_tag::kGuild, unit_tag::kSpouse})
        removeChildByTag(tag);
    // `showPlate` writes the name only for a changed relation, so with the label gone that memory
    // has to go too, or the name would not come back.
    resetDrawNameType();
}

void Player::showPlate() {
    const NameColorKind relation = checkPVPInfo();
    const Rgb color = nameColor(relation);
    float y = plateY();
    // A new name or mark with the same relation is not drawn until the remembered relation is
    // reset.
    if (std::exchange(nameColourState_, relation) != relation) {
        const std::string mark = avatar_ == kTransformed ? text(kTransformedMark) : "";
        writePlateLine(unit_tag::kName, name_ + mark + serverName_, color);
        getChildByTag(unit_tag::kName)->setPosition(kNameX, y);
    }
    // Comes after the name line, because the badge is a child of that label.
    updateVipSp(vipLevel_);

    // The title stays where it was first put; the lines below it follow the new one.
    if (auto* title = getChildByTag<LabelTTF>(unit_tag::kTitle))
        title->setString(title_);
    else
        addNameLabel(*this, unit_tag::kTitle, title_, rgb::kWhite, y - kLineHeight, name_plate::kHanging);
    // Empty lines take no room. On foot with a title but no guild, the title is at -130 less one
    // line height, and the empty guild label and the spouse share the place one line further.
    if (!title_.empty())
        y -= kLineHeight;

    writePlateLine(unit_tag::kGuild, guildName_, relation == NameColorKind::Peaceful ? rgb::kGreen : color);
    getChildByTag(unit_tag::kGuild)->setPosition(0, y - kLineHeight);
    if (!guildName_.empty())
        y -= kLineHeight;

    writePlateLine(unit_tag::kSpouse, coupleName_, rgb::kGreen);
    getChildByTag(unit_tag::kSpouse)->setPosition(0, y - kLineHeight);
}

void Player::writePlateLine(int tag, const std::string& line, Rgb color) {
    auto* label = getChildByTag<LabelTTF>(tag);
    if (!label) {
        // The place is provisional; callers set the final one after writing.
        addNameLabel(*this, tag, line, color, plateY(), name_plate::kHanging);
        return;
    }
    // A label renders again only for what has changed.
    label->setString(line);
    label->setColorCBG(color, rgb::kBlack);
}

void Player::placePlate() {
    float y = plateY();
    const auto place = [&](int tag, bool takesRoom) {
        if (engine::Node* label = getChildByTag(tag))
            label->setPosition(0, y);
        // Room depends on the text and not on whether the label exists, which gives the same
        // places as `showPlate`.
        if (takesRoom)
            y -= kLineHeight;
    };
    place(unit_tag::kName, true);
    place(unit_tag::kTitle, !title_.empty());
    place(unit_tag::kGuild, !guildName_.empty());
    place(unit_tag::kSpouse, true);
    updateVipSp(getVipLevel());
}

void Player::updateVipSp(int level) {
    engine::Node* label = getChildByTag(unit_tag::kName);
    if (!label)
        return;
    if (level < 1 || level > kMaxVipLevel) {
        label->removeChildByTag(kVipBadgeTag);
        return;
    }
    // The level is compared only if a badge is there. A recreated name label has none, so its
    // badge is built even for an unchanged level.
    if (label->getChildByTag(kVipBadgeTag) && std::exchange(vipLevel_, level) == level)
        return;

    MyResourceManager* cache = MyResourceManager::getInstance(true);
    const std::string path = "uieffect/vip/vip" + std::to_string(level) + ".xml";
    auto* badge = ui::SimpleAnimat::createFromPathAndSrcId(cache, path, "gif");
    if (!badge)
        return;
    cache->setResourceInfo(badge->getCellResource(), true, kVipBadgeLevel, 0);
    badge->setEnableCyc(true);
    badge->play();

    // Level 9 puts the badge at -20 and moves the name to 10; level 3 gives -12 and 6.
    const float room = level > kMaxNarrowVipLevel ? 20 : 12;
    badge->setScaleY(-1);
    badge->setAnchorPoint({1, 0.5f});
    badge->setPosition(-room, label->getContentSize().height / 2);
    // The old badge goes only once its successor exists, so a failed load leaves it in place.
    label->removeChildByTag(kVipBadgeTag);
    label->addChild(badge, 0, kVipBadgeTag);
    label->setPositionX(room / 2);
}

// Particles

ParticleManage& Player::particleManager() {
    if (!particles_)
        particles_ = std::make_unique<ParticleManage>(this, layers_[kWeaponLayer]);
    return *particles_;
}

// Needs an existing manager. A reference got earlier from `particleManager` may dangle afterwards.
void Player::dropEmptyParticleManager() {
    if (particles_->isEmpty())
        particles_.reset();
}

void Player::createParticleEffect(int id, int kind) {
    if (lowResEquip_ && !isLocalPlayer())
        return;
    // A failed first effect would leave an empty manager behind, so it is dropped again.
    if (!particleManager().createParticleEffect(id, ParticleManage::Kind(kind)))
        dropEmptyParticleManager();
    if (ChangeEquipListener* listener = equipListener_.get())
        listener->createParticleEffect(id, kind);
}

void Player::removeParticleEffect(int id, int kind) {
    if (!particles_)
        return;
    // Id 0 stands for all effects.
    if (id == 0)
        particles_->removeAllEffect();
    else
        particles_->removeParticleEffect(id);
    dropEmptyParticleManager();
    if (ChangeEquipListener* listener = equipListener_.get())
        listener->removeParticleEffect(id, kind);
}

void Player::createParticleEffectByArray(std::span<const ParticleManage::SavedEffect> effects) {
    // Goes straight to the manager: the listener is not told and the low-resolution test does not
    // apply.
    ParticleManage& manager = particleManager();
    for (const auto [id, kind] : effects)
        manager.createParticleEffect(id, kind);
}

// After-images

void Player::createIncidentalImage(engine::Point from, engine::Point to, float step) {
    if (!addSpriteListener_ || step <= 0)
        return;
    // A distance shorter than one step gives 0, so the loop, which divides by the count, is not
    // entered.
    const int count = int(from.distanceTo(to) / step);
    for (int index = 0; index < count; ++index) {
        // Four images last 0.06, 0.17, 0.28 and 0.39 seconds, so the trail fades from the start
        // towards the end.
        const float lifetime =
            kShortestAfterImage + index * (kLongestAfterImage - kShortestAfterImage) / count;
        // The start is left out and the last image lies on the end: a distance of 110 with step 25
        // gives 4 images, 27.5 apart.
        const engine::Point place = from + (to - from) / count * (index + 1);
        IncidentalImage* image = IncidentalImage::initIncidentalImage(*this, lifetime);
        image->setPosition(std::max(0, int(place.x)), std::max(0, int(place.y)));
        addSpriteListener_->addSp(image, false, false, GameWorld::kUnitLayer);
    }
}

} // namespace quivane
