#pragma once

// The role's level, figures, purses and bag as the stand-in records them and as the client shows them, so
// that a test can compare the two after an action.

#include "Classes/app/UserData.h"
#include "Classes/item/Pack.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/GameTest.h"

#include <map>
#include <ostream>

namespace test {

/// A role's level, figures and purses, as one side or the other has them.
struct RoleFigures {
    uint32_t level, exp, maxExp, hp, maxHp, mp, maxMp;
    uint32_t gold, diamonds, coupons;

    bool operator==(const RoleFigures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const RoleFigures& f) {
        return out << "level " << f.level << ", " << f.exp << "/" << f.maxExp << " exp, HP " << f.hp << "/"
                   << f.maxHp << ", MP " << f.mp << "/" << f.maxMp << ", " << f.gold << " gold, "
                   << f.diamonds << " diamonds, " << f.coupons << " coupons";
    }
};

/// Template and count, by slot.
using BagContents = std::map<int16_t, std::pair<uint32_t, uint16_t>>;

inline RoleFigures recordedFigures(sample::Realm& realm) {
    const sample::Role& role = realm.state<sample::Role>();
    return {role.level, role.exp,   role.maxExp, role.hp,       role.maxHp,
            role.mp,    role.maxMp, role.money,  role.diamonds, role.coupons};
}

inline RoleFigures shownFigures() {
    const quivane::User& user = *quivane::GameWorld::current()->getUser();
    const quivane::UserData& data = quivane::userData();
    return {user.getLevel(),
            user.getExp(),
            user.getMaxExp(),
            user.getHP(),
            user.getMaxHP(),
            user.getMP(),
            user.getMaxMP(),
            uint32_t(data.getMoney()),
            uint32_t(data.getDiamond()),
            uint32_t(data.getCoupon())};
}

inline BagContents recordedBag(sample::Realm& realm) {
    BagContents bag;
    for (const auto& [slot, item] : realm.state<sample::Containers>().at(sample::Place::Bag).items)
        bag[slot] = {item.templateId, item.count};
    return bag;
}

inline BagContents shownBag() {
    BagContents bag;
    for (const auto& [slot, item] : quivane::userData().getPacksack()->getItems())
        bag[slot] = {item->templateId, item->count};
    return bag;
}

/// Fills every free slot of the bag with a stone of no use.
inline void fillBag(sample::Realm& realm) {
    sample::Containers& containers = realm.state<sample::Containers>();
    sample::Container& bag = containers.at(sample::Place::Bag);
    for (int16_t slot = 0; slot < int16_t(bag.openSize); ++slot) {
        if (!bag.items.contains(slot))
            bag.items[slot] = containers.mint({.templateId = 9999, .name = "Pebble", .icon = 1});
    }
}

} // namespace test
