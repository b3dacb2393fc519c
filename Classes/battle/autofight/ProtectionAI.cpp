/*
 * Watches the player's HP and MP during auto-fight and asks the server to use a potion when one
 * falls to its threshold. Each `update` passes the elapsed seconds to `protect` for both items,
 * which counts down the item's timers, compares the percentage and leaves the decision to use, buy
 * or warn to `doProtection`. The same settings record is edited by the screens through the
 * setters, and `saveSet` sends it once something has changed.
 */
#include "Classes/battle/autofight/ProtectionAI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PackMessages.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kItemMissing{TextFile::Warning, 188};
constexpr TextId kCannotAfford{TextFile::Warning, 222};
/// Each use waits at least this long for the server's cooldown.
constexpr int32_t kLeastCooldown = 3;
// Both pauses are in seconds, as `update` counts them down.
constexpr float kMissingWarningPause = 60;
constexpr float kMoneyWarningPause = 10;

uint32_t percentOf(uint32_t now, uint32_t most) {
    // Also covers a maximum of 0, which would otherwise be a division by zero.
    if (now >= most)
        return ProtectionAI::kFullProportion;
    // Widened to 64 bits because 50,000,000 times 100 no longer fits in 32. The result is rounded
    // down, so 509 of 1000 gives 50 and already meets a threshold of 50.
    return uint32_t(uint64_t(now) * 100 / most);
}

} // namespace

ProtectionAI::ProtectionAI() : settings_(std::make_unique<OnHookSetResponse>()) {}

ProtectionAI::~ProtectionAI() = default;

void ProtectionAI::start() {
    // In single mode the loop stays off, and `update` returns at once.
    if (!userData().getIsSingleMode())
        running_ = true;
}

void ProtectionAI::saveSet() {
    // Closing the settings without an edit sends nothing.
    if (!changed_)
        return;
    SendHandler::sendMessage(OnHookSetRequest(*settings_));
    changed_ = false;
}

ProtectionItem* ProtectionAI::getItem(uint8_t index) const {
    // The pointer leads into the live record. Writing through it does not raise `changed_`, so
    // edits that must be sent belong in the setters.
    return index < settings_->items.size() ? &settings_->items[index] : nullptr;
}

uint32_t ProtectionAI::getProportion(uint8_t index) const {
    const GameWorld* world = GameWorld::current();
    const User* user = world ? world->getUser() : nullptr;
    // Without a player the bar counts as full, as it does for an unknown index.
    if (!user)
        return kFullProportion;
    switch (index) {
    case OnHookSettings::kHpItem:
        return percentOf(user->getHP(), user->getMaxHP());
    case OnHookSettings::kMpItem:
        return percentOf(user->getMP(), user->getMaxMP());
    default:
        return kFullProportion;
    }
}

void ProtectionAI::update(float seconds) {
    if (!running_)
        return;
    for (uint8_t index = 0; index < OnHookSettings::kItemCount; ++index)
        protect(index, seconds);
}

void ProtectionAI::protect(uint8_t index, float seconds) {
    ProtectionItem& item = settings_->items[index];
    // Runs before the early returns, so a warning's pause goes on while the item is switched off
    // or cooling down.
    if (item.warningPause > 0)
        item.warningPause -= seconds;
    if (item.threshold == 0)
        return;
    if (item.cdNow > 0) {
        // The call that uses up the cooldown only counts. With 0.1 left and 0.25 elapsed it ends
        // below zero, and the next call checks the bar.
        item.cdNow -= seconds;
        return;
    }
    const GameWorld* world = GameWorld::current();
    const User* user = world ? world->getUser() : nullptr;
    if (!user || user->isDead())
        return;
    // The threshold itself counts: at 50, a bar at 50 per cent triggers and one at 51 does not.
    if (item.threshold >= getProportion(index)) {
        // Set before the attempt and whatever its outcome, so a missing potion is not tried again
        // on every update.
        setItemCD(index, kLeastCooldown);
        doProtection(index);
    }
}

void ProtectionAI::doProtection(uint8_t index) {
    const PacksackResponse* bag = userData().getPacksackResponse();
    if (!bag)
        return;
    ProtectionItem& item = settings_->items[index];
    // A missing pack counts as holding none, so buying is considered next.
    if (bag->pack && bag->pack->countTempIdItems(uint32_t(item.templateId)) > 0)
        return SendHandler::ohUserItem(index);
    if (!settings_->buy)
        return warnOnce(item, kMissingWarningPause, text(kItemMissing, item.name));
    if (userData().getMoney() < item.price)
        return warnOnce(item, kMoneyWarningPause, text(kCannotAfford));
    // The same request as for a held potion, sent when the pack has none but buying is on and the
    // money covers the price.
    SendHandler::ohUserItem(index);
}

void ProtectionAI::warnOnce(ProtectionItem& item, float pause, const std::string& warning) {
    // Both warnings of an item share one pause: after the message about a missing item, the one
    // about money also stays silent for the rest of its 60 seconds.
    if (item.warningPause > 0)
        return;
    item.warningPause = pause;
    showError(warning);
}

void ProtectionAI::setItem(uint8_t index, int32_t templateId, uint32_t iconId, uint32_t quality) {
    ProtectionItem* item = getItem(index);
    if (!item)
        return;
    item->templateId = templateId;
    item->iconId = iconId;
    item->quality = quality;
    // A new item does not inherit the old one's cooldown and can be used at the next update. The
    // threshold stays with the slot.
    item->cdNow = 0;
    changed_ = true;
}

void ProtectionAI::setItemProportion(uint8_t index, int percent) {
    if (ProtectionItem* item = getItem(index))
        change(item->threshold, uint8_t(percent));
}

void ProtectionAI::setFunction(uint8_t index, bool on) {
    if (ProtectionItem* item = getItem(index)) {
        item->cdNow = 0;
        change(item->on, on);
    }
}

void ProtectionAI::setProportion(uint8_t index, uint8_t percent) {
    if (ProtectionItem* item = getItem(index)) {
        item->cdNow = 0;
        change(item->threshold, percent);
    }
}

void ProtectionAI::setItemInit(uint8_t index, int32_t cooldownTotal, int32_t price) {
    if (ProtectionItem* item = getItem(index)) {
        // Neither value is part of what is sent to the server, so `changed_` is left alone.
        item->cdTotal = float(cooldownTotal);
        item->price = price;
    }
}

void ProtectionAI::setItemCD(uint8_t index) {
    if (ProtectionItem* item = getItem(index))
        item->cdNow = item->cdTotal;
}

void ProtectionAI::setItemCD(uint8_t index, int32_t seconds) {
    // Only lengthens the wait: 3 seconds raise a remaining 1 to 3 but leave a remaining 10 as it
    // is. The overload without seconds sets the full cooldown instead.
    if (ProtectionItem* item = getItem(index))
        item->cdNow = std::max(item->cdNow, float(seconds));
}

void ProtectionAI::setSoulSkillFunction(bool on) {
    change(settings_->soulSkill, on);
    // The auto-fight loop is told as well, if there is one, so the choice reaches it without
    // waiting for a save.
    if (OnHookAI* loop = userData().getOnHookAI())
        loop->setSoulSkill(on);
}

} // namespace quivane
