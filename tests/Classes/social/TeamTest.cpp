/*
 * Sends party and companion packets into a running game and checks the records they leave in the
 * user data, the marks on units and portrait, and how often the listeners are told. The fixture is
 * itself the listener for both kinds of team, so every check of a count goes through its two
 * callbacks. Most tests write the packets by hand; the first one talks to the sample server, to
 * see that client and server agree. A party exists from its roster until the player leaves it, and
 * packets that come without one change nothing.
 */
#include "Classes/social/team/Team.h"

#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Teams.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

// Both callbacks raise the same counter, which the send helper clears before each packet. A result
// of 1 therefore means one notice for that packet alone, from either team.
class Teams : public InGame, protected TeamUpdateListener, protected BotTeamUpdateListener {
protected:
    void SetUp() override {
        InGame::SetUp();
        Team::setTeamUpdateListener(this);
        BotTeam::setBotTeamUpdateListener(this);
    }

    uint32_t self() const { return user().getRoleId(); }

    // Each member's record has the same layout as the one in the joining packet 0xD029, whose
    // fields are checked one by one in a test of their own.
    static Packet roster(uint32_t leader, const std::vector<uint32_t>& members) {
        Packet packet = Packet(0xD028).u32(leader).u16(members.size());
        for (const uint32_t id : members)
            packet.u32(id).string("Mira").u8(0).u8(1).u8(2).u16(30).string("Town").string("One").u8(1).u8(3);
        return packet;
    }

    /// Gives how often the listeners were told while the world handled the packet.
    int send(const Packet& packet) {
        updates = 0;
        push(packet);
        return updates;
    }

    void teamUpdate() override {
        ++updates;
        // The team may already be gone when the notice comes, as when the player leaves, so a
        // missing team counts as 0.
        listed = userData().getTeam() ? userData().getTeam()->getTeamMatesNum() : 0;
    }
    void botTeamUpdate() override { ++updates; }

    int updates = 0;
    int listed = 0;
};

TEST_F(Teams, TheTeamChannelIsTheTeamsAndGoingOffLineLeavesTheParty) {
    constexpr int32_t kBrenna = 2001;
    const ChatData& chat = *ChatData::getInstance();
    // Success needs the kept messages to grow as well as the last one to be a team line, so an
    // older team line can't pass for the new one. The count can't grow in a full store, so this
    // works only while there is room.
    const auto sayToTheTeam = [&] {
        const size_t before = chat.getMessage().size();
        SendHandler::sendChatMessage(CHAT_CHANNEL_TEAM, "to the gate", {}, 0);
        waitForReplies();
        runFrames(2);
        return chat.getMessage().size() > before && chat.getMessage().back()->channel == CHAT_CHANNEL_TEAM;
    };
    EXPECT_FALSE(sayToTheTeam());
    EXPECT_EQ(warningLine(), "You are not in a team.");

    SendHandler::inviteTeam(kBrenna);
    runFor(1.5);
    ASSERT_TRUE(userData().getTeam());
    EXPECT_TRUE(sayToTheTeam()) << "the party hears it";

    SendHandler::offLine();
    ASSERT_TRUE(server.next(0x200A).type);
    // It starts as true so that the check below fails if the server's callback never runs.
    bool inParty = true;
    server.with([&](sample::Realm& realm) { inParty = sample::inAParty(realm); });
    EXPECT_FALSE(inParty) << "the client forgets its party as it goes, and so does the server";
    EXPECT_FALSE(server.unhandled().contains(0x200A)) << "taken, though nothing answers it";
}

TEST_F(Teams, TheRosterFollowsTheServerUntilThePlayerLeaves) {
    // A change of leader before there is a party is dropped without a notice.
    EXPECT_EQ(send(Packet(0xD02C).u32(2)), 0);
    send(roster(2, {self(), 2}));
    // The Ref keeps this record alive whatever the next roster does with the list, so it can still
    // be read afterwards.
    const engine::Ref<TeamMate> shown = userData().getTeam()->getTeamMate(2);
    send(roster(2, {self(), 2, 3}));
    // A roster that ends too early is refused as a whole: the list stays at three and does not
    // shrink to the one member named.
    send(cutShort(roster(2, {2})));
    EXPECT_EQ(listed, 3);
    EXPECT_TRUE(shown->leader);

    send(Packet(0xD02C).u32(3));
    EXPECT_FALSE(userData().getTeam()->getTeamMate(2)->leader);
    EXPECT_TRUE(userData().getTeam()->getTeamMate(3)->leader);
    send(Packet(0xD02A).u32(2));
    EXPECT_EQ(listed, 2);
    // When the one who leaves is the player, the whole party goes, not just one record.
    send(Packet(0xD02A).u32(self()));
    EXPECT_EQ(listed, 0);
    EXPECT_FALSE(userData().getTeam());
}

// The roster carries only role ids, so the unit on the map is found by its role id 5150 and not by
// its unit id, which is made from 51. The mark has to go on both paths: when that member leaves,
// and when the player does.
TEST_F(Teams, AMembersUnitOnTheMapIsMarkedUntilItLeavesThePartyOrThePartyGoes) {
    constexpr uint32_t kNeighbour = 5150;
    Player* neighbour = Player::initPlayer();
    neighbour->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 51)));
    neighbour->setRoleId(kNeighbour);
    world().addSp(neighbour, true, true, GameWorld::kUnitLayer);

    send(roster(self(), {self(), kNeighbour}));
    EXPECT_TRUE(neighbour->isTeamMate());
    send(Packet(0xD02A).u32(kNeighbour));
    EXPECT_FALSE(neighbour->isTeamMate()) << "the member has left";
    send(roster(self(), {self(), kNeighbour}));
    send(Packet(0xD02A).u32(self()));
    EXPECT_FALSE(neighbour->isTeamMate()) << "the player has left: the party is gone on this client";
}

// The values differ from field to field so that two swapped reads would show. Level 300 needs both
// of its bytes; read as one byte it would come out as 44. Life and mana are not part of this
// record and start at 0.
TEST_F(Teams, AJoiningMembersRecordIsReadFieldByField) {
    send(roster(self(), {self()}));
    EXPECT_EQ(send(Packet(0xD029)
                       .u32(2)
                       .string("Brenna")
                       .u8(9)
                       .u8(1)
                       .u8(11)
                       .u16(300)
                       .string("Cave")
                       .string("Two")
                       .u8(1)
                       .u8(4)),
              1);
    const TeamMate& mate = *userData().getTeam()->getTeamMate(2);
    EXPECT_EQ(mate.name, "Brenna");
    EXPECT_EQ(mate.reserved, 9);
    EXPECT_TRUE(mate.isOnline);
    EXPECT_EQ(mate.profession, 11);
    EXPECT_EQ(mate.level, 300);
    EXPECT_EQ(mate.mapName, "Cave");
    EXPECT_EQ(mate.serverName, "Two");
    EXPECT_EQ(mate.sameServer, 1);
    EXPECT_EQ(mate.vipLevel, 4);
    EXPECT_FALSE(mate.leader);
    EXPECT_EQ(mate.hp + mate.max_hp + mate.mp + mate.max_mp, 0u);
}

// An update holds a member id, a number of entries and then each entry as a tag followed by its
// value. Life, mana and level change silently, while the map, the online state, the server or the
// name tell the list, once per packet however many entries it has. The record is changed in place,
// so one reference serves for the whole test.
TEST_F(Teams, AnUpdateReachesTheListOnlyWhenTheListShowsIt) {
    send(roster(2, {self(), 2}));
    const TeamMate& mate = *userData().getTeam()->getTeamMate(2);

    EXPECT_EQ(send(Packet(0xD02E).u32(2).u8(2).u8(1).u32(90).u8(8).u16(31)), 0);
    // Tag 77 is unknown, yet the map and online state read before it still take effect.
    EXPECT_EQ(send(Packet(0x2430).u32(2).u8(3).u8(6).string("Cave").u8(5).u8(0).u8(77)), 1);
    // The second entry names tag 6 but has no string after it. The packet is dropped whole, so
    // life stays at 90 although the 5 was already readable.
    EXPECT_EQ(send(Packet(0xD02E).u32(2).u8(2).u8(1).u32(5).u8(6)), 0);
    EXPECT_EQ(mate.hp, 90u);
    EXPECT_EQ(mate.level, 31);
    EXPECT_EQ(mate.mapName, "Cave");
    EXPECT_FALSE(mate.isOnline);

    // Tag 9 brings two values, the name and then the profession, so the last byte is not a sixth
    // entry.
    EXPECT_EQ(send(Packet(0xD02E)
                       .u32(2)
                       .u8(5)
                       .u8(2)
                       .u32(120)
                       .u8(3)
                       .u32(40)
                       .u8(4)
                       .u32(80)
                       .u8(7)
                       .string("Six")
                       .u8(9)
                       .string("Brenna")
                       .u8(1)),
              1);
    EXPECT_EQ(mate.max_hp, 120u);
    EXPECT_EQ(mate.mp, 40u);
    EXPECT_EQ(mate.max_mp, 80u);
    EXPECT_EQ(mate.serverName, "Six");
    EXPECT_EQ(mate.name, "Brenna");
    EXPECT_EQ(mate.profession, 1);
}

TEST_F(Teams, TheHeroPortraitCarriesTheLeadersMarkWhileThePlayerLeads) {
    TouchHeroIcon* hero = MainUI::getInstance()->getTouchHeroIcon();
    ASSERT_TRUE(hero);
    // A missing mark is reported as a failure of its own; a plain false would let the checks for a
    // hidden mark pass without any mark to look at.
    const auto markShown = [&] {
        for (qv_uiedit::UEComponent* node : findAll<qv_uiedit::UEComponent>())
            if (node->getName() == "dz" && hero->findChildRecursion(node))
                return node->isVisible();
        ADD_FAILURE() << "the portrait has no leader's mark";
        return false;
    };
    ASSERT_FALSE(markShown());
    // A party of one, which the player leads.
    send(roster(self(), {self()}));
    EXPECT_TRUE(markShown());
    send(Packet(0xD029)
             .u32(2)
             .string("Brenna")
             .u8(0)
             .u8(1)
             .u8(2)
             .u16(30)
             .string("Town")
             .string("One")
             .u8(1)
             .u8(3));
    EXPECT_EQ(send(Packet(0xD02C).u32(2)), 1);
    EXPECT_FALSE(markShown());
    EXPECT_EQ(send(Packet(0xD02C).u32(self())), 1);
    EXPECT_TRUE(markShown());
    EXPECT_EQ(send(Packet(0xD02A).u32(99)), 1) << "an unknown member's leaving still tells the list";
    EXPECT_EQ(userData().getTeam()->getTeamMatesNum(), 2);
    EXPECT_EQ(send(Packet(0xD02E).u32(99).u8(1).u8(5).u8(0)), 0) << "nor does an unknown member's update";
    // The player still leads when this packet without a body arrives, so the mark must go because
    // of it and not through a change of leader.
    send(Packet(0xD02B));
    EXPECT_FALSE(markShown());

    // The player's own record sets the mark as it comes, whatever the mark showed before.
    hero->setLeaderIcon(true);
    send(roster(2, {2, self()}));
    EXPECT_FALSE(markShown());
}

// Companions have 64-bit ids. A second joining with id 7 is ignored, and a change of life is
// stored without a notice: 10 becomes 4 of 20. The leaving of the unknown companion 8 still tells
// the list but removes nobody. When 7 leaves, the list would be empty, so the team itself is
// dropped.
TEST_F(Teams, TheBotTeamLastsFromItsFirstCompanionToItsLast) {
    const Packet joined = Packet(0x2434).u64(7).u32(10).u32(20).string("Rook").u8(1).u8(9).string("Cave");
    EXPECT_EQ(send(joined), 1);
    EXPECT_EQ(send(joined), 0);
    EXPECT_EQ(send(Packet(0x2435).u64(7).u32(4).u32(20)), 0);
    // Another companion's life touches none of these.
    EXPECT_EQ(send(Packet(0x2435).u64(8).u32(99).u32(99)), 0);
    EXPECT_EQ(send(Packet(0x2436).u64(8)), 1);
    ASSERT_EQ(userData().getBotTeam()->getTeamMatesNum(), 1);
    EXPECT_EQ(userData().getBotTeam()->getTeamMates().at(0)->hp, 4u);
    EXPECT_EQ(userData().getBotTeam()->getTeamMates().at(0)->max_hp, 20u);
    send(Packet(0x2436).u64(7));
    EXPECT_FALSE(userData().getBotTeam());
}

} // namespace
} // namespace test
