/*
 * Decodes the soul tree and soul skill slot replies from a NetPackage into plain records. Each
 * response pops its header fields, has readElements build the list through a per-element read, and
 * copies the results into its members only if the package was not truncated. The pop order is the
 * wire layout, so the pops must not be reordered.
 */
#include "Classes/soul/skill/SoulSkillRecords.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/skill.h"

#include <algorithm>
#include <cstdint>

namespace quivane {
namespace {

constexpr uint8_t kOpenNode = 1;

/// The signed difference, without overflow for counts from the wire.
int32_t difference(int32_t a, int32_t b) {
    // The subtraction runs in 64 bits and is clamped back: INT32_MIN minus 1 gives -2147483649,
    // which becomes -2147483648 instead of wrapping to a large positive count.
    const int64_t result = int64_t(a) - int64_t(b);
    return int32_t(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}

} // namespace

SoulSkillTreeData SoulSkillTreeData::read(NetPackage& package) {
    SoulSkillTreeData node;
    node.column = package.popU8();
    node.row = package.popU8();
    node.skillId = int32_t(package.popU32());
    node.name = package.popString();
    node.iconId = package.popU16();
    node.level = package.popU8();
    node.maxLevel = package.popU8();
    node.parentId = int32_t(package.popU32());
    node.open = package.popU8() == kOpenNode;
    return node;
}

// `msg::GetSoulSkillTreeReply`: u32 current experience, u32 maximum, u8 highest column, u8 highest row, i32
// count, the nodes.
void SoulSkillResponse::read(NetPackage& package) {
    const uint32_t current = package.popU32();
    const uint32_t maximum = package.popU32();
    const auto lastColumn = package.popU8();
    const auto lastRow = package.popU8();
    auto read = readElements(package, int32_t(package.popU32()), SoulSkillTreeData::read);
    // The members are assigned below this check, so a short reply cannot mix new experience with
    // old nodes.
    if (package.truncated())
        return;
    currentExp = current;
    maxExp = maximum;
    // An index of 4 gives 5 columns, while 255 wraps to 0 in the 8-bit field.
    columns = uint8_t(lastColumn + 1);
    rows = uint8_t(lastRow + 1);
    nodes = std::move(read);
}

SoulSkillData SoulSkillData::read(NetPackage& package) {
    SoulSkillData skill;
    skill.skillId = int32_t(package.popU32());
    skill.iconId = package.popU16();
    skill.level = package.popU16();
    return skill;
}

SoulSkillListResponse::SoulSkillListResponse() : Response(msg::GetSoulPackReply) {}

// `msg::GetSoulPackReply`: i32 open, i32 total, i32 filled, then the filled slots.
void SoulSkillListResponse::read(NetPackage& package) {
    const auto open = int32_t(package.popU32());
    const auto total = int32_t(package.popU32());
    const auto filled = int32_t(package.popU32());
    auto skills = readElements(package, filled, SoulSkillData::read);
    if (package.truncated())
        return;
    openSlots = open;
    // A count below 1 fills none.
    filledSlots = int32_t(skills.size());
    // With 5 open, 8 in total and 3 skills read, 2 slots are free and 3 locked.
    freeSlots = difference(open, filledSlots);
    lockedSlots = difference(total, open);
    this->skills = std::move(skills);
}

} // namespace quivane
