/*
 * Runs the steps that show the player something or wait for him to act. Where a screen has
 * settings of its own, parseCartoonData copies them from the step, and init then builds the nodes
 * from the copies, so the data has to come first. The two touch lessons look for their touch in
 * visit, after drawing; the walks, shows and the arrow watch positions and time in update. Player,
 * world and HUD are looked up when needed and may be missing. The arrow alone outlasts its step.
 */
#include "Classes/battle/stage/steps/TeachingScreens.h"

#include "Classes/app/SoundController.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <charconv>

namespace quivane {
namespace {

/// The guide of the prologue, and the tag of its step that points at the joystick.
constexpr char kGuideScript[] = "single.ini";
constexpr char kWheelTag[] = "touchwheel";
constexpr char kFingerFile[] = "uieffect/shouzi/shouzhi.xml";
constexpr char kHandImage[] = "ui_edit/res/big_picture/hand.png";
constexpr char kSoulMarkerImage[] = "ui_edit/res/big_picture/bui/bclick.png";
constexpr int kSoulMarkerZ = 10;
constexpr int kSoulMarkerTag = 88;
constexpr float kSoulMarkerBlink = 1; ///< Seconds a blink takes.
constexpr char kArrowFile[] = "uieffect/irow/irow.xml";
constexpr char kAnimationSprite[] = "gif";
constexpr engine::Point kHandOffset{29, -15};
constexpr engine::Point kFingerOffset{3.5f, -3.5f};
constexpr engine::Point kHandSwipe{50, 50};
// Used twice a round, for the swipe and for the rest after it, so the hand is on show for one
// second.
constexpr float kSwipeTime = 0.5f;
constexpr uint8_t kGhostOpacity = 153;
constexpr int kOverlayZ = 1;

constexpr uint8_t kFlashOpacity = 150;
constexpr float kBlinkInterval = 0.15f;
constexpr float kShakeInterval = 0.1f;
constexpr float kShakeDistance = 10;
constexpr int kEffectLayer = 4;

constexpr int kArrowOnTheRight = 3;
constexpr float kArrowInset = 190;
constexpr float kArrowHeightShare = 0.38f;
// Twenty animation frames a second.
constexpr float kFrameInterval = 0.05f;
constexpr int kArrowTag = 1;
constexpr float kResourceLevel = 100;
constexpr uint32_t kResidentLevel = 100;

engine::Size screenSize() {
    return ui::UEEditDecode::getRealUsedScreenSize();
}

TouchWheel* hudWheel() {
    MainUI* hud = MainUI::getInstance();
    return hud ? hud->getTouchWheel() : nullptr;
}

engine::Point tileOf(const Unit& unit) {
    return tileAt(unit.getPosition());
}

} // namespace

// The joystick lesson

TouchWheelScreen* TouchWheelScreen::node() {
    return made<TouchWheelScreen>();
}

// A screen destroyed without doRelease still has to take the joystick off the director's priority
// list.
TouchWheelScreen::~TouchWheelScreen() {
    releaseWheel();
}

bool TouchWheelScreen::init() {
    SingleCartoon::init();
    coverScreen();
    flipBack();
    NewPlayerHelper::initInstance(kGuideScript, 1);
    wheel_ = hudWheel();
    if (wheel_) {
        engine::Director::instance().addPriorityTouchNode(wheel_.get());
        // From here on positions count upwards from the bottom, as flipBack has turned the screen
        // over. Without a HUD the point keeps its default, and the lesson still plays.
        handPoint_ = wheel_->getOriginPoint() - ui::UEEditDecode::getRealZeroPositon() + kHandOffset;
    }
    MyResourceManager* cache = MyResourceManager::getInstance(true);
    finger_ = ui::SimpleAnimat::createFromPathAndSrcId(cache, kFingerFile, kAnimationSprite);
    if (finger_) {
        cache->setResourceInfo(finger_->getCellResource(), true, kResidentLevel, 0);
        // The animation must not repeat by itself: its end callback is what hands over to the
        // swipe.
        finger_->setEnableCyc(false);
        // Cancels the mirroring that the finger inherits from the screen.
        finger_->setScaleY(-1);
        finger_->setPosition(handPoint_ + kFingerOffset);
        finger_->setEndFrameCallback([this](ui::SimpleAnimat* animation) { simpleEnd(animation); });
        addChild(finger_, kOverlayZ);
        finger_->play(false);
    }
    hand_ = engine::Sprite::create(kHandImage);
    if (hand_) {
        hand_->setVisible(false);
        addChild(hand_, kOverlayZ);
    }
    return true;
}

void TouchWheelScreen::simpleEnd(ui::SimpleAnimat*) {
    doCartoon();
}

// Second half of a loop that runs as long as the screen does: the finger plays, simpleEnd calls
// this, the hand swipes and rests, doOver leaves the ghost, and doSimpleAnimat plays the finger
// again. Without a hand picture the finger simply plays over and over; without a finger the loop
// never starts, since its first end sets it going.
void TouchWheelScreen::doCartoon() {
    if (finger_)
        finger_->setVisible(false);
    if (!hand_)
        return doSimpleAnimat();
    hand_->setVisible(true);
    // The last round left the hand at the far end of its swipe.
    hand_->setPosition(handPoint_);
    hand_->runAction(
        engine::act::sequence({engine::act::moveTo(kSwipeTime, handPoint_ + kHandSwipe),
                               engine::act::delay(kSwipeTime), engine::act::call([this] { doOver(); })}));
}

void TouchWheelScreen::doOver() {
    // Made on the first round only and then left standing, faint, to mark where the swipe ends. It
    // is added without kOverlayZ, which keeps the finger and the hand above it.
    if (!ghostHand_) {
        ghostHand_ = engine::Sprite::create(kHandImage);
        if (ghostHand_) {
            ghostHand_->setPosition(handPoint_ + kHandSwipe);
            ghostHand_->setOpacity(kGhostOpacity);
            addChild(ghostHand_);
        }
    }
    doSimpleAnimat();
}

void TouchWheelScreen::doSimpleAnimat() {
    if (hand_)
        hand_->setVisible(false);
    if (!finger_)
        return;
    finger_->setVisible(true);
    finger_->play(true);
}

// Any touch on the screen ends the lesson, wherever it lands, but not before the controller is
// ready.
void TouchWheelScreen::visit() {
    SingleCartoon::visit();
    if (over_ || !controller_ || !controller_->isControllerOk() ||
        !engine::Director::instance().isCurTouchDown())
        return;
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    // The guide hears of the touch only while it points at the joystick; at another step the touch
    // would be credited to the wrong one.
    if (guide && guide->getCurTagString() == kWheelTag) {
        TouchWheel* wheel = hudWheel();
        // Taken off the list before the guide is told, so that touchingOk already runs with the
        // joystick back among the ordinary nodes.
        if (wheel)
            engine::Director::instance().removePriorityTouchNode(wheel);
        guide->touchingOk(wheel ? wheel->getTouchWheelBackNode() : nullptr, nullptr);
    }
    // Whatever the guide's step, the lesson ends here, and the joystick goes back to the touches of the tree:
    // left among the nodes served first, it would take touches from any box shown over it.
    releaseWheel();
    setCartoonFinish();
}

void TouchWheelScreen::doRelease() {
    releaseWheel();
    SingleCartoon::doRelease();
}

// Called from visit, doRelease and the destructor. Clearing wheel_ makes the later calls do
// nothing.
void TouchWheelScreen::releaseWheel() {
    if (wheel_)
        engine::Director::instance().removePriorityTouchNode(wheel_.get());
    wheel_ = nullptr;
}

// Walking into an area

MoveToScreen* MoveToScreen::node() {
    return made<MoveToScreen>();
}

void MoveToScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    areas_ = step ? step->moveAreas : std::vector<engine::Rect>{};
}

// Tests every frame, so a player who already stands in an area ends the step at the first update.
// With no areas the step does not end by itself.
void MoveToScreen::update(float) {
    SingleUser* player = SingleUser::current();
    if (over_ || !player)
        return;
    const engine::Point tile = tileOf(*player);
    for (const engine::Rect& area : areas_) {
        // The far edges are outside: an area at x 10 with width 3 holds tiles 10, 11 and 12, but
        // not 13. An area of no width or height holds none.
        const bool inside = area.origin.x <= tile.x && tile.x < area.origin.x + area.size.width &&
                            area.origin.y <= tile.y && tile.y < area.origin.y + area.size.height;
        if (!inside)
            continue;
        // Everything that could carry the player on is stopped, so that the next step finds him
        // standing in the area.
        player->removeAim();
        player->cancelAutoRun();
        player->cancelFollow();
        player->cancelSkill();
        // A finger may still hold the joystick, which moves him apart from the routes cancelled
        // above.
        if (TouchWheel* wheel = hudWheel())
            wheel->setMoveStop(true);
        return setCartoonFinish();
    }
}

// A walk by script

AutoMoveScreen* AutoMoveScreen::node() {
    return made<AutoMoveScreen>();
}

void AutoMoveScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    move_ = step && step->autoMove ? *step->autoMove : SingleAutoMoveData{};
}

bool AutoMoveScreen::init() {
    SingleCartoon::init();
    coverScreen();
    initList();
    // The walk has been started, but nobody watches it: with the updates stopped there is no new
    // plan, no turn and no hiding on arrival.
    if (move_.noWait)
        setCartoonFinish();
    return true;
}

// Plans the walk from where the unit stands now. It serves both the first start in init and each
// new try from update. Unit 0 is the player, any other number a monster of the stage.
void AutoMoveScreen::initList() {
    const SingleAutoMoveData& walk = move_;
    if (walk.unit != 0) {
        // A monster that still has acts to play is left to finish them; update comes back once its
        // list is empty.
        if (SingleMonster* monster = stageMonster(walk.unit); monster && monster->getActList().empty())
            monster->doPursuit(walk.tile);
        return;
    }
    SingleUser* player = SingleUser::current();
    GameWorld* world = GameWorld::current();
    if (!player || !world)
        return;
    player->cancelAutoRun();
    // Planned after the old run is cancelled and set after following is, so that neither competes
    // with the new route.
    auto route = world->caculateAutoRun(player->getPosition(), tileCentre(walk.tile));
    player->cancelFollow();
    player->setAutoRun(std::move(route));
}

// While the unit is under way there is nothing to do. Once it stands still, it has either arrived
// or is sent off again.
void AutoMoveScreen::update(float) {
    if (over_)
        return;
    const SingleAutoMoveData& walk = move_;
    if (walk.unit == 0) {
        SingleUser* player = SingleUser::current();
        if (!player)
            return setCartoonFinish();
        if (player->getAutoRun())
            return;
        // The test comes before the count: with kMaxRetries 2, a stuck walk is planned anew at
        // retries_ 0, 1 and 2, and the next stop, at 3, counts as arrival. The step thus ends even
        // if the tile cannot be reached.
        if (tileOf(*player) == walk.tile || retries_ > kMaxRetries)
            return arrive();
    } else {
        SingleMonster* monster = stageMonster(walk.unit);
        // The monster is gone, so there is nobody to turn or hide.
        if (!monster)
            return setCartoonFinish();
        if (!monster->getActList().empty())
            return;
        if (tileOf(*monster) == walk.tile || retries_ > kMaxRetries)
            return arrive();
    }
    initList();
    ++retries_;
}

// Also reached when the tries run out, so the unit may turn, or vanish, short of its tile.
void AutoMoveScreen::arrive() {
    const SingleAutoMoveData& walk = move_;
    if (walk.unit == 0) {
        // Not tested for null, as update has just found the player; another caller would have to
        // do the same.
        SingleUser* player = SingleUser::current();
        player->removeAim();
        player->changeDir(walk.direction);
    } else if (SingleMonster* monster = stageMonster(walk.unit)) {
        monster->changeDir(walk.direction);
        if (walk.hideOnArrival)
            monster->setUnShow();
    }
    setCartoonFinish();
}

// The skill show

SkillShowScreen* SkillShowScreen::node() {
    return made<SkillShowScreen>();
}

void SkillShowScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    skill_ = step && step->skill ? *step->skill : SingleSkillData{};
}

// A kind that is over at once returns from the switch. The others fall through to the timer below,
// which then decides the end.
bool SkillShowScreen::init() {
    SingleCartoon::init();
    switch (skill_.kind) {
    case SingleSkillData::kAttack:
        attack();
        setCartoonFinish();
        return true;
    case SingleSkillData::kFlash: {
        const engine::Size screen = screenSize();
        flash_ = ui::UIContainer::containerWithSize(screen.width, screen.height);
        flash_->setColor({255, 255, 255});
        flash_->setOpacity(kFlashOpacity);
        flash_->setVisible(false);
        addChild(flash_);
        // The first blink and the first shake come a whole interval after the start.
        blinkTimer_ = kBlinkInterval;
        shakeTimer_ = kShakeInterval;
        break;
    }
    case SingleSkillData::kEffectsAtPoints:
        for (const engine::Point point : skill_.points)
            createSkillShow(point);
        break;
    case SingleSkillData::kSkillEffect:
        // Nothing was shown, so there is nothing to wait for.
        if (!showSkillEffect()) {
            setCartoonFinish();
            return true;
        }
        break;
    default:
        setCartoonFinish();
        return true;
    }
    timeLeft_ = skill_.time;
    // A show of no time would never end: it shows what it places, and the stage goes on.
    if (timeLeft_ <= 0)
        setCartoonFinish();
    return true;
}

void SkillShowScreen::attack() {
    if (skill_.user == 0)
        return;
    SingleMonster* monster = stageMonster(skill_.user);
    SingleUser* player = SingleUser::current();
    GameWorld* world = GameWorld::current();
    // The act names both sides by unit id, so a monster or player without one cannot take part.
    if (!monster || !player || !world || !monster->getUnitId() || !player->getUnitId())
        return;
    world->spActAddAttack(ActPack::kAttack, tileOf(*monster),
                          GameWorld::getDirToAim(monster->getPosition(), player->getPosition()),
                          *monster->getUnitId(), kPlainAttackSkill, {}, player->getUnitId(), 0, 0);
}

void SkillShowScreen::createSkillShow(engine::Point point) {
    GameWorld* world = GameWorld::current();
    if (!world)
        return;
    engine::Node* holder = engine::Node::create();
    SpriteExt1* effect = SpriteExt1::spriteWithNULL();
    effect->loadAnimation(skill_.effectFile, skill_.effectName, false, true, kResourceLevel);
    effect->setAction(0, true);
    effect->schedule("frames", kFrameInterval, [effect](float) { effect->updateFrame(); });
    holder->addChild(effect);
    // The effect belongs to the map, not to this screen, so it stays when the step is released.
    world->getMap()->addSprite(holder, 0, 0);
    world->getMap()->setSpiritPosition(holder, point);
}

// Plays one effect at the fighter's place. Here effectName holds a number, which has to fill the
// whole string and fit 16 bits: "12" is taken, while "12a", "70000", "0" and an empty name return
// false.
bool SkillShowScreen::showSkillEffect() {
    const SingleSkillData& skill = skill_;
    uint16_t effectId = 0;
    const auto [end, error] =
        std::from_chars(skill.effectName.data(), skill.effectName.data() + skill.effectName.size(), effectId);
    GameWorld* world = GameWorld::current();
    if (skill.user == 0 || error != std::errc() || end != skill.effectName.data() + skill.effectName.size() ||
        effectId == 0 || !world)
        return false;
    // Either lookup may give null; the cast below passes null on, so the one test of fighter
    // covers a missing unit as well.
    Unit* unit = skill.user == SingleSkillData::kLocalPlayer ? static_cast<Unit*>(SingleUser::current())
                                                             : stageMonster(skill.user);
    auto* fighter = dynamic_cast<UnitSprite*>(unit);
    if (!fighter)
        return false;
    SkillElement* element =
        SkillElement::initSkillElement(uint32_t(fighter->getDirection()), nullptr, nullptr);
    element->setIsBuff(false);
    element->setShow(0, effectId);
    element->setPosition(fighter->getPosition());
    world->getMap()->addSprite(element, kEffectLayer);
    return true;
}

void SkillShowScreen::update(float seconds) {
    if (over_ || timeLeft_ <= 0)
        return;
    timeLeft_ -= seconds;
    // flash_ exists for this kind only, and shake uses it without a test.
    if (skill_.kind == SingleSkillData::kFlash)
        shake(seconds);
    if (timeLeft_ > 0)
        return;
    // The laugh closes the show and is not heard at its start.
    if (skill_.kind == SingleSkillData::kEffectsAtPoints)
        playSound(UiSound::BossLaugh);
    setCartoonFinish();
}

void SkillShowScreen::shake(float seconds) {
    blinkTimer_ -= seconds;
    if (blinkTimer_ <= 0) {
        // The timer starts afresh and drops what it overran, so there is at most one change a
        // frame. With frames of 0.04 s the flash changes on every fourth, after 0.16 s.
        blinkTimer_ = kBlinkInterval;
        flash_->setVisible(!flash_->isVisible());
    }
    shakeTimer_ -= seconds;
    GameWorld* world = GameWorld::current();
    // Without a world the timer stays run out, and the shake comes as soon as there is one.
    if (shakeTimer_ > 0 || !world)
        return;
    shakeTimer_ = kShakeInterval;
    CCellWorld* map = world->getMap()->getMap();
    const engine::Point camera = map->getCurrentLayer()->getMapCamera();
    // Moves from where the camera is now, on both axes, with the sign turned after each shake:
    // from (200, 300) to (210, 310), then back to (200, 300).
    map->locateCamera(camera.x + shakeSign_ * kShakeDistance, camera.y + shakeSign_ * kShakeDistance);
    shakeSign_ = int8_t(-shakeSign_);
}

// The soul lesson

InfoScreen* InfoScreen::node() {
    return made<InfoScreen>();
}

bool InfoScreen::init() {
    SingleCartoon::init();
    coverScreen();
    releaseGuideWait();
    if (SingleUser* player = SingleUser::current()) {
        // Filled before the button is updated, as the icon takes its share from the player's
        // power.
        player->setPower(player->getMaxPower());
        if (SoulButton* button = SoulButton::current()) {
            button->setIconShowProportion(player->getPowerProportion(), true);
            markSoulButton(*button);
        }
    }
    return true;
}

void InfoScreen::markSoulButton(SoulButton& button) {
    engine::Sprite* marker = engine::Sprite::create(kSoulMarkerImage);
    if (!marker)
        return;
    const engine::Size size = button.getContentSize();
    marker->setPosition({size.width / 2, size.height / 2});
    marker->runAction(engine::act::repeatForever(engine::act::blink(kSoulMarkerBlink, 1)));
    // A child of the button, so it does not go with this screen; visit finds it by its tag and
    // removes it.
    button.addChild(marker, kSoulMarkerZ, kSoulMarkerTag);
}

void InfoScreen::visit() {
    SingleCartoon::visit();
    if (over_ || !controller_ || !controller_->isControllerOk() ||
        !engine::Director::instance().isCurTouchUp())
        return;
    // With a guide running only a touch on the soul button ends the lesson; without one, any touch does.
    SoulButton* button = SoulButton::current();
    const bool onButton = button && engine::Director::instance().getLatestTouchUpNode() == button;
    if (!onButton && NewPlayerHelper::isRunning())
        return;
    if (button)
        button->removeChildByTag(kSoulMarkerTag);
    setCartoonFinish();
}

// The arrow

ArrowScreen* ArrowScreen::node() {
    return made<ArrowScreen>();
}

void ArrowScreen::parseCartoonData(const SingleCartoonData* step) {
    SingleCartoon::parseCartoonData(step);
    timeLeft_ = step ? step->time : 0;
    side_ = step ? step->value : 0;
    monster_ = step ? step->id : 0;
}

// Builds the arrow and ends the step by setting the flag alone. setCartoonFinish would also stop
// the frame updates, and with them the wait for the monster and the countdown.
bool ArrowScreen::init() {
    SingleCartoon::init();
    // The player walks and fights under the arrow.
    setEnable(false);
    const engine::Size screen = screenSize();
    arrow_ = SpriteExt1::spriteWithNULL();
    arrow_->loadAnimation(kArrowFile, kAnimationSprite, false, true, kResourceLevel);
    const bool right = side_ == kArrowOnTheRight;
    arrow_->setAnchorPoint({right ? 1.0f : 0.0f, 0.5f});
    // The anchor is the outer edge, so the inset is measured to the picture's side: on a 960 by
    // 640 screen the arrow sits at x 770 on the right or 190 on the left, 243.2 from the top. Any
    // side but kArrowOnTheRight means left.
    arrow_->setPosition(right ? screen.width - kArrowInset : kArrowInset, kArrowHeightShare * screen.height);
    arrow_->setAction(right ? 0 : 1, true);
    arrow_->schedule("frames", kFrameInterval, [arrow = arrow_](float) { arrow->updateFrame(); });
    addChild(arrow_, 0, kArrowTag);
    shown_ = monster_ == 0;
    arrow_->setVisible(shown_);
    if (SingleUser* player = SingleUser::current())
        playerStart_ = player->getPosition();
    // Over at once, so that the next step starts; the arrow keeps its frame updates and counts on.
    over_ = true;
    return true;
}

// Waits for the monster first, then counts down. One that is not found counts as dead, so the
// arrow also appears if the stage has closed.
void ArrowScreen::update(float seconds) {
    if (!shown_) {
        SingleMonster* monster = stageMonster(monster_);
        if (!monster || !monster->isLive()) {
            shown_ = true;
            arrow_->setVisible(true);
        }
        return;
    }
    stepArrow(seconds);
}

void ArrowScreen::stepArrow(float seconds) {
    // Kept once set, so walking back to the start does not halt the countdown. The start was taken
    // in init: a player who moved while the monster lived starts the countdown as soon as the
    // arrow shows.
    if (!moved_) {
        const SingleUser* player = SingleUser::current();
        if (!player || player->getPosition() == playerStart_)
            return;
        moved_ = true;
    }
    timeLeft_ -= seconds;
    // Has to stay last, here and in update: leaving the parent may destroy the screen.
    if (timeLeft_ <= 0)
        removeFromParent();
}

} // namespace quivane
