/*
 * Checks how the user data's mission list sorts itself, which mission it offers as a pop-up and
 * how change notices alter it. Missions are written as packet bytes and read into that one list by
 * load, which must run before change or ids has anything to work on.
 */
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskListNotifify.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;

struct Sent {
    uint32_t id;
    int state = 0;
    int type = 1;
    int unfinished = 1;
    bool firstDone = false;
    int finishMode = 0;
};

/// A mission whose target ends after no field, after its name or after its tile, by its id.
Bytes mission(const Sent& sent) {
    // The id decides how far the target goes: 3 stops at a zero flag, 1 adds the name, 2 adds the
    // tile as well.
    Packet packet =
        Packet(0).u32(sent.id).u8(sent.state).u8(sent.type).u8(0).u8(sent.unfinished).string("Wolves");
    packet.u8(1).string("0/5").u8(sent.firstDone).u8(0).u8(sent.finishMode).u8(sent.id % 3 > 0);
    if (sent.id % 3 > 0)
        packet.u32(4).u8(0).string("Forest").u8(sent.id % 3 > 1);
    if (sent.id % 3 > 1)
        packet.u8(5).u8(6).u32(7).u8(1);
    return packet.u16(0).body;
}

class TaskList : public OnBareStage {
protected:
    static TaskListNotifify& list() { return *MainController::userData->getTaskList(true); }
    static int32_t justAccepted() {
        return MainController::userData->getCurTaskAccetp(UserData::kJustAccepted);
    }

    static void load(const std::vector<Sent>& missions) {
        Packet packet = Packet(0x271B).u16(missions.size());
        for (const Sent& sent : missions)
            packet.bytes(mission(sent));
        ASSERT_TRUE(readsWhole(list(), packet));
        // The truncated copy is read over the full list, so a mission it dropped or added would
        // show in the ids checked later.
        list().read(*received(cutShort(packet)));
        list().sortMissions();
    }

    static void change(int kind, const Bytes& body) {
        MissionChangeNotify notice;
        ASSERT_TRUE(readsWhole(notice, Packet(0x271C).u16(1).u8(kind).bytes(body)));
        list().updateTaskListFromChange(notice);
    }

    static std::vector<uint32_t> ids() {
        std::vector<uint32_t> all;
        for (const auto& stored : list().missions)
            all.push_back(stored->missionId);
        return all;
    }
};

TEST_F(TaskList, MissionsNearestToBeingHandedInLeadAndPopUpFirst) {
    // Sent in ascending id, so an unsorted list fails: 5 has nothing unfinished, 4 has firstDone
    // set, 3 has state 1, and 2 leads 1 by its lower type.
    load({{1, 0, 2}, {2, 0, 1}, {3, 1, 3}, {4, 0, 6, 1, true}, {5, 1, 6, 0}});
    EXPECT_THAT(ids(), ElementsAre(5, 4, 3, 2, 1));

    EXPECT_EQ(list().takePopUpMission(), nullptr);
    // Id 2 is listed and comes back itself; 0 and 9 match no mission, so the head of the list, 5,
    // is given.
    for (const auto& [remembered, expected] : {std::pair{2u, 2u}, {0u, 5u}, {9u, 5u}}) {
        list().popUpMissionId = remembered;
        list().popUpPending = true;
        const TaskListNotifyMission* mission = list().takePopUpMission();
        ASSERT_TRUE(mission) << remembered;
        EXPECT_EQ(mission->missionId, expected);
        EXPECT_EQ(list().popUpMissionId, 0u);
    }
}

TEST_F(TaskList, ChangesKeepTheStoredRecordAndPassOverHiddenOffers) {
    load({{.id = 1, .finishMode = 2}, {.id = 2, .type = 4}});
    const TaskListNotifyMission* stored = list().getMissionFromId(1);

    // The notice carries finish mode 0, yet the stored 2 must survive while the earlier pointer
    // sees the new state.
    change(1, mission({1, 1}));
    EXPECT_EQ(justAccepted(), 1);
    EXPECT_TRUE(stored->isAccepted());
    EXPECT_EQ(stored->finishMode, 2);
    change(1, mission({1, 1}));
    EXPECT_EQ(justAccepted(), -1);

    change(0, mission({3}));
    // Only 1 goes: 2, of type 4 and not accepted, stays, and 9 is not in the list.
    for (const int id : {1, 2, 9})
        change(2, Packet(0).u32(id).u8(0).body);
    EXPECT_THAT(ids(), ElementsAre(3, 2));
}

} // namespace
} // namespace test
