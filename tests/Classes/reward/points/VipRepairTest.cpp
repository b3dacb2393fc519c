// The VIP's repairs from afar go to the smiths of the player's nation.

#include "Classes/app/screen/NetWait.h"
#include "Classes/reward/points/VipFuntion.h"
#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

template <uint8_t kNation> class VipRepairOfNation : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().nation = kNation; }

    void expectSmiths(const char* fee, const char* repair) {
        // Each request waits on the network until its answer comes.
        ASSERT_FALSE(netWaitShown());
        VipFuntion::requestRepair();
        EXPECT_TRUE(netWaitShown());
        EXPECT_EQ(server.next(0x280A).body, Packet(0).u8(1).bytes(fromHex(fee)).body);
        closeNetWait();
        VipFuntion::sendRepair();
        EXPECT_TRUE(netWaitShown());
        EXPECT_EQ(server.next(0x280C).body, Packet(0).u8(1).bytes(fromHex(repair)).body);
    }
};

using VipRepairOfTheFirstNation = VipRepairOfNation<1>;
using VipRepairOfTheSecondNation = VipRepairOfNation<2>;

TEST_F(VipRepairOfTheFirstNation, AsksTwoSmiths) {
    expectSmiths("a4 8d 46 51 60 01 00 00", "bb 1c 4c 51 fb 00 00 00");
}

TEST_F(VipRepairOfTheSecondNation, AsksOne) {
    expectSmiths("7f 8d 46 51 6d 01 00 00", "7f 8d 46 51 6d 01 00 00");
}

} // namespace
} // namespace test
