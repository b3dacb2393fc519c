// The plaza's records as bytes.

#include "Classes/social/plaza/SquareRecords.h"
#include "Classes/net/NetPackage.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// Decodes bodies written out as hex with the record readers, then checks the fields, that no byte
// is left over, and that a body cut short yields no cards. In these bodies a number stands low
// byte first, and a string is a two-byte length, its characters and a closing byte 45, so "0300
// 416e6e 45" is "Ann". The tests depend on the exact field order, so a field added to a reader has
// to be added to the hex here too.
std::unique_ptr<NetPackage> body(const std::string& hex) {
    return NetPackage::packWithBody(0, test::hex(hex));
}

// Card 7 "Ann", a woman (sex 0) of age 2 in region 3, photo "p/a.jpg", 12 flowers, signed "Hi".
constexpr std::string_view kAnn =
    "07000000 0300 416e6e 45 00 02 03 0700 702f612e6a7067 45 0c000000 0200 4869 45";

// The leading bytes are the kind, 5 pages, start page 2 and a count of 2. A card's own bytes hold
// no followed mark: concern comes from the window's kind, and only 2 sets it.
TEST(SquareRecords, ACardWindowMarksItsCardsFollowedOnlyForTheFollowedList) {
    for (const uint8_t kind : {1, 2, 3}) {
        auto package = body("0" + std::to_string(kind) + " 05 02 02" + std::string(kAnn) + std::string(kAnn));
        const SquareCardWindow window = SquareCardWindow::read(*package);
        ASSERT_FALSE(package->truncated());
        EXPECT_EQ(package->remaining(), 0u);
        EXPECT_EQ(window.pageTotal, 5);
        EXPECT_EQ(window.startPage, 2);
        ASSERT_EQ(window.cards.size(), 2u);
        // The second card is the one checked, since it reads correctly only if the first consumed
        // exactly its own bytes.
        const SquareCardData& card = window.cards[1];
        EXPECT_EQ(card.id, 7u);
        EXPECT_EQ(card.name, "Ann");
        EXPECT_EQ(card.sex, 0);
        EXPECT_EQ(card.age, 2);
        EXPECT_EQ(card.region, 3);
        EXPECT_EQ(card.photo, "p/a.jpg");
        EXPECT_EQ(card.flowers, 12u);
        EXPECT_EQ(card.signature, "Hi");
        EXPECT_EQ(card.concern, kind == 2) << int(kind);
    }
    // Two cards are announced and one follows. The complete first card is dropped as well, so a
    // caller gets no partial window.
    auto cut = body("02 01 00 02" + std::string(kAnn));
    EXPECT_TRUE(SquareCardWindow::read(*cut).cards.empty());
    EXPECT_TRUE(cut->truncated());
}

TEST(SquareRecords, AProfileHoldsItsPhotosAndUntaggedMessages) {
    auto package = body("0300 426f62 45 01 03 02 09000000 01 0200 596f 45"
                        "02 0500 612e6a7067 45 02  0500 622e6a7067 45 00"
                        "01 00 0300 416e6e 45 0200 2f30 45 0500 31323a3030 45");
    const SquarePlayerInfo info = SquarePlayerInfo::read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(info.name, "Bob");
    EXPECT_TRUE(info.isMan());
    EXPECT_EQ(info.age, 3);
    EXPECT_EQ(info.region, 2);
    EXPECT_EQ(info.flowers, 9u);
    EXPECT_TRUE(info.concern);
    EXPECT_EQ(info.signature, "Yo");
    ASSERT_EQ(info.photos.size(), 2u);
    EXPECT_EQ(info.photos[0].filePath, "a.jpg");
    EXPECT_EQ(info.photos[0].imgStatus, 2);
    EXPECT_EQ(info.photos[1].filePath, "b.jpg");
    EXPECT_EQ(info.photos[1].imgStatus, 0);
    ASSERT_EQ(info.msg.size(), 1u);
    // A message inside a profile starts at its sex byte, with neither tag nor id before it, so the
    // tag keeps its default of 0.
    EXPECT_EQ(info.msg[0].tag, 0u);
    EXPECT_EQ(info.msg[0].name, "Ann");
    EXPECT_EQ(info.msg[0].content, "/0");
    EXPECT_EQ(info.msg[0].time, "12:00");

    // On the board a message does carry its tag, 5, and id, 7. Its time is empty, which still
    // takes a zero length and the closing byte.
    auto board = body("01 05000000 07000000 01 0300 426f62 45 0200 6869 45 0000 45");
    const auto messages = readSquareMessages(*board);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].tag, 5u);
    EXPECT_EQ(messages[0].id, 7u);
    EXPECT_TRUE(messages[0].isMan());
    EXPECT_EQ(messages[0].content, "hi");
}

} // namespace
} // namespace quivane
