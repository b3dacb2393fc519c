#pragma once

// The skill list of the character or of its transformation: the branches of the skill tree with the skills
// on them, the unspent points, and what the tree's closed panels ask for.

#include "Classes/net/AbstractMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

struct SkillListEntry {
    enum State : uint8_t { kPlain = 0, kRaisable = 1, kLocked = 2 };

    uint8_t line = 0; ///< 0 to 2.
    uint8_t slot = 0; ///< 0 to 5, or to 6 on line 1.
    uint32_t skillId = 0;
    std::string name;
    uint16_t iconId = 0;
    uint8_t level = 0; ///< 0 while it is not learnt.
    uint8_t maxLevel = 0;
    uint8_t state = kPlain;
    uint8_t zdMark = 0;      ///< Non-zero: the skill's mark shows.
    uint32_t preSkillId = 0; ///< 0 for none.
    uint8_t showLevel = 0;   ///< Non-zero: the level shows, and an unlearnt plain skill is grey.

    static SkillListEntry read(NetPackage& package);
};

struct SkillListBranch {
    uint8_t branchId = 0;
    std::string branchName;
    uint16_t branchValue = 0;
    uint8_t branchByte1 = 0;
    uint8_t branchByte2 = 0;
    /// The wire's one-byte `entryCount` comes before them and is their size here.
    std::vector<SkillListEntry> entries;

    static SkillListBranch read(NetPackage& package);
};

class SkillListReponse : public Response {
public:
    SkillListReponse();

    /// Replaces every field. A body cut short keeps what it held, with zeros and empty texts for the rest;
    /// ask the package. No branch or skill is made past the body's end, though its count says more: a skill
    /// of zeros would stand at the tree's first place over the one there, and an empty branch last would
    /// shut the panels that the last real branch opens.
    void read(NetPackage& package) override;

    /// The first of that id on the tree, or null.
    const SkillListEntry* findSkill(uint32_t skillId) const;

    uint16_t freePoints = 0;
    /// The wire's one-byte `branchCount` comes before them and is their size here.
    std::vector<SkillListBranch> branches;
    uint16_t panel2Requirement = 0;
    uint16_t panel3Requirement = 0;
};

/// The same list for the transformation.
class AvatarSkillListReponse : public SkillListReponse {
public:
    AvatarSkillListReponse();
};

} // namespace quivane
