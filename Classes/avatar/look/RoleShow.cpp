/*
 * Builds a display copy of a player and passes the source's changes on to it. `init` only keeps
 * the source; `show` makes the copy, which needs the panel's size to be set by then, and making it
 * also registers this preview as the source's listener. From then on the listener calls go
 * straight to the copy.
 */
#include "Classes/avatar/look/RoleShow.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr int16_t kFacingViewer = 2;
/// Before the game, a preview shows off the attack and its three steps of firing a skill.
constexpr uint8_t kSkillFireSteps = 3;

bool inGame() {
    return MainController::gameState == GAMESTATE::Game;
}

} // namespace

RoleShow* RoleShow::node(Player* player) {
    return engine::create<RoleShow>(player);
}

bool RoleShow::init(Player* player) {
    source_ = player;
    return true;
}

void RoleShow::show() {
    removeAllChildren();
    // The old copy was one of the children just removed, so the pointer must not outlive them.
    copy_ = nullptr;
    if (!source_)
        return;
    Player* copy = playerCopy();
    // A panel of 200 by 400 puts the copy at (100, 300).
    copy->setPosition(getContentSize().width / 2, getContentSize().height * 3 / 4);
    addChild(copy);
    // Effects already running on the source would not be announced again, so they are handed over
    // once here.
    if (const ParticleManage* particles = source_->getParticleManage(); particles && !particles->isEmpty())
        copy->createParticleEffectByArray(particles->saveEffectId());
    copy_ = copy;
}

Player* RoleShow::playerCopy() {
    source_->setChangeEquipListener(this);
    Player* copy = Player::initPlayer();
    copy->setDisplay(true);
    copy->setNation(source_->getNation());
    copy->setDirectGender(source_->getGender());
    copy->setPro(source_->getPro());
    copy->changeDir(kFacingViewer);
    copy->setEquipArray(source_->getEquipArray());
    copy->setAction(copy->getAction());
    copy->resetZorder();
    copy->setFrame();
    if (!inGame()) {
        copy->toAttack();
        for (uint8_t step = 0; step < kSkillFireSteps; ++step)
            copy->toSkillFire(step);
    }
    return copy;
}

void RoleShow::resetPlayer() {
    if (copy_ && source_)
        copy_->setEquipArray(source_->getEquipArray());
}

void RoleShow::setUserChangeListener() {
    if (User* user = GameWorld::localUser())
        user->setChangeEquipListener(this);
}

void RoleShow::clearUserChangeListener() {
    if (source_)
        source_->setChangeEquipListener(nullptr);
}

// Before `show`, or without a source, there is no copy, and this call and the two effect calls
// below do nothing.
void RoleShow::changeEquip(int16_t slot, uint32_t id, uint8_t weaponType) {
    if (copy_)
        copy_->changeEquip(slot, id, weaponType, 0);
}

void RoleShow::createParticleEffect(int id, int kind) {
    if (copy_)
        copy_->createParticleEffect(id, kind);
}

void RoleShow::removeParticleEffect(int id, int kind) {
    if (copy_)
        copy_->removeParticleEffect(id, kind);
}

} // namespace quivane
