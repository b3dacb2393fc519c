// What passes from the local player's unit on one map to its unit on the next.

#include "Classes/app/UserData.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

namespace quivane {

// Has to run while the outgoing unit still exists, since each figure is read from it. Name,
// gender, nation, avatar and shortcuts are not read back: `setUserData` hands out whatever is
// already stored for them.
void UserData::saveUserData(User* user) {
    hp = user->getHP();
    maxHp = user->getMaxHP();
    mp = user->getMP();
    maxMp = user->getMaxMP();
    pro = user->getPro();
    level = static_cast<uint8_t>(user->getLevel());
    exp = user->getExp();
    maxExp = user->getMaxExp();
    power = user->getPower();
    maxPower = user->getMaxPower();
    speedRate = user->weaponSpeed;
    weaponType = static_cast<uint8_t>(user->getWeaponType());
    moveSpeed = static_cast<uint16_t>(user->getMoveSpeed());
    horse = user->getHorse();
    horseOffset = static_cast<uint16_t>(user->getHorseOffset());
    coupleId = user->getCoupleId();
    couplesName = user->getCouplesName();
    // The copy below checks no bounds, so this keeps the unit's array within the 21 entries of
    // `equipLook`. Were the array shorter, the entries past its end would keep their old values.
    static_assert(std::tuple_size_v<EquipArray> <= kEquipParts);
    std::ranges::copy(user->getEquipArray(), equipLook.begin());

    // Emptied first, so that a unit without a particle manager does not inherit the effects of an
    // earlier save. The two lists run parallel: the same index in both describes one effect.
    clearParticleEffectArray();
    if (const ParticleManage* particles = user->getParticleManage()) {
        for (const auto& effect : particles->saveEffectId()) {
            effectIds.push_back(static_cast<uint32_t>(effect.id));
            effectValues.push_back(static_cast<uint32_t>(effect.kind));
        }
    }

    autoRunMap = user->autoRunTargetMap;
    autoRunX = user->autoRunTargetX;
    autoRunY = user->autoRunTargetY;
    // The HUD's mission, which it keeps after the walk has arrived: the next map's HUD takes it up again.
    const TaskListDispatcher* tasks = TaskListDispatcher::getInstance();
    autoRunMission = tasks ? tasks->getAutoRunMission() : nullptr;
    autoRunListener.set(user->getAutoRunTargetLiser());
    autoRunListenerData = user->getAutoRunListenerData();
    const GameWorld* world = GameWorld::current();
    // True only if the walk's listener is the current world object itself; without a world it is
    // false.
    autoRunHeardByWorld = world && autoRunListener.is(world);
}

// Weapon type, horse, equipment looks and effects are saved above but not applied here.
void UserData::setUserData(User* user) {
    user->setUId(unitId.value_or(UnitId()));
    user->mapId = mapId;
    // The speed is stored unsigned and turned back here, so a negative one survives: -1 is held as
    // 65535 and comes out as -1.
    user->setMoveSpeed(static_cast<int16_t>(moveSpeed));
    user->setPlayerName(name);
    user->setAllFast(fastSlots_);
    user->setHP(hp);
    user->setMaxHP(maxHp);
    user->setMaxMP(maxMp);
    user->setMP(mp);
    user->setLevel(level);
    user->setMaxExp(maxExp);
    user->setExp(exp);
    user->setMaxPower(maxPower);
    user->setPower(power);
    user->setGender(gender);
    user->setPro(pro);
    user->setAvatar(avator_);
    user->setNation(nation);
    user->setCoupleId(coupleId);
    user->setCouplesName(couplesName);
    user->weaponSpeed = speedRate;

    // Mission, listener and listener data are handed over once and emptied here, whereas the map
    // and tile stay stored after the call.
    user->autoRunMission = std::exchange(autoRunMission, nullptr);
    user->setAutoRunTargetLiser(autoRunListener.get(), std::exchange(autoRunListenerData, 0));
    autoRunListener.set(nullptr);
    // Map id 0 means that there is no walk, and the unit's target is then left alone.
    if (autoRunMap != 0)
        user->setAutoRunTarget(autoRunMap, autoRunX, autoRunY);
}

void UserData::clearParticleEffectArray() {
    effectIds.clear();
    effectValues.clear();
}

void UserData::clearAutoRun() {
    autoRunMap = 0;
    autoRunX = 0;
    autoRunY = 0;
    autoRunMission.reset();
    autoRunListener.set(nullptr);
    autoRunListenerData = 0;
    autoRunHeardByWorld = false;
}

} // namespace quivane
