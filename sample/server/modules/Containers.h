#pragma once

// What a role owns, `realm.state<Containers>()` for the one being played: its bag, fashion bag, equipment and
// warehouse. The operations tell the client what they change. To set a scene before the client asks, change
// the maps.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

#include <optional>

namespace sample {

/// The first three have the numbers that the protocol gives them.
enum class Place : uint8_t { Equipment = 1, Bag = 2, FashionBag = 3, Warehouse = 4 };

/// The `subtype` of a piece of equipment is the slot in which it is worn. The figure numbers its layers as
/// the slots: the weapon, the head, the body and the legs are the layers of the weapon, the hair, the clothes
/// and the trousers, and the fashion slots those of the fashion.
namespace worn_slot {
enum : uint8_t {
    kWeapon = 1,
    kOffHand,
    kHead,
    kBody,
    kLegs,
    kFeet,
    kWrist,
    kHands,
    kNeck,
    kRing,
    kCharm,
    kMedal,
    kFashionHair, ///< From here on, fashion.
    kFashionFace,
    kFashionBody,
    kFashionLegs,
    kFashionBack,
};
}

struct Container {
    ItemsBySlot items{};
    uint16_t capacity = 0;
    uint16_t openSize = 0;
    double sortableAt = 0;
};

struct Containers {
    static constexpr bool kPerRole = true;

    /// With the demo role's belongings: some of every kind and quality.
    Containers();
    /// A newcomer's are a few draughts and a scroll, and the first weapon of its profession in hand; the
    /// sample's roles have the demo role's.
    static Containers startingFor(Realm& realm, uint32_t roleId);

    /// A place that the client made up gives an empty container without room.
    Container& at(Place place) {
        const size_t index = size_t(place) - 1;
        return index < all_.size() ? all_[index] : (nowhere_ = {});
    }
    /// Null for an empty slot.
    Item* find(Place place, int16_t slot);
    /// A copy with an id of its own.
    Item mint(Item item);

private:
    std::array<Container, 4> all_;
    Container nowhere_;
    uint32_t lastId_ = 0;
};

/// The weapon that a role of that profession starts with.
Item firstWeapon(uint8_t profession);

/// Fills or replaces a slot.
void setItem(Realm& realm, Place place, int16_t slot, const Item& item, bool isNew = false);
/// Puts it into the first free slot, and gives that; nothing when the container is full.
std::optional<int16_t> addItem(Realm& realm, Place place, const Item& item, bool isNew = false);
/// Takes up to `count` off a stack, and gives what was taken; nothing for an empty slot.
std::optional<Item> takeItem(Realm& realm, Place place, int16_t slot, uint16_t count = UINT16_MAX);

// These two also change the role's figure. Each gives the reason against, or the empty text when it is done.
/// What was worn there before takes the item's slot.
std::string equipItem(Realm& realm, Place from, int16_t slot);
std::string takeOffItem(Realm& realm, int16_t slot);

} // namespace sample
