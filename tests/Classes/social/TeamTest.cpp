#include "Classes/social/team/Team.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/TeamUpdates.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kSelf = 1;

class Teams : public OnBareStage, protected TeamUpdateListener, protected BotTeamUpdateListener {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        user().setLoginDataRoleId(kSelf);
        Team::setTeamUpdateListener(this);
        BotTeam::setBotTeamUpdateListener(this);
    }

    static UserData& user() { return *MainController::userData; }

    static Packet roster(uint32_t leader, const std::vector<uint32_t>& members) {
        Packet packet = Packet(0xD028).u32(leader).u16(members.size());
        for (const uint32_t id : members)
            packet.u32(id).string("Mira").u8(0).u8(1).u8(2).u16(30).string("Town").string("One").u8(1).u8(3);
        return packet;
    }

    /// Gives how often the listeners were told.
    int send(const Packet& packet) {
        updates = 0;
        EXPECT_TRUE(receiveTeamUpdate(user(), *received(packet)));
        return updates;
    }

    void teamUpdate() override {
        ++updates;
        listed = user().getTeam() ? user().getTeam()->getTeamMatesNum() : 0;
    }
    void botTeamUpdate() override { ++updates; }

    int updates = 0;
    int listed = 0;
};

TEST_F(Teams, TheRosterFollowsTheServerUntilThePlayerLeaves) {
    EXPECT_EQ(send(Packet(0xD02C).u32(2)), 0);
    send(roster(2, {kSelf, 2}));
    const engine::Ref<TeamMate> shown = user().getTeam()->getTeamMate(2);
    send(roster(2, {kSelf, 2, 3}));
    send(cutShort(roster(2, {2})));
    EXPECT_EQ(listed, 3);
    EXPECT_TRUE(shown->leader);

    send(Packet(0xD02C).u32(3));
    EXPECT_FALSE(user().getTeam()->getTeamMate(2)->leader);
    EXPECT_TRUE(user().getTeam()->getTeamMate(3)->leader);
    send(Packet(0xD02A).u32(2));
    EXPECT_EQ(listed, 2);
    send(Packet(0xD02A).u32(kSelf));
    EXPECT_EQ(listed, 0);
    EXPECT_FALSE(user().getTeam());
}

TEST_F(Teams, AnUpdateReachesTheListOnlyWhenTheListShowsIt) {
    send(roster(2, {kSelf, 2}));
    const TeamMate& mate = *user().getTeam()->getTeamMate(2);

    EXPECT_EQ(send(Packet(0xD02E).u32(2).u8(2).u8(1).u32(90).u8(8).u16(31)), 0);
    EXPECT_EQ(send(Packet(0x2430).u32(2).u8(3).u8(6).string("Cave").u8(5).u8(0).u8(77)), 1);
    EXPECT_EQ(send(Packet(0xD02E).u32(2).u8(2).u8(1).u32(5).u8(6)), 0);
    EXPECT_EQ(mate.hp, 90u);
    EXPECT_EQ(mate.level, 31);
    EXPECT_EQ(mate.mapName, "Cave");
}

TEST_F(Teams, TheBotTeamLastsFromItsFirstCompanionToItsLast) {
    const Packet joined = Packet(0x2434).u64(7).u32(10).u32(20).string("Rook").u8(1).u8(9).string("Cave");
    EXPECT_EQ(send(joined), 1);
    EXPECT_EQ(send(joined), 0);
    EXPECT_EQ(send(Packet(0x2435).u64(7).u32(4).u32(20)), 0);
    EXPECT_EQ(send(Packet(0x2436).u64(8)), 1);
    EXPECT_EQ(user().getBotTeam()->getTeamMates().at(0)->hp, 4u);
    send(Packet(0x2436).u64(7));
    EXPECT_FALSE(user().getBotTeam());
}

} // namespace
} // namespace test
