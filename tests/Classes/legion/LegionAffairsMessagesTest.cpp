// The messages of contributions, skills, the manor and missions against literal bytes.

#include "Classes/legion/LegionAffairsMessages.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "tests/support/Hex.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::ElementsAre;

// Takes the body as hex text, in which spaces may group the fields. A result other than the
// default 0 stands for a refusal, as in the contribution case below.
Packet withBody(uint16_t type, std::string_view bytes, uint8_t result = 0) {
    Packet packet(type, result);
    packet.body = hex(bytes);
    return packet;
}

// id, icon, "Hi", "", "Go", state 1, has requirements 0
constexpr char kItemHead[] = "05000000 02000000 0200486945 000045 0200476f45 01 00";
// Three pairs of a four-byte little-endian value and a one-byte met flag: 3 with 1, 500 (f4 01)
// with 0, and all bits set with 255.
constexpr char kThreeRequirements[] = "03000000 01 f4010000 00 ffffffff ff";

TEST(LegionAffairsMessages, SkillsCarryTheirRequirementsEvenWhenTheyShowNone) {
    LLookSKillResponse skills(true);
    // Four figures, then a two-byte count before each list. A research item is the head with three
    // requirements, a study item the head with one: 2c 01 is 300, met 1.
    const std::string body = std::string("01000000 02000000 03000000 04000000 0100") + kItemHead +
                             kThreeRequirements + "0100" + kItemHead + "2c010000 01";
    ASSERT_TRUE(readsWhole(skills, withBody(0x3853, body)));
    EXPECT_THAT(skills.figures, ElementsAre(1, 2, 3, 4));
    ASSERT_EQ(skills.researchSkills.size(), 1u);
    const _ResSkillInfo& research = skills.researchSkills[0];
    EXPECT_EQ(research.id, 5);
    EXPECT_EQ(research.icon, 2);
    EXPECT_EQ(research.state, 1);
    EXPECT_EQ(research.title, "Hi");
    EXPECT_EQ(research.highlight, "");
    EXPECT_EQ(research.description, "Go");
    // The flag is 0, yet the requirements must still be read. If they were skipped, their 15 bytes
    // would be taken for the study list, starting with a count of 3.
    EXPECT_EQ(research.hasRequirements, 0);
    EXPECT_EQ(research.requirements[1].value, 500u);
    EXPECT_EQ(research.requirements[2].value, 0xFFFFFFFFu) << "unsigned";
    ASSERT_EQ(skills.studySkills.size(), 1u);
    EXPECT_EQ(skills.studySkills[0].requirement.value, 300u);
    EXPECT_EQ(skills.studySkills[0].requirement.met, 1);

    LLookSKillResponse onlyStudy(true);
    ASSERT_TRUE(
        readsWhole(onlyStudy, withBody(0x3853, std::string("00000000 00000000 00000000 00000000 0000 0100") +
                                                   kItemHead + "2c010000 01")));
    EXPECT_TRUE(onlyStudy.researchSkills.empty());
    EXPECT_EQ(onlyStudy.studySkills.size(), 1u);

    // Four characters less of hex text end the body inside the last study requirement. The
    // research item before it is complete, yet it must not be kept either.
    LLookSKillResponse cut(true);
    cut.read(*received(withBody(0x3853, body.substr(0, body.size() - 4))));
    EXPECT_TRUE(cut.researchSkills.empty()) << "a short reply gives nothing";
}

TEST(LegionAffairsMessages, BuildingsContributionsAndMissionsReadTheirBodies) {
    // Fresh objects show the defaults that hold before any body is read.
    EXPECT_EQ(_DemesneInfoStu().state, 255);
    EXPECT_EQ(_DemesneInfoStu().requirements[2].value, 0xFFFFFFFFu);

    LLookDemesneResponse manor(true);
    ASSERT_TRUE(readsWhole(manor, withBody(0x382D, std::string("07000000 08000000 09000000 0100") +
                                                       kItemHead + kThreeRequirements)));
    EXPECT_THAT(manor.figures, ElementsAre(7, 8, 9));
    ASSERT_EQ(manor.buildings.size(), 1u);
    EXPECT_EQ(manor.buildings[0].requirements[0].met, 1);

    LUpdateDemesneResponse upgraded(true);
    ASSERT_TRUE(readsWhole(upgraded, withBody(0x382F, "06")));
    EXPECT_EQ(upgraded.rewardPublishCount, 6);

    // Three little-endian four-byte limits; a0 86 01 00 is 0x186A0, or 100000.
    LPreAddContributeResponse limits(true);
    ASSERT_TRUE(readsWhole(limits, withBody(0x382B, "0a000000 14000000 a0860100")));
    EXPECT_EQ(limits.firstLimit, 10u);
    EXPECT_EQ(limits.secondLimit, 20u);
    EXPECT_EQ(limits.moneyLimit, 100000u);
    // With result 1 the body is just the message: a two-byte length, the letters, and a closing 45
    // that is not part of the text.
    LAddContributeResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, withBody(0x3847, "02004e6f45", 1)));
    EXPECT_EQ(refused.GetErrorMsg(), "No");

    LMissionResponse missions(true);
    ASSERT_TRUE(readsWhole(missions, withBody(0, "0100 05000000 0200486945 0700 03")));
    ASSERT_EQ(missions.missions.size(), 1u);
    EXPECT_EQ(missions.missions[0]->firstValue, 5u);
    EXPECT_EQ(missions.missions[0]->text, "Hi");
    EXPECT_EQ(missions.missions[0]->secondValue, 7);
    EXPECT_EQ(missions.missions[0]->thirdValue, 3);
    // The count ffff is -1 as a signed 16-bit number and must give an empty list, not 65535
    // missions that the body does not hold.
    LMissionResponse negative(true);
    ASSERT_TRUE(readsWhole(negative, withBody(0, "ffff")));
    EXPECT_TRUE(negative.missions.empty());

    // A list read again lets go of what it held, so an empty one leaves no mission behind.
    LMissionListResponse list(true);
    // One mission as the task list sends it: id, state, type, bracket, unfinished, name, no conditions of
    // either kind, finish mode, no target and no screen to open.
    Packet one(0x2734);
    // The leading 1 is the count of missions, and the id 31 follows it.
    one.u16(1).u32(31).u8(0).u8(0).u8(0).u8(0).string("Gather Timber").u8(0).u8(0).u8(0).u8(0).u16(0);
    ASSERT_TRUE(readsWhole(list, one));
    ASSERT_EQ(list.missions.size(), 1u);
    EXPECT_EQ(list.missions[0]->name, "Gather Timber");
    ASSERT_TRUE(readsWhole(list, withBody(0x2734, "0000")));
    EXPECT_TRUE(list.missions.empty());
}

} // namespace
} // namespace test
