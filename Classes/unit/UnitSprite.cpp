/*
 * Keeps the running state of a fighting unit, between the server's orders and what the subclass
 * shows. Each update floats at most one queued number, ages the buffs and drops those that have
 * run out. A skill's timers and aim are set as it starts; the subclass must then keep calling
 * skillCharging, which update here does not do, to reach toSkillFire and cancelSkill. Shifts into
 * a tile go through the world where the drawing order may change. The world and the buff listener
 * may be absent, so they are tested before a call on them.
 */
#include "Classes/unit/UnitSprite.h"

#include "Classes/battle/BlinkSkill.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/unit/State.h"
#include "Classes/unit/UnitListeners.h"
#include "quivanelab/core/Random.h"

namespace quivane {

namespace {

/// Added to the server's wind-up and channel times, which cover the way there and back.
constexpr float kLatencyAllowance = 0.3f;

// The numbers that follow each other within a burst fan out to one side.
constexpr float kBurstStart = 0.1f;
// The clock starts with a burst's first number and later ones do not restart it, so a burst lasts
// about 1.9 seconds.
constexpr float kBurstEnd = 2;
constexpr int kUpdatesBetweenHitSounds = 100;

// Takes tenths of a second: 15 gives 1.5 + 0.3 = 1.8 seconds. Zero stays zero without the
// allowance, because the callers read it as no such phase.
float skillSeconds(float tenths) {
    return tenths > 0 ? tenths / 10 + kLatencyAllowance : 0;
}

UnitSprite::HitSound hitSoundOf(const DamagedData& damage) {
    using enum UnitSprite::HitSound;
    if (damage.isHit())
        return Hit;
    if (damage.isRecoveryHp())
        return RecoveryHp;
    return damage.isRecoveryMp() ? RecoveryMp : Other;
}

/// The pixel of a row or column at which a coordinate from outside is put down.
struct Landing {
    float goingBack;
    float goingOn;
};
// A unit shifted to a lower tile lands on that tile's last pixel, one shifted to a higher tile on
// its first, which is the shortest way in.
constexpr Landing kOnTheEdge{kTileSize - 1, 0};
constexpr Landing kWellInside{20, 10};

// A coordinate already in the tile comes back unchanged, so callers can compare for equality to
// see whether a shift is needed. On the edge, going from tile 5 to tile 4 gives 4 * kTileSize +
// kTileSize - 1.
float intoTile(float coordinate, float tile, Landing landing) {
    const int present = int(coordinate / kTileSize);
    if (tile == present)
        return coordinate;
    return tile * kTileSize + (tile < present ? landing.goingBack : landing.goingOn);
}

// The cast is unchecked and holds because addBuff fills the holder with State objects; nothing
// else may be added there.
State& asBuff(engine::Node* child) {
    return *static_cast<State*>(child);
}

} // namespace

void UnitSprite::update(float seconds) {
    // The clock runs before the number is shown, so a burst that has just ended cannot claim it.
    runBurstClock(seconds);
    showDamage();
    if (hitSoundCooldown_ > 0)
        --hitSoundCooldown_;
    countBuffTime(seconds);
    doAlpha();
}

// Position

void UnitSprite::resetDirection() {
    const Unit* aim = getAim();
    if (!aim)
        return;
    const int dx = int(aim->getPositionX()) - int(getPositionX());
    const int dy = int(aim->getPositionY()) - int(getPositionY());
    // Equal distances favour neither axis, so the present direction stays. This also covers an aim
    // at the same pixel, where both are 0.
    if (std::abs(dx) != std::abs(dy))
        changeDir(getMoveDirection(0, 0, dx, dy));
}

// Travel along x is judged by the column and travel along y by the row. An invalid direction never
// counts as reached.
bool UnitSprite::isReached(engine::Point tile, int16_t direction) const {
    const engine::Point here = tileAt(getPosition());
    return dir::isValid(direction) && (dir::isHorizontal(direction) ? tile.x == here.x : tile.y == here.y);
}

bool UnitSprite::canReach(engine::Point tile, int16_t direction) const {
    const engine::Point here = tileAt(getPosition());
    switch (direction) {
    case dir::kUp:
        return tile.y <= here.y && tile.x == here.x;
    case dir::kLeft:
        return tile.x <= here.x;
    case dir::kDown:
        return tile.y >= here.y;
    case dir::kRight:
        return tile.x >= here.x;
    default:
        return false;
    }
}

void UnitSprite::fixMovePosition(engine::Point tile, int16_t direction) {
    // Only the coordinate across the travel is corrected; the one along it belongs to the movement
    // itself.
    if (dir::isHorizontal(direction))
        fixRow(tile);
    else if (dir::isValid(direction))
        fixColumn(tile);
}

void UnitSprite::fixPosition(engine::Point tile) {
    fixRow(tile);
    fixColumn(tile);
}

void UnitSprite::fixRow(engine::Point tile) {
    const float y = intoTile(getPositionY(), tile.y, kOnTheEdge);
    if (y != getPositionY())
        placeAt({getPositionX(), y});
}

void UnitSprite::fixColumn(engine::Point tile) {
    // The drawing order depends on y alone, so the world need not know.
    setPositionX(intoTile(getPositionX(), tile.x, kOnTheEdge));
}

void UnitSprite::restPosition(engine::Point tile) {
    const engine::Point position{intoTile(getPositionX(), tile.x, kWellInside),
                                 intoTile(getPositionY(), tile.y, kWellInside)};
    // Both axes move in one call. Unlike placeAt, this does nothing for a unit without a world.
    if (position != getPosition() && addSpriteListener_)
        addSpriteListener_->setPosition(this, position);
}

void UnitSprite::placeAt(engine::Point position) {
    if (addSpriteListener_)
        addSpriteListener_->setPosition(this, position);
    else
        setPosition(position);
}

// Skills

void UnitSprite::doSkill(const SkillDisplay& display, uint32_t skillId, Unit* target) {
    skillDisplay_ = display;
    skillNow_ = skillId;
    fireMode_ = display.fireMode;
    targetMode_ = display.targetMode;

    // The alternative pair is used only when the first has neither a sound nor an effect.
    SkillElement* effect = resetEffect(display.castSound, display.castEffect);
    if (!effect)
        effect = resetEffect(display.castSoundAlt, display.castEffectAlt);
    if (effect) {
        // The old effect loops and would not end by itself, so it goes before the new one takes
        // the tag.
        removeChildByTag(unit_tag::kCastEffect);
        addChild(effect, kOverlayZ, unit_tag::kCastEffect);
    }

    // A total above 0 marks a wind-up in progress. Without a wind-up both stay 0, and
    // skillCharging will not call toSkillFire for this skill.
    chargeLeft_ = chargeTotal_ = skillSeconds(display.chargeTime);
    if (chargeTotal_ > 0)
        skillFired_ = false;
    resetChannelTime(skillSeconds(display.channelTime));
    setAim(target);
}

void UnitSprite::skillCharging(float seconds) {
    // The total is tested too because finishCharge clears only the time left; the next call then
    // still gets in here and fires.
    if (chargeLeft_ > 0 || chargeTotal_ > 0) {
        chargeLeft_ -= seconds;
        resetDirection();
        if (chargeLeft_ <= 0) {
            // The subclass is called while the total is still set and before skillFired_ turns
            // true. It must not start a new wind-up in there, since the lines below would clear
            // it.
            toSkillFire(fireMode_);
            skillFired_ = true;
            chargeLeft_ = chargeTotal_ = 0;
        }
    }
    // The channel does not wait for the wind-up: when both are set, both run down in the same
    // call.
    if (channelTime_ > 0) {
        channelTime_ -= seconds;
        // Reached once per channel, because the time is then no longer above 0 and the outer test
        // fails.
        if (channelTime_ <= 0) {
            channelTimeMax_ = 0;
            cancelSkill();
        }
    }
}

void UnitSprite::cancelChannel() {
    // Read before the reset below wipes it. With 0.5 seconds left the unit is not sent to toWait,
    // as the channel is as good as over.
    const bool cutShort = channelTime_ >= 1;
    gatherLabel_.clear();
    resetChannelTime(0);
    if (cutShort)
        toWait();
}

void UnitSprite::showFireEffect() {
    addEffect(skillDisplay_.fireEffect, direction_, isLocalPlayer() ? skillDisplay_.fireSound : 0);
}

void UnitSprite::launchProjectile() {
    if (skillDisplay_.flyEffect != 0 && addSpriteListener_) {
        // The aim may be null here, which createFlySkill accepts.
        addSpriteListener_->createFlySkill(this, getAim(), skillNow_, skillDisplay_.flyEffect,
                                           skillDisplay_.flySound);
    }
}

// Effects

void UnitSprite::addEffect(uint32_t effectId, uint32_t direction, uint32_t soundId) {
    // An element without a picture is silent too, and would never end.
    if (uint16_t(effectId) == 0)
        return;
    SkillElement* effect = SkillElement::initSkillElement(direction, this, addSpriteListener_.get());
    effect->setShow(uint16_t(soundId), uint16_t(effectId));
    addChild(effect, kOverlayZ);
}

SkillElement* UnitSprite::resetEffect(uint16_t soundId, uint16_t effectId) {
    if (soundId == 0 && effectId == 0)
        return nullptr;
    SkillElement* effect = SkillElement::initSkillElement(direction_, this, addSpriteListener_.get());
    effect->setShow(soundId, effectId);
    // This sets it apart from the effects of addEffect, which play once.
    effect->setIsBuff(true);
    return effect;
}

void UnitSprite::resetZorder() {
    if (engine::Node* effect = getChildByTag(unit_tag::kCastEffect))
        reorderChild(effect, kOverlayZ);
}

void UnitSprite::setLvUpEffect() {
    playCelebration("uieffect/shengji/shengji.xml");
}

void UnitSprite::setRankUpEffect() {
    playCelebration("uieffect/zhuanzhi/zhuanzhichenggong.xml");
}

void UnitSprite::playCelebration(const std::string& path) {
    BlinkSkill* effect = BlinkSkill::initBlinkSKill(direction_);
    effect->setShowByPath(path, "renwu");
    addChild(effect, kOverlayZ);
}

// Floating numbers

std::optional<DamagedData> UnitSprite::getDamageData() {
    if (damageList_.empty())
        return std::nullopt;
    // Copied, since pop_front destroys the element.
    const DamagedData oldest = damageList_.front();
    damageList_.pop_front();
    return oldest;
}

void UnitSprite::showDamage() {
    std::optional<DamagedData> damage = getDamageData();
    if (!damage)
        return;
    const engine::Size size = getRect().size;
    // The burst index and half size are filled in here, at the time of showing, whatever the
    // queued record held.
    damage->burstIndex = nextBurstIndex();
    damage->halfSize = size * 0.5f;
    if (addSpriteListener_)
        addSpriteListener_->addDamageNum(*damage, {getPositionX(), getPositionY() - size.height});

    // Numbers that come during the cooldown still float up but make no sound, and theirs is not
    // made up for later.
    if (hitSoundCooldown_ < 1) {
        hitSoundCooldown_ = kUpdatesBetweenHitSounds;
        playHitSound(hitSoundOf(*damage));
    }
}

void UnitSprite::runBurstClock(float seconds) {
    if (burstTimer_ <= 0)
        return;
    burstTimer_ += seconds;
    if (burstTimer_ >= kBurstEnd) {
        burstTimer_ = 0;
        burstIndex_ = 0;
    }
}

int16_t UnitSprite::nextBurstIndex() {
    // The sign picks the side and the size grows with each number: 1, 2, 3 or -1, -2, -3.
    if (burstIndex_ != 0)
        return burstIndex_ += burstIndex_ > 0 ? 1 : -1;
    // Must be above 0: runBurstClock takes 0 for a stopped clock, and the burst would never end.
    burstTimer_ = kBurstStart;
    return burstIndex_ = qv::getRandomI(0, 2) == 0 ? 1 : -1;
}

// Buffs

engine::Node& UnitSprite::buffHolder() {
    // Made on first use, even by a mere lookup through getStateFromUID. Code that should not
    // create it tests buffs_ directly.
    if (!buffs_) {
        buffs_ = engine::Node::create();
        addChild(buffs_, kOverlayZ, unit_tag::kBuffs);
    }
    return *buffs_;
}

State* UnitSprite::getStateFromUID(const UnitId& id) {
    for (engine::Node* child : buffHolder().getChildren()) {
        if (asBuff(child).hasId(id))
            return &asBuff(child);
    }
    return nullptr;
}

void UnitSprite::addBuff(State* buff) {
    // A buff without an id could not be found again to refresh or remove it.
    if (!buff || !buff->getUnitId())
        return;
    // The present object takes over the new values and stays; the one passed in is not added, and
    // the listener is not told.
    if (State* present = getStateFromUID(*buff->getUnitId())) {
        present->stackCount = buff->stackCount;
        present->level = buff->level;
        present->timeLeft = buff->timeLeft;
        return;
    }
    buff->createShow(this, addSpriteListener_.get());
    buffHolder().addChild(buff);
    // Told last, so the listener can already find the buff through the unit.
    if (bufferListener_)
        bufferListener_->addBuffer(buff);
}

void UnitSprite::removeBuff(const UnitId& id, uint32_t count) {
    State* buff = getStateFromUID(id);
    if (!buff)
        return;
    if (count == 0)
        endBuff(*buff);
    else
        buff->stackCount = count;
}

void UnitSprite::endBuff(State& buff) {
    // The listener goes first, because the id belongs to the buff and removing the child may
    // destroy both.
    if (bufferListener_ && buff.getUnitId())
        bufferListener_->removeBuffer(buff.getUnitId());
    buffs_->removeChild(&buff);
}

void UnitSprite::countBuffTime(float seconds) {
    if (!buffs_)
        return;
    // A copy, because endBuff takes children out of the holder's own list during the loop.
    const engine::ChildList children = buffs_->getChildren();
    for (size_t index = children.size(); index-- > 0;) {
        State& buff = asBuff(children[index]);
        buff.timeLeft -= seconds;
        // A permanent buff's time runs down as well and may go below 0, without ending it.
        if (!buff.permanent && buff.timeLeft <= 0)
            endBuff(buff);
    }
}

void UnitSprite::setBufferListner(BufferListner* listener) {
    bufferListener_ = listener;
    // Without a holder the listener gets no initBuffer call at all; with an empty one it gets an
    // empty list.
    if (!listener || !buffs_)
        return;
    std::vector<State*> present;
    for (engine::Node* child : buffs_->getChildren())
        present.push_back(&asBuff(child));
    listener->initBuffer(present);
}

void UnitSprite::startAttack(const ActPack& order) {
    // The skill gets the unit's aim rather than the order's target, so an earlier aim serves when
    // the order's was not found or is no sprite.
    if (aimAttack(order))
        doSkill(order.display, order.skillId, getAim());
}

bool UnitSprite::aimAttack(const ActPack& order) {
    Unit* target = order.aim && addSpriteListener_ ? addSpriteListener_->getSpFromId(*order.aim) : nullptr;
    if (target && target->isSprite())
        setAim(target);
    // The aim is set by now, so toAttack can use it. A plain strike leaves the attack parameter
    // and sound as they were.
    if (order.skillId == kPlainAttackSkill) {
        toAttack();
        return false;
    }
    attackParam_ = order.attackParam;
    attackSound_ = order.attackSound;
    return true;
}

bool UnitSprite::takeNextOrder() {
    // The front order is the one being carried out. From A, B it drops A and B takes over; a lone
    // A stays in the list.
    if (actList_.size() <= 1)
        return false;
    actList_.pop_front();
    return true;
}

} // namespace quivane
