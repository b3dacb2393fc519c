#pragma once

// A pet card as the last reply described it, and the description of one of its skills. The server owns the
// cards; these are the client's copies, read from the card block that every card reply carries.

#include "Classes/pet/QualityToColor.h"

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

class PetCardInfo {
public:
    /// Reads the card block; the two list marks, which only the collection's replies carry after it, keep
    /// their values.
    void read(NetPackage& package);
    /// Takes the card block of `other`; the list marks stay as they were.
    void copy(const PetCardInfo* other);
    /// Reads the list marks that follow the card block in the collection's replies.
    void readListMarks(NetPackage& package);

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
    uint32_t rating = 0;
    uint8_t callBlocked = 0; ///< 1: it cannot be called out.
    uint8_t called = 0;
    uint8_t locked = 0;
    uint32_t expToCap = 0; ///< Experience it can still take.
    uint8_t isNew = 0;
    uint32_t salePrice = 0;
    std::string seriesText;
    uint8_t seriesColour = 0; ///< An index of the quality colour table itself, 0 to 5.
    uint32_t arraySlot = 0;   ///< 1 to 4 in the magic array; 0 when not placed there.
    uint32_t figureId = 0;
    uint32_t tailValue = 0;

    uint8_t listMark1 = 0;
    uint8_t listMark2 = 0;
};

class PetCardSkillDesc {
public:
    void read(NetPackage& package);

    std::string name;
    uint16_t level = 0; ///< 0: not learned.
    uint16_t maxLevel = 0;
    std::string description;
    uint8_t marked = 0;
};

} // namespace quivane
