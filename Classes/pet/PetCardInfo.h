#pragma once

// The pet cards as the last reply described them, and the records that go with them: a card's skills, the
// cards of a summon, the two sides of an evolution and the skills of the magic array. The server owns the
// cards; these are the client's copies.

#include "Classes/pet/QualityToColor.h"

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

/// The fields with which every card reply describes a card, in wire order.
struct PetCardBlock {
    /// Reads the fields in wire order; a short body leaves zeros and marks the package.
    void readBlock(NetPackage& package);

    uint8_t getQualityColor() const { return QualityToColor(quality); }

    uint64_t id = 0;
    std::string name;
    uint16_t iconId = 0; ///< In the icon folder "peticon".
    uint8_t level = 0;
    uint8_t maxLevel = 0;
    uint8_t quality = 0; ///< Grade 1 to 17.
    uint32_t rangeLow = 0;
    uint32_t rangeHigh = 0;
    std::string infoText;
    uint32_t rating = 0;     ///< The card's score, as the collection shows it.
    uint8_t callBlocked = 0; ///< 1: it cannot be called out.
    uint8_t called = 0;
    uint8_t locked = 0;
    uint32_t expToCap = 0; ///< Experience it can still take.
    uint8_t isNew = 0;
    uint32_t salePrice = 0;
    std::string seriesText;   ///< The card's second title line.
    uint8_t seriesColour = 0; ///< Its colour: an index of the quality colour table itself, 0 to 5.
    uint32_t arraySlot = 0;   ///< The assist slot: 1 to 4 in the magic array; 0 when not placed there.
    uint32_t figureId = 0;    ///< The figure's name is this number as six digits.
    uint32_t tailValue = 0;
};

/// A card of the collection, with the two marks that only the collection's replies carry after the block.
class PetCardInfo : public PetCardBlock {
public:
    /// Reads the card block; the list marks keep their values.
    void read(NetPackage& package) { readBlock(package); }
    /// Takes the card block of `other`; the list marks stay as they were.
    void copy(const PetCardInfo* other);
    /// Reads the list marks that follow the card block in the collection's replies.
    void readListMarks(NetPackage& package);

    // The note flags of the called card's panel.
    uint8_t listMark1 = 0; ///< The collection shows its first status text.
    uint8_t listMark2 = 0; ///< The collection shows its second status text.
};

/// A card as the pickers list it, and as the upgrade, skill and evolution screens hold their main card.
class PetCardInfoBase : public PetCardBlock {
public:
    /// Reads the card block. Only the upgrade's main-card list carries the bonus; every other list has it and
    /// the experience to the cap zeroed. Without `keepState` the card is neither called nor locked.
    void read(NetPackage& package, bool keepState);
    /// Takes the card block of `card`; the bonus stays.
    void resetByPetInfo(const PetCardInfo* card);

    uint16_t bonusPercent = 0; ///< Extra experience from feed cards, in percent.
};

/// A card offered as feed for another.
class PetCardInfoUpgrade : public PetCardInfoBase {
public:
    void read(NetPackage& package);

    uint32_t materialExp = 0;  ///< Experience it gives when fed to another card.
    uint32_t materialCost = 0; ///< Money the feeding costs.
};

/// A card just summoned.
class PetCardSimpleInfo {
public:
    void read(NetPackage& package);
    uint8_t getQualityColor() const { return QualityToColor(quality); }

    uint64_t id = 0;
    uint8_t level = 0;
    uint8_t quality = 0;
    uint16_t iconId = 0;
    std::string name;
    std::string seriesText;
    uint8_t seriesColour = 0;
    uint32_t tailValue = 0;
};

/// One side, before or after, of an evolution.
class PetEvolveInfo {
public:
    void read(NetPackage& package);
    uint8_t getQualityColor() const { return QualityToColor(quality); }

    uint8_t quality = 0;
    uint16_t iconId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    std::string name;
    std::string seriesText;
    uint8_t seriesColour = 0;
};

/// One skill as the card's detail describes it.
class PetCardSkillDesc {
public:
    void read(NetPackage& package);

    std::string name;
    uint16_t level = 0; ///< 0: not learned.
    uint16_t maxLevel = 0;
    std::string description;
    uint8_t marked = 0; ///< The extra mark: a bracketed tag follows the level.
};

/// One slot of the card skill screen.
class PetCardSkillInfo {
public:
    void read(NetPackage& package);

    uint32_t skillId = 0; ///< 0: the slot is empty.
    uint16_t iconId = 0;
    uint16_t level = 0;
    uint16_t maxLevel = 0;
    uint16_t plusMark = 0; ///< 1: the slot shows a plus sign.
};

/// One skill of the magic array.
class PetMagicSkillInfo {
public:
    PetMagicSkillInfo() = default;
    PetMagicSkillInfo(const PetMagicSkillInfo&) = default;
    PetMagicSkillInfo& operator=(const PetMagicSkillInfo&) = default;
    virtual ~PetMagicSkillInfo() = default;

    void read(NetPackage& package);

    uint32_t skillId = 0;
    uint16_t iconId = 0;
    uint16_t level = 0; ///< 0: not active.
    uint16_t maxLevel = 0;
};

// The fewest bytes that each record takes on the wire, with its strings empty; a list's count is checked
// against them.
inline constexpr uint32_t kLeastPetCardBlock = 50 + 3 * 3;
inline constexpr uint32_t kLeastPetCardSimpleInfo = 17 + 2 * 3;
inline constexpr uint32_t kLeastPetEvolveInfo = 8 + 2 * 3;
inline constexpr uint32_t kLeastPetCardSkillDesc = 5 + 2 * 3;
inline constexpr uint32_t kLeastPetMagicSkillInfo = 10;

} // namespace quivane
