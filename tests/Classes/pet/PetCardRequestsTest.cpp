// The pet card requests as the stand-in server receives them, and the summons' state, which takes the
// player's money.

#include "Classes/app/UserData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

// Makes a reply by hand, so the reply readers can be tested without the server sending anything.
std::unique_ptr<NetPackage> body(MessageType type, const std::string& hex) {
    return NetPackage::packWithBody(type, test::hex(hex));
}

// Adds nothing of its own; the server that receives the requests comes from the base fixture.
class PetCardRequests : public test::OnBareStage {};

TEST_F(PetCardRequests, RequestsWriteTheirFieldsAtTheirWidths) {
    // All eight bytes differ, so a wrong byte order or a shortened id would show in the body.
    const uint64_t card = 0x0102030405060708u;
    const std::string id = "0807060504030201";
    // The types are written as numbers, not as the names from the message header, so a changed
    // constant fails here. Call and dismiss share 0x6606 and differ only in the last byte, 01 or
    // 00. Id lists start with a two-byte count that is written even when it is 0, and a position
    // of -1 goes out as ffffffff.
    const struct {
        std::unique_ptr<Request> request;
        MessageType type;
        std::string body;
    } requests[] = {
        {std::make_unique<PetCardListRequest>(), 0x6600, ""},
        {std::make_unique<PetCardDetailRequest>(card, 10), 0x6602, id + "0a"},
        {std::make_unique<PetCardCallRequest>(card), 0x6606, id + "01"},
        {std::make_unique<PetCardDismissRequest>(card), 0x6606, id + "00"},
        {std::make_unique<PetCardLockRequest>(card, 1), 0x660E, id + "01"},
        {std::make_unique<PetCardDiscardRequest>(card), 0x6604, id},
        {std::make_unique<PetCardEvoSListRequest>(card), 0x662A, id},
        {std::make_unique<PetCardSkillRequest>(card), 0x661A, id},
        {std::make_unique<PetMagicSkillInfoRequest>(card), 0x6636, id},
        {std::make_unique<PetCardSkillDetailRequest>(card, 0x11223344), 0x661C, id + "44332211"},
        {std::make_unique<PetCardSkillLearnRequest>(card, 3), 0x661E, id + "03000000"},
        {std::make_unique<PetMagicSkillDetailRequest>(card, 3), 0x663C, id + "03000000"},
        {std::make_unique<PetCardObtainTenRequest>(2), 0x660C, "02"},
        {std::make_unique<PetCardUpPRequest>(card, 500), 0x6614, id + "f4010000"},
        {std::make_unique<PetCardUpCRequest>(card, std::vector<uint64_t>{1, 2}), 0x6616,
         id + "0200 0100000000000000 0200000000000000"},
        {std::make_unique<PetCardEvoConfirmRequest>(card, std::vector<uint64_t>{}), 0x662C, id + "0000"},
        {std::make_unique<PetCardSaleConfirmRequest>(std::vector<uint64_t>{card}), 0x6632, "0100" + id},
        {std::make_unique<PetMagicAddAssitRequest>(-1, card), 0x6638, "ffffffff" + id},
        {std::make_unique<PetMagicRemoveAssitRequest>(3), 0x663A, "03000000"},
        {std::make_unique<PetCardCleanNew>(), 0x662F, ""},
        {std::make_unique<PetMagicArrayInfoRequest>(), 0x6634, ""},
    };
    for (const auto& [request, type, bytes] : requests) {
        SendHandler::sendMessage(*request);
        const auto sent = server.next(type);
        // The type is compared first, since a request that never arrived would otherwise show only
        // as a wrong body. A failed row does not stop the ones after it.
        EXPECT_EQ(sent.type, type) << "nothing sent of " << std::hex << type;
        EXPECT_EQ(sent.body, test::hex(bytes)) << std::hex << type;
    }
}

TEST_F(PetCardRequests, SummonRepliesCarryTheStateAndTheCardsDrawn) {
    // The reply's 22 bytes hold neither amount; read takes both from the player's data, so they
    // must be set before it runs.
    userData().setMoney(1234);
    userData().setDiamond(56);
    auto info = body(msg::PetCardObtainInfoReply, "05000000 0900 06000000 07000000 08000000 64000000");
    PetCardObtainInfoResponse state;
    state.read(*info);
    ASSERT_FALSE(info->truncated());
    EXPECT_EQ(state.xsValue, 5u);
    EXPECT_EQ(state.drawsLeft, 9);
    EXPECT_EQ(state.xs1Value, 6u);
    EXPECT_EQ(state.slValue, 7u);
    EXPECT_EQ(state.exp, 8u);
    EXPECT_EQ(state.expMax, 100u);
    EXPECT_EQ(state.money, 1234);
    EXPECT_EQ(state.diamonds, 56);

    // "Imp" Lv 4, quality 11, icon 9, "Fire" in class 5, tail 1; then one cut short.
    const std::string imp = "0100000000000000 04 0b 0900 0300 496d70 45 0400 46697265 45 05 01000000";
    // One card of 30 bytes, then five bytes that are not the cards' reader's to take.
    auto ten = body(msg::PetCardObtainTenReply, "0100" + imp + "01 02000000");
    PetCardObtainTenResponse drawn;
    drawn.read(*ten);
    // Stops the test if the card is missing, because the checks below index into the list.
    ASSERT_EQ(drawn.cards.size(), 1u);
    EXPECT_EQ(drawn.cards[0]->name, "Imp");
    EXPECT_EQ(drawn.cards[0]->seriesText, "Fire");
    EXPECT_EQ(drawn.cards[0]->getQualityColor(), 5);
    EXPECT_EQ(drawn.cards[0]->tailValue, 1u);
    EXPECT_EQ(ten->remaining(), 5u) << "the screen reads the month card after the cards";
    // The count says two but the bytes end after one.
    auto cut = body(msg::PetCardObtainTenReply, "0200" + imp);
    drawn.read(*cut);
    // Neither the card of the read before nor the one that did arrive whole is left in the list.
    EXPECT_TRUE(drawn.cards.empty());
}

} // namespace
} // namespace quivane
