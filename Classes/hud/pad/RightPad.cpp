/*
 * Places six slot buttons and one action button by the shortcut layout, and keeps them in step
 * with the local player's shortcuts. The initialisation reads the places and adds the blockers
 * first, then builds the buttons, and last registers for shortcut changes, since each step uses
 * what the one before it left. From then on the child tags are the link: a changed slot, a new
 * count or a game pad key finds its button or blocker by tag, and nothing happens when there is
 * none. Presses end in the current world, which listens to the buttons' actions. The snow battle's
 * pad reuses this path and replaces only the blockers and the action button.
 */
#include "Classes/hud/pad/RightPad.h"

#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/unit/Monster.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/base/Missing.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"

#include <cmath>

namespace quivane {

namespace {

constexpr const char* kFastAction = "fast";
constexpr const char* kOkAction = "ok";
constexpr const char* kPadCanvas = "jinengkuaijie";
constexpr const char* kOkName = "queding";

// What keeps touches on the pad from the map, in pad units.
constexpr engine::Size kWideBlocker{170, 190};
// Shares its lower right corner with the wide blocker, so together they cover an L: 170 wide up to
// a height of 190, then 100 wide up to 272.
constexpr engine::Size kNarrowBlocker{100, 272};
constexpr engine::Size kSlotBlocker{90, 85};
/// From the pad's lower right corner to the lower right corners of the blockers of slots 5, 4 and 3.
constexpr std::array<engine::Point, 3> kSlotBlockerOffsets{{{-170, 0}, {-145, 85}, {-80, 145}}};
constexpr uint8_t kFirstBlockedSlot = 3;
// Slots 0 to 2 stay on screen even when empty; from this slot on an empty button is hidden
// together with its blocker.
constexpr uint8_t kFirstHidingSlot = 3;
// Outside the pad's six slots, so its tag, 4095 + 23 = 4118, can't meet theirs, 4095 to 4100, and
// a change of slot 23 still finds its button through the same lookup.
constexpr uint8_t kBasicAttackSlot = 23;

constexpr int kShowVnIcon = 1;

/// The mark on the action button, by what it would do to the target.
const char* markFor(const Unit* target) {
    // No target has to be settled first, as everything below reads the target.
    if (!target)
        return "zjm53";
    if (target->isEnemy()) {
        const auto* monster = dynamic_cast<const Monster*>(target);
        const bool sacrifice = monster && target->getKind() == UnitId::kMonster &&
                               monster->touchMode == Monster::kSacrificeTouch;
        return sacrifice ? "zjm84" : "zjm26";
    }
    // Only units that aren't enemies get this far: a hostile player has already been given the
    // enemy mark.
    switch (target->getKind()) {
    case UnitId::kNpc:
        return "zjm16";
    case UnitId::kPlayer:
    case UnitId::kRobot:
        return "zjm66";
    case UnitId::kGatherable:
        return "zjm65";
    default:
        // No mark of its own: createShowTxt then leaves the picture of the last target in place.
        return nullptr;
    }
}

Fast* slotShortcut(uint8_t slot) {
    User* user = GameWorld::localUser();
    return user ? user->getFast(slot) : nullptr;
}

// The action carries the shortcut itself, so it has to be built anew whenever a button takes
// another shortcut, or a press would still use the old one.
engine::Ref<ui::Action> fastAction(Fast* shortcut) {
    auto action = engine::makeRef<ui::Action>(kFastAction);
    action->setActionData(shortcut);
    return action;
}

} // namespace

RightPad* RightPad::create() {
    return engine::create<RightPad>();
}

SBRightPad* SBRightPad::create() {
    return engine::create<SBRightPad>();
}

RightPad::RightPad() {
    ThirdSdkMgr::setSdkKeyActionBridge(this);
}

// Fails before anything is built when there is no local player or no layout. The places must be
// read before the buttons, and the listener is set last, so that a change finds the buttons in
// place.
bool RightPad::init() {
    User* user = GameWorld::localUser();
    if (!user || !initFastButtonPosition())
        return false;
    createOkButton();
    createFastButton();
    user->setFastChangeListner(this);
    return true;
}

// Layout

bool RightPad::readPlaces() {
    auto* decoder = ui::UEEditDecode::getInstance();
    const engine::Ref<ui::UESurfaceNode> surface = decoder->createFromFile(kLayout);
    const qv::XMLNode* padCanvas = surface ? decoder->findUEXmlNode(surface, kPadCanvas) : nullptr;
    if (!padCanvas) {
        engine::logMissing("component", kPadCanvas);
        return false;
    }
    const float canvasWidth = padCanvas->getAttributeAsFloat("width");
    const float canvasHeight = padCanvas->getAttributeAsFloat("height");
    const float window = engine::Director::instance().getWinSize().width;
    const engine::Point offset = ui::UEEditDecode::getRealOffetPoint();
    // The canvas is anchored to the lower right corner, and the place is a component's top left corner.
    const auto place = [&](const std::string& name) {
        const qv::XMLNode* component = decoder->findUEXmlNode(surface, name);
        if (!component) {
            engine::logMissing("component", name);
            // A component the layout lacks is logged and put at the origin; the rest of the pad is
            // still built.
            return engine::Point{};
        }
        // Keeps the component's distance from the canvas's right edge. With a window 960 wide, a
        // canvas of 800 by 480 and no offset, a component at (700, 400) comes to x = 960 - (800 -
        // 700) = 860 and y = 480 - 400 = 80.
        const float x = std::trunc(window - (canvasWidth - component->getAttributeAsFloat("x")));
        const float y = std::trunc(canvasHeight - component->getAttributeAsFloat("y"));
        return engine::Point{std::trunc(x + offset.x), std::trunc(y - offset.y)};
    };
    for (int slot = 0; slot < kPadSlots; ++slot)
        slotPlaces_[slot] = place(qv::stringFormat("button1{0%d}", slot + 1));
    okPlace_ = place(kOkName);
    // Only now, as each place is looked up in the surface.
    decoder->closeSurface(surface);

    const engine::Point corner{window + offset.x, -offset.y};
    addBlocker(corner, kWideBlocker);
    addBlocker(corner, kNarrowBlocker);
    return true;
}

bool RightPad::initFastButtonPosition() {
    if (!readPlaces())
        return false;
    const engine::Point corner{engine::Director::instance().getWinSize().width +
                                   ui::UEEditDecode::getRealOffetPoint().x,
                               -ui::UEEditDecode::getRealOffetPoint().y};
    // Runs from slot 5 down to slot 3, the order of the offsets, and stops well before the
    // unsigned slot could wrap. Slot 5 gets tag 638 and covers 260 to 170 left of the corner, up
    // to a height of 85. All three start hidden; createFastButton shows those whose slot is
    // filled.
    for (uint8_t slot = kPadSlots - 1, i = 0; slot >= kFirstBlockedSlot; --slot, ++i)
        addBlocker(corner + kSlotBlockerOffsets[i], kSlotBlocker, kBlockerTagBase + slot, false);
    return true;
}

bool SBRightPad::initFastButtonPosition() {
    // No blockers behind single slots here, so showBlocker finds no child on this pad and does
    // nothing.
    return readPlaces();
}

// Anchored at its lower right corner, so a blocker grows to the left and upward from the point
// given.
void RightPad::addBlocker(engine::Point bottomRight, engine::Size size, int tag, bool shown) {
    auto* blocker = ui::UIComponent::create(uint16_t(size.width), uint16_t(size.height));
    blocker->setEnable(true);
    // The two blockers that every pad has clip; the hidden ones behind single slots don't.
    blocker->setClipBounds(tag == kNoTag);
    blocker->setAnchorPoint({1, 0});
    blocker->setPosition(bottomRight);
    blocker->setVisible(shown);
    addChild(blocker, 0, tag);
}

void RightPad::showBlocker(uint8_t slot, bool shown) {
    if (engine::Node* blocker = getChildByTag(kBlockerTagBase + slot))
        blocker->setVisible(shown);
}

// Buttons

void RightPad::createOkButton() {
    engine::Sprite* normal = hudSprite("zjm42");
    engine::Sprite* pressed = hudSprite("zjm41");
    auto* button = ui::ImageButton::buttonWithEngineNode(normal, pressed);
    if (!button)
        return;
    button->setIsMultShow(true);
    // Upright in the pad, whose y grows upward, the button still turns its pictures over as it would in a
    // layout: the action button's pictures and marks are drawn to be seen that way.
    button->setPosition(okPlace_);
    button->setAnchorPoint({0, 1});
    button->setAction(kOkAction, GameWorld::current());
    addChild(button, 0, kOkButtonTag);
    // The mark goes on both the normal and the pressed picture, so that it shows in either state.
    // It starts as the mark for no target; a picture that is missing leaves a null entry, which
    // createShowTxt skips.
    for (size_t i = 0; i < marks_.size(); ++i) {
        engine::Node* image = i == 0 ? button->getButtonSprite() : button->getSelectSprite();
        marks_[i] = hudSprite("zjm53");
        if (!marks_[i])
            continue;
        marks_[i]->setPosition(image->getPosition());
        image->addChild(marks_[i]);
    }
    if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::showIcon(kShowVnIcon);
}

void SBRightPad::createOkButton() {
    Fast* basicAttack = slotShortcut(kBasicAttackSlot);
    SkillButton* button = SBSkillButton::createSBSkillButton(basicAttack);
    if (!button)
        return;
    button->setPosition(okPlace_);
    button->setAnchorPoint({0, 0});
    button->setAction(fastAction(button->getFast()));
    button->addActionListener(GameWorld::current());
    button->setScaleY(-1);
    // Tagged as slot 23 and not as the action button, so getOkButton gives null on this pad, while
    // fastChanged and fastNumChanged reach the button like any other slot's.
    addChild(button, 0, kFirstSkillButtonTag + kBasicAttackSlot);
}

void RightPad::createFastButton() {
    for (uint8_t slot = 0; slot < kPadSlots; ++slot) {
        SkillButton* button = SkillButton::createSkillButton(slotShortcut(slot));
        // A slot whose button can't be built is left out; later lookups of it give null.
        if (!button)
            continue;
        button->setPosition(slotPlaces_[slot]);
        button->setAction(fastAction(button->getFast()));
        button->addActionListener(GameWorld::current());
        // The flip goes with the anchor below: turned over about its (0, 0) corner, the button
        // hangs down from its place, which is the top left corner in the layout.
        button->setScaleY(-1);
        button->setAnchorPoint({0, 0});
        addChild(button, 0, kFirstSkillButtonTag + slot);
        if (slot < kFirstHidingSlot)
            continue;
        // getFast is never null on a built button, because an empty slot holds the empty shortcut.
        const bool empty = button->getFast()->isNull();
        button->setVisible(!empty);
        showBlocker(slot, !empty);
    }
}

SkillButton* RightPad::getSkillButton(int slot) const {
    return dynamic_cast<SkillButton*>(getChildByTag(kFirstSkillButtonTag + slot));
}

void RightPad::fastChanged(Fast* shortcut, uint8_t slot) {
    SkillButton* button = getSkillButton(slot);
    if (!button)
        return;
    // The button must take the shortcut before the action is made, since the action is built from
    // what the button now holds.
    button->updateFast(shortcut);
    button->setAction(fastAction(button->getFast()));
    if (slot < kFirstHidingSlot) {
        button->setVisible(true);
        return;
    }
    // Button and blocker change together: when slot 4 is emptied, its button and the blocker
    // tagged 637 both disappear.
    const bool shown = !button->getFast()->isNull();
    button->setVisible(shown);
    showBlocker(slot, shown);
}

void RightPad::fastNumChanged(int count, uint8_t slot) {
    if (SkillButton* button = getSkillButton(slot))
        button->updateNum(count);
}

void RightPad::createShowTxt(Unit* target, bool show) {
    const char* mark = markFor(target);
    for (engine::Sprite* sprite : marks_) {
        if (!sprite)
            continue;
        sprite->setVisible(show);
        if (!show || !mark)
            continue;
        // Only the texture and its rectangle are taken over, so the mark keeps its node, its place
        // and its parent.
        if (engine::Sprite* picture = hudSprite(mark)) {
            sprite->setTexture(picture->getTexture());
            sprite->setTextureRect(picture->getTextureRect());
        }
    }
}

// The game pad

void RightPad::fire(int tag) {
    // A tag without a component does nothing, so a key for a slot that has no button is ignored.
    if (auto* button = dynamic_cast<ui::UIComponent*>(getChildByTag(tag)))
        button->doAction();
}

void RightPad::actionOK() {
    fire(kOkButtonTag);
}

void RightPad::actionSkill(int slot) {
    fire(kFirstSkillButtonTag + slot);
}

void RightPad::okCallback(engine::Object*) {
    // Goes straight to the world, without the button's action.
    if (GameWorld* world = GameWorld::current())
        world->doOk(false);
}

} // namespace quivane
