#include "Classes/unit/Monster.h"

#include "Classes/app/SoundController.h"
#include "Classes/hud/ChargeUI.h"
#include "Classes/unit/NamePlate.h"
#include "Classes/unit/SpriteExt1.h"
#include "quivanelab/file/IniSimpleTool.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

namespace quivane {

namespace {

constexpr int kTouchPriority = -9;
constexpr int16_t kInitialSpeed = 80;
constexpr size_t kActListLimit = 6;

constexpr Rgb kEnemyNameColor = 0xFF1A1A;
constexpr float kNameGap = 20;

constexpr int kChargeBarZ = 150;
constexpr float kChargeBarGap = 10;

constexpr uint32_t kTemplateWithVariants = 228265;
constexpr float kVariantReleaseLevel = 100;
/// Above this, HP percentages are reckoned in whole hundredths of the maximum.
constexpr uint32_t kHugeHp = 1'000'000;

/// `maxHp` is not 0. Whole hundredths of a maximum below 100 would be a division by zero, which the rule of
/// reckoning in hundredths whenever the HP itself is huge reaches; such a maximum is reckoned exactly.
int64_t hpPercent(uint32_t hp, uint32_t maxHp, bool huge) {
    return huge && maxHp >= 100 ? hp / (maxHp / 100) : int64_t(hp) * 100 / maxHp;
}

engine::Point unitVector(int16_t direction) {
    constexpr engine::Point kSteps[dir::kCount] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    return dir::isValid(direction) ? kSteps[direction] : engine::Point{};
}

/// The number of a section "LEVEL" + n of the variant file, whose names ignore case.
std::optional<int> levelOf(std::string_view section) {
    constexpr std::string_view kLevel = "LEVEL";
    if (section.size() <= kLevel.size() ||
        !std::ranges::equal(section.substr(0, kLevel.size()), kLevel,
                            [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; }))
        return std::nullopt;
    const std::string_view digits = section.substr(kLevel.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Only the name that the level is looked up by: no sign, no leading zero.
    if (error != std::errc() || end != digits.data() + digits.size() || std::to_string(level) != digits)
        return std::nullopt;
    return level;
}

bool isWaypoint(const ActPack& order) {
    return order.kind == ActPack::kMove || order.kind == ActPack::kStop;
}

} // namespace

Monster* Monster::initMonster() {
    return engine::create<Monster>();
}

bool Monster::init() {
    initFigure();
    move_ = {.speed = kInitialSpeed};
    direction_ = dir::kLeft;
    setUnitTouch(true, kTouchPriority);

    body_ = SpriteExt1::spriteWithNULL();
    engine::Node* holder = engine::Node::create();
    holder->addChild(body_, 0, unit_tag::kBody);
    addChild(holder);
    return true;
}

void Monster::update(float seconds) {
    if (isDiffDisplay())
        checkDiffShow();
    if (!isBodyLoaded())
        return;
    UnitSprite::update(seconds);
    skillCharging(seconds);
    updateCharging();
    actProcess();
    applyAlphaToBody();
    stepAnimation();
}

// Looks

void Monster::stepAnimation() {
    if (!body_->isEnd())
        body_->changeToNextFrame();
    else if (action_ == kStand || action_ == kWalk)
        body_->setCurrentFrame(0);
    else if (action_ == kAttack || action_ == kSkillFire)
        setAction(kStand);
}

void Monster::setShow(uint16_t, uint16_t actorId, bool async, bool keep, float level) {
    if (isDiffDisplay()) {
        initDiffDisplay();
        // Without any variant in the file, the monster keeps its template's own look rather than none.
        if (const DiffMonsterDisplay* variant = getDisPlay(hp_, maxHp_))
            return changeShow(variant);
    }
    body_->loadActor(actorId, async, keep, level);
    setAction(action_);
}

void Monster::setAction(int action) {
    action_ = int16_t(action);
    body_->showAction(facingAnimation(action, direction_));
}

void Monster::changeDir(int16_t direction) {
    if (direction == direction_)
        return;
    direction_ = direction;
    setAction(action_);
}

float Monster::headY() const {
    return bodyTop() * body_->getScaleY();
}

void Monster::setShowName(bool show) {
    if (!show)
        removeChildByTag(unit_tag::kName);
    else if (!getChildByTag(unit_tag::kName))
        addNameLabel(*this, unit_tag::kName, name_, isEnemy() ? kEnemyNameColor : rgb::kGreen,
                     headY() - kNameGap);
}

void Monster::setSelectedEffect(bool on) {
    setSelect(on, isEnemy() ? SelectRing::Monster : SelectRing::Friend);
    setShowName(on);
}

void Monster::doInGameAnimation() {
    UnitSprite::doInGameAnimation();
    applyAlphaToBody();
}

// Orders

void Monster::setMoveData(int direction, bool moving, int) {
    if (dead_)
        return;
    if (dir::isValid(direction))
        changeDir(int16_t(direction));
    move_.moving = moving;
    if (moving)
        setAction(kWalk);
    else
        toWait();

    const engine::Point velocity = unitVector(direction_) * move_.speed;
    move_.vx = velocity.x;
    move_.vy = velocity.y;
}

size_t Monster::getActListLimit() const {
    return kActListLimit;
}

void Monster::actProcess() {
    // A dead monster drops whatever arrived after its death before taking any of it up: a cancel, worked
    // first, would stand the corpse up.
    if (dead_)
        return removeActList();
    if (actList_.empty())
        return toWait();
    while (processOrder()) {
    }
}

bool Monster::processOrder() {
    // A copy, because its handler may take it off the queue.
    const ActPack order = actList_.front();
    switch (order.kind) {
    case ActPack::kMove:
        return processMove(order);
    case ActPack::kStop:
        return processStop(order);
    case ActPack::kTurn:
        return processTurn(order);
    case ActPack::kAttack:
        return processAttack(order);
    case ActPack::kCancel:
        return processCancel();
    default:
        return finishOrder(order.kind, order.facing());
    }
}

bool Monster::processMove(const ActPack& order) {
    move_.speed = order.speed;
    setMoveData(order.facing(), true, order.angle);
    fixMovePosition(order.position, order.facing());

    if (actList_.size() > getActListLimit()) {
        placeAt(order.position * kTileSize);
        return finishOrder(order.kind, order.facing());
    }
    if (actList_.size() == 1)
        return false;

    const ActPack& next = actList_[1];
    if (isWaypoint(next) && !isReached(next.position, direction_) && canReach(next.position, direction_))
        return false;
    return finishOrder(order.kind, order.facing());
}

bool Monster::processStop(const ActPack& order) {
    move_.speed = order.speed;
    setMoveData(order.facing(), false, 0);
    const bool walksOn = actList_.size() > 1 && actList_[1].kind == ActPack::kMove;
    if (!walksOn)
        fixPosition(order.position);
    return finishOrder(order.kind, order.facing());
}

bool Monster::processTurn(const ActPack& order) {
    changeDir(order.facing());
    placeAt(tileCentre(order.position));
    return finishOrder(order.kind, order.facing());
}

bool Monster::processAttack(const ActPack& order) {
    changeDir(order.facing());
    restPosition(order.position);
    startAttack(order);
    if (takeNextOrder())
        return true;
    move_.moving = false;
    return finishOrder(order.kind, order.facing());
}

bool Monster::processCancel() {
    actList_.pop_front();
    setAction(kStand);
    cancelSkill();
    cancelChannel();
    return false;
}

bool Monster::finishOrder(int8_t kind, int16_t direction) {
    if (!actList_.empty())
        actList_.pop_front();
    if (kind == ActPack::kStop || kind == ActPack::kAttack)
        changeDir(direction);
    return !actList_.empty() && kind != ActPack::kAttack;
}

void Monster::getNewAct(int8_t kind, int16_t direction, const ActPack*) {
    // The queue owns its orders: taking the first off ends `done`.
    if (finishOrder(kind, direction))
        actProcess();
}

// Fighting

void Monster::toWait() {
    if (!dead_ && (action_ == kStand || action_ == kWalk))
        setAction(kStand);
}

void Monster::toAttack() {
    setAction(kAttack);
}

void Monster::toDeath() {
    removeActList();
    cancelChannel();
    cancelSkill();
    move_.moving = false;
    dead_ = true;
    // A wind-up that ran on would keep its effect playing and the corpse turning to its aim.
    chargeLeft_ = chargeTotal_ = 0;
    removeChildByTag(unit_tag::kCastEffect);
    setAction(kDeath);
}

void Monster::doSkill(const SkillDisplay& display, uint32_t skillId, Unit* target) {
    setAction(kCast);
    UnitSprite::doSkill(display, skillId, target);
    initCharging(display);

    if (fireMode_ == SkillDisplay::kFireAtOnce || chargeTotal_ <= 0)
        return toSkillFire(fireMode_);
    if (fireMode_ == SkillDisplay::kAttackPose || fireMode_ == SkillDisplay::kCastPose) {
        setAction(fireMode_ == SkillDisplay::kCastPose ? kCast : kAttack);
        playSoundBySkillDisplay(display);
    }
}

void Monster::toSkillFire(uint8_t fireMode) {
    if (dead_)
        return;
    setAction(fireMode == SkillDisplay::kAttackPose ? kAttack : kSkillFire);
    removeChildByTag(unit_tag::kCastEffect);
    if (skillDisplay_.fireEffect != 0)
        showFireEffect();
    else
        playSoundBySkillDisplay(skillDisplay_);
    launchProjectile();
    if (channelTime_ > 0)
        setAction(kCast);
}

void Monster::playSoundBySkillDisplay(const SkillDisplay& display) {
    for (const uint16_t sound :
         {display.castSound, display.castSoundAlt, display.fireSound, display.flySound}) {
        if (sound != 0) {
            SoundController::getInstance()->playEffect(sound);
            return;
        }
    }
}

// The wind-up bar

uint32_t Monster::chargePercent() const {
    return chargeTotal_ > 0 ? uint32_t((chargeTotal_ - chargeLeft_) * 100 / chargeTotal_) : 0;
}

void Monster::initCharging(const SkillDisplay& display) {
    if (display.chargeTime == 0)
        return;
    auto* bar = getChildByTag<ChargeUI>(unit_tag::kChargeBar);
    if (!bar) {
        bar = ChargeUI::getMonstChargeUI(nullptr, ChargeUI::kMonsterCast, "");
        bar->setScaleY(-1);
        bar->setAnchorPoint(name_plate::kStanding);
        bar->setPosition(0, headY() - kChargeBarGap);
        addChild(bar, kChargeBarZ, unit_tag::kChargeBar);
    }
    bar->setPercentage(chargePercent());
}

void Monster::updateCharging() {
    auto* bar = getChildByTag<ChargeUI>(unit_tag::kChargeBar);
    if (!bar)
        return;
    if (chargeTotal_ > 0)
        bar->setPercentage(chargePercent());
    else if (skillFired_)
        bar->setPercentage(100);
    if (chargeTotal_ <= 0 || dead_)
        deadCharing();
}

void Monster::deadCharing() {
    auto* bar = getChildByTag<ChargeUI>(unit_tag::kChargeBar);
    if (!bar)
        return;
    if (!bar->isFinishing())
        bar->doFinish();
    removeChild(bar);
}

// The looks that follow the HP

bool Monster::isDiffDisplay() const {
    return templateId == kTemplateWithVariants;
}

void Monster::initDiffDisplay() {
    delDisplay();
    qv::IniSimpleToolA ini;
    ini.LoadFile("diffdisplay.ini");
    // Every level below the count is a variant, one missing from the file too. A missing level takes the
    // defaults, so it matches no HP and is only ever chosen as the first: the first level and those that the
    // file holds are all that can show, taken in the order of their numbers, and a count gone wrong sizes
    // nothing.
    const int count = ini.GetLongValue("CONFIG", "LEVELCOUNT");
    std::vector<int> levels;
    for (const std::string& section : ini.GetAllSections()) {
        if (const std::optional<int> level = levelOf(section); level && *level < count)
            levels.push_back(*level);
    }
    std::ranges::sort(levels);
    if (count > 0 && (levels.empty() || levels.front() != 0))
        levels.insert(levels.begin(), 0);
    for (const int index : levels) {
        const std::string section = "LEVEL" + std::to_string(index);
        variants_.push_back({.minHP = ini.GetLongValue(section, "minHP"),
                             .maxHP = ini.GetLongValue(section, "maxHP"),
                             .index = index,
                             .fileID = ini.GetString(section, "fileID"),
                             .show = ini.GetString(section, "show")});
    }
}

void Monster::delDisplay() {
    variant_ = nullptr;
    variants_.clear();
}

const DiffMonsterDisplay* Monster::getDisPlay(uint32_t hp, uint32_t maxHp) const {
    // HP come unsigned from the server. Taken as signed, a maximum above 2^31 would count as none and a
    // boss at full health would wear the look of its first variant.
    if (maxHp > 0) {
        const int64_t percent = hpPercent(hp, maxHp, maxHp > kHugeHp);
        for (const DiffMonsterDisplay& variant : variants_) {
            if (variant.minHP <= percent && percent < variant.maxHP)
                return &variant;
        }
    }
    return variants_.empty() ? nullptr : &variants_.front();
}

void Monster::changeShow(const DiffMonsterDisplay* variant) {
    if (!variant)
        return;
    variant_ = variant;
    setDiffShow(variant->fileID, variant->show);
}

void Monster::setDiffShow(const std::string& fileId, const std::string& show) {
    body_->loadAnimation(actorPath(fileId), show, false, true, kVariantReleaseLevel);
    setAction(action_);
}

void Monster::checkDiffShow() {
    if (!variant_ || maxHp_ == 0)
        return;
    const int64_t percent = std::max<int64_t>(hpPercent(hp_, maxHp_, hp_ > kHugeHp), hp_ > 0 ? 1 : 0);
    if (percent < variant_->minHP || percent > variant_->maxHP)
        changeShow(getDisPlay(hp_, maxHp_));
}

} // namespace quivane
