/*
 * Shows the player's power as a filling bar, casts the soul skill on a tap and starts a soul catch
 * when held. A touch inside sets the press state, update measures how long it is held, and the end
 * of the touch casts only if the hold hasn't already been used for a catch; each way a touch can
 * end returns the state to idle. Auto fight is stopped for the length of a touch and must be
 * started again on each of those ways. The power shown is separate from the player's own: it moves
 * only through setIconShowProportion, which also switches the coloured icon, the full effect and
 * the sound.
 */
#include "Classes/hud/pad/SoulButton.h"

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/hud/MainUI.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/scene/Director.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

#include <algorithm>

namespace quivane {

namespace {

namespace act = engine::act;

constexpr const char* kFastAction = "fast";

/// From the display's right edge, and from its lower edge, to the button's centre.
constexpr float kRightInset = 50;
constexpr float kCentreHeight = 235;

constexpr int kBarZ = 1;
constexpr int kIconZ = 1;
// Over the bar and the icons, which share 1.
constexpr int kHintTextZ = 2;

constexpr TextId kHint{TextFile::Menu, 220};
constexpr TextId kNoCatchInTower{TextFile::Warning, 263};
constexpr const char* kHintFont = "Arial";
constexpr float kHintFontSize = 16;
constexpr float kHintTextShare = 0.8f;

constexpr const char* kFullEffectFile = "uieffect/jinengcao/jinengcao.xml";
constexpr const char* kFullEffectSprite = "gif";
constexpr const char* kHintEffectFile = "uieffect/jinengcao/kexihun.xml";
constexpr const char* kHintEffectSprite = "kexihun";

constexpr float kBlinkSeconds = 0.25f;
/// What the guide waits for when the player holds the soul button.
constexpr int kGuideSoulCatch = 15;

Fast* slotShortcut(uint32_t slot) {
    User* user = GameWorld::localUser();
    return user ? user->getFast(slot) : nullptr;
}

OnHookAI* autoFight() {
    return MainController::userData->getOnHookAI();
}

/// Centred, and flipped so that it stands upright in the button.
template <typename T> T* centred(T* node, engine::Point centre) {
    if (!node)
        return nullptr;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(centre);
    node->setScaleY(-1);
    return node;
}

} // namespace

SoulButton* SoulButton::node() {
    auto* button = engine::create<SoulButton>();
    // Before initButton, whose icon is drawn from the shortcut read here.
    button->initSoulFast();
    return button->initButton() ? button : nullptr;
}

SoulButton* SoulButton::current() {
    const MainUI* hud = MainUI::getInstance();
    return hud ? hud->getSoulButton() : nullptr;
}

SoulButton::SoulButton() {
    ThirdSdkMgr::setSdkKeySoulBridge(this);
}

// Building

bool SoulButton::initButton() {
    engine::Sprite* frame = hudSprite("zjm51");
    engine::Sprite* background = hudSprite("zjm50");
    engine::Sprite* barPicture = hudSprite("zjm52");
    engine::Sprite* pressed = hudSprite("bclick");
    // Without any one of these pictures there is no button, and node returns null.
    if (!frame || !background || !barPicture || !pressed)
        return false;

    const engine::Size window = engine::Director::instance().getWinSize();
    const engine::Point offset = ui::UEEditDecode::getRealOffetPoint();
    setAnchorPoint({0.5f, 0.5f});
    setPosition({window.width - kRightInset + offset.x, kCentreHeight - offset.y});

    content_ = engine::makeRef<engine::Node>();
    content_->setContentSize(frame->getContentSize());
    content_->setAnchorPoint({0.5f, 0.5f});
    const engine::Point centre = content_->getContentSize().centre();
    content_->addChild(centred(background, centre));
    bar_ = centred(engine::ProgressTimer::create(barPicture), centre);
    bar_->setType(engine::ProgressTimer::Type::Bar);
    // The bar changes in height only, from the edge at y 0; its width stays whole.
    bar_->setMidpoint({0.5f, 0});
    bar_->setBarChangeRate({0, 1});
    content_->addChild(bar_, kBarZ);
    content_->addChild(centred(frame, centre));
    pressed->setAnchorPoint({0.5f, 0.5f});
    if (!createButtonWithEngineNode(content_, pressed))
        return false;

    // The text gets four fifths of the pressed picture each way: 100 by 100 leaves 80 by 80.
    const engine::Size hintRoom{pressed->getContentSize().width * kHintTextShare,
                                pressed->getContentSize().height * kHintTextShare};
    hintText_ = centred(engine::LabelTTF::create(text(kHint), hintRoom, engine::TextAlignment::Center,
                                                 engine::VerticalAlignment::Center, kHintFont, kHintFontSize),
                        centre);
    hintText_->setColor(engine::Color3::fromRgb(rgb::kRed));
    content_->addChild(hintText_, kHintTextZ);

    // Needs the hint text to exist already, since it shows or hides it.
    updateIcon();
    setIsMultShow(true);
    // After updateIcon, which leaves the coloured icon hidden: a player who already has full power
    // gets it shown here, without the sound.
    if (const User* user = GameWorld::localUser())
        setIconShowProportion(user->getPowerProportion(), false);
    addHintEffect();
    addActionListener(GameWorld::current());
    scheduleUpdate();
    return true;
}

void SoulButton::addHintEffect() {
    // When the animation is missing, selectedSoulMonst does nothing and no soul monster hint is
    // shown.
    hintEffect_ = loopingAnimation(kHintEffectFile, kHintEffectSprite);
    if (!hintEffect_)
        return;
    hintEffect_->setPosition(getContentSize().centre());
    hintEffect_->setVisible(false);
    addChild(hintEffect_, kHintEffectZ);
}

// The shortcuts

void SoulButton::initSoulFast() {
    // Read once, here; updateSoulFast renews only the soul skill.
    catchFast_ = slotShortcut(UserData::kSoulCatchSlot);
    // No refresh yet, because the content node that updateIcon draws into isn't built.
    updateSoulFast(false);
}

void SoulButton::updateSoulFast(bool refresh) {
    Fast* soul = slotShortcut(UserData::kSoulSkillSlot);
    // An empty shortcut counts as none, so the rest of the class only has to test soulFast_ for
    // null.
    if (soul && !soul->isNull()) {
        soulFast_ = soul;
        auto action = engine::makeRef<ui::Action>(kFastAction);
        action->setActionData(soul);
        setAction(action);
    } else {
        soulFast_.reset();
        // Cleared along with the shortcut, so that no press can still fire the former skill.
        setAction(static_cast<ui::Action*>(nullptr));
    }
    if (refresh)
        updateIcon();
}

void SoulButton::updateIcon() {
    // Goes over the two fields themselves, so that each is null before its sprite is removed and
    // stays null if no new icon comes.
    for (engine::Sprite** picture : {&icon_, &greyIcon_}) {
        if (*picture)
            std::exchange(*picture, nullptr)->removeFromParent(true);
    }
    const engine::Point centre = content_->getContentSize().centre();
    // Only a skill has a grey icon to go with the coloured one; with any other shortcut both stay
    // null and the hint text shows instead.
    if (const auto* soul = dynamic_cast<const SkillFast*>(soulFast_.get())) {
        greyIcon_ = centred(soul->getUnuseIcon(), centre);
        icon_ = centred(soul->getIcon(), centre);
        if (greyIcon_)
            content_->addChild(greyIcon_, kIconZ);
        if (icon_) {
            // The coloured icon covers the grey one only once the bar next fills.
            icon_->setVisible(false);
            content_->addChild(icon_, kIconZ);
        }
    }
    hintText_->setVisible(!icon_);
}

// The power

float SoulButton::getShownPercent() const {
    return bar_->getPercentage();
}

void SoulButton::setIconShowProportion(uint8_t percent, bool withSound) {
    // Either end of the scale settles the power, so a running countdown is dropped; otherwise
    // update would later fill the bar again. This comes before the early return, so it holds even
    // when the bar already shows that share.
    const bool full = percent == kFullPower;
    if (percent == 0 || full)
        fullCountdown_ = 0;
    // Past this point the share has really changed, so the sound plays on reaching full power and
    // not on each repeat of it.
    if (bar_->getPercentage() == percent)
        return;
    if (icon_)
        icon_->setVisible(full);
    doFullEffect(full);
    bar_->setPercentage(percent);
    if (full && withSound)
        SoundController::getInstance()->playOggEffectEffectByIndex(UiSound::Soul);
}

void SoulButton::doFullEffect(bool on) {
    // Repeated calls with the same value change nothing: the effect is made only when there is
    // none and removed only when there is one.
    if (on && !fullEffect_) {
        fullEffect_ = loopingAnimation(kFullEffectFile, kFullEffectSprite);
        if (!fullEffect_)
            return;
        fullEffect_->setPosition(getContentSize().centre());
        addChild(fullEffect_, kFullEffectZ);
    } else if (!on && fullEffect_) {
        std::exchange(fullEffect_, nullptr)->removeFromParent(true);
    }
}

void SoulButton::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    // The icon blinks even if the bar can't be raised, for want of a player or an event.
    doActionEffect();
    const User* user = GameWorld::localUser();
    if (!user || !event)
        return;
    // The amount is power, not a share: it adds to the power that the bar shows, which the player's own
    // power caps, and the sum goes back into a share. Added to the share itself, a soul would shrink the bar
    // whenever the maximum power is above 100.
    const uint32_t maximum = user->getMaxPower();
    // Guards the two divisions by the maximum's share below.
    if (maximum == 0)
        return;
    // A negative amount counts as nothing.
    const auto amount = uint64_t(std::max<intptr_t>(event->data(), 0));
    // With kFullPower at 100, a bar at 50 and a maximum of 400 stand for 200 power. An amount of
    // 40 makes 240, which is 240 * 100 / 400 = 60 percent; if the player has only 230, that caps
    // it, and 57.5 is cut to 57.
    const uint64_t shownPower = uint64_t(bar_->getPercentage()) * maximum / kFullPower;
    const uint64_t power = std::min<uint64_t>(shownPower + amount, user->getPower());
    setIconShowProportion(uint8_t(std::min<uint64_t>(power * kFullPower / maximum, kFullPower)), true);
}

void SoulButton::doActionEffect() {
    if (!icon_)
        return;
    // Each icon gets an action of its own, so the grey and the coloured one blink together.
    icon_->runAction(getEffectAction());
    if (greyIcon_)
        greyIcon_->runAction(getEffectAction());
}

// Half a second in all: a quarter out and a quarter back in.
engine::Action SoulButton::getEffectAction() const {
    return act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds));
}

void SoulButton::selectedSoulMonst(bool on) {
    if (!hintEffect_)
        return;
    hintEffect_->setVisible(on);
    // The same text that updateIcon shows while there is no icon; here it can also lie over one.
    hintText_->setVisible(on);
}

bool SoulButton::showsSoulMonsterHint() const {
    return hintEffect_ && hintEffect_->isVisible();
}

// Casting and catching

void SoulButton::doButton() {
    const User* user = GameWorld::localUser();
    // A tap without a soul skill or with less than full power is ignored.
    if (!soulFast_ || !user || !user->isPowerFull())
        return;
    // In single mode the bar can trail the player's real power, as itemAction raises it step by
    // step, so the cast also waits until the bar itself is full.
    if (MainController::userData->getIsSingleMode() && bar_->getPercentage() < kFullPower)
        return;
    doAction();
}

void SoulButton::startCatch() {
    // Gives null for an empty slot or one that holds no skill, and the hold then has no effect.
    auto* skill = dynamic_cast<SkillFast*>(catchFast_.get());
    GameWorld* world = GameWorld::current();
    User* user = GameWorld::localUser();
    if (!skill || !skill->isSkillFast() || !world || !user)
        return;
    // The guide is told before the tower is checked, so its step counts even where catching is
    // refused.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->translateWaitAction(nullptr, kGuideSoulCatch, 0);
    if (world->isInTOF())
        return showWarning(kNoCatchInTower, rgb::kRed);
    // What the player is doing is ended before the catch is asked for.
    user->cancelFollow();
    user->cancelSkill();
    user->cancelChannel();
    // Only a cast that the world accepts counts as catching; otherwise the press state stays as it
    // was and update deals with it.
    if (world->doSkillFast(skill, true, false))
        press_ = Press::Catching;
}

void SoulButton::update(float seconds) {
    // Time counts only in this state, and reaching the limit always leaves it, so a touch tries to
    // catch at most once.
    if (press_ == Press::Pressed) {
        heldSeconds_ += seconds;
        if (heldSeconds_ >= kCatchHoldSeconds) {
            startCatch();
            if (press_ == Press::Catching)
                return;
            // Keeps the next update from trying again, and keeps the end of this long hold from
            // being taken for a tap.
            press_ = Press::HeldWithoutCatch;
        }
    }
    // When the countdown runs out the bar is filled, with the sound. It is set to 0 first, so a
    // step that overshoots leaves no negative rest.
    if (fullCountdown_ > 0) {
        fullCountdown_ -= seconds;
        if (fullCountdown_ <= 0) {
            fullCountdown_ = 0;
            setIconShowProportion(kFullPower, true);
        }
    }
}

// Touches

bool SoulButton::testCacheTouch(const qv::TouchEvent& event) {
    // Only a touch inside the button starts a press; the held time starts from 0 with each one.
    if (!UIComponent::testCacheTouch(event) || !isTouchInside(event))
        return false;
    showPressed(true);
    heldSeconds_ = 0;
    press_ = Press::Pressed;
    return true;
}

void SoulButton::onTouchBegan(const qv::TouchEvent*) {
    // Stopped for a reason of its own, and resumeAutoFight must give the same reason back.
    if (OnHookAI* fighting = autoFight())
        fighting->stop(OnHookAI::kSoulButtonHeld);
}

bool SoulButton::testCacheTouchEnded(const qv::TouchEvent&) {
    // An ordinary end of the touch resumes auto fight here, which is why onTouchEnded doesn't; the
    // two cancelling ways do it themselves.
    resumeAutoFight();
    return true;
}

void SoulButton::resumeAutoFight() {
    if (OnHookAI* fighting = autoFight())
        fighting->start(OnHookAI::kSoulButtonHeld);
}

void SoulButton::onTouchEnded(const qv::TouchEvent* event) {
    // Casting may lead to the button being removed, and release still writes to it afterwards, so
    // it is held until the end of the call.
    const engine::Ref<SoulButton> alive = this;
    // A cast needs a short press that ends inside the button; after a catch, or a hold that caught
    // nothing, the state is no longer Pressed.
    if (press_ == Press::Pressed && event && isTouchInside(*event))
        doButton();
    release();
}

void SoulButton::onTouchCancelled(const qv::TouchEvent*) {
    resumeAutoFight();
    release();
}

void SoulButton::onNodeTouchForceCancel() {
    ImageButton::onNodeTouchForceCancel();
    resumeAutoFight();
    release();
}

void SoulButton::release() {
    // Idle stops update from counting, so a touch that was cancelled can't start a catch later.
    press_ = Press::Idle;
    showPressed(false);
    heldSeconds_ = 0;
}

} // namespace quivane
