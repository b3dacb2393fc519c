// The figure: its layers, and keeping them in step.

#include "Classes/unit/player/Player.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "engine/base/Log.h"

namespace quivane {

namespace {

constexpr int kFigureZ = 50;
constexpr int kWeaponEffectTag = 100;
constexpr float kWeaponEffectLevel = 100;
constexpr int16_t kDefaultSpeed = 100;

/// The z order of each layer, by direction.
constexpr int kDrawOrder[dir::kCount][Player::kLayerCount] = {
    {30, 21, 62, 73, 94, 55, 16, 87, 48},
    {60, 41, 72, 83, 34, 95, 26, 57, 18},
    {40, 31, 52, 63, 24, 85, 16, 77, 98},
    {60, 41, 72, 83, 34, 95, 26, 57, 18},
};

// The order changes with the direction: in row 0 the back layer has 94, over the clothes at 30,
// but in row 2 it has 24, under their 40. An invalid direction uses the row of kDown instead of
// reading outside the table.
int drawOrder(int16_t direction, int layer) {
    return kDrawOrder[dir::isValid(direction) ? direction : dir::kDown][layer];
}

} // namespace

Player* Player::initPlayer() {
    return engine::create<Player>();
}

Player::Player() {
    direction_ = dir::kDown;
    move_.speed = kDefaultSpeed;
    // This must only store, since the layers do not exist until init.
    setDefaultEquip(0, 0);
}

Player::~Player() {
    engine::log("Player::onExit()");
}

bool Player::init() {
    initFigure();
    setUnitTouch(true, 0);
    // Comes before everything that uses body_ or the weapon layer.
    initLayers();
    body_->setLoadListener(this);
    addWeaponEffect();
    setAction(player_action::kStand);
    resetZorder();
    setFrame();
    return true;
}

void Player::initLayers() {
    figure_ = engine::Node::create();
    figure_->setVisible(false);
    addChild(figure_, kFigureZ, unit_tag::kBody);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        layers_[layer] = SpriteExt1::spriteWithNULL();
        figure_->addChild(layers_[layer], drawOrder(direction_, layer), layer);
    }
    // The body is the clothes layer itself, not a further sprite; its action and frame lead the
    // others.
    body_ = layers_[kClothesLayer];
}

void Player::addWeaponEffect() {
    weaponEffect_ = SpriteExt1::spriteWithNULL();
    weaponEffect_->loadAnimation("atteff/" + std::to_string(gender_) + "/output/effect.xml", "unamed_Sprite",
                                 false, true, kWeaponEffectLevel);
    weaponEffect_->setNeedVisible(false);
    // As a child of the weapon layer, the trail moves with it when the rider is raised.
    layers_[kWeaponLayer]->addChild(weaponEffect_, 1, kWeaponEffectTag);
}

void Player::visit() {
    // While dead, the figure keeps its last visibility and the particles are not updated.
    if (!dead_) {
        figure_->setVisible(checkEquipIsLoadFinish());
        if (particles_)
            particles_->updateFrame(body_->getCurrentAnimate(), body_->getCurentFrame(),
                                    body_->getNodeScaleX());
    }
    UnitSprite::visit();
}

void Player::setFrame() {
    const int action = body_->getCurrentAction();
    const int frame = body_->getCurentFrame();
    const int frames = body_->getMaxFrame();
    for (SpriteExt1* layer : layers_) {
        layer->setAlpha(alpha_);
        // The body is the source of the action and frame, so it takes only the alpha.
        if (layer != body_)
            layer->setActionAndFrame(action, frame, frames);
    }
    showWeaponEffect();
}

void Player::showWeaponEffect() {
    using namespace player_action;
    auto* effect = layers_[kWeaponLayer]->getChildByTag<SpriteExt1>(kWeaponEffectTag);
    // After-images call setFrame too, but never add a trail.
    if (!effect)
        return;
    const bool slashing = action_ == kSlash || action_ == kSecondSlash;
    effect->setNeedVisible(slashing);
    if (!slashing)
        return;
    // The two trails lie where a figure has its walk and its stand.
    const Action trail = action_ == kSlash ? kWalk : kStand;
    effect->setActionAndFrame(animation(mounted_, trail, direction_), body_->getCurentFrame(),
                              body_->getMaxFrame());
}

void Player::resetZorder() {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const int order = drawOrder(direction_, layer);
        // Layers already in place are skipped, so an unchanged direction asks for no reordering.
        if (layers_[layer]->getZOrder() != order)
            figure_->reorderChild(layers_[layer], order);
    }
    UnitSprite::resetZorder();
}

void Player::doInGameAnimation() {
    UnitSprite::doInGameAnimation();
    // Follows the base's step, so that the layers copy the frame on which it leaves the body.
    setFrame();
}

// The mount

bool Player::areMountsShown() {
    return MainController::userData->isShowHorse();
}

void Player::setHorse(uint16_t id) {
    horse_ = id;
    mounted_ = id != 0;
}

// A mount id can thus be set while mounted_ is false; test mounted_, not the id, to learn whether
// the player rides.
void Player::setHorseData(uint16_t id, int16_t offset) {
    horse_ = id;
    horseOffset_ = offset;
    mounted_ = false;
}

void Player::changeHorse(uint16_t id, int16_t offset) {
    setHorse(id);
    horseOffset_ = offset;
    // In low-resolution mode a new mount is only recorded, and its sprites are not loaded. Id 0
    // still gets through, so that dismounting clears them. The action is set again because the
    // animation depends on mounted_.
    if (!lowResHorse_ || id == 0) {
        addHorse(id, true, false);
        setEquipPos(offset);
        setAction(action_);
    }
    placePlate();
}

// Switching it on while riding goes through changeHorse(0, 0), which also forgets the id and the
// offset. Switching it off therefore loads only a mount that was set in the meantime.
void Player::changeToLowResHorse(bool on) {
    if (lowResHorse_ == on)
        return;
    lowResHorse_ = on;
    if (mounted_ && on)
        changeHorse(0, 0);
    else if (mounted_)
        addHorse(horse_, true, false);
    setAction(action_);
}

// Visits what belongs to the rider, weapon and shield included, and leaves out both mount layers.
template <typename Visit> void Player::forEachRiderLayer(Visit visit) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (layer != kMountFrontLayer && layer != kMountRearLayer)
            visit(*layers_[layer]);
    }
}

void Player::setEquipPos(int16_t offset) {
    // Sets the position rather than adding to it, so repeated calls do not pile up and offset 0
    // puts the rider back.
    forEachRiderLayer([=](SpriteExt1& layer) { layer.setPosition(0, -offset); });
}

void Player::onlyHorse() {
    // Uses the layers' own flags, because visit sets the visibility of figure_ anew. showAll
    // undoes it.
    forEachRiderLayer([](SpriteExt1& layer) { layer.setNeedVisible(false); });
}

void Player::showAll() {
    for (SpriteExt1* layer : layers_)
        layer->setNeedVisible(true);
}

} // namespace quivane
