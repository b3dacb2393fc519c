#pragma once

// What the server tells of the soul skills: the soul tree with the player's soul experience, and the soul
// skill slots with the skills that fill them.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// One node of the soul tree.
struct SoulSkillTreeData {
    uint8_t column = 0; ///< From 0.
    uint8_t row = 0;    ///< From 0.
    int32_t skillId = 0;
    std::string name;
    uint16_t iconId = 0;
    uint8_t level = 0; ///< 0 is not learnt.
    uint8_t maxLevel = 0;
    /// The node that this one hangs from; an id that is not in the tree means none.
    int32_t parentId = 0;
    /// It can be learnt now.
    bool open = false;

    static SoulSkillTreeData read(NetPackage& package);
};

/// The soul tree. Read whole: a short reply leaves it as it was.
class SoulSkillResponse : public Response {
public:
    SoulSkillResponse() : Response(0) {}
    void read(NetPackage& package) override;

    uint32_t currentExp = 0;
    uint32_t maxExp = 0;
    /// The highest index on the wire plus 1, kept in 8 bits.
    uint8_t columns = 0;
    uint8_t rows = 0;
    /// In reply order; a node's index here is the one that the guide names.
    std::vector<SoulSkillTreeData> nodes;
};

/// One filled soul skill slot.
struct SoulSkillData {
    int32_t skillId = 0;
    uint16_t iconId = 0;
    uint16_t level = 0;

    static SoulSkillData read(NetPackage& package);
};

/// The soul skill slots: the filled ones first, then those open and empty, then the locked ones. The counts
/// come from the server and may be anything, negative too.
class SoulSkillListResponse : public Response {
public:
    SoulSkillListResponse();
    void read(NetPackage& package) override;

    int32_t openSlots = 0;
    int32_t filledSlots = 0;
    /// Open and empty: open − filled.
    int32_t freeSlots = 0;
    /// Total − open.
    int32_t lockedSlots = 0;
    /// Slots 0 to filled − 1, in order; as many as `filledSlots`.
    std::vector<SoulSkillData> skills;
};

} // namespace quivane
