/*
 * Runs auto-fight as a chain of checks. On a tick, update lets its timers run down, gives up while
 * paused, dead or walking, then tends a gathering or a walk home, strikes a fitting aim, checks
 * the distance from the origin, drops a dead aim, and last searches for a new one. A step that
 * acts ends the tick, so the order of the steps is their priority. The list that initFast builds
 * is ordered by priority too, and stop and start keep the codes that hold the loop.
 */
#include "Classes/battle/autofight/OnHookAI.h"

#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/TargetRules.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quivane {
namespace {

constexpr float kWaitAfterAttack = 0.5f;
constexpr float kWaitAfterFailedSearch = 1;
constexpr float kWaitWhileGathering = 3;
constexpr float kOriginCheckInterval = 1;

bool soulSkillAllowed() {
    const ProtectionAI* protection = userData().getProtectionAI();
    return protection && protection->getSoulSkillFunction();
}

GameWorld::EnemyFilter filterOf(uint8_t targetType) {
    switch (targetType) {
    case OnHookAI::kPlayers:
        return GameWorld::EnemyFilter::Players;
    case OnHookAI::kAllFighters:
        return GameWorld::EnemyFilter::Fighters;
    default:
        return GameWorld::EnemyFilter::Monsters;
    }
}

bool fitsTargetType(int16_t kind, uint8_t targetType) {
    const bool monster = kind == UnitId::kMonster || kind == UnitId::kSecondMonster;
    const bool player = kind == UnitId::kPlayer;
    switch (targetType) {
    case OnHookAI::kMonsters:
        return monster;
    case OnHookAI::kPlayers:
        return player;
    case OnHookAI::kAllFighters:
        // The search for every fighter finds robots as well; an aim that it found and that this test turned
        // down would be looked at and never struck.
        return monster || player || kind == UnitId::kRobot;
    default:
        return false;
    }
}

} // namespace

OnHookAI::OnHookAI(bool testHp) : testHp_(testHp) {
    GameWorld* world = GameWorld::current();
    setUser(world ? world->getUser() : nullptr);
    initFast();
    pauses_.fill(0);
    if (user_)
        user_->setShowOnHook(true, user_->getAutoRun() ? User::Activity::AutoRun : User::Activity::AutoFight);
    // GatherAI pauses the loop it finds when it is made; a loop made during a gathering has to
    // pause itself, with the code that GatherAI clears at its end. This must follow the fill,
    // which would wipe the code.
    if (world && world->isGather())
        stop(kGathering);
}

OnHookAI::~OnHookAI() {
    if (closed_ || !user_)
        return;
    if (user_->getAutoRun())
        user_->setShowOnHook(true, User::Activity::AutoRun);
    else
        user_->setShowOnHook(false);
}

void OnHookAI::forgetUser(const User* user) {
    // A late call for an old unit must not drop the one bound since.
    if (user_.is(user))
        user_.reset();
}

void OnHookAI::setUser(User* user) {
    user_ = user;
    if (!user_)
        return;
    setOrigin();
    user_->setShowOnHook(true, User::Activity::AutoFight);
}

void OnHookAI::stop(uint8_t code) {
    if (running_) {
        // While the loop runs, all slots are 0, so the first is free. After stop(1) and stop(8),
        // start(1) leaves the 8 in its slot and the loop paused; start(8) then lets it run.
        pauses_[0] = code;
        running_ = false;
        return;
    }
    if (std::ranges::find(pauses_, code) != pauses_.end())
        return;
    // With the codes in use, a slot is always free; a code that finds none still pauses the loop.
    if (const auto free = std::ranges::find(pauses_, 0); free != pauses_.end())
        *free = code;
    running_ = false;
}

void OnHookAI::start(uint8_t code) {
    std::ranges::replace(pauses_, code, uint8_t{0});
    running_ = std::ranges::all_of(pauses_, [](uint8_t slot) { return slot == 0; });
}

void OnHookAI::update(float seconds) {
    if (closed_ || !user_)
        return;
    if (searchPause_ > 0)
        searchPause_ -= seconds;
    // The tick that uses up the wait still ends here: at 0.3 s a tick, a wait of 0.5 goes to 0.2,
    // then to -0.1, and the third tick acts. The timers up to here run on even while the loop is
    // paused.
    if (waitTimer_ > 0) {
        waitTimer_ -= seconds;
        return;
    }
    if (!running_ || user_->isDead())
        return;
    // Between two legs of a walk the route is empty for a moment, and to act then would end the walk.
    if (user_->isAutoRunning())
        return;
    if (tendGathering() || returnWhenStrayed())
        return;
    if (originTimer_ > 0)
        originTimer_ -= seconds;
    if (checkTarget()) {
        // With this timer at 0, the distance is checked on the first tick that gets here without a
        // fitting target.
        originTimer_ = 0;
        searchPause_ = 0;
        doAttack();
        setWaitTime(kWaitAfterAttack);
        return;
    }
    // Dungeons have no leash. Elsewhere this only notes that the player has strayed;
    // returnWhenStrayed orders the walk on a later tick.
    if (originTimer_ <= 0 && userData().mapKind != MapKind::Dungeon) {
        setOriginTime(kOriginCheckInterval);
        if (getOriginDistance() > kLeash) {
            returnToOrigin_ = true;
            return;
        }
    }
    // A dead aim fails checkTarget, so it is dropped here, and the next search waits for
    // searchPauseLength_, 1 s unless set otherwise.
    if (checkTargetDoWait()) {
        user_->removeAim();
        searchPause_ = searchPauseLength_;
        return;
    }
    if (searchPause_ <= 0 && canMove_)
        doFindTarget();
}

bool OnHookAI::tendGathering() {
    const Unit* aim = user_->getAim();
    if (!aim || aim->getKind() != UnitId::kGatherable)
        return false;
    // While a gathering is under way nothing is sent, but the result is still true, so no later
    // step of update takes the aim away.
    if (user_->getGatherLeft() <= 0) {
        if (GameWorld* world = GameWorld::current())
            world->doOk(false);
        setWaitTime(kWaitWhileGathering);
    }
    return true;
}

bool OnHookAI::returnWhenStrayed() {
    if (!returnToOrigin_)
        return false;
    // Cleared first, so that the walk is ordered once; isAutoRunning then holds update back on the
    // way. The world takes tiles, while the origin is in pixels.
    returnToOrigin_ = false;
    if (GameWorld* world = GameWorld::current()) {
        world->setAutoRunLiser(nullptr);
        world->setAutoRun(userData().mapId, uint16_t(origin_.x / kTileSize), uint16_t(origin_.y / kTileSize));
    }
    return true;
}

bool OnHookAI::checkTarget() const {
    const Unit* aim = user_->getAim();
    // Every skill turns a sacrifice down: held as the target, it would keep the hunt beside it for good.
    if (!aim || !aim->isEnemy() || isSacrifice(*aim))
        return false;
    if (const auto* fighter = dynamic_cast<const UnitSprite*>(aim); fighter && fighter->isDead())
        return false;
    return fitsTargetType(aim->getKind(), targetType_);
}

bool OnHookAI::checkTargetDoWait() const {
    const auto* aim = dynamic_cast<const UnitSprite*>(user_->getAim());
    return aim && aim->isEnemy() && aim->isDead();
}

bool OnHookAI::skillReaches(const SkillFast& skill) const {
    const Unit* aim = user_->getAim();
    if (skill.targetType != SkillFast::kAreaTarget || skill.size.width == 0 || !aim)
        return true;
    const engine::Point from = user_->getPosition();
    const engine::Point to = aim->getPosition();
    const int16_t direction = GameWorld::getDirToAim(from, to);
    int halfWidth = int(skill.size.width / 2);
    int halfHeight = int(skill.size.height / 2);
    const int range = skill.targetRange;
    if (range != 0 && dir::isHorizontal(direction))
        std::swap(halfWidth, halfHeight);
    float centreX = std::trunc(from.x / kTileSize);
    float centreY = std::trunc(from.y / kTileSize);
    if (range != 0) {
        centreX += direction == dir::kLeft ? -range : direction == dir::kRight ? range : 0;
        centreY += direction == dir::kUp ? -range : direction == dir::kDown ? range : 0;
    }
    // Measured in tiles. A 6 by 4 area at range 2, facing right, has its halves swapped to 2 and
    // 3, and from tile 10 its centre is 12. A target at 13.5 gives dx = 1 and is reached; one at
    // 14 gives 2 and is not, as the comparison is strict.
    const int dx = std::abs(int(centreX - to.x / kTileSize));
    const int dy = std::abs(int(centreY - to.y / kTileSize));
    return dx < halfWidth && dy < halfHeight;
}

bool OnHookAI::doAttack() {
    GameWorld* world = GameWorld::current();
    if (!world)
        return false;
    // A skill may replace a shortcut and so the list; walk a copy.
    const auto skills = skills_;
    for (const auto& skill : skills) {
        if (skillReaches(*skill) && world->doSkillFast(skill.get(), false, true))
            return true;
    }
    return false;
}

void OnHookAI::doFindTarget() {
    GameWorld* world = GameWorld::current();
    // A failed search holds up the whole loop for 1 s, attacks included, because it sets
    // waitTimer_ and not searchPause_. After a successful one the attack comes with a later tick.
    if (!world || !world->changeTargetToNearFoe(user_.get(), kSearchRange, filterOf(targetType_)))
        setWaitTime(kWaitAfterFailedSearch);
}

void OnHookAI::initFast() {
    skills_ = {};
    if (!user_)
        return;
    // Skills with a limited number of uses are left out, so the loop does not spend them. The type
    // test also has to come before the cast to SkillFast below.
    const auto unlimitedSkill = [](Fast* fast) {
        return fast && fast->isSkillAndSoulFast() && fast->getNum() == SkillFast::kUnlimitedUses;
    };
    // doAttack tries the list from the front: the soul skill if allowed, then higher slots before
    // lower ones, and the basic attack after all of them.
    for (int slot = int(UserData::kBasicAttackSlot); slot >= 0; --slot) {
        if (slot == int(UserData::kBasicAttackSlot) || slot == int(UserData::kSoulCatchSlot))
            continue;
        Fast* fast = user_->getFast(size_t(slot));
        if (!unlimitedSkill(fast))
            continue;
        engine::Ref<SkillFast> skill{static_cast<SkillFast*>(fast)};
        if (slot == int(UserData::kSoulSkillSlot)) {
            if (soulSkillAllowed())
                skills_.insert(skills_.begin(), skill);
        } else {
            skills_.push_back(skill);
        }
    }
    if (Fast* basic = user_->getFast(UserData::kBasicAttackSlot); basic && basic->isSkillFast())
        skills_.push_back(engine::Ref<SkillFast>{static_cast<SkillFast*>(basic)});
}

void OnHookAI::setSoulSkill(bool on) {
    const auto isSoul = [](const engine::Ref<SkillFast>& skill) { return skill->isSoulFast(); };
    if (!on) {
        if (const auto soul = std::ranges::find_if(skills_, isSoul); soul != skills_.end())
            skills_.erase(soul);
        return;
    }
    Fast* fast = user_ ? user_->getFast(UserData::kSoulSkillSlot) : nullptr;
    // The none_of test keeps the soul skill from being listed twice when it is switched on again.
    if (fast && fast->isSoulFast() && std::ranges::none_of(skills_, isSoul))
        skills_.insert(skills_.begin(), engine::Ref<SkillFast>{static_cast<SkillFast*>(fast)});
}

void OnHookAI::setOrigin() {
    if (user_)
        setOrigin(int(user_->getPosition().x), int(user_->getPosition().y));
}

void OnHookAI::setOrigin(int x, int y) {
    origin_ = engine::Point(float(x), float(y));
    setOriginTime(kOriginCheckInterval);
    // A walk home still pending was meant for the old origin.
    returnToOrigin_ = false;
}

int OnHookAI::getOriginDistance() const {
    if (!user_)
        return 0;
    const engine::Point at = user_->getPosition();
    return std::abs(int(qv::Math::getDistance4F(at.x, at.y, origin_.x, origin_.y)));
}

void OnHookAI::setWaitTime(float seconds) {
    waitTimer_ = std::max(waitTimer_, seconds);
}

void OnHookAI::setOriginTime(float seconds) {
    originTimer_ = std::max(originTimer_, seconds);
}

void OnHookAI::setCanMove(bool allow) {
    canMove_ = allow;
    if (allow || !user_)
        return;
    user_->removeAim();
    user_->cancelFollow();
    user_->cancelAutoRun();
    user_->toWait();
    user_->getMoveData().moving = false;
    // Makes the spot where the player stands the new origin. It also cancels a pending walk home,
    // which canMove_ alone would not hold back.
    setOrigin();
}

} // namespace quivane
