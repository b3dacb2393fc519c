// The memory guard. As memory runs short it makes the picture plainer, step by step, instead of failing.

#include "Classes/app/PublicConst.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/player/Player.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

// Free MiB of the budget.
constexpr int32_t kCritical = 19;
// At or below this the pets are limited too, and the units on the map turn plainer.
constexpr int32_t kShort = 24;
// At or below this new limits on equipment and skills begin.
constexpr int32_t kTight = 29;
// Above this the limits are lifted. Between kTight and kPlenty they stay as they are, so a figure
// wavering around 29 does not switch them on and off.
constexpr int32_t kPlenty = 100;

// The release levels up to which cached resources are given up at each of them.
constexpr uint32_t kReleaseWhenCritical = 90;
constexpr uint32_t kReleaseWhenShort = 85;
constexpr uint32_t kReleaseWhenTight = 80;

constexpr uint64_t kLayoutCacheMiB = 40;
// Dividing by 2 to the power of 20 turns bytes into whole MiB. The fraction is lost, so the layout
// cache counts as too large from 41 MiB.
constexpr int kMebibyteShift = 20;

void releaseResources(uint32_t level) {
    MyResourceManager::getInstance(true)->releaseRes(level);
}

/// The players and robots other than the local player.
std::vector<Player*> othersWhoDress(std::vector<Player*> players) {
    // The list is taken by value, so the filter shortens this copy and not the caller's list.
    std::erase_if(players, [](const Player* player) {
        const int16_t kind = player->getKind();
        return player->isLocalPlayer() || (kind != UnitId::kPlayer && kind != UnitId::kRobot);
    });
    return players;
}

// Each call with `on` releases again, even if the limit was already set; lifting a limit releases
// nothing.
void setLimit(bool& limit, bool on) {
    if (on)
        releaseResources(kReleaseWhenTight);
    limit = on;
}

} // namespace

void GameWorld::setEquipLimited(bool on) {
    setLimit(PublicConst::getInstance()->equipLimited, on);
}

void GameWorld::setSkillLimited(bool on) {
    setLimit(PublicConst::getInstance()->skillLimited, on);
}

void GameWorld::setPetLimited(bool on) {
    setLimit(PublicConst::getInstance()->petLimited, on);
}

void GameWorld::checkMemoryBudget() {
    PublicConst* build = PublicConst::getInstance();
    // With a budget above the small one, the pictures of closed screens stay cached.
    const bool mustRelease = build->getTotalMemory() <= PublicConst::kSmallBudget;
    build->freshTotalMemory();
    ui::UEEditDecode* layouts = ui::UEEditDecode::getInstance();
    // Unused layouts are cleared once, on the change to automatic release. The old state must
    // therefore be read before the next call overwrites it.
    if (mustRelease && !layouts->getIsAutoReleaseRes())
        layouts->removeUnusedRes();
    layouts->setAutoReleseRes(mustRelease);
}

// Takes a fresh count of the memory in use, then leaves the decisions to the overload, which works
// from the number it is given.
void GameWorld::checkMemory() {
    PublicConst* build = PublicConst::getInstance();
    build->countMemeOnUsed();
    checkMemory(build->getFreeMemory());
}

// The steps add up as memory falls. At 29 equipment and skills are limited; at 24 pets are too,
// units drop to low resolution and resources go up to level 85; at 19 unused textures go as well
// and the level is 90. At 50 neither branch on the limits applies.
void GameWorld::checkMemory(int32_t freeMemory) {
    if (freeMemory <= kTight) {
        setEquipLimited(true);
        setSkillLimited(true);
    } else if (freeMemory > kPlenty) {
        setEquipLimited(false);
        setSkillLimited(false);
        setPetLimited(false);
    }
    if (freeMemory <= kShort) {
        setPetLimited(true);
        // The units give up their detailed pictures before the caches are cleaned, so that what
        // only they were using can go too.
        releaseHorse();
        releaseEquip();
        releasePet();
        if (freeMemory <= kCritical)
            qv::UITextureCache::sharedTextureCache()->removeUnusedTextures();
        releaseResources(freeMemory <= kCritical ? kReleaseWhenCritical : kReleaseWhenShort);
    }

    ui::UEEditDecode* layouts = ui::UEEditDecode::getInstance();
    // Applies even with plenty of memory free, but only while the layouts do not release
    // themselves.
    const bool cacheTooLarge =
        !layouts->getIsAutoReleaseRes() && (layouts->getMemSize() >> kMebibyteShift) > kLayoutCacheMiB;
    if (freeMemory <= kTight || cacheTooLarge)
        layouts->removeUnusedRes();
}

// Goes through changeToLowResHorse, so with mounts hidden by the setting nothing changes.
void GameWorld::releaseHorse() {
    for (Player* player : othersWhoDress(unitsOf<Player>()))
        changeToLowResHorse(player, true);
}

// Particle effects go along with the detailed equipment. The local player keeps both.
void GameWorld::releaseEquip() {
    for (Player* player : othersWhoDress(unitsOf<Player>())) {
        player->changeToLowResEquip(true);
        player->removeParticleEffect(0, 0);
    }
}

// Makes no exception for the local player's pet, unlike the two methods above.
void GameWorld::releasePet() {
    for (Pet* pet : unitsOf<Pet>())
        pet->changeToLowRes(true);
}

} // namespace quivane
