// The mailbox's messages against the stand-in server's own writer.

#include "Classes/social/mail/MailMessages.h"
#include "Classes/item/PropItemDisplay.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// The same id in two forms, the bytes that the writer sends and the UnitId that the reader should
// make of them, so comparing them also checks the byte order.
const sample::Id kMail = sample::makeId(9, 0x0102);
const UnitId kMailId(kMail.data());

// Appends to the caller's packet and returns that same packet. The order of the fields is the wire
// order; the fixed 3 and 7 fill fields that no check here looks at, but without them all that
// follows would be misread.
Packet& mailRow(Packet& packet, std::string_view title, uint8_t read, uint8_t sendType) {
    return packet.id(kMail).u8(3).u8(read).u32(7).string(title).u32(48).u8(sendType).string("From Bo");
}

// The count is signed so that a test can announce fewer than no items: -3 goes out as 0xFFFD, and
// the loop then writes no record.
Packet detail(int16_t itemCount, uint8_t replyFlag, uint8_t takenMark) {
    Packet packet(0x4807);
    packet.id(kMail).u8(1).u8(2).string("note").u32(6).string("Bo").string("Hello <b>you</b>").u16(itemCount);
    for (int16_t index = 0; index < itemCount; ++index)
        sample::writeItem(packet, sample::Item{.templateId = 500u + index, .name = "Herb"});
    // The three amounts are not neighbours on the wire: 3 and 5 come before the two flags and 9
    // after them, though the reader gathers them in one array.
    return packet.u32(3).u32(5).u8(replyFlag).u8(takenMark).u32(9);
}

TEST(MailMessages, AListReadsItsRowsOrTheEmptyMailboxLine) {
    Packet twoRows(0x4805);
    // Page count, page and number of rows, in this order. The first two differ, so reading them
    // the wrong way round would show.
    twoRows.u16(2).u16(1).u16(2);
    mailRow(twoRows, "Gift", 0, 1);
    mailRow(twoRows, "Notice", 1, 4);
    MailListReponse list;
    ASSERT_TRUE(readsWhole(list, twoRows));
    EXPECT_EQ(list.pageCount, 2);
    EXPECT_EQ(list.firstPage, 1);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0].id, kMailId);
    EXPECT_FALSE(list.rows[0].read);
    EXPECT_EQ(list.rows[0].title, "Gift");
    EXPECT_EQ(list.rows[0].remainingTime, 48u);
    EXPECT_EQ(list.rows[0].caption, "From Bo");
    EXPECT_TRUE(list.rows[1].read);
    EXPECT_EQ(list.rows[1].sendType, 4);
    EXPECT_TRUE(list.emptyText.empty());

    // The header's result does not matter; without rows the server's text follows.
    MailListReponse empty;
    ASSERT_TRUE(readsWhole(empty, Packet(0x4805, 1).u16(0).u16(0).u16(0).string("No mail")));
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.emptyText, "No mail");

    // A count of 0x8000 or more is negative: no rows, and no text either.
    MailListReponse negative;
    // As a signed 16-bit number 0x8001 is -32767. The package is kept in a variable so that it can
    // be asked afterwards whether the reader ran past its end.
    const auto package = received(Packet(0x4805).u16(1).u16(0).u16(0x8001));
    negative.read(*package);
    EXPECT_TRUE(negative.rows.empty());
    EXPECT_FALSE(package->truncated());

    // A count beyond the bytes that follow reads nothing.
    Packet cut(0x4805);
    cut.u16(1).u16(0).u16(3);
    mailRow(cut, "Gift", 0, 1);
    // The underscore at the end is needed because short is a keyword.
    MailListReponse short_;
    const auto shortPackage = received(cut);
    short_.read(*shortPackage);
    EXPECT_TRUE(short_.rows.empty());
    // One whole row was there, yet it is not kept, and the package is marked as cut. The negative
    // count above left no such mark.
    EXPECT_TRUE(shortPackage->truncated());
}

TEST(MailMessages, ADetailReadsItsItemsAmountsAndFlags) {
    MailInfoReponse two(true);
    ASSERT_TRUE(readsWhole(two, detail(2, 1, 1)));
    EXPECT_EQ(two.info.id, kMailId);
    EXPECT_EQ(two.info.unknown, 1);
    EXPECT_TRUE(two.info.unknownFlag);
    EXPECT_EQ(two.info.unknownText, "note");
    EXPECT_EQ(two.info.unknownValue, 6u);
    EXPECT_EQ(two.info.senderName, "Bo");
    EXPECT_EQ(two.info.text, "Hello <b>you</b>");
    ASSERT_EQ(two.info.items.size(), 2u);
    EXPECT_EQ(two.info.items[1]->templateId, 501u);
    EXPECT_FALSE(two.info.items[0]->hasSlot);
    EXPECT_EQ(two.info.amounts, (std::array<uint32_t, 3>{3, 5, 9}));
    EXPECT_TRUE(two.info.canReply);
    EXPECT_TRUE(two.info.taken);

    // Only the value 1 sets the reply button and the taken mark; a count of 0 or less has no records.
    for (const int16_t count : {0, -3}) {
        MailInfoReponse none(true);
        ASSERT_TRUE(readsWhole(none, detail(count, 2, 2))) << count;
        EXPECT_TRUE(none.info.items.empty());
        // The amounts lie behind the item records, so reading them correctly shows that a count of
        // -3 moved the reader neither forward nor back.
        EXPECT_EQ(none.info.amounts, (std::array<uint32_t, 3>{3, 5, 9}));
        EXPECT_FALSE(none.info.canReply);
        EXPECT_FALSE(none.info.taken);
    }

    // The constructor's argument chooses what is read: with true the mail's fields, with false the
    // refusal's text, which leaves the mail's id null.
    MailInfoReponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x4807, "Gone")));
    EXPECT_EQ(refused.GetErrorMsg(), "Gone");
    EXPECT_TRUE(refused.info.id.isNull());
}

TEST(MailMessages, AttachmentsCountItemsAndAmountsAndAreClearedWhenTaken) {
    MAIL_INFO info;
    EXPECT_FALSE(info.hasAttachments());
    info.amounts[2] = 0xFFFFFFFF; // Negative as a signed amount: a warning before deleting, but no panel.
    // The two questions part on this value: 0xFFFFFFFF is not zero and so counts as money, but as
    // a signed number it is -1, which is nothing to show.
    EXPECT_TRUE(info.hasMoney());
    EXPECT_FALSE(info.hasAttachments());
    info.amounts[0] = 1;
    EXPECT_TRUE(info.hasAttachments());

    MailInfoReponse two(true);
    ASSERT_TRUE(readsWhole(two, detail(1, 1, 0)));
    EXPECT_TRUE(two.info.hasAttachments());
    // The mail was written with a taken mark of 0, so the mark found below is set by the clearing
    // itself.
    two.info.clearAttachments();
    EXPECT_FALSE(two.info.hasAttachments());
    EXPECT_FALSE(two.info.hasMoney());
    EXPECT_TRUE(two.info.taken);
}

TEST(MailMessages, TakingAllListsTheMailsToTakeOneByOne) {
    MailOneKeyGetReponse all(true);
    ASSERT_TRUE(readsWhole(all, Packet(0x480E).u16(2).id(kMail).id(sample::makeId(9, 3))));
    ASSERT_EQ(all.mailIds.size(), 2u);
    EXPECT_EQ(all.mailIds[0], kMailId);

    MailOneKeyGetReponse cut(true);
    // Two ids are announced and one follows. Even the whole one is dropped, so that no sequence of
    // takes starts from half a list.
    const auto package = received(Packet(0x480E).u16(2).id(kMail));
    cut.read(*package);
    EXPECT_TRUE(cut.mailIds.empty());

    MailOneKeyGetReponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0x480E, "Nothing to take")));
    EXPECT_EQ(refused.GetErrorMsg(), "Nothing to take");
}

} // namespace
} // namespace test
