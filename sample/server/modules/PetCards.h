#pragma once

// The role's pet cards as the stand-in server keeps them, for every module that answers the pet card
// requests: the collection, the detail and its actions here, and the trainers, summons and magic array
// elsewhere.

#include "sample/server/Packet.h"
#include "sample/server/modules/Role.h"

#include <functional>
#include <string>
#include <vector>

namespace sample {

class Realm;

struct PetCardSkill {
    uint32_t id = 0;
    std::string name;
    uint16_t icon = 1;  ///< In "skillicon/".
    uint16_t level = 0; ///< 0: not learned.
    uint16_t maxLevel = 5;
    std::string description;
    bool marked = false;
    uint8_t costKind = 1; ///< 1 gold, 2 diamonds.
    uint32_t cost = 0;
};

struct PetCard {
    uint64_t id = 0;
    std::string name;
    uint16_t icon = 1; ///< In "peticon/".
    uint8_t level = 1;
    uint8_t maxLevel = 40;
    uint8_t quality = 1;
    uint32_t attackLow = 0;
    uint32_t attackHigh = 0;
    std::string kind;
    uint32_t rating = 0;
    bool uncallable = false;
    bool called = false;
    bool locked = false;
    uint32_t expToCap = 500;
    bool fresh = false;
    uint32_t price = 80;
    std::string series = "Wild";
    uint8_t seriesColour = 1;
    uint32_t assistSlot = 0; ///< 1 to 4 in the magic array.
    uint32_t figure = 0;
    bool mark1 = false;
    bool mark2 = false;
    uint16_t bonusPercent = 0;
    std::string note;                 ///< Markup under the detail.
    std::vector<PetCardSkill> skills; ///< Always four.

    bool evolves() const { return level == maxLevel && quality < 15; }
    /// A card that is out or in the magic array is neither spent on another nor sold.
    bool inUse() const { return called || assistSlot != 0; }
};

struct PetCardStore {
    static constexpr bool kPerRole = true;

    /// A newcomer has no pet card yet.
    static PetCardStore startingFor(Realm& realm, uint32_t roleId);

    PetCardStore();

    PetCard* find(uint64_t id);
    PetCard* called();
    PetCard* inSlot(uint32_t slot);
    /// The cards that `test` lets through, in the store's order.
    template <typename Test> std::vector<const PetCard*> where(Test test) const {
        std::vector<const PetCard*> chosen;
        for (const PetCard& card : cards) {
            if (std::invoke(test, card))
                chosen.push_back(&card);
        }
        return chosen;
    }
    /// Those of the cards `ids` that the store has are gone.
    void remove(const std::vector<uint64_t>& ids);

    uint16_t capacity = 30;
    std::vector<PetCard> cards;
    uint64_t nextId = 9100;
};

PetCardStore& petCards(Realm& realm);

/// The four skills that a card of that picture is born with: its kind's bite, dash, guard and howl, the last
/// of them still to be learned.
std::vector<PetCardSkill> bornSkillsOf(uint32_t number, const PetCard& card);

/// What the role may summon: the free allowance, and the month card's cheaper summons.
struct Summons {
    static constexpr bool kPerRole = true;

    /// A newcomer has summoned nothing and holds no month card.
    static Summons startingFor(Realm& realm, uint32_t roleId) {
        return isNewcomer(realm, roleId) ? Summons{.exp = 0, .monthCard = false, .monthCardTimes = 0}
                                         : Summons{};
    }

    uint16_t left = 12;
    uint32_t exp = 40;
    uint32_t drawn = 0;
    bool monthCard = true;
    uint32_t monthCardTimes = 4;
};

Summons& summons(Realm& realm);
/// Puts back what the summons since the last call took and brought: the cards drawn leave the collection,
/// and the allowance, the bar, the month card and the diamonds are as they were.
void undoSummons(Realm& realm);

/// The cards that a request spends: a count of two bytes, then the ids.
std::vector<uint64_t> readCardIds(Request& request);

// Each appends to the packet and gives it back.
Packet& writePetCardBlock(Packet& packet, const PetCard& card);
/// A count of two bytes, then the block of each.
Packet& writePetCardBlocks(Packet& packet, const std::vector<const PetCard*>& cards);
/// The block, then the two marks of the collection's list.
Packet& writeListedPetCard(Packet& packet, const PetCard& card);
/// The body of a card's detail, after the mode.
Packet& writePetCardDetail(Packet& packet, const PetCard& card, uint8_t mode);

} // namespace sample
