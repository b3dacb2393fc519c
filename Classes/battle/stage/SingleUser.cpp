/*
 * Resolves the local player's fight on the client: his casts, hits, lasting areas, regeneration
 * and death. A cast goes from the pending attack through processSendSkill, or waits in the charge
 * until toSkillFire, and then through setAddSkill and payAndHit to caculateSkillArea, which picks
 * the monsters and rolls damage for them one by one. update drives the timers of regeneration and
 * of the lasting area, and the area strikes through the same caculateSkillArea. The flag for low
 * synchronisation, set with the attribute record, decides which attack values count, whether he
 * can die and whether his position is sent.
 */
#include "Classes/battle/stage/SingleUser.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/sheet/SingleAttributeResponse.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/net/SendHandler.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

/// The bar shows full this long after the power has filled up.
constexpr float kFullAfterSeconds = 5;
/// The tag of the guide's step that points at the pad.
constexpr char kGuidePadTag[] = "rightpad";

constexpr float kLowSynchroRegenInterval = 5;
constexpr uint32_t kLastingAreaBuffId = 5000;
/// The buff of a lasting area is numbered after its slot; this one stands for a skill in none.
constexpr uint32_t kNoSlot = uint32_t(-1);
constexpr uint32_t kHealingShown = 3000;
constexpr int16_t kDashSpeed = 160;
constexpr int16_t kDashHeading = 1000;
// The range rolled in the opening stage for a skill that has no configuration.
constexpr int32_t kUnconfiguredMin = 0;
constexpr int32_t kUnconfiguredMax = 100;

/// The professions that fight with the first pair of attack values.
bool fightsWithFirstSet(uint8_t profession) {
    // So 0 to 9 and 20 to 29 use the first set, while 10 to 19 and everything from 30 up use the
    // second.
    return profession <= 9 || (profession >= 20 && profession <= 29);
}

/// A tick's figure is signed: a negative one drains, down to 0, for the figures themselves are unsigned.
uint32_t regenerated(uint32_t value, int16_t perTick, uint32_t maximum) {
    // The sum is made in 64 bits so that it can go below 0 before it is clamped: 5 with a tick of
    // -8 gives 0, and 95 with a tick of 10 stops at a maximum of 100.
    return uint32_t(std::clamp<int64_t>(int64_t(value) + perTick, 0, maximum));
}

} // namespace

SingleUser* SingleUser::initSingleUser() {
    auto* user = engine::create<SingleUser>();
    user->setDirection(dir::kDown);
    return user;
}

SingleUser* SingleUser::current() {
    GameWorld* world = GameWorld::current();
    // Null without a world, and also when the world's user is of another class, so callers have to
    // test the result.
    return world ? dynamic_cast<SingleUser*>(world->getUser()) : nullptr;
}

SingleUser::SingleUser() {
    combat_.skillRate = 100;
}

SingleUser::~SingleUser() = default;

// The frame

void SingleUser::update(float seconds) {
    User::update(seconds);
    regenerate(seconds);
    runLastingArea(seconds);
}

void SingleUser::regenerate(float seconds) {
    // A timer at 0 or below means that regeneration is off; setLowSynchroData starts it. Death
    // holds the timer where it is.
    if (regenTimer_ <= 0 || isDead())
        return;
    regenTimer_ -= seconds;
    if (regenTimer_ > 0)
        return;
    // Starts from the full interval, without carrying over what the frame overshot, so a long
    // frame still gives a single tick.
    regenTimer_ = regenInterval_;
    setHP(regenerated(getHP(), hpRegen_, getMaxHP()));
    setMP(regenerated(getMP(), mpRegen_, getMaxMP()));
}

void SingleUser::runLastingArea(float seconds) {
    if (area_.timeLeft <= 0)
        return;
    area_.timeLeft -= seconds;
    // Counts the whole ticks left, and a change in that count is a strike. Five seconds at a tick
    // of one second strike when the count turns 4, 3, 2, 1 and 0. An area no longer than one tick
    // has the count 0 from its first frame and does not strike, nor does one whose tick is 0.
    const int tick = area_.tick > 0 ? int(area_.timeLeft / area_.tick) : 0;
    if (tick != area_.lastTick) {
        area_.lastTick = tick;
        if (area_.skill)
            caculateSkillArea(*area_.skill, nullptr, getPosition(), false);
    }
    if (area_.timeLeft <= 0)
        area_ = {};
}

void SingleUser::processSendPos() {
    if (lowSynchro_)
        User::processSendPos();
}

// Configurations

void SingleUser::setLowSynchroData(const SingleAttribute& attribute) {
    // Setting the timer together with the interval puts the first tick five seconds from now.
    regenInterval_ = regenTimer_ = kLowSynchroRegenInterval;
    hpRegen_ = int16_t(attribute.p1);
    mpRegen_ = int16_t(attribute.p2);
    // Replaces the whole set, the skill rate from the constructor included.
    combat_ = FightValues::from(attribute.attributes);
    // From here on hits use the server's values, the player can die, and his position is sent.
    lowSynchro_ = true;
}

void SingleUser::addSkillCfg(uint32_t id, int32_t anim, int32_t sound) {
    auto known = std::ranges::find(skillConfigs_, id, &SkillConfig::id);
    // A known id is updated in place, so ids stay unique. Only its effect and sound are replaced;
    // its range, type and times are left as they were.
    SkillConfig& config = known != skillConfigs_.end() ? *known : skillConfigs_.emplace_back();
    config.id = id;
    config.anim = anim;
    config.sound = sound;
}

const SkillConfig* SingleUser::getSkillConfig(uint32_t id) const {
    const auto found = std::ranges::find(skillConfigs_, id, &SkillConfig::id);
    return found == skillConfigs_.end() ? nullptr : &*found;
}

// The id is compared whole. Narrowed to a signed 16-bit number first, a skill numbered above 32767 would be
// found in no slot, and its cast would hit nothing and start no cooldown.
std::optional<uint8_t> SingleUser::getSkillFast(uint32_t id) const {
    for (uint8_t slot = 0; slot < UserData::kFastSlotCount; ++slot) {
        const Fast* fast = getFast(slot);
        // The kind is tested as well as the id, so a slot holding something other than a skill
        // does not match by its number. If a skill sits in two slots, the lower one is taken.
        if (fast && fast->isSkillAndSoulFast() && fast->getId() == id)
            return slot;
    }
    return std::nullopt;
}

SkillFast* SingleUser::skillIn(uint8_t slot) const {
    // Null for an empty slot as well as for one that holds no skill.
    return dynamic_cast<SkillFast*>(getFast(slot));
}

SingleMonster* SingleUser::checkTarget() const {
    auto* monster = dynamic_cast<SingleMonster*>(getAim());
    // A hidden or dead aim counts as none.
    return monster && monster->isLive() ? monster : nullptr;
}

// Casting

void SingleUser::processSendSkill() {
    // Taken and cleared in one step, so the attack is handled once even when a later test returns
    // early.
    const Attack attack = std::exchange(pendingAttack_, {});
    if (attack.skillId == 0)
        return;
    if (attack.skillId == kSoulSkillId) {
        // The soul skill empties the power before the slot is looked up, so this does not depend
        // on its being in one.
        setPower(0);
        if (SoulButton* button = SoulButton::current())
            button->setIconShowProportion(0, true);
    }
    const std::optional<uint8_t> slot = getSkillFast(attack.skillId);
    if (!slot)
        return;
    if (skillIn(*slot)->display.chargeTime != 0) {
        // A skill with a charge time is only stored here: its cost, effect and hit wait for
        // toSkillFire.
        charge_ = attack;
        return;
    }
    checkNewPlayHelper(attack.skillId);
    // Has to come before payAndHit, because the extra of this very cast may set the flag by which
    // payAndHit chooses where to strike.
    if (const SkillConfig* config = getSkillConfig(attack.skillId))
        setAddSkill(*config, slot);
    showSkill(attack);
    payAndHit(*slot, attack.target);
}

void SingleUser::toSkillFire(uint8_t fireMode) {
    User::toSkillFire(fireMode);
    if (charge_.skillId == 0)
        return;
    const Attack attack = std::exchange(charge_, {});
    checkNewPlayHelper(attack.skillId);
    // Looked up again, as the slots may have changed during the wind-up. Without a slot the extra
    // and the effect still run, but nothing is paid or hit.
    const std::optional<uint8_t> slot = getSkillFast(attack.skillId);
    if (const SkillConfig* config = getSkillConfig(attack.skillId))
        setAddSkill(*config, slot);
    if (slot)
        payAndHit(*slot, attack.target);
    showSkill(attack);
}

void SingleUser::cancelSkill() {
    User::cancelSkill();
    // Nothing has to be given back: MP and cooldown are charged on firing.
    charge_ = {};
}

void SingleUser::showSkill(const Attack& attack) {
    const SkillConfig* config = getSkillConfig(attack.skillId);
    const uint16_t sound = config ? uint16_t(config->sound) : 0;
    const uint16_t anim = config ? uint16_t(config->anim) : 0;
    // With a target, the world gets both effect and sound. Without one, just the sound is played,
    // and a sound of 0 means none.
    if (attack.target) {
        if (GameWorld* world = GameWorld::current())
            world->spSkilledAnimi(getUnitId() ? *getUnitId() : UnitId{}, *attack.target, attack.skillId,
                                  sound, anim, uint32_t(direction_));
    } else if (sound != 0) {
        SoundController::getInstance()->playEffect(sound);
    }
}

void SingleUser::payAndHit(uint8_t slot, const std::optional<UnitId>& target) {
    SkillFast* skill = skillIn(slot);
    if (!skill)
        return;
    // MP is unsigned, so the cost is capped at what is left: 30 MP against a cost of 50 leaves 0
    // and does not wrap round. Whether the MP suffices is not tested here.
    setMP(getMP() - std::min(getMP(), skill->mpCost));
    upDateCoolDown(slot, 0, skill->display.cooldownTotal);

    GameWorld* world = GameWorld::current();
    Unit* aim = target && world ? world->getSpFromId(*target) : nullptr;
    // The cast has asked to strike round its target. If that target is found, the area is laid
    // about its position; if not, nothing is struck. Either way the flag is dropped and the
    // ordinary hit is left out.
    if (aroundNext_) {
        if (aroundSlot_ == slot && aim) {
            aroundSlot_.reset();
            caculateSkillArea(*skill, aim, aim->getPosition(), true);
        }
        aroundNext_ = false;
        return;
    }
    caculateSkillArea(*skill, aim, getPosition(), false);
}

void SingleUser::setAddSkill(const SkillConfig& config, std::optional<uint8_t> slot) {
    switch (config.type) {
    case SkillConfig::Extra::LastingArea:
        startLastingArea(config, slot);
        return;
    case SkillConfig::Extra::Dash:
        // Without an aim there is nowhere to dash to, and the extra does nothing.
        if (GameWorld* world = GameWorld::current(); world && getAim())
            world->addPlayerMove(ActPack::kTurn, getAim()->getPosition(), direction_, getRoleId(), kDashSpeed,
                                 kDashHeading);
        return;
    case SkillConfig::Extra::AroundNextTarget:
        aroundNext_ = true;
        aroundSlot_ = slot;
        return;
    case SkillConfig::Extra::HealingNumber: {
        // A fixed number for display; HP is not set here.
        DamagedData healing{.kind = DamagedData::kRecoveryHp, .value = kHealingShown, .onLocalPlayer = true};
        if (getUnitId())
            healing.target = *getUnitId();
        addDamageData(healing);
        return;
    }
    case SkillConfig::Extra::None:
    default:
        return;
    }
}

// A skill that left its slot while it wound up still lays its area and its buff; the area strikes with
// nothing.
void SingleUser::startLastingArea(const SkillConfig& config, std::optional<uint8_t> slot) {
    // Replaces an area that is still running, so two do not overlap.
    area_ = {.skill = slot ? skillIn(*slot) : nullptr,
             .timeLeft = config.maxtime,
             .tick = config.time,
             .lastTick = 0,
             .buffEffect = config.anim};
    GameWorld* world = GameWorld::current();
    // The area is already running at this point; an effect of 0 merely leaves it without a visible
    // buff.
    if (config.anim == 0 || !world || !getUnitId())
        return;
    const uint32_t buffId = slot ? *slot : kNoSlot;
    // The duration is passed in tenths of a second, rounded: 4.5 seconds become 45.
    world->spStateAdd(UnitId(kLastingAreaBuffId), *getUnitId(), buffId, 0, "", 0, 0, uint16_t(config.anim),
                      uint32_t(std::lround(config.maxtime * 10)), 0, 0);
}

// Hits

void SingleUser::caculateSkillArea(const SkillFast& skill, Unit* target, engine::Point centre,
                                   bool aroundTarget) {
    GameWorld* world = GameWorld::current();
    if (!world)
        return;
    const bool area = skill.targetType == SkillFast::kAreaTarget || aroundTarget;
    // A skill for a single target, or an area without width, hits the given target alone. A null
    // target, or one that is no simulated monster, takes nothing.
    if (!area || skill.size.width == 0) {
        if (auto* monster = dynamic_cast<SingleMonster*>(target))
            damagedShow(*monster, skill.getId());
        return;
    }
    int halfWidth = int(skill.size.width / 2);
    int halfHeight = int(skill.size.height / 2);
    // An area with a range of its own lies that many tiles ahead of the player; one laid round a
    // target stays centred on it.
    const bool reaches = skill.targetRange != 0 && !aroundTarget;
    // Width runs across the line of sight, so it changes places with height when he faces
    // sideways: 3 by 7 gives halves of 1 and 3, and facing right it reaches 3 along x and 1 along
    // y.
    if (reaches && (direction_ == dir::kLeft || direction_ == dir::kRight))
        std::swap(halfWidth, halfHeight);
    engine::Point tile{float(int(centre.x / kTileSize)), float(int(centre.y / kTileSize))};
    if (reaches)
        tile = tile + dir::step(direction_) * float(skill.targetRange);

    // Collected first: a hit may change the list.
    std::vector<engine::Ref<SingleMonster>> struck;
    for (SingleMonster* monster : world->unitsOf<SingleMonster>()) {
        if (!monster->isLive() || !monster->isVisible() || monster == static_cast<Unit*>(this))
            continue;
        // The difference is cut to whole tiles. About tile 10 with a half width of 2, monsters
        // between 7 and 13 tiles are struck, both ends excluded.
        const int dx = std::abs(int(tile.x - monster->getPositionX() / kTileSize));
        const int dy = std::abs(int(tile.y - monster->getPositionY() / kTileSize));
        if (dx <= halfWidth && dy <= halfHeight)
            struck.emplace_back(monster);
    }
    for (SingleMonster* monster : struck)
        damagedShow(*monster, skill.getId());
}

void SingleUser::damagedShow(SingleMonster& monster, uint32_t skillId) {
    // Rolled anew for each monster against its own defence, so one area strike can show different
    // numbers.
    const DamagedData damage = rollDamage(monster.fight, skillId);
    monster.hpChange(&damage);
}

DamagedData SingleUser::rollDamage(const FightValues& defender, uint32_t skillId) {
    if (!lowSynchro_) {
        // The opening stage keeps the range of the skill it last struck with.
        const SkillConfig* config = getSkillConfig(skillId);
        combat_.skillMin = config ? config->min : kUnconfiguredMin;
        combat_.skillMax = config ? config->max : kUnconfiguredMax;
        return UtilExt::createDmg(combat_.skillMin, combat_.skillMax, combat_.skillCritical,
                                  defender.skillDefence, FightValues::kWhole, 0);
    }
    const Fast* basic = getFast(UserData::kBasicAttackSlot);
    // The skill in the basic slot is the plain attack, which ignores the skill rate and bonus.
    const bool plain = basic && basic->getId() == skillId;
    const int rate = plain ? FightValues::kWhole : combat_.skillRate;
    const int bonus = plain ? 0 : combat_.skillBonus;
    // The profession picks attack values and defence as a pair: the normal set is rolled against
    // the normal defence, the skill set against the skill defence.
    if (fightsWithFirstSet(getPro()))
        return UtilExt::createDmg(combat_.normalMin, combat_.normalMax, combat_.normalCritical,
                                  defender.normalDefence, rate, bonus);
    return UtilExt::createDmg(combat_.skillMin, combat_.skillMax, combat_.skillCritical,
                              defender.skillDefence, rate, bonus);
}

void SingleUser::hpChange(DamagedData damage) {
    // The dead take no more hits: each would report the death to the server again.
    if (isDead())
        return;
    if (damage.value != 0) {
        // Signed and wider than the unsigned HP, so that 10 HP less 25 gives -15 and not a huge
        // number.
        int64_t hp = int64_t(getHP()) - damage.value;
        if (hp < 1 && lowSynchro_) {
            die();
            hp = 0;
        } else if (hp < 1) {
            // In the opening stage he cannot be killed: a hit that would do so leaves 1 HP and is
            // shown as 0.
            damage.value = 0;
            hp = 1;
        }
        setHP(uint32_t(hp));
    }
    if (getUnitId())
        damage.target = *getUnitId();
    // Also reached with a value of 0, so a hit that does no damage is still shown.
    addDamageData(damage);
    setPhysicEffect(damage.extra == 1);
}

void SingleUser::die() {
    SendHandler::lowUserDead();
    toDeath();
    if (GameWorld* world = GameWorld::current()) {
        // With their target dead, the simulated monsters are sent back to their spawn.
        for (SingleMonster* monster : world->unitsOf<SingleMonster>())
            monster->goBack();
    }
}

void SingleUser::powerChange(int32_t amount) {
    // Read before the power changes; afterwards it could no longer be told whether the bar was
    // filled from empty in one go.
    const bool wasEmpty = getPowerProportion() == 0;
    // The power itself is never below 0.
    int64_t power = std::max<int64_t>(int64_t(getPower()) + amount, 0);
    // Anything over the maximum is lost: 90 and a gain of 20 stop at a maximum of 100. A gain at
    // full power comes through here again and sets the button's time once more.
    if (power >= getMaxPower()) {
        power = getMaxPower();
        SoulButton* button = SoulButton::current();
        if (button && wasEmpty)
            button->setIconShowProportion(0, true);
        else if (button)
            button->setFinallyTime(kFullAfterSeconds);
    }
    setPower(uint32_t(power));
}

void SingleUser::checkNewPlayHelper(uint32_t skillId) {
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    const Fast* basic = getFast(UserData::kBasicAttackSlot);
    // The step is passed by the basic attack alone, in the opening stage, and only while the guide
    // points at the pad.
    if (!guide || guide->getCurTagString() != kGuidePadTag || lowSynchro_ || !basic ||
        basic->getId() != skillId)
        return;
    const MainUI* hud = MainUI::getInstance();
    const RightPad* pad = hud ? hud->getRightPad() : nullptr;
    // The cast counts as a touch on the pad's button. The guide is told of that first and is then
    // given its waiting action.
    guide->touchingOk(pad ? pad->getOkButton() : nullptr, nullptr);
    guide->translateWaitAction(nullptr, NewPlayerHelper::kActionWaitProgamNext, 0);
    cancelFollow();
}

} // namespace quivane
