/*
 * Decodes the server's details of one skill into `SkillInfoData`, in either of two wire formats:
 * `read` for skills and soul skills, `soulTreeRead` for a node of the soul tree. Both start from a
 * fresh record, so whatever a format lacks keeps its default. The wire has no field names, so the
 * order of the pops is the format itself and must not be changed.
 */
#include "Classes/skill/SkillInfoReponse.h"

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/skill.h"

#include "engine/base/Log.h"

namespace quivane {
namespace {

// The flag value that says an optional block comes next; with any other value nothing more of that
// block is read.
constexpr uint8_t kFollows = 1;

// Both formats carry this block, though at different places, so the three pops are shared.
void readSecondRequirement(NetPackage& package, SkillInfoData& skill) {
    skill.requireName2 = package.popString();
    skill.requireHave2 = package.popU8();
    skill.requireNeed2 = package.popU8();
}

void readFigures(NetPackage& package, SkillInfoData& skill) {
    skill.longTime = package.popU16();
    skill.primaryTime = package.popU16();
    skill.secondaryTime = package.popU16();
    skill.range = package.popU8();
    skill.skillKind = package.popU8();
    skill.rangeA = package.popU8();
    skill.rangeB = package.popU8();
    skill.extraByte = package.popU8();
}

// Two flags nest here. With the section flag 1 and the equipped flag 0, the name, level and flag
// are read while picture, text and value keep their defaults. With the section flag 0 nothing
// follows it.
void readEmblem(NetPackage& package, SkillInfoData& skill) {
    skill.hasEmblem = package.popU8();
    skill.emblemSection = package.popU8();
    if (skill.emblemSection != kFollows)
        return;
    skill.emblemName = package.popString();
    skill.emblemLevel = package.popU8();
    skill.emblemEquipped = package.popU8();
    if (skill.emblemEquipped != kFollows)
        return;
    skill.emblemPicture = package.popU32();
    skill.emblemText = package.popString();
    skill.emblemValue = package.popU8();
}

} // namespace

SkillInfoReponse::SkillInfoReponse() : Response(msg::GetSkillInfoReply) {}

void SkillInfoReponse::read(NetPackage& package) {
    SkillInfoData& skill = info.emplace();
    skill.name = package.popString();
    engine::log("name: %s", skill.name.c_str());
    skill.description = package.popString();
    skill.requireName1 = package.popString();
    skill.requireHave1 = package.popU8();
    skill.requireNeed1 = package.popU8();
    readSecondRequirement(package, skill);
    readFigures(package, skill);
    // A list cut short makes no line past the body's end: its count alone could add thousands of empty lines
    // to the detail.
    for (auto* lines : {&skill.detailLines, &skill.summaryLines, &skill.moreLines})
        *lines = readListUntilEnd<uint16_t>(package, &NetPackage::popString);
    skill.leadByte = package.popU8();
    skill.level = package.popU8();
    skill.maxLevel = package.popU8();
    skill.active = package.popBool();
    skill.skillId = package.popU32();
    skill.iconId = package.popU16();
    skill.learnable = package.popU8();
    readEmblem(package, skill);
}

// The shorter format: no first requirement, times, line lists or emblem, but a flag and the soul
// experience needed at its end.
void SkillInfoReponse::soulTreeRead(NetPackage& package) {
    SkillInfoData& skill = info.emplace();
    skill.name = package.popString();
    skill.description = package.popString();
    readSecondRequirement(package, skill);
    skill.level = package.popU8();
    skill.maxLevel = package.popU8();
    skill.skillId = package.popU32();
    skill.iconId = package.popU16();
    skill.treeFlag = package.popU8();
    skill.soulExpNeeded = package.popU32();
}

// The base constructor has already set the character's reply type, and this replaces it. The body
// is read by the inherited `read`.
AvatarSkillInfoReponse::AvatarSkillInfoReponse() {
    settype(msg::GetAvatarSkillInfoReply);
}

} // namespace quivane
