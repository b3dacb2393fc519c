/*
 * Turns the bodies of the contribution, skill, manor and mission replies into fields and lists,
 * and writes the request bodies that carry an id or amounts. Nothing on the wire names a field, so
 * the order of the pop calls is the format itself. Small readers take one element each and are
 * handed to `readList` or `readElements`, which gather the results. Lists are cleared before a
 * body is read, so a reply read twice keeps no old elements.
 */
#include "Classes/legion/LegionAffairsMessages.h"

#include "Classes/net/NetPackage.h"
#include "Classes/quest/TaskListNotifyMission.h"

namespace quivane {
namespace {

/// The part that a research skill, a building and a study skill begin with.
template <typename Item> void readItemHead(NetPackage& package, Item& item) {
    // A template because `_StuSkillInfo` does not derive from `_ResSkillInfo`; the two only share
    // these field names.
    item.id = package.popU32();
    item.icon = package.popU32();
    item.title = package.popString();
    item.highlight = package.popString();
    item.description = package.popString();
    item.state = package.popU8();
    item.hasRequirements = package.popU8();
}

LegionRequirement readRequirement(NetPackage& package) {
    LegionRequirement requirement;
    requirement.value = package.popU32();
    requirement.met = package.popU8();
    return requirement;
}

template <typename Item> Item readItemWithThreeRequirements(NetPackage& package) {
    Item item;
    readItemHead(package, item);
    // Read even when `hasRequirements` is 0: skipping these 3 times 5 bytes would make the next
    // item start in the middle of this one.
    for (auto& requirement : item.requirements)
        requirement = readRequirement(package);
    return item;
}

_StuSkillInfo readStudySkill(NetPackage& package) {
    _StuSkillInfo skill;
    readItemHead(package, skill);
    skill.requirement = readRequirement(package);
    return skill;
}

std::unique_ptr<_LMissionInfo> readMission(NetPackage& package) {
    auto mission = std::make_unique<_LMissionInfo>();
    mission->firstValue = package.popU32();
    mission->text = package.popString();
    mission->secondValue = package.popU16();
    mission->thirdValue = package.popU8();
    return mission;
}

} // namespace

void LegionItemRequest::write(NetPackage& package) const {
    package.pushDataToBody(itemId);
}

void LPreAddContributeResponse::readBody(NetPackage& package) {
    firstLimit = package.popU32();
    secondLimit = package.popU32();
    moneyLimit = package.popU32();
}

void LAddContributeRequest::write(NetPackage& package) const {
    package.pushDataToBody(firstAmount);
    package.pushDataToBody(secondAmount);
    package.pushDataToBody(moneyAmount);
}

void LLookSKillResponse::readBody(NetPackage& package) {
    researchSkills.clear();
    studySkills.clear();
    for (auto& figure : figures)
        figure = package.popU32();
    // Both lists go into locals first, so that a packet cut short in the study list does not leave
    // the research list filled alone. The figures are already set by then and stay.
    auto research = readList<uint16_t>(package, readItemWithThreeRequirements<_ResSkillInfo>);
    auto study = readList<uint16_t>(package, readStudySkill);
    if (package.truncated())
        return;
    researchSkills = std::move(research);
    studySkills = std::move(study);
}

void LLookDemesneResponse::readBody(NetPackage& package) {
    buildings.clear();
    for (auto& figure : figures)
        figure = package.popU32();
    buildings = readList<uint16_t>(package, readItemWithThreeRequirements<_DemesneInfoStu>);
}

void LUpdateDemesneResponse::readBody(NetPackage& package) {
    rewardPublishCount = package.popU8();
}

LMissionListResponse::LMissionListResponse(bool success) : LegionResponse(msg::LMissionListReply, success) {}

// Defined here, where the mission class is included; the header only forward-declares the type
// that the vector's references point to.
LMissionListResponse::~LMissionListResponse() = default;

void LMissionListResponse::readBody(NetPackage& package) {
    missions.clear();
    // The signed 16-bit count is popped as an argument, hence before the first element is read.
    missions = readElements(package, package.popI16(), TaskListNotifyMission::readFrom);
}

void LMissionResponse::readBody(NetPackage& package) {
    missions.clear();
    missions = readElements(package, package.popI16(), readMission);
}

} // namespace quivane
