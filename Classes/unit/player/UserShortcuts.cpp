// The shortcut bar: its cooldowns, and casting and using what it holds.

#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/unit/player/User.h"

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/Fast.h"
#include "Classes/net/SendHandler.h"
#include "Classes/world/GameWorld.h"

namespace quivane {

namespace {

constexpr TextId kStillCasting{TextFile::Warning, 33};
constexpr TextId kTooLittleMp{TextFile::Warning, 116};
constexpr TextId kTooLittleHp{TextFile::Warning, 117};
constexpr TextId kNotReady{TextFile::Warning, 118};
constexpr TextId kNoUsesLeft{TextFile::Warning, 119};
constexpr TextId kSkillsForbidden{TextFile::Warning, 120};
constexpr TextId kOutOfControl{TextFile::Warning, 121};
constexpr TextId kItemsForbidden{TextFile::Warning, 198};
constexpr TextId kAbsorbingSoul{TextFile::UtilExt, 188};

constexpr float kSharedCooldown = 0.5f;
constexpr uint8_t kPlainChargeBar = 1;

enum CooldownMode : uint8_t { kReportCooldown = 0, kEndCooldown = 1 };
enum SkillType : int16_t { kCancelled = -1, kStarted = 1 };

GameResult refusal(TextId reason) {
    return {false, text(reason)};
}

bool isPlayerOrMonster(const Unit& unit) {
    const int16_t kind = unit.getKind();
    return kind == UnitId::kPlayer || kind == UnitId::kMonster || kind == UnitId::kSecondMonster;
}

} // namespace

// The slots

void User::setAllFast(std::span<engine::Ref<Fast>> slots) {
    fasts_ = slots;
    refreshAutoFightSkills();
}

// A slot past the end of the bar gives null, while an emptied slot gives its NULLFast record, so
// callers test for null here and for isNull() on the record.
Fast* User::getFast(size_t slot) const {
    return slot < fasts_.size() ? fasts_[slot].get() : nullptr;
}

void User::changeFast(engine::Ref<Fast> fast, uint8_t slot) {
    if (slot >= fasts_.size())
        return;
    // The slot is never left without a record, but the listener hears what it was given: none when emptied.
    fasts_[slot] = fast ? fast : engine::makeRef<NULLFast>();
    if (FastChangeListner* listener = fastListener_.get())
        listener->fastChanged(fast.get(), slot);
    refreshAutoFightSkills();
}

void User::refreshAutoFightSkills() {
    if (OnHookAI* autoFight = MainController::userData->getOnHookAI())
        autoFight->initFast();
}

// Compares ids rather than records, so the basic attack's skill counts as such from whichever slot
// it is cast.
bool User::isBasicAttack(const Fast& fast) const {
    const Fast* basic = getFast(UserData::kBasicAttackSlot);
    return basic && basic->getId() == fast.getId();
}

// Cooldowns

bool User::isAvaible(Fast* fast) const {
    return fast->getCdNow() <= 0 && fast->isAffordable() && fast->isAvailable();
}

// Raises short cooldowns to the shared 0.5 s and never shortens one. After a skill with a 3 s
// total, a ready skill gets 0.5 s, one with 2 s left keeps them, and slots holding the used skill
// are skipped. With a total of 0.3 s the used skill gets the 0.5 s too.
void User::coolDownAll(const Fast* used) {
    for (Fast* fast : fasts_) {
        // The server times a skill of a longer cooldown itself, on every slot that holds it.
        const bool hasOwnCooldown = fast->getId() == used->getId() && used->getTotalCD() > kSharedCooldown;
        if (!fast->isNull() && !fast->isItemFast() && !hasOwnCooldown && fast->getCdNow() < kSharedCooldown)
            fast->resetCd(kSharedCooldown);
    }
}

void User::userSkillCD(float seconds) {
    // May end slightly below zero, for instance 0.01 - 0.03 = -0.02, whereas the slots' cooldowns
    // below are clamped at 0.
    if (skillDelay_ > 0)
        skillDelay_ -= seconds;
    for (Fast* fast : fasts_) {
        if (fast->isNull())
            continue;
        // Only a plain skill has a price; a soul skill or an item is always paid for.
        const auto* skill = fast->isSkillFast() ? static_cast<const SkillFast*>(fast) : nullptr;
        fast->setAffordable(!skill || (getMP() >= skill->mpCost && getHP() >= skill->hpCost));
        if (fast->getCdNow() > 0)
            fast->setCdNow(std::max(fast->getCdNow() - seconds, 0.0f));
    }
}

void User::upDateCoolDown(uint8_t slot, uint8_t mode, float seconds) {
    Fast* fast = getFast(slot);
    if (fast && mode == kEndCooldown)
        fast->setCdNow(0);
    else if (fast && mode == kReportCooldown)
        fast->upDateCd(seconds);
}

// Goes through the whole bar without stopping at the first match, because several slots may hold
// the same id.
void User::finishCoolDown(uint32_t id) {
    for (Fast* fast : fasts_) {
        if (fast->getId() == id)
            fast->setCdNow(0);
    }
}

// Skills

GameResult User::checkCanSkill() const {
    return {!isRestricted(kNoControl) && !isRestricted(kNoSkills)};
}

// The order of the tests decides which message the player gets: a skill that is cooling down and
// also costs too much MP is reported as not ready.
GameResult User::isUsable(SkillFast* skill) const {
    if (isSkilling())
        return refusal(kStillCasting);
    // A soul skill waits for its power instead.
    if ((skill->getCdNow() > 0 && !skill->isSoulFast()) || !skill->isAvailable())
        return refusal(kNotReady);
    if (getMP() < skill->mpCost)
        return refusal(kTooLittleMp);
    if (skill->getNum() == 0)
        return refusal(kNoUsesLeft);
    // doSkillFast has already turned both restrictions away through checkCanSkill, which gives no
    // reason. Here they get a message for callers that ask isUsable directly.
    if (isRestricted(kNoSkills))
        return refusal(kSkillsForbidden);
    if (isRestricted(kNoControl))
        return refusal(kOutOfControl);
    // Refused without a message: a soul skill at 80 of 100 power simply does not start.
    if ((skill->isSoulFast() && power_ < maxPower_) || isRestricted(kNoSync))
        return {false};
    if (getHP() < skill->hpCost)
        return refusal(kTooLittleHp);
    return {true};
}

// Returns kRefused, the world's own objection code, kBusy or kCast, and castOnTarget decides by it
// whether to go on following. The tests come first, so a refused skill leaves the running channel
// and the cooldowns alone.
int8_t User::doSkillFast(SkillFast* skill) {
    if (!checkCanSkill().ok)
        return kRefused;
    // Only a skill aimed at a hostile target needs the world's consent. Any nonzero answer goes
    // back to the caller unchanged, which is how castOnTarget learns of kAskingForPvp.
    if (GameWorld* world = GameWorld::current(); world && skill->targetType == SkillFast::kHostileTarget) {
        if (const int objection = world->checkPVP())
            return int8_t(objection);
    }
    if (!isUsable(skill).ok)
        return kRefused;

    const SkillDisplay& display = skill->display;
    const bool windsUp = display.chargeTime != 0;
    cancelChannel();
    // The basic attack cools down by its own total plus the shared time, 1.0 s becoming 1.5 s, and
    // leaves the other slots alone. A skill that winds up starts no shared cooldown here.
    if (isBasicAttack(*skill))
        skill->resetCd(display.cooldownTotal + kSharedCooldown);
    else if (!windsUp)
        coolDownAll(skill);
    setSkillType(kStarted);
    if (windsUp && !isWaiting())
        return kBusy;

    attackParam_ = skill->targetType;
    attackSound_ = skill->targetRange;
    fireMode_ = display.fireMode;
    doSkill(display, int(skill->getId()), getAim());
    lastSkillTarget_ = getAim();
    // Compares the record itself, not its id, so a separate record of the same skill in another
    // slot shows no soul bar.
    if (!skillFired_ && skill == getFast(UserData::kSoulCatchSlot))
        showSoulAbsorbing();

    // Nothing is sent yet: the attack is stored until processSendSkill picks it up.
    preAttack(skill->getId(), targetOf(*skill));
    // An area skill without a wind-up is the one case in which the player keeps walking while
    // casting.
    if (windsUp || skill->targetType != SkillFast::kAreaTarget)
        stopWalking();
    return kCast;
}

// Null means that no unit is named, as for an area skill or a hostile one without an aim. A
// kUnitTarget skill falls back to the player himself when the aim is missing or is neither a
// player nor a monster, such as an NPC.
const UnitId* User::targetOf(const SkillFast& skill) const {
    const Unit* aim = getAim();
    switch (skill.targetType) {
    case SkillFast::kAreaTarget:
        return nullptr;
    case SkillFast::kSelfTarget:
        return getUnitId();
    case SkillFast::kUnitTarget:
        return aim && isPlayerOrMonster(*aim) ? aim->getUnitId() : getUnitId();
    default:
        return aimId();
    }
}

const UnitId* User::aimId() const {
    return getAim() ? getAim()->getUnitId() : nullptr;
}

void User::showSoulAbsorbing() {
    if (!aimId())
        return;
    chargeBarKind_ = kSoulChargeBar;
    gatherLabel_ = text(kAbsorbingSoul);
    if (GameWorld* world = GameWorld::current())
        world->addAbsorbSoulEffect(*aimId());
}

// Keeps the target's id by value, so the unit need not exist any more when the attack is sent.
// There is room for one attack: a second call before sending replaces the first.
void User::preAttack(uint32_t skillId, UnitIdRef target) {
    pendingAttack_ = {skillId, target ? std::optional(target.value()) : std::nullopt};
}

void User::processSendSkill() {
    // Taking the attack out leaves an empty one behind, so it is sent once however often this is
    // called. Skill id 0 stands for nothing pending.
    const Attack attack = std::exchange(pendingAttack_, {});
    if (attack.skillId != 0)
        SendHandler::userAttack(attack.skillId, attack.target.value_or(UnitId()));
}

void User::setSkillType(int16_t type) {
    skillType_ = type;
    if (type == int16_t{kPlainAttackSkill})
        setBattle(true);
}

void User::cancelSkill() {
    lastSkillTarget_.reset();
    chargeBarKind_ = kPlainChargeBar;
    if (GameWorld* world = GameWorld::current())
        world->removeAbsorbSoulEffect();
    // The server hears of a break only if a channel, a charge or a gathering was running. The
    // timers are tested before Player::cancelSkill, which may change them.
    if (channelTime_ != 0 || chargeLeft_ != 0 || gatherLeft_ != 0)
        SendHandler::breakSkill();
    setSkillType(kCancelled);
    Player::cancelSkill();
}

// Items

GameResult User::checkCanItem() const {
    return isRestricted(kNoItems) ? refusal(kItemsForbidden) : GameResult{true};
}

void User::doItemFast(ItemFast* item) {
    if (const GameResult allowed = checkCanItem(); !allowed.ok)
        return showError(allowed.message);
    // A cooling item is ignored silently, unlike a forbidden one, which shows its error above.
    if (item->getCdNow() > 0 || !item->isAvailable())
        return;

    useItem(item->getChannelTime());
    // The server is told the first slot with this item's id: an item in slots 3 and 7 sends 3, and
    // one found in no slot sends 0.
    const auto held =
        std::ranges::find(fasts_, item->getId(), [](const Fast* fast) { return fast->getId(); });
    SendHandler::useItemFast(held != fasts_.end() ? uint8_t(held - fasts_.begin()) : 0, aimId());
    // Holds back the skills only, since coolDownAll passes over item slots.
    coolDownAll(item);
}

} // namespace quivane
