/*
 * Decodes the skill list from the outside in: the list reads its branches, and each branch reads
 * its own entries, with a one-byte count before either sequence. The pops follow the wire's order
 * and must keep it. `findSkill` then searches the decoded tree.
 */
#include "Classes/skill/SkillListReponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/skill.h"

namespace quivane {

SkillListEntry SkillListEntry::read(NetPackage& package) {
    SkillListEntry entry;
    entry.line = package.popU8();
    entry.slot = package.popU8();
    entry.skillId = package.popU32();
    entry.name = package.popString();
    entry.iconId = package.popU16();
    entry.level = package.popU8();
    entry.maxLevel = package.popU8();
    entry.state = package.popU8();
    entry.zdMark = package.popU8();
    entry.preSkillId = package.popU32();
    entry.showLevel = package.popU8();
    return entry;
}

SkillListBranch SkillListBranch::read(NetPackage& package) {
    SkillListBranch branch;
    branch.branchId = package.popU8();
    branch.branchName = package.popString();
    branch.branchValue = package.popU16();
    branch.branchByte1 = package.popU8();
    branch.branchByte2 = package.popU8();
    // The entries end the branch, so the next branch, or the panel requirements after the last
    // one, starts right behind them.
    branch.entries = readListUntilEnd<uint8_t>(package, SkillListEntry::read);
    return branch;
}

SkillListReponse::SkillListReponse() : Response(msg::GetSkillListReply) {}

void SkillListReponse::read(NetPackage& package) {
    freePoints = package.popU16();
    branches = readListUntilEnd<uint8_t>(package, SkillListBranch::read);
    panel2Requirement = package.popU16();
    panel3Requirement = package.popU16();
}

// The pointer leads into `branches`, so it is good only until the next `read` replaces them or the
// list goes.
const SkillListEntry* SkillListReponse::findSkill(uint32_t skillId) const {
    for (const SkillListBranch& branch : branches) {
        for (const SkillListEntry& entry : branch.entries) {
            if (entry.skillId == skillId)
                return &entry;
        }
    }
    return nullptr;
}

// Only the reply type differs from the character's list; reading and searching are inherited.
AvatarSkillListReponse::AvatarSkillListReponse() {
    settype(msg::GetAvatarSkillListReply);
}

} // namespace quivane
