// The pet card records and the list and detail messages, as bytes.

#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardMessages.h"
#include "tests/support/Hex.h"
#include "tests/support/game/GameTest.h"

namespace quivane {
namespace {

// A card block: id 0x1122334455667788, "Fox", icon 7, Lv 3/20, quality 16, range 5-9, "Swift", rating 321,
// call blocked, called, locked, 40 experience to the cap, new, sells for 300, "Wild" in class 4, slot 2,
// figure 15, tail 99.
constexpr std::string_view kFox = "8877665544332211 0300 466f78 45 0700 03 14 10 05000000 09000000"
                                  "0500 5377696674 45 41010000 01 01 01 28000000 01 2c010000"
                                  "0400 57696c64 45 04 02000000 0f000000 63000000";

std::unique_ptr<NetPackage> body(MessageType type, const std::string& hex) {
    return NetPackage::packWithBody(type, test::hex(hex));
}

class PetCardRecords : public test::OnBareStage {};

void expectFox(const PetCardInfo& card) {
    EXPECT_EQ(card.id, 0x1122334455667788u);
    EXPECT_EQ(card.name, "Fox");
    EXPECT_EQ(card.iconId, 7);
    EXPECT_EQ(card.level, 3);
    EXPECT_EQ(card.maxLevel, 20);
    EXPECT_EQ(card.quality, 16);
    EXPECT_EQ(card.getQualityColor(), 3);
    EXPECT_EQ(card.rangeLow, 5u);
    EXPECT_EQ(card.rangeHigh, 9u);
    EXPECT_EQ(card.infoText, "Swift");
    EXPECT_EQ(card.rating, 321u);
    EXPECT_EQ(card.callBlocked + card.called + card.locked + card.isNew, 4);
    EXPECT_EQ(card.expToCap, 40u);
    EXPECT_EQ(card.salePrice, 300u);
    EXPECT_EQ(card.seriesText, "Wild");
    EXPECT_EQ(card.seriesColour, 4);
    EXPECT_EQ(card.arraySlot, 2u);
    EXPECT_EQ(card.figureId, 15u);
    EXPECT_EQ(card.tailValue, 99u);
}

TEST_F(PetCardRecords, TheCardBlockIsReadWholeAndTheListMarksOnlyByTheirReader) {
    auto package = body(msg::PetCardListReply, std::string(kFox) + "01 01");
    PetCardInfo card;
    card.listMark1 = 7;
    card.read(*package);
    ASSERT_FALSE(package->truncated());
    expectFox(card);
    EXPECT_EQ(card.listMark1, 7);
    EXPECT_EQ(package->remaining(), 2u);

    // copy keeps the target's marks; assignment takes them.
    PetCardInfo other;
    other.listMark2 = 5;
    card.listMark2 = 1;
    other.copy(&card);
    expectFox(other);
    EXPECT_EQ(other.listMark1, 0);
    EXPECT_EQ(other.listMark2, 5);
    other = card;
    EXPECT_EQ(other.listMark1, 7);
    EXPECT_EQ(other.listMark2, 1);
}

TEST_F(PetCardRecords, TheListCarriesItsCapacityAndEachCardsMarks) {
    auto package =
        body(msg::PetCardListReply, "3200 0200" + std::string(kFox) + "01 00" + std::string(kFox) + "00 01");
    PetCardListResponse list;
    list.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(list.cardMax, 50);
    ASSERT_EQ(list.cards.size(), 2u);
    expectFox(*list.cards[1]);
    EXPECT_EQ(list.cards[0]->listMark1, 1);
    EXPECT_EQ(list.cards[0]->listMark2, 0);
    EXPECT_EQ(list.cards[1]->listMark2, 1);
    EXPECT_EQ(package->remaining(), 0u);

    // An empty list reads nothing more; a count past the bytes, or a short last card, gives no cards.
    const struct {
        std::string hex;
        bool truncated;
    } cases[] = {{"3200 0000 ffff", false},
                 {"3200 0300" + std::string(kFox) + "0000", true},
                 {"3200 0100" + std::string(kFox), true}};
    for (const auto& [hex, truncated] : cases) {
        auto cut = body(msg::PetCardListReply, hex);
        list.read(*cut);
        EXPECT_TRUE(list.cards.empty()) << hex;
        EXPECT_EQ(cut->truncated(), truncated) << hex;
    }
}

TEST_F(PetCardRecords, TheDetailIsAskedByIdAndModeAndAlwaysHoldsFourSkills) {
    SendHandler::sendMessage(PetCardListRequest());
    EXPECT_TRUE(server.next(0x6600).body.empty());
    SendHandler::sendMessage(PetCardDetailRequest(0x0102030405060708u, 10));
    EXPECT_EQ(server.next(0x6602).body, test::hex("0807060504030201 0a"));

    // "Bite" unlearned, "Claw" 2/5 "A" marked, two empty slots.
    const std::string skills = "0400 42697465 45 0000 0500 0000 45 00"
                               "0400 436c6177 45 0200 0500 0100 41 45 01"
                               "0000 45 0000 0000 0000 45 00  0000 45 0000 0000 0000 45 00";
    auto package =
        body(msg::PetCardDetailReply, "03" + std::string(kFox) + "02 01" + skills + "0f00 0400 3c623e21 45");
    PetCardDetailResponse detail;
    detail.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(detail.mode, 3);
    expectFox(*detail.card);
    EXPECT_EQ(detail.extraAction1, 2);
    EXPECT_EQ(detail.extraAction2, 1);
    EXPECT_EQ(detail.skills[0]->name, "Bite");
    EXPECT_EQ(detail.skills[1]->name, "Claw");
    EXPECT_EQ(detail.skills[1]->level, 2);
    EXPECT_EQ(detail.skills[1]->maxLevel, 5);
    EXPECT_EQ(detail.skills[1]->description, "A");
    EXPECT_EQ(detail.skills[1]->marked, 1);
    EXPECT_EQ(detail.skills[3]->level, 0);
    EXPECT_EQ(detail.bonusPercent, 15);
    EXPECT_EQ(detail.note, "<b>!");
    EXPECT_EQ(package->remaining(), 0u);
}

} // namespace
} // namespace quivane
