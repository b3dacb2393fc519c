/*
 * Runs one computer-driven monster as a state machine. initData, for the opening stage, and
 * setLowSynchroData, for the server's monsters, both end in setState(Appearing); from then on
 * update counts stateTimer_ down and, once it is below zero, lets doAI run the step of the current
 * state. setState does the work of entering a state, the steps decide when to leave it. Hits come
 * in through hpChange, which raises inFight_, the flag that idle and counterattack turn into a
 * fight. reportsDeath_ tells the two sorts apart: a death is either reported to the server or may
 * feed the player's soul power.
 */
#include "Classes/battle/stage/SingleMonster.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/sheet/SingleAttributeResponse.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/net/SendHandler.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <cmath>

namespace quivane {
namespace {

constexpr size_t kActListLimit = 999;
// These four figures are the same for each of the server's monsters: setLowSynchroData reads none
// of them from the record.
constexpr int16_t kLowSynchroAttackRange = 2;
constexpr int16_t kLowSynchroAttackInterval = 2;
constexpr int16_t kLowSynchroDeathTime = 2;
constexpr int16_t kLowSynchroRebirthTime = 20;
constexpr int16_t kStageDeathTime = 2;
constexpr int16_t kStageRebirthTime = 2;
// Seconds a monster walks home before the Returning step first checks whether it has arrived.
constexpr float kReturnTime = 1;
constexpr float kPatrolPeriod = 15;
constexpr int kPatrolDrawRange = 1500; ///< In hundredths of a second.
constexpr int kMaxPatrolSteps = 3;
// For strolls only; pursuit and the way home use move_.speed.
constexpr int16_t kPatrolSpeed = 70;
constexpr int kOriginRange = 1;
/// The cache drops the figures of the server's monsters no sooner than those of the opening stage.
constexpr float kLowSynchroActorLevel = 100;

int randomNumber() {
    return qv::getRandomI(0, RAND_MAX);
}

GameWorld* world() {
    return GameWorld::current();
}

} // namespace

// The local reference ends with this function, so the extra retain, handed to the autorelease
// pool, keeps the monster alive for the caller, who must take a reference of its own to keep it
// longer.
SingleMonster* SingleMonster::initSingleMonster() {
    const auto monster = engine::makeRef<SingleMonster>();
    monster->setDirection(dir::kDown);
    monster->init();
    monster->retain();
    monster->autorelease();
    return monster;
}

// The local player is looked up once, here, and can be gone later, so each use below tests player_
// for null. The monster stays invisible until one of the set-up methods has placed it.
SingleMonster::SingleMonster() : player_(SingleUser::current()) {
    setVisible(false);
}

size_t SingleMonster::getActListLimit() const {
    return kActListLimit;
}

// Set-up

void SingleMonster::setLowSynchroData(const UnitId* id, int32_t templateId, const SingleAttribute* attribute,
                                      int32_t tileX, int32_t tileY, char direction) {
    if (!id || !attribute)
        return;
    const SingleAttribute& record = *attribute;
    const engine::Point tile{float(tileX), float(tileY)};
    setPosition(tileCentre(tile));
    spawn_ = tile;
    setDirection(direction);
    setUId(*id);
    monsterNumber_ = uint32_t(templateId);
    this->templateId = uint32_t(templateId);
    setMonsterName(record.name);
    setTitle(record.title);
    setShow(record.valueE, record.actorNumber, true, false, kLowSynchroActorLevel);
    displayScale = int16_t(record.spriteScale);
    move_.speed = int16_t(record.actionValue);
    grade = record.kind;
    setFriendly(record.valueB);
    setLevel(record.level);
    setMaxHP(record.hp);
    setHP(record.hp);
    setMaxMP(record.mp);
    setMP(record.mp);
    ownValue = record.valueC;
    aggressive_ = record.aggressive == SingleAttribute::kAggressive;
    patrolRange = int16_t(record.wanderRange);
    aggroRange = int16_t(record.aggroRange);
    chaseExtraRange = int16_t(record.chaseRange);
    canMove_ = record.mobility != SingleAttribute::kNeverMoves;
    canAttack_ = record.attackKind != SingleAttribute::kNeverAttacks;
    attackRange = kLowSynchroAttackRange;
    attackInterval = kLowSynchroAttackInterval;
    deathTime_ = kLowSynchroDeathTime;
    rebirthTime_ = kLowSynchroRebirthTime;
    // Marks the monster as the server's: its death is sent there, it yields no soul power, and its
    // skills hit with the normal attack values.
    reportsDeath_ = rebirth_ = ai_ = true;
    const auto& values = record.attributes;
    // Filled by position, so the order of the record's attributes must match the order of the
    // members of FightValues.
    fight = {int32_t(values[0]), int32_t(values[1]), int32_t(values[2]), int32_t(values[3]),
             int32_t(values[4]), int32_t(values[5]), int32_t(values[6]), int32_t(values[7])};
    changeDir(direction);
    setState(State::Appearing);
    setVisible(true);
}

// Needs the maximum HP set beforehand, because reborn fills the HP from it, and the unit id as
// well if the show effect is to play.
void SingleMonster::initData(int32_t tileX, int32_t tileY, int direction, bool rebirth, bool ai,
                             int16_t showEffect, int16_t showSound) {
    const engine::Point tile{float(tileX), float(tileY)};
    setPosition(tileCentre(tile));
    rebirth_ = rebirth;
    ai_ = ai;
    showEffect_ = showEffect;
    showSound_ = showSound;
    aggressive_ = true;
    // Must precede reborn, which places the monster on its spawn tile.
    spawn_ = tile;
    changeDir(int16_t(direction));
    reborn();
    setState(State::Appearing);
    setVisible(true);
    Monster::setMoveData(direction, false, 0);
    // A death time set earlier is kept; only a zero is replaced.
    if (deathTime_ == 0)
        deathTime_ = kStageDeathTime;
    rebirthTime_ = kStageRebirthTime;
    canAttack_ = true;
}

// Takes ownership. A null, which getMonsterSkill returns for an unknown name, is ignored, so the
// loops over skills_ need no test.
void SingleMonster::addSkill(std::unique_ptr<MonsterSkill> skill) {
    if (skill)
        skills_.push_back(std::move(skill));
}

void SingleMonster::initMonster() {
    // Only its HP comes back: what its skills have spent of its MP stays spent, and their timers run on.
    dead_ = false;
    setHP(getMaxHP());
}

void SingleMonster::reborn() {
    initMonster();
    setAction(kStand);
    placeAt(tileCentre(spawn_));
}

// The tick

void SingleMonster::update(float seconds) {
    // While the state is Hidden or the body is still loading nothing advances, neither timers nor
    // cooldown.
    if (state_ == State::Hidden || !isBodyLoaded())
        return;
    Monster::update(seconds);
    // A timer set to 0 still costs one tick: that tick takes it below zero and the next one runs
    // doAI. A state that leaves it negative, such as Fighting, then gets its step every tick.
    if (stateTimer_ >= 0)
        stateTimer_ -= seconds;
    else
        doAI(seconds);
    if (cooldown_ > 0)
        cooldown_ -= seconds;
}

void SingleMonster::setState(State state) {
    state_ = state;
    switch (state) {
    case State::Hidden:
        setFriendly(1);
        setVisible(false);
        break;
    case State::Appearing:
        setFriendly(0);
        stateTimer_ = 0;
        // Either a sound or an effect is enough to play the show, with the monster as both source
        // and target.
        if ((showEffect_ != 0 || showSound_ != 0) && world() && getUnitId())
            world()->spSkilledAnimi(*getUnitId(), *getUnitId(), 0, uint16_t(showSound_),
                                    uint16_t(showEffect_), uint32_t(direction_));
        break;
    case State::Idle:
        stateTimer_ = 0;
        // Draws 0 to 14.99 seconds, so monsters that turn idle together do not all set off at the
        // same moment.
        patrolTimer_ = float(std::abs(randomNumber()) % kPatrolDrawRange) / 100;
        break;
    case State::Fighting:
        stateTimer_ = 0;
        break;
    case State::Returning:
        setHP(getMaxHP());
        // Without this the Idle step after the walk home would go straight back to the fight.
        inFight_ = false;
        stateTimer_ = kReturnTime;
        doPursuit(spawn_);
        break;
    case State::Dead:
        inFight_ = false;
        // The body stays visible for this long; afterDeath then hides it.
        stateTimer_ = deathTime_;
        if (reportsDeath_ && getUnitId())
            SendHandler::lowMonsterDead(int32_t(monsterNumber_), *getUnitId());
        if (grade == kBossGrade)
            playSound(UiSound::BossDead);
        break;
    case State::AwaitingRebirth:
        placeAt({0, 0});
        stateTimer_ = rebirthTime_;
        break;
    case State::Counterattacking:
        removeActList();
        break;
    }
}

void SingleMonster::doAI(float seconds) {
    switch (state_) {
    case State::Appearing:
        return setState(State::Idle);
    case State::Idle:
        return idle(seconds);
    case State::Fighting:
        return fightPlayer(seconds);
    case State::Returning:
        // Checked every tick once the first second is over, since the timer stays negative.
        if (inOriginArea())
            setState(State::Idle);
        return;
    case State::Dead:
        return afterDeath();
    case State::AwaitingRebirth:
        reborn();
        setState(State::Appearing);
        setVisible(true);
        return;
    case State::Counterattacking:
        return counterattack();
    case State::Hidden:
        return;
    }
}

void SingleMonster::idle(float seconds) {
    // Comes before the ai_ test, so a monster without AI still answers a hit, though it neither
    // looks for the player nor strolls.
    if (inFight_)
        return setState(State::Fighting);
    // So the step runs every second tick.
    stateTimer_ = 0;
    if (!ai_)
        return;
    SingleUser* player = player_.get();
    if (aggressive_ && player && !player->isDead() && inAggroArea(*player)) {
        inFight_ = true;
        return setState(State::Fighting);
    }
    if (canMove_)
        doMoveLogic(seconds);
}

void SingleMonster::fightPlayer(float seconds) {
    if (!canMove_)
        return;
    SingleUser* player = player_.get();
    // Returning restores full HP, so drawing a monster out of its chase area undoes the damage
    // done to it.
    if (!inFight_ || !inChaseArea() || !player)
        return setState(State::Returning);
    // One that may not attack still stands its ground once the player is in reach.
    if (inAttackArea(*player, attackRange)) {
        // The plain attack has priority; skills get their turn, and their timers advance, only
        // while its cooldown runs.
        if (canAttack_ && cooldown_ <= 0)
            attackAt(*player, true, false);
        else if (canAttack_ && !skills_.empty())
            doSkillLogic(seconds);
        return;
    }
    // A new path is sought only when the last one has been walked to its end, so the monster heads
    // for where the player stood at that time.
    if (actList_.empty())
        doPursuit(tileAt(player->getPosition()));
}

void SingleMonster::afterDeath() {
    setVisible(false);
    // Only an aim at this monster is dropped; one the player has since taken at another unit
    // stays.
    if (SingleUser* player = player_.get(); player && player->getAim() == this)
        player->removeAim();
    if (rebirth_)
        setState(State::AwaitingRebirth);
    else
        setUnShow();
}

// Strikes back once at the unit that attacked, as a show without damage. The state then lasts
// until the cooldown is over, when the next blow falls if the target is still in reach, or until a
// hit turns it into a real fight.
void SingleMonster::counterattack() {
    if (inFight_) {
        counterTarget_.reset();
        return setState(State::Fighting);
    }
    if (!counterTarget_)
        return clearCounterattack();
    if (!canAttack_ || cooldown_ > 0)
        return;
    // Looked up by id each time, because the target may have left the map since the last blow.
    Unit* target = world() ? world()->getSpFromId(*counterTarget_) : nullptr;
    if (!target || !inAttackArea(*target, attackRange))
        return clearCounterattack();
    removeActList();
    attackAt(*target, false, false);
}

// Commands

void SingleMonster::setUnShow() {
    // Hidden is set last: from then on update returns at once, and only a new set-up or state
    // change wakes the monster.
    placeAt({0, 0});
    removeActList();
    toWait();
    setState(State::Hidden);
}

// Ignored during a fight with the player, which takes precedence.
void SingleMonster::setCounterattack(const UnitId* attacker) {
    if (inFight_ || !attacker)
        return;
    counterTarget_ = *attacker;
    setState(State::Counterattacking);
}

void SingleMonster::clearCounterattack() {
    counterTarget_.reset();
    if (!inFight_)
        setState(State::Idle);
}

void SingleMonster::hpChange(const DamagedData* record) {
    // A dead monster takes no more hits, so one death is neither reported nor rewarded twice;
    // initMonster lifts this at rebirth.
    if (dead_ || !record)
        return;
    DamagedData damage = *record;
    // Signed and wider than the HP, so a blow larger than what is left goes below zero instead of
    // wrapping: 30 HP less 50 gives -20, which becomes 0.
    int64_t hp = getHP();
    if (damage.value != 0) {
        hp -= damage.value;
        // Raised before the death check, because entering Dead has to clear it again.
        inFight_ = true;
        if (hp <= 0) {
            hp = 0;
            toDeath();
            setState(State::Dead);
            gainSoul();
        }
    }
    setHP(uint32_t(hp));
    if (getUnitId())
        damage.target = *getUnitId();
    addDamageData(damage);
    setPhysicEffect(damage.extra == 1);
}

// Nothing is gained for the server's monsters, without a soul skill in its slot, or when the power
// already stands at 100.
void SingleMonster::gainSoul() {
    SingleUser* player = player_.get();
    if (!userData().soulTip || reportsDeath_ || !player)
        return;
    const Fast* soul = player->getFast(UserData::kSoulSkillSlot);
    if (!soul || !soul->isSoulFast() || player->getPowerProportion() == 100)
        return;
    player->powerChange(soulValue);
    flySoulToButton();
}

void SingleMonster::flySoulToButton() {
    SoulButton* button = SoulButton::current();
    GameWorld* scene = world();
    const CCellWorld* map = scene ? scene->getMap()->getMap() : nullptr;
    if (!button || !map || !map->getCurrentLayer())
        return;
    // From the monster's place on the screen, in whole pixels, the y axis pointing up.
    const engine::Point camera = map->getCurrentLayer()->getMapCamera();
    const float height = ui::UEEditDecode::getRealUsedScreenSize().height;
    const engine::Point at = getPosition();
    // With the camera at (300, 200), a monster at (500, 450) and a screen 640 high, the flight
    // starts at (200, 390).
    const engine::Point from{std::trunc(at.x - camera.x), std::trunc(height - (at.y - camera.y))};
    scene->createSoulParabola(from, button->getPosition(), GameWorld::kSoulFlight, GameWorld::kSoulFlight, 0,
                              int32_t(soulValue), button);
}

// Fighting

void SingleMonster::attackAt(const Unit& target, bool withDamage, bool skill) {
    // Walking stops first, so that the blow is not queued behind the remaining steps.
    removeActList();
    if (world() && getUnitId() && target.getUnitId()) {
        world()->spActAddAttack(ActPack::kAttack, tileAt(getPosition()),
                                GameWorld::getDirToAim(getPosition(), target.getPosition()), *getUnitId(),
                                kPlainAttackSkill, {}, target.getUnitId(), 0, 0);
    }
    if (withDamage)
        damagedShow(skill);
    // A skill leaves the cooldown alone, so it falls between two plain attacks without delaying
    // the next.
    if (!skill)
        cooldown_ = attackInterval;
}

void SingleMonster::damagedShow(bool skill) {
    SingleUser* player = player_.get();
    if (!player)
        return;
    if (grade == kBossGrade && randomNumber() % 2 == 0)
        playSound(UiSound::BossAttack);
    const FightValues& defender = player->getFightValues();
    const bool withSkill = skill && !reportsDeath_;
    DamagedData damage = withSkill
                             ? UtilExt::createDmg(fight.skillMin, fight.skillMax, fight.skillCritical,
                                                  defender.skillDefence, FightValues::kWhole, 0)
                             : UtilExt::createDmg(fight.normalMin, fight.normalMax, fight.normalCritical,
                                                  defender.normalDefence, FightValues::kWhole, 0);
    damage.onLocalPlayer = true;
    // A miss is turned into a hit for 1, so an attack always costs the player something.
    if (!damage.isHit()) {
        damage.kind = DamagedData::kHit;
        damage.value = 1;
    }
    player->hpChange(damage);
    if (GameMenu* menu = GameMenu::current())
        menu->setWarning(false);
    // The player's own choice of target is kept; the attacker is aimed at only when there is none.
    if (!player->getAim())
        player->setAim(this);
}

// At most one skill fires per call. The skills after it in the list do not have their timers
// advanced that time.
void SingleMonster::doSkillLogic(float seconds) {
    for (auto& skill : skills_) {
        skill->timer += seconds;
        if (skill->timer >= skill->interval && doSkillEffect(*skill))
            return;
    }
}

bool SingleMonster::doSkillEffect(MonsterSkill& skill) {
    SingleUser* player = player_.get();
    // On failure the timer is left past its interval, so the skill is tried again on the next
    // call. A negative cost counts as 0.
    if (!player || !inAttackArea(*player, skill.range) || getMP() < uint32_t(std::max(skill.mp, 0)))
        return false;
    removeActList();
    // damagedShow reads the skill's damage from fight, so both values must be in place before
    // attackAt.
    fight.skillMin = skill.min;
    fight.skillMax = skill.max;
    if (world() && getUnitId() && player->getUnitId()) {
        // The first kind of effect plays on the monster itself, the second on the player; when
        // both are set only the first is shown.
        if (skill.se != 0)
            world()->spSkilledAnimi(*getUnitId(), *getUnitId(), 0, uint16_t(skill.sound), uint16_t(skill.se),
                                    uint32_t(direction_));
        else if (skill.anim != 0)
            world()->spSkilledAnimi(*getUnitId(), *player->getUnitId(), 0, uint16_t(skill.sound),
                                    uint16_t(skill.anim), uint32_t(direction_));
    }
    attackAt(*player, true, true);
    skill.timer = 0;
    // Cannot wrap below zero, as the cost was compared with the MP above.
    setMP(getMP() - uint32_t(std::max(skill.mp, 0)));
    return true;
}

// Walking

void SingleMonster::doMoveLogic(float seconds) {
    if (patrolTimer_ <= 0)
        return;
    patrolTimer_ -= seconds;
    if (patrolTimer_ < 0) {
        patrolTimer_ = kPatrolPeriod;
        // From the tile it stands on: measured from the position, a monster one tile too far left of or above
        // its spawn would not yet count as outside its patrol range.
        doPatrol(tileAt(getPosition()));
    }
}

// Heads back towards the spawn when too far out, checking x before y, and otherwise goes in a
// random direction. With the spawn at x 10, the monster at x 6 and a range of 3, dx is 4 and it
// goes right.
void SingleMonster::doPatrol(engine::Point here) {
    const int dx = int(spawn_.x - here.x);
    const int dy = int(spawn_.y - here.y);
    int16_t direction;
    if (std::abs(dx) > patrolRange)
        direction = dx > 0 ? dir::kRight : dir::kLeft;
    else if (std::abs(dy) > patrolRange)
        direction = dy > 0 ? dir::kDown : dir::kUp;
    else
        direction = int16_t(std::abs(randomNumber()) % dir::kCount);

    // One to three steps. As there is at least one, the loop has tested map for null before it is
    // used below.
    const int steps = std::abs(randomNumber()) % kMaxPatrolSteps + 1;
    engine::Point tile = here;
    GameWorld* map = world();
    // One blocked tile cancels the whole stroll, not just the rest of it; the next try waits for
    // the patrol timer.
    for (int step = 0; step < steps; ++step) {
        tile = tile + dir::step(direction);
        if (!map || map->getMap()->isBlock(int(tile.x), int(tile.y)))
            return;
    }
    map->addMove(this, ActPack::kMove, tile, direction, kPatrolSpeed, 0);
    // Ends the walk on the same tile the move leads to.
    map->addMove(this, ActPack::kStop, tile, direction, kPatrolSpeed, 0);
}

// Replaces whatever walk is queued. If no path is found the list stays empty, and a fighting
// monster searches again on its next step out of reach.
void SingleMonster::doPursuit(engine::Point tile) {
    removeActList();
    GameWorld* map = world();
    if (!map)
        return;
    const engine::Point from = tileAt(getPosition());
    A_Star& finder = map->getMap()->getPathFinder();
    const int16_t* path = finder.Pathfinding(int(from.x), int(from.y), int(tile.x), int(tile.y), 0);
    if (!path || finder.getMoveCount() == 0)
        return;
    // The path is a flat array of x, y pairs: step 2 is read from elements 4 and 5.
    for (int step = 0; step < finder.getMoveCount(); ++step)
        createRoots({float(path[2 * step]), float(path[2 * step + 1])});
    // The last entry becomes the stop. The list cannot be empty here, since a path without moves
    // has returned above.
    actList_.back().kind = ActPack::kStop;
}

// Direction and angle belong to the leg that leaves a tile, so they are written into the previous
// entry once the next tile is known. An empty list first receives the tile itself, to give that
// step an entry to work on.
void SingleMonster::createRoots(engine::Point tile) {
    if (actList_.empty())
        addAct({.kind = ActPack::kMove, .position = tile, .speed = move_.speed});
    ActPack& last = actList_.back();
    last.direction = getMoveDirection(last.position.x, last.position.y, tile.x, tile.y);
    // Degrees, with the map's downward y axis flipped: from (5, 5) to (5, 4) gives 90, to (6, 5)
    // gives 0.
    last.angle =
        int32_t(std::lround(std::atan2(-(tile.y - last.position.y), tile.x - last.position.x) * 180 / M_PI));
    addAct({.kind = ActPack::kMove, .position = tile, .direction = last.direction, .speed = move_.speed});
}

// Ranges

bool SingleMonster::inArea(engine::Point a, engine::Point b, int range) const {
    // A square, not a circle, and the distance is cut to whole tiles: with range 2, a gap of 2.9
    // is inside and 3.0 is outside.
    return int(std::fabs(a.x - b.x)) <= range && int(std::fabs(a.y - b.y)) <= range;
}

bool SingleMonster::inAttackArea(const Unit& target, int range) const {
    return inArea(tilePosition(), target.getPosition() / float(kTileSize), range);
}

// Measured from the spawn, not from the player: ranges of 3, 4 and 2 let the monster follow up to
// 9 tiles from home.
bool SingleMonster::inChaseArea() const {
    return inArea(tilePosition(), spawn_, patrolRange + chaseExtraRange + attackRange);
}

bool SingleMonster::inOriginArea() const {
    return inArea(tilePosition(), spawn_, kOriginRange);
}

bool SingleMonster::inAggroArea(const Unit& player) const {
    return inArea(tilePosition(), player.getPosition() / float(kTileSize), aggroRange);
}

} // namespace quivane
