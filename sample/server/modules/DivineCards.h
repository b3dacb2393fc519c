#pragma once

// The role's blood-soul cards as the stand-in server keeps them, for every module that answers the card
// requests: the pack and the equipped cards, soul points and fragments, the draw prices and the month card,
// and a running automatic upgrade. The draws, the screen's state and the swallowing by colour are answered
// here; the pack, the info box, the swallow panel and the wishing well answer from modules of their own.

#include "sample/server/Packet.h"
#include "sample/server/Realm.h"

#include <optional>
#include <string>
#include <vector>

namespace sample {

class Realm;

struct BloodCardAttribute {
    std::string name;
    uint32_t value = 0;
    uint32_t next = 0; ///< 0 at the top level.
};

struct BloodCard {
    uint64_t id = 0;
    int16_t slot = 0; ///< In the pack, or on the equipped panel.
    uint32_t nameId = 1;
    std::string label;
    uint8_t colour = 1; ///< 0 to 5.
    uint32_t carried = 0;
    uint32_t animId = 1;
    uint8_t level = 1;
    uint32_t progress = 0;
    uint8_t lockState = 0; ///< 0 free, 1 locked, 2 upgrading automatically.
    uint32_t figure = 0;
    uint32_t fragments = 0; ///< What dissolving it gives.
    std::vector<BloodCardAttribute> attributes;

    uint32_t levelUpCost() const;
    /// The soul points dissolving it gives.
    uint32_t soulValue() const;
};

/// An automatic upgrade under way.
struct AutoUpgrade {
    uint64_t cardId = 0;
    double endsAt = 0; ///< By the realm's clock.
    uint32_t exp = 0;  ///< Experience it brings when it ends.
    uint32_t amount = 0;
};

struct DivineCardStore {
    static constexpr bool kPerRole = true;

    /// A newcomer has no divination card, soul points or fragments.
    static DivineCardStore startingFor(Realm& realm, uint32_t roleId);

    static constexpr int16_t kPackSlots = 15;
    static constexpr int16_t kEquipSlots = 6;

    DivineCardStore();

    BloodCard* inPack(uint64_t id);
    BloodCard* equippedCard(uint64_t id);
    BloodCard* find(uint64_t id);
    /// The lowest pack slot no card holds; none when the pack is full.
    std::optional<int16_t> freePackSlot() const;
    std::optional<int16_t> freeEquipSlot() const;
    /// The equip slots that a role of `level` has open: one at 25, and one more every eight levels.
    static int16_t openEquipSlots(uint32_t level);
    /// Moves the cards worn on slots that `level` does not open back into the pack, while it has room.
    void takeOffClosedSlots(uint32_t level);
    /// A new card of `colour` in `slot`, with attributes by its level.
    BloodCard makeCard(uint8_t colour, int16_t slot);
    /// Takes a pack card out; false when there is none of the id.
    bool removeFromPack(uint64_t id);
    /// The strength that the equipped cards give.
    uint32_t strength() const;

    uint16_t packCapacity = kPackSlots;
    std::vector<BloodCard> pack;
    std::vector<BloodCard> equipped;
    uint32_t soulPoints = 1200;
    uint32_t fragments = 40;
    /// The colours that the dissolve box comes with ticked: none, until the player has dissolved by colour
    /// and the server keeps the choice, so that a blind OK takes no card.
    uint8_t consumeFilter = 0;
    bool monthCard = true;
    uint32_t discountLeft = 3;
    uint32_t goldPrice = 2000;
    uint32_t diamondPrice = 20;
    uint32_t normalPrice = 50;
    bool firstFree = true;
    bool firstFree2 = true;
    /// The card the swallow panel feeds, and the cards it was offered.
    uint64_t swallowTarget = 0;
    std::vector<uint64_t> swallowList;
    std::optional<AutoUpgrade> autoUpgrade;
    uint64_t nextId = 0x5100;
    uint32_t draws = 0;
};

DivineCardStore& divineCards(Realm& realm);

// Each appends to the packet and gives it back.
Packet& writeBloodCard(Packet& packet, const BloodCard& card);
/// The detail form, from the card id on.
Packet& writeBloodCardDetail(Packet& packet, const BloodCard& card);

} // namespace sample
