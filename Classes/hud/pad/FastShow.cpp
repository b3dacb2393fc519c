/*
 * Shows the shortcut slots on the right pad's layout as a modal screen, where a slot can be chosen
 * for the item or skill whose detail screen opened it, or shortcuts can be dragged about. Each
 * button carries its slot number as its tag, and the drag handling relies on that. A choice goes
 * to the opener and closes the screen; a drag sends a request to the server and leaves it open. An
 * icon disappears once the server confirms the deletion, not when it is dropped.
 */
#include "Classes/hud/pad/FastShow.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/skill/detail/SkillDetail.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/battle/Fast.h"
#include "Classes/hud/HudPicture.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/shortcut.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

namespace {

constexpr const char* kSlotPrefix = "button";
/// "button11" is slot 0.
constexpr int kFirstSlotNumber = 11;
/// A slot button's slot is the number from this character of its name on, less one: "button13" is slot 2.
constexpr size_t kSlotDigit = 7;
constexpr const char* kCloseName = "queding";
constexpr const char* kCloseAction = "ok";
// The action name of a slot's event. It has the same text as `kSlotPrefix`, but here the slot
// comes with the event's data, not from the name.
constexpr const char* kSlotAction = "button";
constexpr const char* kUntouchable = "bukechumo";
constexpr const char* kClosePicture = "zjm60";
constexpr uint8_t kMaskAlpha = 200;

constexpr const char* kTrackEffect = "uieffect/track/skill/effect.xml";
constexpr int kTrackEffectWidth = 75;
constexpr int kTrackEffectHeight = 80;

std::string slotName(int slot) {
    return qv::stringFormat("button{0%d}", slot + kFirstSlotNumber);
}

/// The slot that a slot button's name gives.
uint8_t slotOf(const std::string& name) {
    // Stays 0 when the name is too short or holds no number there; less one, that wraps to 255 in
    // the returned byte.
    int32_t number = 0;
    if (name.size() <= kSlotDigit || !qv::stringToInt(std::string_view(name).substr(kSlotDigit), &number))
        number = 0;
    return uint8_t(number - 1);
}

// Null while there is no world or no player in it, so the screen can be built then with its slots
// empty.
Fast* slotShortcut(int slot) {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() ? world->getUser()->getFast(slot) : nullptr;
}

} // namespace

FastShow* FastShow::node(uint8_t openerKind) {
    return engine::create<FastShow>(openerKind);
}

bool FastShow::init(uint8_t openerKind) {
    openerKind_ = openerKind;
    // Comes first because everything below takes its components from this layout.
    if (!openLayout(RightPad::kLayout, Presentation::Modal))
        return false;
    addChild(UtilExt::createMaskLayer(kMaskAlpha), -1);
    layout_.forwardTo(this);
    // Only a slot or the "queding" button puts the screen away.
    layout_.onTap("close", [] {});
    place(layout_.get(kCloseName), uprightSprite(hudPicturePath(kClosePicture)));
    showSlots();
    if (auto* untouchable = layout_.get(kUntouchable))
        untouchable->setEnable(false);
    // Listens for the answer to a deletion; a move's answer isn't handled by this screen.
    replies_.listen(*this, {msg::DelFastReply});
    return true;
}

void FastShow::showSlots() {
    const bool guideRunning = NewPlayerHelper::isRunningAndEnabled();
    for (int slot = 0; slot < kSlots; ++slot) {
        qv::UICompoment* button = layout_.get(slotName(slot));
        if (!button)
            continue;
        if (!guideRunning)
            NewPlayerHelper::createStaticTramEffect(nullptr, button, false, kTrackEffect, kTrackEffectWidth,
                                                    kTrackEffectHeight);
        // `onStopDragDropFromUEComp` reads the slot back from this tag, both for the button
        // dragged and for the one dropped on.
        button->setTag(slot);
        // Set before the icon is looked up, so that empty slots accept a drop too. Dragging away
        // is enabled further down, for slots with an icon.
        button->setEnableAcceptDragDrop(true, slot);
        const Fast* shortcut = slotShortcut(slot);
        engine::Sprite* icon = shortcut ? upright(shortcut->getIcon()) : nullptr;
        if (!icon)
            continue;
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(button->getContentSize().centre());
        button->addChild(icon, 0, kIconTag);
        button->setEnableDragDrop(true);
    }
}

qv::UICompoment* FastShow::getSlotButton(int slot) const {
    return slot >= 0 && slot < kSlots ? layout_.find(slotName(slot)) : nullptr;
}

// Closing

void FastShow::setClosedEvent() {
    // Lets the first call through and drops the rest, so that a second tap during closing doesn't
    // start it again.
    if (std::exchange(closing_, true))
        return;
    CloseChild::closeChild(this, nullptr, this, false);
}

void FastShow::closed(void*) {
    setClosed();
}

// Choosing and moving

void FastShow::choose(uint8_t slot) {
    MenuController* opener = getFather();
    // The opener's kind names the type to expect and the cast confirms it. If the opener is gone
    // or is of another type, nothing is set, yet the screen still closes.
    switch (openerKind_) {
    case kItemDetail:
        if (auto* detail = dynamic_cast<ItemDetail*>(opener))
            detail->doSetFast(slot);
        break;
    case kSkillDetail:
        if (auto* detail = dynamic_cast<SkillDetail*>(opener))
            detail->doSetFast(slot);
        break;
    case kAvatarSkillDetail:
        if (auto* detail = dynamic_cast<AvatarSkillDetail*>(opener))
            detail->doSetFast(slot);
        break;
    default:
        break;
    }
    setClosedEvent();
}

void FastShow::onTouchFromUEComp(const std::string& name, qv::UICompoment*) {
    if (name == kCloseName)
        return setClosedEvent();
    if (name.starts_with(kSlotPrefix))
        choose(slotOf(name));
}

void FastShow::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    if (!event)
        return;
    const std::string name = event->name();
    const intptr_t slot = event->data();
    if (name == kSlotAction) {
        // This road asks no transformation skill to take the slot, but closes all the same.
        if (openerKind_ != kAvatarSkillDetail)
            return choose(uint8_t(slot));
        return setClosedEvent();
    }
    if (name == kCloseAction)
        setClosedEvent();
}

void FastShow::onStopDragDropFromUEComp(qv::UICompoment* target, qv::UICompoment* dragged) {
    if (!dragged)
        return;
    // Components other than slots can carry tags as well, so the range is checked before the
    // number goes to the server.
    const int from = dragged->getTag();
    if (from < 0 || from >= kSlots)
        return;
    // Dropped on no component: the shortcut is to be deleted. Its icon stays until `onReceived`
    // gets the reply.
    if (!target)
        return SendHandler::delFast(uint8_t(from));
    const int to = target->getTag();
    // A drop on the same slot or on something that is no slot sends nothing. From slot 2 onto slot
    // 0 it sends `updateFast(2, 0)`.
    if (to != from && to >= 0 && to < kSlots)
        SendHandler::updateFast(uint8_t(from), uint8_t(to));
}

// The server

void FastShow::onReceived(NetPackage& package) {
    if (package.getType() != msg::DelFastReply)
        return;
    if (!package.succeeded())
        return showRefusal(package);
    const uint8_t slot = package.popU8();
    // The slot counts only if the package really held it and it lies in range; otherwise the icons
    // stay as they are.
    if (!package.truncated() && slot < kSlots)
        removeFastIcon(slot);
}

void FastShow::removeFastIcon(uint8_t slot) {
    qv::UICompoment* button = getSlotButton(slot);
    if (!button)
        return;
    button->removeChildByTag(kIconTag, true);
    // An empty slot can't be dragged any more, but it goes on accepting drops.
    button->setEnableDragDrop(false);
}

} // namespace quivane
