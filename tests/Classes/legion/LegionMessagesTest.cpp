// The guild's messages against literal bytes.

#include "Classes/legion/LegionMessages.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/legion/LegionMemberMessages.h"
#include "Classes/net/SendHandler.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::Field;

// The sixteen bytes of the two ids all differ, so a swapped id or a shifted byte shows in a body.
const UnitId kGuild(hex("a1a2a3a4a5a6a7a8").data());
const UnitId kNpc(hex("b1b2b3b4b5b6b7b8").data());
// The bytes of kGuild as text, for building bodies; the two have to be changed together.
constexpr char kGuildBytes[] = "a1a2a3a4a5a6a7a8";

// Sets the body byte for byte, past the packet's own writers, so that the readers are checked
// against the format itself. The result travels beside the body, and 0 means success.
Packet withBody(uint16_t type, std::string_view bytes, uint8_t result = 0) {
    Packet packet(type, result);
    packet.body = hex(bytes);
    return packet;
}

/// Sends the request with the NPC's id held, which it must not send.
template <class R> void sendAtNpc(R&& request) {
    // The constructors of these requests take no NPC, so the id is put into the field afterwards.
    request.npcId = kNpc;
    SendHandler::sendMessage(request);
}

class LegionMessages : public OnBareStage {
protected:
    // Some replies store the reward count here while they are read, besides filling their own
    // fields.
    static UserData& userData() { return *MainController::userData; }
};

TEST_F(LegionMessages, RequestsWriteTheirFieldsAndZerosWhereAnNpcWas) {
    // The answer to an invitation takes the guild and the number from it, so the other fields can
    // stay as they are.
    _NotifyInviteStu invite;
    invite.guildId = kGuild;
    invite.number = 7;
    const std::string zeros = "0000000000000000";
    const std::string guild = kGuildBytes;
    // A string is a two-byte length with the low byte first, its characters and a closing byte 45:
    // Oak is 03 00, 4f 61 6b, 45. Table and member requests write their first number in two bytes
    // and the second in one, so 1 and 50 give 01 00 32. Signed ids keep their bits, which makes -2
    // fe ff ff ff. The answer to an invitation ends in 0 for yes and 1 for no.
    const struct {
        std::function<void()> send;
        MessageType type;
        std::string body;
    } cases[] = {
        {[] { SendHandler::sendMessage(Request(msg::GetLegions)); }, 0x38FC, ""},
        {[] { SendHandler::sendMessage(LPreCreateRequest(kNpc)); }, 0x38FE, "b1b2b3b4b5b6b7b8"},
        {[] { SendHandler::sendMessage(LCreateRequest(kNpc, "Oak")); }, 0x3800,
         "b1b2b3b4b5b6b7b8 03004f616b45"},
        // These three hold the NPC's id and still send zeros in its place.
        {[] { sendAtNpc(LTableRequest(1, 50)); }, 0x3802, zeros + "0100 32"},
        {[] { sendAtNpc(LJoinRequest(kGuild)); }, 0x3806, zeros + guild},
        {[] { sendAtNpc(LLookRequest(kGuild)); }, 0x3826, zeros + guild},
        {[] { SendHandler::sendMessage(LGetInfoRequest()); }, 0x3824, ""},
        {[] { SendHandler::sendMessage(LDeclarRequest(kNpc)); }, 0x38FA, "b1b2b3b4b5b6b7b8"},
        {[] { SendHandler::sendMessage(LModifyDeclarRequest(kNpc, "Hi")); }, 0x38F8,
         "b1b2b3b4b5b6b7b8 0200486945"},
        {[] { SendHandler::sendMessage(LModifyAnnounRequest("Hi")); }, 0x3814, "0200486945"},
        {[] { SendHandler::sendMessage(LDisbandRequest(kNpc, kGuild)); }, 0x3808, "b1b2b3b4b5b6b7b8" + guild},
        {[] { SendHandler::sendMessage(LQuitRequest()); }, 0x380C, ""},
        {[] { SendHandler::sendMessage(LMembersRequest(2, 50)); }, 0x380A, "0200 32"},
        {[] { SendHandler::sendMessage(LCheckRequest()); }, 0x381F, ""},
        {[] { SendHandler::sendMessage(LJoinApproveRequest(9)); }, 0x3821, "09000000"},
        {[] { SendHandler::sendMessage(LJoinAllApproveRequest()); }, 0x3868, ""},
        {[] { SendHandler::sendMessage(LJoinAllRefuseRequest()); }, 0x386A, ""},
        {[] { SendHandler::sendMessage(LInviteJoinRequest("Bo")); }, 0x381D, "0200426f45"},
        {[&] { SendHandler::sendMessage(LInviteJoinCallBackRequest(invite, true)); }, 0x384C,
         guild + "07000000 00000000"},
        {[&] { SendHandler::sendMessage(LInviteJoinCallBackRequest(invite, false)); }, 0x384C,
         guild + "07000000 01000000"},
        {[] { SendHandler::sendMessage(LPromotionRequest(-2)); }, 0x380E, "feffffff"},
        {[] { SendHandler::sendMessage(LDemotionRequest(3)); }, 0x3810, "03000000"},
        {[] { SendHandler::sendMessage(LTransferRequest(4)); }, 0x3812, "04000000"},
        {[] { SendHandler::sendMessage(LKickOutRequest(5)); }, 0x3816, "05000000"},
        {[] { SendHandler::sendMessage(LResignRequest()); }, 0x384A, ""},
    };
    for (const auto& [send, type, body] : cases) {
        send();
        // Two rows share the type 0x384C and differ in the answer; sending and taking row by row
        // keeps them apart.
        const auto sent = server.next(type);
        EXPECT_EQ(sent.type, type) << "nothing sent of " << std::hex << type;
        EXPECT_EQ(sent.body, hex(body)) << std::hex << type;
    }
}

TEST_F(LegionMessages, TheOwnGuildRecordTellsALeaderOneByteMore) {
    // A known count to start from, so that a reader that stores one where it should not is
    // noticed.
    userData().setlegionRewardCanPublishCount(0);
    GetLegionsResponse none;
    // An old name is put in to show that reading a record without a guild empties it. The eight
    // zero bytes of the id are the whole body, and position and rights become 255.
    none.guildName = "Old";
    ASSERT_TRUE(readsWhole(none, withBody(0x38FD, "0000000000000000")));
    EXPECT_TRUE(none.guildName.empty());
    EXPECT_EQ(none.position, 255);
    EXPECT_EQ(none.rights, 255);

    GetLegionsResponse member;
    ASSERT_TRUE(readsWhole(member, withBody(0x38FD, std::string(kGuildBytes) + "03004f616b45 02 3412")));
    EXPECT_EQ(member.guildId, kGuild);
    EXPECT_EQ(member.guildName, "Oak");
    EXPECT_EQ(member.position, 2);
    // The bytes 34 12 make 0x1234, of which this reply keeps the low byte; the update further down
    // keeps both.
    EXPECT_EQ(member.rights, 0x34);
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 0);

    GetLegionsResponse leader;
    // Position 0 makes the reader take one byte more after the rights, here the count 4.
    ASSERT_TRUE(readsWhole(leader, withBody(0x38FD, std::string(kGuildBytes) + "03004f616b45 00 ff00 04")));
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 4);
    GetLegionsResponse cut;
    userData().setlegionRewardCanPublishCount(1);
    // The leader's last byte is missing. The count set just before has to stay at 1 instead of
    // being overwritten with something not received.
    cut.read(*received(withBody(0x38FD, std::string(kGuildBytes) + "03004f616b45 00 ff00")));
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 1);

    LGetLegionUpdateResponse update;
    // The kind of change stands between the rights and the reward count. The count again depends
    // on position 0, so the member's update below ends with the kind.
    ASSERT_TRUE(
        readsWhole(update, withBody(0x38F6, std::string(kGuildBytes) + "03004f616b45 00 3412 05 06")));
    EXPECT_EQ(update.rights, 0x1234);
    EXPECT_EQ(update.changeKind, 5);
    EXPECT_EQ(update.rewardPublishCount, 6);
    LGetLegionUpdateResponse memberUpdate;
    EXPECT_TRUE(
        readsWhole(memberUpdate, withBody(0x38F6, std::string(kGuildBytes) + "03004f616b45 01 3412 05")));
}

TEST_F(LegionMessages, RepliesReadTheirBodiesOnSuccessAndTheTextOtherwise) {
    // The constructor is told whether the request succeeded, and that decides whether the body is
    // read as fields or as a refusal's text.
    LCreateResponse created(true);
    ASSERT_TRUE(readsWhole(created, withBody(0x3801, std::string(kGuildBytes) + "03004f616b45 02 0300 09")));
    EXPECT_EQ(created.guildId, kGuild);
    EXPECT_EQ(created.guildName, "Oak");
    EXPECT_EQ(created.position, 2);
    EXPECT_EQ(created.rights, 3);
    // Here the count follows the rights although the position is 2, unlike in the own record.
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 9);

    LPreCreateResponse cost(true);
    ASSERT_TRUE(readsWhole(cost, withBody(0x38FF, "40420f00")));
    // 40 42 0f 00 with the low byte first is 0x000F4240, which is 1000000.
    EXPECT_EQ(cost.cost, 1000000u);
    LLegionUpdateResponse change(true);
    ASSERT_TRUE(readsWhole(change, withBody(0xD060, "03 78563412")));
    EXPECT_EQ(change.kind, 3);
    EXPECT_EQ(change.value, 0x12345678u);

    LLookResponse look(true);
    ASSERT_TRUE(readsWhole(look, withBody(0x3827, "03004f616b45 01004145 05 0c00 3200 0200486945")));
    EXPECT_EQ(look.legion.name, "Oak");
    EXPECT_EQ(look.legion.secondName, "A");
    EXPECT_EQ(look.legion.level, 5);
    EXPECT_EQ(look.legion.memberCount, 12);
    EXPECT_EQ(look.legion.memberLimit, 50);
    EXPECT_EQ(look.legion.publicText, "Hi");
    // This reply does not carry the guild's id, so whoever asked has to know it from the request.
    EXPECT_TRUE(look.legion.guildId.isNull());

    // Takes the result itself instead of a yes or no, because the refusals below differ in their
    // layout by its value.
    LGetInfoResponse info(0);
    ASSERT_TRUE(readsWhole(info, withBody(0x3825, std::string(kGuildBytes) +
                                                      "03004f616b45 05 01 0c00 3200 0200486945 "
                                                      "01000000 02000000 03000000 ffffffff")));
    EXPECT_EQ(info.legion.guildId, kGuild);
    EXPECT_EQ(info.legion.name, "Oak");
    EXPECT_EQ(info.legion.level, 5);
    EXPECT_EQ(info.legion.position, 1);
    EXPECT_EQ(info.legion.memberCount, 12);
    EXPECT_EQ(info.legion.memberLimit, 50);
    EXPECT_EQ(info.legion.announcement, "Hi");
    // The figures are signed four-byte numbers, so ff ff ff ff reads as -1.
    EXPECT_THAT(info.legion.figures, ElementsAre(1, 2, 3, -1));

    const struct {
        uint8_t result;
        std::string body;
        // With results 1 and 2 a byte after the text says whether to use a box. With 255 the text
        // is the end of the body, and the answer is no box.
        bool inBox;
    } refusals[] = {{1, "02004e6f45 01", true}, {2, "02004e6f45 00", false}, {255, "02004e6f45", false}};
    for (const auto& [result, body, inBox] : refusals) {
        LGetInfoResponse refused(result);
        ASSERT_TRUE(readsWhole(refused, withBody(0x3825, body, result))) << int(result);
        EXPECT_EQ(refused.GetErrorMsg(), "No");
        EXPECT_EQ(refused.showInBox, inBox);
    }

    LModifyAnnounResponse stored(true);
    ASSERT_TRUE(readsWhole(stored, withBody(0x3815, "0200486945")));
    EXPECT_EQ(stored.announcement, "Hi");
    // The same string layout goes to another place on a refusal: into the error text, leaving the
    // announcement untouched.
    LModifyAnnounResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, withBody(0x3815, "02004e6f45", 1)));
    EXPECT_EQ(refused.GetErrorMsg(), "No");
    EXPECT_TRUE(refused.announcement.empty());

    LQuitResponse quit(true);
    EXPECT_TRUE(readsWhole(quit, withBody(0x380D, "")));
    LJoinResponse full(false);
    ASSERT_TRUE(readsWhole(full, withBody(0x3807, "02004e6f45", 1)));
    EXPECT_EQ(full.GetErrorMsg(), "No");
    LNotifyInviteResponse stale(false);
    ASSERT_TRUE(readsWhole(stale, withBody(0x38F7, "02004e6f45", 1)));
    EXPECT_EQ(stale.GetErrorMsg(), "No");
    EXPECT_EQ(stale.invite.valid, 0) << "no invitation came";
    LJoinAllApproveResponse approved(true);
    ASSERT_TRUE(readsWhole(approved, withBody(0x3869, "0200486945")));
    // A success can bring a text too; it is kept apart from the error text.
    EXPECT_EQ(approved.GetMsg(), "Hi");

    LDeclarResponse declaration;
    ASSERT_TRUE(readsWhole(declaration, withBody(0x38FB, "0200486945 02")));
    EXPECT_EQ(declaration.declaration, "Hi");
    // The byte is 2, so the flag is not limited to a value of 1.
    EXPECT_TRUE(declaration.editable);
    // The declaration's reply is one string whatever its result.
    for (const uint8_t result : {0, 1}) {
        LModifyDeclarResponse changed;
        ASSERT_TRUE(readsWhole(changed, withBody(0x38F9, "02004e6f45", result)));
        EXPECT_EQ(changed.text, "No") << int(result);
    }
}

TEST_F(LegionMessages, ListsReadEachRowAndAShortOneGivesNone) {
    // The second name comes before the name here, the other way round than in the look reply. 0a
    // is the required level 10, and 10 27 00 00 is 0x2710, the 10000 of the second requirement.
    // The last byte is the join state.
    const std::string row = std::string(kGuildBytes) + "01004145 03004f616b45 05 0c00 3200 0a 10270000 01";
    // The head holds the own value, e8 03 00 00 for 1000, then the page count and page number in
    // two bytes each, and the number of rows in a single byte.
    const Packet table = withBody(0x3803, "e8030000 0300 0100 01" + row);
    LTableResponse page(true);
    ASSERT_TRUE(readsWhole(page, table));
    EXPECT_EQ(page.ownValue, 1000u);
    EXPECT_EQ(page.pageCount, 3);
    EXPECT_EQ(page.pageNumber, 1);
    ASSERT_EQ(page.legions.size(), 1u);
    const TE& oak = page.legions[0];
    EXPECT_EQ(oak.guildId, kGuild);
    EXPECT_EQ(oak.secondName, "A");
    EXPECT_EQ(oak.name, "Oak");
    EXPECT_EQ(oak.level, 5);
    EXPECT_EQ(oak.memberCount, 12);
    EXPECT_EQ(oak.memberLimit, 50);
    EXPECT_EQ(oak.requiredLevel, 10);
    EXPECT_EQ(oak.secondRequirement, 10000);
    EXPECT_EQ(oak.joinState, kJoinsByApplication);
    // The row has no position in it, so the entry keeps the value for none.
    EXPECT_EQ(oak.position, 255);
    LTableResponse cut(true);
    // The packet ends inside its one row, and a half-read guild must not appear in the list.
    cut.read(*received(cutShort(table)));
    EXPECT_TRUE(cut.legions.empty());

    // The bytes 00 00 after position 3 belong to none of the fields checked below, but have to be
    // passed over for the rest to line up. f9 ff ff ff is -7, and 1e is level 30.
    const std::string member = "09000000 0200426f45 02 1e 03 0000 01 05000000 06000000 f9ffffff 04";
    LMembersResponse members(true);
    // Four two-byte numbers, the last of them 14 00 and 05 00 for 20 members with 5 online, come
    // before the row count, which takes two bytes here and one in the guild table.
    ASSERT_TRUE(readsWhole(members, withBody(0x380B, "0200 0100 1400 0500 0100" + member)));
    EXPECT_EQ(members.pageCount, 2);
    EXPECT_EQ(members.pageNumber, 1);
    EXPECT_EQ(members.memberTotal, 20);
    EXPECT_EQ(members.membersOnline, 5);
    // Each field of the row has a value of its own, so that two reads swapped show.
    EXPECT_THAT(members.members,
                ElementsAre(AllOf(Field(&ME::roleId, 9), Field(&ME::name, "Bo"), Field(&ME::profession, 2),
                                  Field(&ME::level, 30), Field(&ME::position, 3), Field(&ME::online, 1),
                                  Field(&ME::firstFilterValue, 5u), Field(&ME::secondFilterValue, 6u),
                                  Field(&ME::hoursOffline, -7), Field(&ME::vipLevel, 4u))));
    LMembersResponse tooMany(true);
    // The head promises nine rows and the body holds one. Even the complete row is dropped, so a
    // list is either whole or empty.
    tooMany.read(*received(withBody(0x380B, "0200 0100 1400 0500 0900" + member)));
    EXPECT_TRUE(tooMany.members.empty());

    LCheckResponse applicants(true);
    ASSERT_TRUE(readsWhole(applicants, withBody(0x3820, "0100 09000000 0200426f45 02 1e 01")));
    // An applicant's row is shorter than a member's and shares the type ME; the position is not
    // sent and stays 0.
    EXPECT_THAT(applicants.applicants,
                ElementsAre(AllOf(Field(&ME::roleId, 9), Field(&ME::name, "Bo"), Field(&ME::profession, 2),
                                  Field(&ME::level, 30), Field(&ME::online, 1), Field(&ME::position, 0))));

    LNotifyInviteResponse invite(true);
    ASSERT_TRUE(
        readsWhole(invite, withBody(0x38F7, std::string(kGuildBytes) + "07000000 0200486945 1e000000")));
    // Set when an invitation has been read, which tells it from the refusal above, where it stays
    // 0.
    EXPECT_EQ(invite.invite.valid, 1);
    EXPECT_EQ(invite.invite.guildId, kGuild);
    EXPECT_EQ(invite.invite.number, 7u);
    EXPECT_EQ(invite.invite.text, "Hi");
    EXPECT_EQ(invite.invite.seconds, 30);
}

} // namespace
} // namespace test
