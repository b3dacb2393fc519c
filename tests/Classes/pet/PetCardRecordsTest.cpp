// The pet card records and the replies that carry them, as bytes.

#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/petcard.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/PetCardTrainingMessages.h"
#include "Classes/pet/PetMagicMessages.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// A card block: id 0x1122334455667788, "Fox", icon 7, Lv 3/20, quality 16, range 5-9, "Swift", rating 321,
// call blocked, called, locked, 40 experience to the cap, new, sells for 300, "Wild" in class 4, slot 2,
// figure 15, tail 99.
constexpr std::string_view kFox = "8877665544332211 0300 466f78 45 0700 03 14 10 05000000 09000000"
                                  "0500 5377696674 45 41010000 01 01 01 28000000 01 2c010000"
                                  "0400 57696c64 45 04 02000000 0f000000 63000000";

// Builds a received package straight from hex, so each test controls every byte a reader sees.
// Numbers are written low byte first: 2c010000 is 0x0000012c, or 300. A string is a two-byte
// length, its characters and a closing 45, so "Fox" is 0300 466f78 45 and an empty string is still
// three bytes, 0000 45.
std::unique_ptr<NetPackage> body(MessageType type, const std::string& hex) {
    return NetPackage::packWithBody(type, test::hex(hex));
}

// Checks the values of kFox after a read or a copy. The list marks are left out because they are
// not part of the 71-byte block; callers check those themselves. Quality 16 must give colour class
// 3, which ties the record's method to the grade table tested further down.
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
    // The block holds 01 for each of these four marks, so together they make 4.
    EXPECT_EQ(card.callBlocked + card.called + card.locked + card.isNew, 4);
    EXPECT_EQ(card.expToCap, 40u);
    EXPECT_EQ(card.salePrice, 300u);
    EXPECT_EQ(card.seriesText, "Wild");
    EXPECT_EQ(card.seriesColour, 4);
    EXPECT_EQ(card.arraySlot, 2u);
    EXPECT_EQ(card.figureId, 15u);
    EXPECT_EQ(card.tailValue, 99u);
}

TEST(PetCardRecords, TheCardBlockIsReadWholeAndTheListMarksOnlyByTheirReader) {
    // The two bytes after the block stand where a list would put its marks. The card's own read
    // must stop in front of them.
    auto package = body(msg::PetCardListReply, std::string(kFox) + "01 01");
    PetCardInfo card;
    // 7 is not in the bytes, so finding it again after the read shows that read neither fills nor
    // clears the mark.
    card.listMark1 = 7;
    card.read(*package);
    ASSERT_FALSE(package->truncated());
    expectFox(card);
    EXPECT_EQ(card.listMark1, 7);
    EXPECT_EQ(package->remaining(), 2u);

    // copy keeps the target's marks; assignment takes them.
    PetCardInfo other;
    // Both marks now differ between the two cards, 0 and 5 here against 7 and 1 in the source, so
    // a copy that carried either one over would show.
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

TEST(PetCardRecords, TheListCarriesItsCapacityAndEachCardsMarks) {
    // 3200 is the capacity, 50, and 0200 the number of cards. Each entry is the 71-byte block
    // followed by its two marks, 73 bytes in all, and the marks are swapped between the entries so
    // that they can't be mistaken for each other.
    auto package =
        body(msg::PetCardListReply, "3200 0200" + std::string(kFox) + "01 00" + std::string(kFox) + "00 01");
    PetCardListResponse list;
    list.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(list.cardMax, 50);
    ASSERT_EQ(list.cards.size(), 2u);
    // The second card comes out right only if the first entry was read to its last mark; a byte
    // more or less would shift every field here.
    expectFox(*list.cards[1]);
    EXPECT_EQ(list.cards[0]->listMark1, 1);
    EXPECT_EQ(list.cards[0]->listMark2, 0);
    EXPECT_EQ(list.cards[1]->listMark2, 1);
    EXPECT_EQ(package->remaining(), 0u);

    // An empty list reads nothing more; a count past the bytes, or a short last card, gives no cards.
    const struct {
        // The first row leaves ffff unread because its count is 0. The second announces three
        // cards but runs out inside the second one, and the third has its whole block but neither
        // mark.
        std::string hex;
        bool truncated;
    } cases[] = {{"3200 0000 ffff", false},
                 {"3200 0300" + std::string(kFox) + "0000", true},
                 {"3200 0100" + std::string(kFox), true}};
    for (const auto& [hex, truncated] : cases) {
        auto cut = body(msg::PetCardListReply, hex);
        // The same list object is used again and still holds the cards of the read before, so an
        // empty result also shows that read drops old cards. In the second row one entry arrives
        // whole, and it is dropped with the rest.
        list.read(*cut);
        EXPECT_TRUE(list.cards.empty()) << hex;
        EXPECT_EQ(cut->truncated(), truncated) << hex;
    }
}

TEST(PetCardRecords, TheDetailAlwaysHoldsFourSkills) {
    // "Bite" unlearned, "Claw" 2/5 "A" marked, two empty slots.
    const std::string skills = "0400 42697465 45 0000 0500 0000 45 00"
                               "0400 436c6177 45 0200 0500 0100 41 45 01"
                               "0000 45 0000 0000 0000 45 00  0000 45 0000 0000 0000 45 00";
    // The skills have no count in front of them, so the reader must take exactly four, empty slots
    // included. One skill too few or too many would turn skill bytes into the bonus, 0f00 for 15,
    // and the note.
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
    // An unused slot still has a skill object, with level 0, so code that walks the four slots may
    // dereference each of them.
    EXPECT_EQ(detail.skills[3]->level, 0);
    EXPECT_EQ(detail.bonusPercent, 15);
    // Markup in the note comes through as sent; read does not strip it.
    EXPECT_EQ(detail.note, "<b>!");
    EXPECT_EQ(package->remaining(), 0u);
}

TEST(PetCardRecords, QualityGradesFallIntoTheirColourClasses) {
    // The grades do not rise evenly with the classes. 3 to 6, 7 to 10 and 11 to 14 are checked at
    // their ends as classes 3, 4 and 5, while 15, 16 and 17 go back to 2, 3 and 4. A grade past 17
    // falls to class 0, as 0 does.
    const std::pair<uint8_t, uint8_t> grades[] = {{0, 0},  {1, 1},  {2, 2},  {15, 2}, {3, 3},
                                                  {6, 3},  {16, 3}, {7, 4},  {10, 4}, {17, 4},
                                                  {11, 5}, {14, 5}, {18, 0}, {255, 0}};
    for (const auto& [grade, colourClass] : grades)
        EXPECT_EQ(QualityToColor(grade), colourClass) << int(grade);
}

TEST(PetCardRecords, OnlyTheUpgradeMainListCarriesTheBonusAndOnlyKeptListsKeepTheState) {
    // Two cards a list: the second shows whether the first was read to its end.
    const std::string twoWithBonus = "0200" + std::string(kFox) + "0c00" + std::string(kFox) + "0d00";
    const std::string twoPlain = "0200" + std::string(kFox) + std::string(kFox);
    // Every row sends cards with 40 experience to the cap. The upgrade's list keeps that 40, while
    // the skill and evolution lists must give 0 despite the bytes.
    const struct {
        MessageType type;
        const std::string& hex;
        uint16_t bonus;
        uint32_t expToCap;
    } lists[] = {{msg::PetCardUpMListReply, twoWithBonus, 13, 40},
                 {msg::PetCardSkillMListReply, twoPlain, 0, 0},
                 {msg::PetCardEvoMListReply, twoPlain, 0, 0}};
    for (const auto& list : lists) {
        auto package = body(list.type, list.hex);
        // The package and the reply are given the same type, since the type settles whether two
        // bonus bytes follow each card.
        PetCardUpMListResponse reply(list.type);
        reply.read(*package);
        ASSERT_FALSE(package->truncated()) << list.type;
        ASSERT_EQ(reply.cards.size(), 2u);
        EXPECT_EQ(package->remaining(), 0u);
        // 13 is the second card's 0d00; the first card's 0c00 has to be consumed before it for
        // this to come out.
        EXPECT_EQ(reply.cards[1]->bonusPercent, list.bonus);
        EXPECT_EQ(reply.cards[1]->expToCap, list.expToCap);
        EXPECT_EQ(reply.cards[1]->called + reply.cards[1]->locked, 2) << "kept";
    }
    // Read as the upgrade's list, plain cards lose their alignment and so the list.
    auto misread = body(msg::PetCardUpMListReply, twoPlain);
    // The first card takes the opening 8877 of the second one's id as its bonus. The second then
    // starts two bytes late, so its name length is read from 466f as 28486, far past the end.
    PetCardUpMListResponse reply;
    reply.read(*misread);
    EXPECT_TRUE(misread->truncated());
    // The first card's bytes were all there, yet it is not kept: a truncated list is given up
    // whole.
    EXPECT_TRUE(reply.cards.empty());

    // Feed and evolution materials are neither called nor locked, whatever the wire says.
    auto feed = body(msg::PetCardUpSListReply, "0100" + std::string(kFox) + "10000000 20000000");
    PetCardUpSListResponse feedList;
    feedList.read(*feed);
    ASSERT_EQ(feedList.cards.size(), 1u);
    EXPECT_EQ(feedList.cards[0]->materialExp, 16u);
    EXPECT_EQ(feedList.cards[0]->materialCost, 32u);
    // The block says called 1, locked 1 and 40 to the cap, so the zero sum shows that the reader
    // clears all three.
    EXPECT_EQ(feedList.cards[0]->called + feedList.cards[0]->locked + feedList.cards[0]->expToCap, 0u);
    // The head byte, text and value come before the count of cards, so the count is the 0100 after
    // 0900.
    auto materials = body(msg::PetCardEvoSListReply, "07 0200 4869 45 0900 0100" + std::string(kFox));
    PetCardEvoSListResponse materialList;
    materialList.read(*materials);
    ASSERT_EQ(materialList.cards.size(), 1u);
    EXPECT_EQ(materialList.headByte, 7);
    EXPECT_EQ(materialList.headText, "Hi");
    EXPECT_EQ(materialList.headValue, 9);
    EXPECT_EQ(materialList.cards[0]->called + materialList.cards[0]->locked +
                  materialList.cards[0]->bonusPercent,
              0);
    EXPECT_EQ(materials->remaining(), 0u);
    auto sale = body(msg::PetCardSaleListReply, "0100" + std::string(kFox));
    PetCardSaleListResponse saleList;
    saleList.read(*sale);
    ASSERT_EQ(saleList.cards.size(), 1u);
    // The sale list, unlike the material lists, keeps the lock sent with the card.
    EXPECT_EQ(saleList.cards[0]->locked, 1);

    // A record read again from any other list loses the bonus and the cap it held.
    PetCardInfoBase reread;
    reread.read(*body(msg::PetCardUpMListReply, std::string(kFox) + "0c00"), true);
    // The zero checked after the second read means something only if a bonus was there first, so
    // the test stops here when it was not.
    ASSERT_EQ(reread.bonusPercent, 12);
    reread.read(*body(msg::PetCardSaleListReply, std::string(kFox)), true);
    EXPECT_EQ(reread.bonusPercent, 0);
    EXPECT_EQ(reread.expToCap, 0u);

    // Taken from a collection card, the main card keeps its own bonus.
    PetCardInfo card;
    card.read(*body(msg::PetCardListReply, std::string(kFox)));
    PetCardInfoBase main;
    // 25 is in none of the bytes, so it can survive only if resetByPetInfo leaves the bonus alone
    // while it takes the other fields.
    main.bonusPercent = 25;
    main.resetByPetInfo(&card);
    EXPECT_EQ(main.tailValue, 99u);
    EXPECT_EQ(main.seriesColour, 4);
    EXPECT_EQ(main.bonusPercent, 25);
}

// This shorter record puts level, quality and icon before the name, while the card block starts
// with the name. It has no top level, range, rating or state marks, so the two readers can't stand
// in for each other.
TEST(PetCardRecords, ASummonedCardIsReadInItsOwnOrder) {
    // id, Lv 3, quality 16, icon 7, "Fox", "Wild" in class 4, tail 99.
    auto package = body(msg::PetCardListReply,
                        "0807060504030201 03 10 0700 0300 466f78 45 0400 57696c64 45 04 63000000");
    PetCardSimpleInfo card;
    card.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(card.id, 0x0102030405060708u);
    EXPECT_EQ(card.level, 3);
    EXPECT_EQ(card.quality, 16);
    EXPECT_EQ(card.getQualityColor(), 3);
    EXPECT_EQ(card.iconId, 7);
    EXPECT_EQ(card.name, "Fox");
    EXPECT_EQ(card.seriesText, "Wild");
    EXPECT_EQ(card.seriesColour, 4);
    EXPECT_EQ(card.tailValue, 99u);
    EXPECT_EQ(package->remaining(), 0u);
}

TEST(PetCardRecords, SkillAndEvolutionRepliesAreReadInOrder) {
    // Three strings come first, then icon and level at two bytes each, learn state and cost kind
    // at one byte each, and the cost at four: 2c010000 is 300.
    auto detail = body(msg::PetCardSkillDetailReply,
                       "0400 42697465 45 0300 416374 45 0100 41 45 0700 0200 02 01 2c010000 0200 3c3e 45");
    PetCardSkillDetailResponse skill;
    skill.read(*detail);
    ASSERT_FALSE(detail->truncated());
    EXPECT_EQ(skill.skillName, "Bite");
    EXPECT_EQ(skill.skillKind, "Act");
    EXPECT_EQ(skill.skillDesc, "A");
    EXPECT_EQ(skill.skillIcon, 7);
    EXPECT_EQ(skill.skillLevel, 2);
    EXPECT_EQ(skill.learnState, 2);
    EXPECT_EQ(skill.costKind, 1);
    EXPECT_EQ(skill.cost, 300u);
    EXPECT_EQ(skill.noteText, "<>");

    const std::string slot = "05000000 0100 0200 0300 0100";
    const std::string empty = "00000000 0000 0000 0000 0000";
    // The five slots have no count, and an empty one fills its 12 bytes with zeros. With slots 0
    // and 4 filled and three empty ones between them, slot 4 is right only if each empty slot was
    // stepped over at full width.
    auto page = body(msg::PetCardSkillsReply, "0807060504030201 0300 1400 0700 10 0300 466f78 45" + slot +
                                                  empty + empty + empty + slot + "09000000");
    PetCardSkillResponse skills;
    skills.read(*page);
    ASSERT_FALSE(page->truncated());
    EXPECT_EQ(skills.name, "Fox");
    EXPECT_EQ(skills.quality, 16);
    EXPECT_EQ(skills.slots[4]->skillId, 5u);
    EXPECT_EQ(skills.slots[4]->plusMark, 1);
    EXPECT_EQ(skills.slots[1]->skillId, 0u);
    EXPECT_EQ(skills.lastValue, 9u);

    const std::string side = "03 0700 0500 1400 0300 466f78 45 0400 57696c64 45 02";
    // Both sides of the evolution have the same layout, and the result's quality follows them: 0c
    // is grade 12, which gives colour class 5. The top level is two bytes here, 1400 for 20, but
    // one byte in the card block.
    auto preview =
        body(msg::PetCardEvoPreviewReply, "0807060504030201" + side + side + "0c 0300 466f78 45 0500 01");
    PetCardEvoPreviewResponse evolution;
    evolution.read(*preview);
    ASSERT_FALSE(preview->truncated());
    EXPECT_EQ(evolution.after->maxLevel, 20);
    EXPECT_EQ(evolution.after->seriesColour, 2);
    EXPECT_EQ(evolution.getQualityColor(), 5);
    EXPECT_EQ(evolution.materialCount, 5);
    EXPECT_EQ(evolution.previewFlag, 1);
    EXPECT_EQ(preview->remaining(), 0u);
}

TEST(PetCardRecords, UpgradeResetAndSaleRepliesAreReadInOrder) {
    // The figures 10, 20 and 30 differ, so a swapped pair of fields would show.
    auto preview = body(msg::PetCardUpPreviewReply, "0807060504030201 02 0a000000 14000000 1e000000");
    PetCardUpPResponse upgrade;
    upgrade.read(*preview);
    ASSERT_FALSE(preview->truncated());
    EXPECT_EQ(upgrade.cardId, 0x0102030405060708u);
    EXPECT_EQ(upgrade.levelsGained, 2);
    EXPECT_EQ(upgrade.rangeLowGain, 10u);
    EXPECT_EQ(upgrade.rangeHighGain, 20u);
    EXPECT_EQ(upgrade.fourthFigure, 30u);
    EXPECT_EQ(preview->remaining(), 0u);

    // The upgraded card is a bare card block: a list's marks after it are not its own.
    auto upgraded = body(msg::PetCardUpConfirmReply, std::string(kFox) + "01 01");
    PetCardUpCResponse card;
    card.read(*upgraded);
    ASSERT_FALSE(upgraded->truncated());
    expectFox(*card.card);
    EXPECT_EQ(card.card->listMark1, 0);
    EXPECT_EQ(upgraded->remaining(), 2u);

    // The candidate skill uses the same 12-byte slot as the skills page, set between the card's id
    // and the last value.
    auto reset = body(msg::PetCardSkillResetReply, "0807060504030201 05000000 0100 0200 0300 0100 09000000");
    PetCardSkillResetResponse candidate;
    candidate.read(*reset);
    ASSERT_FALSE(reset->truncated());
    EXPECT_EQ(candidate.cardId, 0x0102030405060708u);
    EXPECT_EQ(candidate.skill->skillId, 5u);
    EXPECT_EQ(candidate.skill->plusMark, 1);
    EXPECT_EQ(candidate.lastValue, 9u);
    EXPECT_EQ(reset->remaining(), 0u);

    auto sold = body(msg::PetCardSaleConfirmReply, "0400 536f6c64 45");
    PetCardSaleConfirmResponse sale;
    sale.read(*sold);
    EXPECT_EQ(sale.text, "Sold");
    EXPECT_EQ(sold->remaining(), 0u);
}

TEST(PetCardRecords, TheMagicArrayHasItsCentreOnlyWhenMarked) {
    // Everything after the centre: one assisting card, one skill of 10 bytes and one line of text,
    // each group led by its own two-byte count.
    const std::string rest = "0100" + std::string(kFox) + "0100 05000000 0900 0100 0300 0100 0200 4f4b 45";
    // Only a mark of 1 is followed by the centre card. If 02 were taken for a mark too, the reader
    // would start the card at the count 0100 and find its name length in 2211, which is 4386 and
    // past the end.
    for (const auto& [head, hasMain] : {std::pair{"01" + std::string(kFox), true},
                                        {std::string("00"), false},
                                        {std::string("02"), false}}) {
        auto package = body(msg::PetMagicArrayInfoReply, head + rest);
        PetMagicArrayInfoResponse array;
        array.read(*package);
        ASSERT_FALSE(package->truncated()) << head.substr(0, 2);
        // An array without a centre keeps an empty card rather than a null one, so its id of 0 is
        // what tells them apart.
        EXPECT_EQ(array.mainCard.id != 0, hasMain);
        ASSERT_EQ(array.assistCards.size(), 1u);
        EXPECT_EQ(array.assistCards[0].arraySlot, 2u);
        ASSERT_EQ(array.skills.size(), 1u);
        EXPECT_EQ(array.skills[0].iconId, 9);
        EXPECT_EQ(array.skills[0].maxLevel, 3);
        EXPECT_EQ(array.lines, std::vector<std::string>{"OK"});
    }

    // Each skill is followed at once by its text, and the reader splits them into two vectors that
    // share an index. The second text is empty but still takes its place, which keeps texts[1]
    // with skills[1].
    auto skills = body(msg::PetMagicSkillsReply,
                       "0200 05000000 0900 0100 0300 0100 41 45 06000000 0a00 0000 0300 0000 45");
    PetMagicSkillInfoResponse list;
    list.read(*skills);
    ASSERT_EQ(list.skills.size(), 2u);
    ASSERT_EQ(list.texts.size(), 2u);
    EXPECT_EQ(list.texts[0], "A");
    EXPECT_EQ(list.skills[1].level, 0);

    auto detail = body(msg::PetMagicSkillDetailReply, "0100 41 45 01 0900 0200 0300 0100 42 45 0100 43 45");
    PetMagicSkillDetailResponse skill;
    skill.read(*detail);
    ASSERT_FALSE(detail->truncated());
    EXPECT_EQ(skill.state, 1);
    EXPECT_EQ(skill.number, 2);
    EXPECT_EQ(skill.thirdNumber, 3);
    EXPECT_EQ(skill.description, "B");
    EXPECT_EQ(skill.secondText, "C");
}

} // namespace
} // namespace quivane
