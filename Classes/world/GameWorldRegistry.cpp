// The list of all units: its order, and the ways to search it.

#include "Classes/app/GameSetData.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/ShowItemLayer.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"

#include <algorithm>
#include <cmath>

namespace quivane {

namespace {

/// Seconds for which obtained items are collected into one batch.
constexpr float kObtainedItemDelay = 0.5f;

// How many units of the local player's nation are shown, by picture quality.
constexpr int16_t kShownAtHighQuality = 50;
// checkNationCounter compares the running count with these through nationCounterMax_, so they cap
// units that share the local player's nation and leave other nations unlimited.
constexpr int16_t kShownAtMiddleQuality = 20;
constexpr int16_t kShownAtLowQuality = 5;

// Stops at the first unit that matches, which in this list is usually the nearest one. The cast
// comes after the match: if the predicate accepts a unit that is not a T, the result is null and
// the search does not go on, so the predicate has to test the type as well.
template <typename T, typename Predicate> T* findFirst(const GameWorld::UnitList& units, Predicate matches) {
    for (Unit* unit : units) {
        if (matches(*unit))
            return dynamic_cast<T*>(unit);
    }
    return nullptr;
}

// Measures afresh instead of using the stored distances, which are only as recent as the last
// countDistance. Squared lengths are compared, as the order is the same without the root. Each
// offset is cut to whole pixels first: offsets of 3.9 and 4.2 count as 3 and 4, giving 25. Of two
// equally near units the one earlier in the list wins, and no match gives null.
template <typename Predicate>
Unit* findNearest(const GameWorld::UnitList& units, engine::Point origin, Predicate matches) {
    Unit* nearest = nullptr;
    float least = 0;
    for (Unit* unit : units) {
        if (!matches(*unit))
            continue;
        const float dx = std::trunc(origin.x - unit->getPositionX());
        const float dy = std::trunc(origin.y - unit->getPositionY());
        if (const float measure = dx * dx + dy * dy; !nearest || measure < least) {
            nearest = unit;
            least = measure;
        }
    }
    return nearest;
}

// The id is a pointer and may be null, so it is tested before it is used.
bool isPlayer(const Unit& unit) {
    return unit.getUnitId() && unit.getUnitId()->isPlayer();
}

// Pets match too, since a Pet is a Monster and carries its template id. Gatherables are compared
// by mode id, and only while visible, so a hidden one is not offered as a target.
bool isOfTemplate(const Unit& unit, uint32_t templateId) {
    if (const auto* npc = dynamic_cast<const Npc*>(&unit))
        return npc->templateId == templateId;
    if (const auto* monster = dynamic_cast<const Monster*>(&unit))
        return monster->templateId == templateId;
    const auto* material = dynamic_cast<const InteractMetiral*>(&unit);
    return material && material->isVisible() && material->getModeId() == templateId;
}

} // namespace

// The unit needs its position before this call, because both the place in the list and the place
// on the map are taken from it. With listed false the unit is drawn but none of the searches here
// can find it.
void GameWorld::addSp(Unit* unit, bool /*ignored*/, bool listed, int layer) {
    if (listed)
        addToAllSprite(unit);
    map_->addSprite(unit, layer);
    map_->setSpiritPosition(unit, unit->getPosition());
}

// Inserts before the first unit that is farther away, so equals keep their order of arrival: a
// unit at 40 joining 0, 40, 90 goes to index 2.
void GameWorld::addToAllSprite(Unit* unit) {
    countDistance(*unit);
    const auto isFarther = [&](const Unit* other) { return other->getDistance() > unit->getDistance(); };
    units_.insert(std::ranges::find_if(units_, isFarther), unit);
}

// Without a local player there is nothing to measure from, and the unit keeps the distance it had.
void GameWorld::countDistance(Unit& unit) const {
    if (!user_)
        return;
    const engine::Point way = unit.getPosition() - user_->getPosition();
    unit.setDistance(std::hypot(way.x, way.y));
}

void GameWorld::removeSp(Unit* unit) {
    if (!unit)
        return engine::log("can't find this unit");
    // Holds the unit until the function ends, since erasing the list entry may drop the last other
    // reference before the map is done with the pointer.
    const engine::Ref<Unit> leaving = unit;
    unit->removeAllAimYou();
    std::erase(units_, leaving);
    map_->getMap()->removeWorldChild(unit);
}

void GameWorld::spRemove(const UnitId& id) {
    Unit* unit = getSpFromId(id);
    // The map cannot go on without the local player.
    if (!unit || isUser(unit))
        return;
    // A Robot is a Player by class, but robotAdd never counts it, so the kind is tested as well.
    // The nation and role id are read here, before removeSp lets the unit go.
    if (const auto* player = dynamic_cast<Player*>(unit); player && unit->getKind() == UnitId::kPlayer) {
        removeNationCounter(player->getNation());
        coupleOutView(player->getRoleId());
    } else if (const auto* pet = dynamic_cast<Pet*>(unit)) {
        removeNationCounter(pet->getNation());
    }
    if (TouchSmallMap::SmallMap)
        TouchSmallMap::SmallMap->removeAllSprite(unit);
    removeSp(unit);
}

void GameWorld::sortAllsprite(float seconds) {
    showObtainedItems(seconds);
    if (units_.size() <= 2)
        return;
    for (Unit* unit : units_)
        countDistance(*unit);
    // One pass per call, not a full sort. Distances 0, 50, 30, 20 become 0, 30, 20, 50, and the
    // next call completes the order. A unit that has come close moves forward one place at a time,
    // so the list is only nearly sorted in between.
    for (size_t i = 1; i < units_.size(); ++i) {
        if (units_[i]->getDistance() < units_[i - 1]->getDistance())
            units_[i].swap(units_[i - 1]);
    }
}

void GameWorld::showObtainedItems(float seconds) {
    std::vector<ObtainedItem>& items = notes_->obtainedItems;
    if (items.empty())
        return;
    // Time is added only while items wait, so the delay runs from the first call that finds one.
    // With steps of 0.3 seconds the batch is shown on the second call.
    obtainedItemTimer_ += seconds;
    if (obtainedItemTimer_ < kObtainedItemDelay)
        return;
    GameMenu* menu = GameMenu::current();
    // Runs from the last item to the first; the decrement inside the test lets the unsigned index
    // reach 0 without wrapping. Without a menu nothing is shown, yet the batch is still cleared
    // below.
    for (size_t index = items.size(); menu && index-- > 0;) {
        const std::string picture = qv::stringFormat("item/{0%d}.png", items[index].iconId);
        // The frames' pictures are numbered one below the quality byte.
        auto* notice = PropObtain::PropObtainWith(picture.c_str(), static_cast<int>(index),
                                                  static_cast<int>(items.size()), ItemObtain::kItemGain, "",
                                                  static_cast<int16_t>(items[index].quality - 1));
        menu->getShowItemLayer()->addShow(notice, false);
    }
    obtainedItemTimer_ = 0;
    items.clear();
}

Unit* GameWorld::getSpFromId(const UnitId& id) {
    return findFirst<Unit>(units_, [&](const Unit& unit) { return unit.hasId(id); });
}

UnitSprite* GameWorld::getFighterFromId(const UnitId& id) {
    Unit* unit = getSpFromId(id);
    return unit && unit->isSprite() ? dynamic_cast<UnitSprite*>(unit) : nullptr;
}

Player* GameWorld::getPlayerFromUnitId(const UnitId& id) const {
    return findFirst<Player>(units_, [&](const Unit& unit) { return isPlayer(unit) && unit.hasId(id); });
}

Player* GameWorld::getPlayerFromRoleId(uint32_t roleId) const {
    return findFirst<Player>(units_, [&](const Unit& unit) {
        const auto* player = isPlayer(unit) ? dynamic_cast<const Player*>(&unit) : nullptr;
        return player && player->getRoleId() == roleId;
    });
}

Pet* GameWorld::playerFindPet(const UnitId& masterId) const {
    return findFirst<Pet>(units_, [&](const Unit& unit) {
        const auto* pet = dynamic_cast<const Pet*>(&unit);
        return pet && pet->isMasterId(masterId);
    });
}

Unit* GameWorld::getSpNearNpc() const {
    return findNearest(units_, user_->getPosition(),
                       [](const Unit& unit) { return dynamic_cast<const Npc*>(&unit) != nullptr; });
}

Unit* GameWorld::getSpFromTemId(uint32_t templateId) const {
    return findNearest(units_, user_->getPosition(),
                       [&](const Unit& unit) { return isOfTemplate(unit, templateId); });
}

void GameWorld::setNationCounterMax() {
    switch (GameSetData::getInstance()->getFrameQuality()) {
    case GameSetData::kLowQuality:
        nationCounterMax_ = kShownAtLowQuality;
        break;
    case GameSetData::kMiddleQuality:
        nationCounterMax_ = kShownAtMiddleQuality;
        break;
    default:
        nationCounterMax_ = kShownAtHighQuality;
        break;
    }
}

// True means the unit may be created and, if it is of the local player's nation, that its place is
// already taken, so each success needs one removeNationCounter later. With limited false the cap
// is ignored but the unit still counts: at 5 of 5 another player is refused, while the player's
// own pet raises the count to 6.
bool GameWorld::checkNationCounter(uint8_t nation, bool limited) {
    if (nation != user_->getNation())
        return true;
    if (limited && nationCount_ >= nationCounterMax_)
        return false;
    ++nationCount_;
    return true;
}

void GameWorld::removeNationCounter(uint8_t nation) {
    if (nationCount_ >= 1 && nation == user_->getNation())
        --nationCount_;
}

} // namespace quivane
