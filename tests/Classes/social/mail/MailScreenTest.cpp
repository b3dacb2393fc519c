// The mail screen as it is played in the social frame: the inbox of the stand-in server's thirty mails, the
// open mail with its attachments, taking and deleting with their questions, and writing a mail from the bag.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextInputAreaUI.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/mail/MailInputUI.h"
#include "Classes/social/mail/MailListUI.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIScrollList.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// Longer than the long tap of the pages that hold the slots, 1.5 s, after which the held slot follows the
/// finger.
constexpr float kLongTap = 1.6f;
constexpr int16_t kIronSword = 1;
constexpr int16_t kHealingDraught = 13;
constexpr int16_t kIronHelm = 6;

// The id as it stands in a request. The packet is used as a mere buffer, since its number is not
// part of the body, and the byte order is left to the writer that the server uses too.
Bytes mailId(uint32_t number) {
    return Packet(0).id(sample::makeId(9, number)).body;
}

// One page of unread mails of kind 2. Despite its name, firstTitle goes to the fourth row:
// listOf(10, "Guide") holds T0, T1, T2, Guide, T4 and so on, so a search has to pass other rows
// first. Ids count up from firstId, which makes Guide's id 103. With fewer than four rows the
// title is not used.
Packet listOf(uint16_t rows, const char* firstTitle = "T", uint32_t firstId = 100) {
    Packet list = Packet(0x4805).u16(1).u16(0).u16(rows);
    for (uint16_t row = 0; row < rows; ++row) {
        const std::string title = row == 3 ? firstTitle : "T" + std::to_string(row);
        list.id(sample::makeId(9, firstId + row)).u8(0).u8(0).u32(0).string(title).u32(5).u8(2).string(title);
    }
    return list;
}

// The static helpers ask MailMenuUI for its pages at each call, so they follow the screen as it
// changes, but they need it to be open, as they follow the instance untested. A page that has not
// been made is null: a screen opened for writing has no inbox.
class MailScreen : public InGame {
protected:
    // The icon shows only while unread mail is waiting, so it is checked before the tap. An ASSERT
    // in a helper leaves the helper alone and not the test, so a test still runs on after a
    // failure in here.
    void openInbox() {
        ASSERT_TRUE(isShown("youjian")) << "the stand-in server has told of unread mail";
        tap("youjian");
        waitForReplies();
        ASSERT_TRUE(MailMenuUI::getInstance());
        ASSERT_TRUE(inbox());
    }
    static MailListUI* inbox() { return MailMenuUI::getInstance()->getMailListUI(); }
    static LayoutView inboxView() { return LayoutView(inbox()->getSurface()); }
    static MailInputUI* compose() { return MailMenuUI::getInstance()->getMailInputUI(); }
    // Null while no mail is open. The pointer leads into the reply that the inbox holds at this
    // moment, so it is asked for anew after anything that opens, takes or deletes a mail.
    static const MAIL_INFO* openMail() {
        return inbox()->getMailInfoReponse() ? &inbox()->getMailInfoReponse()->info : nullptr;
    }
    // The index counts within the page shown and not within the mailbox: row 1 of the second page
    // is mail 27.
    void tapRow(int index) {
        tap(*inbox()->listControl()->getListItem(index));
        waitForReplies();
    }
    void checkPageCaption(TextId caption) {
        SCOPED_TRACE(caption.id);
        const auto labels = findAll<engine::LabelTTF>();
        // The label is found by its exact text, so the checks of font, colour and underline below
        // are sure to be about this caption.
        const auto label = std::ranges::find(labels, text(caption), &engine::LabelTTF::getString);
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->getFontSize(), 30);
        EXPECT_EQ((*label)->getFontName(), "fonts/123.ttf");
        EXPECT_EQ((*label)->getColor(), engine::Color3::fromRgb(0x00ff00));
        ASSERT_TRUE((*label)->getUnderLine());
        EXPECT_EQ((*label)->getUnderLine()->second, engine::Color3::fromRgb(0x00ff00));
        EXPECT_EQ((*label)->getScaleY(), -1);
    }
    static ItemShow* bagCell(int16_t slot) { return compose()->getPacksack()->getItemShow(slot); }
    void dragToMail(int16_t slot) {
        // A shorter hold would not pick the slot up. The half second afterwards lets the drop be
        // handled before the test looks. A stack is not attached by then: it opens the keypad for
        // its count first.
        drag(viewRect(*bagCell(slot)).centre(), centreOf("innerframe1"), kLongTap);
        runFor(0.5);
    }
    // If no detail opens in time, the failure is recorded and null comes back, so callers assert
    // before they press a button.
    ItemDetail* waitForDetail() {
        ItemDetail* popUp = nullptr;
        // The holders of dropped items stay unseen; the one that opened shows its buttons.
        EXPECT_TRUE(runUntil([&] {
            for (ItemDetail* each : findAll<ItemDetail>())
                if (each->isVisible() && each->getMenuButtonCount() > 0)
                    popUp = each;
            return popUp != nullptr;
        }));
        runFor(0.6);
        return popUp;
    }
    // The loop is left with the tap, as the tap may close the pop-up whose buttons are being
    // counted. Whoever gets past the loop has found no button with that function.
    void press(ItemDetail& popUp, ItemFunction function) {
        for (int index = 0; index < popUp.getMenuButtonCount(); ++index) {
            auto* made = dynamic_cast<qv_uiedit::UEComponent*>(popUp.getButtonWithIndex(index));
            if (made && made->getEditUserTag() == static_cast<int>(function))
                return tap(*popUp.getButtonWithIndex(index));
        }
        ADD_FAILURE() << "no button for function " << static_cast<int>(function);
    }
};

TEST_F(MailScreen, TheInboxOpensOnItsFirstMailAndPagesByTwentyFive) {
    openInbox();
    // The body starts with the page size, 0x19 = 25, and ends with the page index, low byte first:
    // 0000 is the first page and 0100 the second.
    EXPECT_EQ(server.next(0x4804).body, fromHex("19 01 0000"));
    EXPECT_EQ(server.next(0x4806).body, mailId(1)) << "the first row is opened";
    // The count drops to zero with the opening of the inbox, although the rows below show that
    // just one mail has been read by it.
    EXPECT_EQ(userData().unreadMailCount, 0);
    ui::UIScrollList& rows = *inbox()->listControl();
    EXPECT_EQ(rows.getSizeInPage(), 25);
    // Thirty mails at 25 to a page make two pages, with 30 - 25 = 5 rows on the second.
    EXPECT_EQ(rows.getPageMax(), 2);
    ASSERT_TRUE(openMail());
    EXPECT_EQ(openMail()->senderName, "Brenna");
    EXPECT_TRUE(inbox()->getMailList()->rows[0].read) << "the opened row of the list is read";
    EXPECT_FALSE(inbox()->getMailList()->rows[1].read);
    // The mark has to reach the row's own item as well as the list's record, or the row would go
    // on looking unread.
    EXPECT_TRUE(dynamic_cast<MListItem*>(rows.getListItem(0))->getMailItem()->read);
    // The caption's colour tells a player's mail, read or not, from the others.
    struct Envelope {
        int row;
        uint32_t caption;
    };
    for (const Envelope& each :
         {Envelope{0, 0x999999}, Envelope{1, 0x0afcfd}, Envelope{3, 0x999999}, Envelope{4, 0xffff00}}) {
        const auto* item = dynamic_cast<MListItem*>(rows.getListItem(each.row));
        ASSERT_TRUE(item) << each.row;
        const LayoutView row(item->getContentNode());
        const auto* caption = row.find<qv_uiedit::UELabel>("4");
        ASSERT_TRUE(caption) << each.row;
        // The top byte of the ARGB value is the alpha, so the mask leaves the 24 bits of colour to
        // compare.
        EXPECT_EQ(caption->getTextColor().toARGB() & 0xFFFFFF, each.caption) << each.row;
    }
    EXPECT_TRUE(inboxView().isVisible("nk2"));
    EXPECT_EQ(inboxView().textOf("shuliang"), "500");
    EXPECT_EQ(inboxView().textOf("shuliang1"), "20");
    EXPECT_TRUE(inboxView().isVisible("reply"));
    EXPECT_THAT(inboxView().textOf("shxian"), HasSubstr("30"));
    saveScreenshot("mail_inbox");

    // The page down button, shown on the first page, has its caption in green at its middle, underlined.
    checkPageCaption(TextId{TextFile::NpcMenu, 34});

    // Opening the inbox again asks for nothing; the page buttons ask for the second page.
    MailMenuUI::getInstance()->initUI(MailMenuUI::kInbox);
    EXPECT_FALSE(server.received(0x4804));
    // The button lies below the twenty-fifth row, out of view, so the list's handler is called
    // with its name. A real tap on it, after scrolling, has a test of its own.
    rows.onTouchFromUEComp("downbutton", nullptr);
    EXPECT_EQ(server.next(0x4804).body, fromHex("19 01 0100"));
    waitForReplies();
    EXPECT_EQ(rows.getPageIndex(), 1);
    EXPECT_EQ(inbox()->getMailList()->rows.size(), 5u);
    EXPECT_EQ(server.next(0x4806).body, mailId(26)) << "the page opens on its own first mail";
    ASSERT_TRUE(openMail());
    EXPECT_EQ(openMail()->senderName, "Elowen");
    saveScreenshot("mail_inbox_second_page");
    // A guide's pick by kind and title finds the row on this page.
    EXPECT_EQ(inbox()->setSelectBySendTypeAndTitle(1, "Lost ring"), 1);
    // The pick also opens what it finds, here the fourth row of the page: 25 + 4 = 29. The 1
    // returned above says that a row matched; it is not the row's index.
    EXPECT_EQ(server.next(0x4806).body, mailId(29));
    waitForReplies();
    EXPECT_EQ(openMail()->senderName, "Corwin");
    // The page up button, shown on this page, has its caption in green at its middle, underlined.
    checkPageCaption(TextId{TextFile::NpcMenu, 33});
    // The button above the rows turns back, to a tap of the player's.
    ASSERT_TRUE(tap("upbutton"));
    EXPECT_EQ(server.next(0x4804).body, fromHex("19 01 0000"));
}

// Each row's envelope is the tile of its kind: a player's mail unread or read, or any other. An attachment's
// cell opens its detail over the mail, a take sets the taken mark, and a reply writes to the sender.
TEST_F(MailScreen, TheEnvelopesAttachmentsTakenMarkAndReplyOfTheOpenMail) {
    openInbox();
    ui::UIScrollList& rows = *inbox()->listControl();
    for (const auto& [row, tile] : {std::pair{0, 10}, {1, 6}, {4, 7}}) {
        const auto* item = dynamic_cast<MListItem*>(rows.getListItem(row));
        ASSERT_TRUE(item) << row;
        const auto* icon = LayoutView(item->getContentNode()).get("3");
        ASSERT_TRUE(icon && icon->getLayerRect()) << row;
        // The wanted tile is cut from the atlas by the game's own decoder and the two regions are
        // compared, so the test holds tile numbers and no pixel positions.
        const auto wanted = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
            "atlas_game/output/game1.xml", "youjian", tile, qv::UILayerStyle{10}, 8);
        ASSERT_TRUE(wanted);
        EXPECT_EQ(icon->getLayerRect()->region, wanted->region) << row;
    }

    ASSERT_TRUE(openMail() && !openMail()->items.empty());
    tap("fj1");
    waitForReplies();
    // The detail is looked for on the mail screen's own stack. Closing it must take away the
    // detail alone, which is why the screen itself is checked again after the close.
    MenuManage* stack = MailMenuUI::getInstance()->getControllerMenuManage();
    ASSERT_TRUE(stack);
    auto* detail = dynamic_cast<ItemDetail*>(stack->getController());
    ASSERT_TRUE(detail) << "the attachment's detail opens over the mail";
    detail->setClosedEvent();
    runFor(0.5);
    ASSERT_TRUE(MailMenuUI::getInstance());

    // The mark is looked at before the take as well, since one already shown by the layout would
    // make the check below worthless.
    EXPECT_FALSE(inboxView().isVisible("biaoshi"));
    tap("extraction");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    // The take is followed by the question whether to delete the mail. It is declined so that the
    // mail stays open for its mark and its reply button.
    cancel();
    EXPECT_TRUE(inboxView().isVisible("biaoshi")) << "the mail's attachments are taken";

    ASSERT_TRUE(inboxView().isVisible("reply"));
    tap("reply");
    runFrames(2);
    ASSERT_TRUE(compose());
    EXPECT_EQ(compose()->receiverName(), "Brenna");
}

// The page's own components take no touch, so that the rows and buttons get them; the attachment panel, shown
// in the layout, waits hidden for a mail.
TEST_F(MailScreen, BeforeItsListTheInboxLetsTouchesThroughAndHidesTheAttachments) {
    // The layout is changed to enable both components, so passing shows that the page itself
    // switches them off, whatever the file says.
    for (const char* name : {"root", "totalcontainers"})
        setInFile("shejiao/ui_youjian_shou.gui.xml", name, "enable", "true");
    // The screen is opened without waiting for replies, which holds it in the state before its
    // list. openInbox() would already have gone past it.
    openScreen(MailMenuUI::node(MailMenuUI::kInbox));
    ASSERT_EQ(inbox()->getMailList(), nullptr) << "the list has not come yet";
    ui::UESurfaceNode* surface = inbox()->getSurface();
    ASSERT_TRUE(surface && surface->getMainRoot());
    EXPECT_FALSE(surface->isTouchEnable());
    EXPECT_FALSE(surface->getMainRoot()->isEnable());
    ASSERT_TRUE(inboxView().get("totalcontainers"));
    EXPECT_FALSE(inboxView().get("totalcontainers")->isEnable());
    EXPECT_FALSE(inboxView().isVisible("nk2"));
}

// The selected row's toggle is on, and only its; a list without mail leaves none open.
TEST_F(MailScreen, TheSelectedRowIsTheOpenMailAndAnEmptyListOpensNone) {
    openInbox();
    ui::UIScrollList& rows = *inbox()->listControl();
    // Each row carries its own copy of the template with a component named "1", so the toggle is
    // looked up within the row and not in the whole page.
    auto toggled = [&](int row) {
        const auto* item = dynamic_cast<MListItem*>(rows.getListItem(row));
        return item && LayoutView(item->getContentNode()).isChecked("1");
    };
    EXPECT_TRUE(toggled(0));
    EXPECT_FALSE(toggled(1));
    tapRow(1);
    EXPECT_FALSE(toggled(0));
    EXPECT_TRUE(toggled(1));
    ASSERT_EQ(openMail()->senderName, "Herald");

    // The list is pushed while Herald's mail is open. The mail, its buttons and its panel must go
    // with the rows, or a take or deletion would name a mail that is no longer listed.
    push(Packet(0x4805).u16(1).u16(0).u16(0).string("Your mailbox is empty."));
    EXPECT_EQ(warningLine(), "Your mailbox is empty.");
    EXPECT_EQ(openMail(), nullptr);
    EXPECT_FALSE(inboxView().isVisible("delete"));
    EXPECT_FALSE(inboxView().isVisible("reply"));
    EXPECT_FALSE(inboxView().isVisible("nk2"));
    EXPECT_EQ(inboxView().get("innerframe2")->getChildrenCount(), 0u);
}

// A tap on a row reaches the row, although its copy of the template and the toggle that fills it would take
// touches: the tapped mail opens and is the one deleted, and only its row shows checked. A tap on a page
// button, a copy of the same template, turns the page.
TEST_F(MailScreen, ATapOnARowOpensItsMailAndOneOnAPageButtonTurnsThePage) {
    setInFile("shejiao/ui_youjian_shou.gui.xml", "xinjian0", "enable", "true");
    // With this setting a mail without items is deleted unasked, so the request can be read
    // directly after the tap on the button.
    GameSetData::getInstance()->setDeleteEmai(true, false);
    openInbox();
    // Opening the inbox has itself asked for the first mail. Those requests are dropped so that
    // the next one read is the one the tap caused.
    server.forgetRequests();
    ui::UIScrollList& rows = *inbox()->listControl();
    tapRow(1);
    EXPECT_EQ(server.next(0x4806).body, mailId(2));
    ASSERT_TRUE(openMail());
    EXPECT_EQ(openMail()->senderName, "Herald");
    for (int row = 0; row < 3; ++row) {
        const auto* item = dynamic_cast<MListItem*>(rows.getListItem(row));
        ASSERT_TRUE(item) << row;
        EXPECT_EQ(LayoutView(item->getContentNode()).isChecked("1"), row == 1) << row;
    }
    tap("delete");
    EXPECT_EQ(server.next(0x480A).body, mailId(2));
    waitForReplies();

    const auto buttons = findAll<qv_uiedit::UEComponent>();
    const auto next = std::ranges::find(buttons, "downbutton", &qv_uiedit::UEComponent::getName);
    ASSERT_NE(next, buttons.end());
    // The tap goes to the place where the button is drawn, so the list has to be scrolled to it
    // and a few frames run before the tap can land.
    inboxView().scrollView("nrk")->lookAt(*next, qv::ScrollAxis::Vertical);
    runFrames(2);
    server.forgetRequests();
    ASSERT_TRUE(tap("downbutton"));
    EXPECT_EQ(server.next(0x4804).body, fromHex("19 01 0100"));
}

// On the second page a deleted mail's row is the one that goes.
TEST_F(MailScreen, DeletingAMailOfTheSecondPageRemovesItsRow) {
    GameSetData::getInstance()->setDeleteEmai(true, false);
    openInbox();
    ui::UIScrollList& rows = *inbox()->listControl();
    // The button below the last row of the page, as the list scrolled there shows it.
    rows.onTouchFromUEComp("downbutton", nullptr);
    waitForReplies();
    ASSERT_EQ(rows.getPageIndex(), 1);
    ASSERT_TRUE(rows.getListItem(4) && !rows.getListItem(5)) << "the second page holds five rows";
    tapRow(1);
    server.forgetRequests();
    tap("delete");
    // Row 1 on the page of index 1 is mail 25 + 2 = 27. Were the page left out of the sum, mail 2
    // would be deleted instead.
    EXPECT_EQ(server.next(0x480A).body, mailId(27));
    waitForReplies();
    EXPECT_EQ(inbox()->getMailList()->rows.size(), 4u);
    EXPECT_TRUE(rows.getListItem(3) && !rows.getListItem(4));
    const auto* second = dynamic_cast<MListItem*>(rows.getListItem(1));
    ASSERT_TRUE(second);
    // Mail 28 has moved up from row 2 into the gap, so a tap there now means that mail and no
    // longer 27.
    EXPECT_EQ(second->getMailItem()->id, UnitId(sample::makeId(9, 28).data()));
    // A refusal that would read as the deletion of a row leaves the rows.
    push(refused(Packet(0x480B).id(sample::makeId(9, 28))));
    // The refused reply names mail 28, which is in the list, so a handler that overlooked the
    // result would have taken its row away.
    EXPECT_EQ(inbox()->getMailList()->rows.size(), 4u);
}

TEST_F(MailScreen, TheUnreadCountShowsTheIconUpToItsFullSixteenBits) {
    // 0x8000 is the first count that a signed 16-bit number would turn negative, to -32768, and a
    // test for more than zero would then hide the icon.
    push(Packet(0x4A04).u16(0x8000));
    EXPECT_EQ(userData().unreadMailCount, 0x8000);
    EXPECT_TRUE(isShown("youjian"));
    push(Packet(0x4A04).u16(0));
    EXPECT_FALSE(isShown("youjian"));
}

TEST_F(MailScreen, WithoutTheirLayoutsBothPagesOpenEmptyAndReplyToNothing) {
    // The files are taken away before the screen opens, as the pages look for their layouts when
    // they are made.
    loseFile("shejiao/ui_youjian_shou.gui.xml");
    loseFile("shejiao/ui_youjianfa.gui.xml");
    openInbox();
    EXPECT_TRUE(server.received(0x4804)) << "the list is still asked for";
    EXPECT_EQ(inbox()->listControl(), nullptr);
    MailMenuUI::getInstance()->initUI(MailMenuUI::kCompose);
    ASSERT_TRUE(compose());
    EXPECT_EQ(compose()->getPacksack(), nullptr);
    // The reply to a sent mail empties the page's fields, so it has to cope with a page that has
    // none and still show its line.
    push(Packet(0x4803));
    EXPECT_EQ(warningLine(), "Your mail has been sent.");
    MailMenuUI::getInstance()->initUI(MailMenuUI::kInbox);
    waitForReplies();
    EXPECT_EQ(inbox()->listControl(), nullptr);
}

TEST_F(MailScreen, ATakeAsksToDeleteAndATickedBoxDeletesTheNextTakeWithoutAsking) {
    openInbox();
    tap("extraction");
    EXPECT_EQ(server.next(0x4808).body, mailId(1));
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    // The line names what the mail held.
    EXPECT_THAT(confirmText(),
                HasSubstr("You took 3 Healing Draughts, Sapphire, 500 gold, 20 diamonds and 10 coupons."));
    EXPECT_THAT(confirmText(), HasSubstr("Delete this mail now?"));
    EXPECT_FALSE(inboxView().isVisible("nk2")) << "what was taken is gone from the mail";
    EXPECT_TRUE(openMail()->taken);
    saveScreenshot("mail_taken_question");
    runFrames(4);
    tap("checkbox1");
    confirm();
    EXPECT_EQ(server.next(0x480A).body, mailId(1));
    // From here on the setting is in force, and the second half of the test, where a take deletes
    // without asking, rests on it.
    EXPECT_TRUE(GameSetData::getInstance()->getAutoDeleteEmail());
    EXPECT_TRUE(server.received(0x3419)) << "the setting is told to the server";
    waitForReplies();
    EXPECT_EQ(warningLine(), "The mail has been deleted.");
    EXPECT_NE(inbox()->getMailList()->rows.front().title, "For the road");

    // The wages mail holds gold alone: taken, it goes without a question.
    const auto& rows = inbox()->getMailList()->rows;
    // The deletion has moved the rows up, so the mail is looked up by its title and not by an
    // index from before.
    const auto wages = std::ranges::find(rows, std::string("Your wages"), &MAIL_ITEM::title);
    ASSERT_NE(wages, rows.end());
    // The first page shows the rows from the start of the list, so the distance from begin() is
    // also the index of the row to tap.
    tapRow(int(wages - rows.begin()));
    ASSERT_EQ(openMail()->senderName, "Town Guard");
    tap("extraction");
    waitForReplies();
    // No button was tapped for this: the deletion is sent as soon as the take's reply has come.
    EXPECT_EQ(server.next(0x480A).body, mailId(3));
    EXPECT_EQ(confirmText(), "");
}

TEST_F(MailScreen, TakingAMailOfGoldAloneSaysThatGoldAndNoAttachment) {
    openInbox();
    const auto& rows = inbox()->getMailList()->rows;
    const auto wages = std::ranges::find(rows, std::string("Your wages"), &MAIL_ITEM::title);
    ASSERT_NE(wages, rows.end());
    tapRow(int(wages - rows.begin()));
    waitForReplies();
    tap("extraction");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    // Matching from the first word shows that nothing is named before the gold, and the full stop
    // after it that amounts of zero are left out.
    EXPECT_THAT(confirmText(), testing::StartsWith("You took 200 gold."));
    EXPECT_THAT(confirmText(), testing::Not(HasSubstr("attachment")));
}

TEST_F(MailScreen, DeletingAMailWithItemsAlwaysAsksAndAnotherFollowsTheSetting) {
    openInbox();
    tap("delete");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "This mail still holds attachments. Delete this mail?");
    // Without the box the player cannot turn this question off. Items are asked about each time,
    // and the setting made below reaches only mails without them.
    EXPECT_FALSE(isShown("checkbox1"));
    cancel();
    EXPECT_FALSE(server.received(0x480A));

    GameSetData::getInstance()->setDeleteEmai(true, false);
    tapRow(2);
    ASSERT_EQ(openMail()->senderName, "Town Guard");
    tap("delete");
    EXPECT_EQ(server.next(0x480A).body, mailId(3)) << "money alone does not ask once the setting says so";
    waitForReplies();
    // One row of 25 goes and none moves in from the second page to fill its place.
    EXPECT_EQ(inbox()->getMailList()->rows.size(), 24u);
}

TEST_F(MailScreen, DeletingAMailOfMoneyAloneWarnsOfItAndATickedBoxStopsTheQuestion) {
    // Both settings are put off by hand, since the question that this test waits for would not
    // come with the first of them on.
    GameSetData::getInstance()->setDeleteEmai(false, false);
    openInbox();
    tapRow(2);
    ASSERT_EQ(openMail()->senderName, "Town Guard");
    EXPECT_TRUE(inboxView().isVisible("nk2")) << "gold alone shows the panel";
    EXPECT_EQ(inboxView().textOf("shuliang"), "200");
    EXPECT_EQ(inboxView().get("fj1")->getChildrenCount(), 0u) << "and no item";
    tap("delete");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "This mail still holds attachments. Delete this mail?");
    EXPECT_TRUE(isShown("checkbox1"));
    runFrames(4);
    tap("checkbox1");
    confirm();
    EXPECT_EQ(server.next(0x480A).body, mailId(3));
    EXPECT_TRUE(GameSetData::getInstance()->getDeleteEmail());
    EXPECT_FALSE(GameSetData::getInstance()->getAutoDeleteEmail()) << "this box is for single deletions";
}

TEST_F(MailScreen, ABoxLeftUntickedSetsNothingWhateverAnEarlierBoxWasTicked) {
    openInbox();
    // An earlier box of another kind was ticked and confirmed.
    GameSetData::getInstance()->setCheck(true);
    tap("extraction");
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    // The tick is kept in GameSetData and outlives the question it belonged to. A tick left over
    // from another box must not be taken for an answer to this one, or the player's next takes
    // would delete unasked.
    confirm();
    EXPECT_EQ(server.next(0x480A).body, mailId(1));
    EXPECT_FALSE(GameSetData::getInstance()->getAutoDeleteEmail()) << "this box was not ticked";
}

TEST_F(MailScreen, TakingAllEmptiesOneMailAfterTheOther) {
    openInbox();
    // With automatic deletion on, no question breaks in between the takes, so the whole sequence
    // runs through within one wait for replies.
    GameSetData::getInstance()->setAutoDeleteEmail(true, false);
    tap("yjlq");
    EXPECT_TRUE(server.received(0x480D));
    waitForReplies();
    // Both takes come from a single tap. The ids of the list wait in pendingTakes(), which is
    // empty again once the last has been answered.
    EXPECT_EQ(server.next(0x4808).body, mailId(1));
    EXPECT_EQ(server.next(0x4808).body, mailId(3));
    EXPECT_TRUE(inbox()->pendingTakes().empty());

    server.replyTo(0x480D, Packet(0x480E).u16(0));
    tap("yjlq");
    waitForReplies();
    EXPECT_EQ(warningLine(), "There is nothing left to take.");
    EXPECT_FALSE(server.received(0x4808));
}

TEST_F(MailScreen, ATakeAllAfterARefusedOneTakesEachMailOnce) {
    openInbox();
    GameSetData::getInstance()->setAutoDeleteEmail(true, false);
    // The result of 1 makes this a refusal, and the id and text follow it. The scripted answer
    // stays in force until restore() is called.
    server.replyTo(0x4808, Packet(0x4809, 1).id(sample::makeId(9, 1)).string("Your bag is full."));
    tap("yjlq");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your bag is full.");
    // Both ids are still waiting, the refused mail's among them, so the mail that could not be
    // taken is not forgotten.
    EXPECT_EQ(inbox()->pendingTakes().size(), 2u) << "a refused take stops the sequence";
    // The server answers by its own rules again, and the refused take is dropped from the record
    // so that the takes of the second round are counted from nothing.
    server.restore(0x4808);
    server.forgetRequests();

    // The second list names the same two mails: each is taken once, and the sequence ends.
    tap("yjlq");
    waitForReplies();
    EXPECT_EQ(server.next(0x4808).body, mailId(1));
    EXPECT_EQ(server.next(0x4808).body, mailId(3));
    // Two ids were left over and the new list brings the same two. Added blindly they would make
    // four takes, so an id already waiting must not be entered twice.
    EXPECT_FALSE(server.received(0x4808)) << "a mail already emptied is asked for again";
    EXPECT_TRUE(inbox()->pendingTakes().empty());
}

TEST_F(MailScreen, ATakeAllListThatFindsNoMailOpenKeepsItsIdsAndEndsTheWait) {
    openInbox();
    server.replyTo(0x480D, Packet(0x480E).u16(1).id(sample::makeId(9, 3)));
    tap("yjlq");
    // The spinner is seen running before the reply, so its absence later means that it was ended
    // and not that it never started.
    EXPECT_TRUE(isNetWaiting());
    // The mail is closed between the request and its answer, which is the one way here to have the
    // list arrive with no mail open.
    inbox()->setMailInfo(nullptr);
    waitForReplies();
    EXPECT_EQ(inbox()->pendingTakes().size(), 1u) << "the ids are kept for a later list";
    EXPECT_FALSE(server.received(0x4808)) << "nothing is taken while no mail is open";
    EXPECT_FALSE(isNetWaiting()) << "the spinner does not wait for a take that is not asked for";
    // The same list again adds no second take of the same mail.
    push(Packet(0x480E).u16(1).id(sample::makeId(9, 3)));
    EXPECT_EQ(inbox()->pendingTakes().size(), 1u);
}

TEST_F(MailScreen, ATakeAllListWithoutAnInboxEndsNoWaitOfAnother) {
    // Written to a player from the start, the screen has no inbox, which alone asks for such a list.
    openScreen(MailMenuUI::node(MailMenuUI::kCompose));
    runFrames(2);
    ASSERT_EQ(inbox(), nullptr);
    // The wait is raised by hand and stands for some other request. A list that this screen did
    // not ask for has no right to end it.
    showNetWait();
    push(Packet(0x480E).u16(1).id(sample::makeId(9, 3)));
    EXPECT_TRUE(isNetWaiting());
    closeNetWait();
}

TEST_F(MailScreen, DeletingAllAsksThenReloadsTheList) {
    openInbox();
    tap("qbsc");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Delete all your mail?"));
    EXPECT_TRUE(isShown("checkbox1"));
    confirm();
    EXPECT_TRUE(server.received(0x480F));
    waitForReplies();
    // The page does not work out by itself which mails are left. It asks for the first page again,
    // and the rows are whatever the server then sends.
    EXPECT_EQ(server.next(0x4804).body, fromHex("19 01 0000"));
    EXPECT_EQ(inbox()->getMailList()->rows.size(), 2u) << "the two that hold attachments stay";
    EXPECT_FALSE(GameSetData::getInstance()->getAutoDeleteEmail()) << "the box was not ticked";
    // A refused deletion of all says so and asks for no list.
    server.forgetRequests();
    push(refused(Packet(0x4810).string("The post office is shut.")));
    EXPECT_EQ(warningLine(), "The post office is shut.");
    EXPECT_FALSE(server.received(0x4804));
}

// Ticked, the box of deleting all turns on deleting without a question: the next deletion of all and the
// next take of the open mail's attachments ask nothing.
TEST_F(MailScreen, ATickedDeleteAllBoxStopsTheQuestionsOfDeletingAllAndOfTaking) {
    openInbox();
    // The setting has to be off at the start, or finding it on below would say nothing about the
    // box.
    ASSERT_FALSE(GameSetData::getInstance()->getAutoDeleteEmail());
    tap("qbsc");
    ASSERT_TRUE(waitForConfirm());
    runFrames(4);
    tap("checkbox1");
    confirm();
    EXPECT_TRUE(server.received(0x480F));
    EXPECT_TRUE(GameSetData::getInstance()->getAutoDeleteEmail());
    waitForReplies();
    runFor(0.3);

    // The first deletion's request is dropped, so the one seen after the next tap must come from
    // that tap.
    server.forgetRequests();
    tap("qbsc");
    EXPECT_TRUE(server.received(0x480F));
    waitForReplies();
    runFor(0.3);
    EXPECT_EQ(confirmText(), "");

    ASSERT_TRUE(openMail());
    server.forgetRequests();
    tap("extraction");
    // Which mail is open after the deletion depends on the list that came back, so its id is not
    // written out here. The take's body is kept, and the deletion must name the same mail.
    const sample::Bytes taken = server.next(0x4808).body;
    waitForReplies();
    EXPECT_EQ(server.next(0x480A).body, taken);
    EXPECT_EQ(confirmText(), "");
}

TEST_F(MailScreen, TheSenderIsEscapedAndOnlyAWebLinkOpens) {
    openInbox();
    // A mail in full wire order with no items, all amounts zero and both flags zero, so the panel
    // and the reply button are hidden along with the checks of the text.
    push(Packet(0x4807)
             .id(sample::makeId(9, 1))
             .u8(0)
             .u8(0)
             .string("")
             .u32(0)
             .string("<b>Eve</b>")
             .string("Hello")
             .u16(0)
             .u32(0)
             .u32(0)
             .u8(0)
             .u8(0)
             .u32(0));
    auto* body = findNode<TextShow>();
    ASSERT_TRUE(body);
    // The name's tags have to appear as letters. Read as markup, they would style the name and
    // vanish from the displayed text.
    EXPECT_THAT(body->displayedText(), HasSubstr("<b>Eve</b>:"));
    // The sender and the body are written in white.
    EXPECT_EQ(body->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(body->getLayer()->getLineSpace(), 4);
    EXPECT_FALSE(inboxView().isVisible("nk2"));
    EXPECT_FALSE(inboxView().isVisible("reply"));
    inbox()->textLink("javascript:alert(1)", {});
    inbox()->textLink("https://tolvar.example/fair", {});
    // Both links were followed, and the list of opened addresses holds one entry, so the script
    // link came to nothing.
    EXPECT_EQ(host.openedUrls(), std::vector<std::string>{"https://tolvar.example/fair"});
}

TEST_F(MailScreen, AListWithoutRowsMakesNoListAndTheFirstWithRowsSetsThePageSize) {
    server.replyTo(0x4804, Packet(0x4805).u16(1).u16(0).u16(0).string("Your mailbox is empty."));
    MailMenuUI* mail = MailMenuUI::node(MailMenuUI::kInbox);
    openScreen(mail);
    // The pick has three answers: 0 before any list has come, -1 when no row matches and 1 when
    // one does.
    EXPECT_EQ(inbox()->setSelectBySendTypeAndTitle(2, "Guide"), 0) << "before any list";
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your mailbox is empty.");
    EXPECT_EQ(inbox()->listControl(), nullptr);
    EXPECT_EQ(inbox()->setSelectBySendTypeAndTitle(2, "Guide"), -1);

    push(listOf(10, "Guide"));
    // The ten rows of this list fix the page size, since the empty list before it made no scroll
    // list that could have one. The list of four further down leaves it at ten.
    EXPECT_EQ(inbox()->listControl()->getSizeInPage(), 10);
    EXPECT_EQ(server.next(0x4806).body, Packet(0).id(sample::makeId(9, 100)).body);
    EXPECT_EQ(inbox()->setSelectBySendTypeAndTitle(2, "Guide"), 1);
    // Guide stands at index 3, and the ids count from 100, so 103 is the mail to be opened.
    EXPECT_EQ(server.next(0x4806).body, Packet(0).id(sample::makeId(9, 103)).body);
    // The title is in the list, but of kind 2: both kind and title must match for a pick.
    EXPECT_EQ(inbox()->setSelectBySendTypeAndTitle(1, "Guide"), -1);
    push(listOf(4));
    EXPECT_EQ(inbox()->listControl()->getSizeInPage(), 10) << "the page size stays";
}

TEST_F(MailScreen, EachListOfABurstReachesTheInboxAsItComes) {
    openInbox();
    server.forgetRequests();
    // Both lists are sent before either is handled. If the inbox kept only the latest, the request
    // for mail 200 would be missing below.
    server.push(listOf(4, "T", 200));
    server.push(listOf(6, "T", 300));
    waitForReplies();
    // Each list opens its first mail.
    EXPECT_EQ(server.next(0x4806).body, Packet(0).id(sample::makeId(9, 200)).body);
    EXPECT_EQ(server.next(0x4806).body, Packet(0).id(sample::makeId(9, 300)).body);
    EXPECT_EQ(inbox()->getMailList()->rows.size(), 6u);
}

TEST_F(MailScreen, BesideTheMailTheBagTurnsItsPagesAndItsOtherButtonsDoNothing) {
    // The first page button names the third page: a button turns to the page of its tag, wherever it stands.
    setInFile("shejiao/ui_youjianfa.gui.xml", "but", "userTag", "3");
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    Packsack& bag = *compose()->getPacksack();
    ASSERT_EQ(bag.getCurPageIndex(), 0);
    // The button is found by its tag and not by its place. Tags count the pages from 1 and the
    // page index from 0, so tag 3 must lead to index 2.
    for (auto* button : findAll<qv_uiedit::UEComponent>()) {
        if (button->getName() == "but" && button->getEditUserTag() == 3) {
            tap(*button);
            break;
        }
    }
    runFor(1);
    EXPECT_EQ(bag.getCurPageIndex(), 2);
    // The bag's sorting and shop are the bag screen's; the mail hands them nothing.
    compose()->onTouchFromUEComp("zhenglianniu", nullptr);
    compose()->onTouchFromUEComp("shangdianniu", nullptr);
    runFrames(2);
    // The two calls above hand the page the names of the bag's buttons as a touch would. No
    // request, line or question may follow from them.
    EXPECT_FALSE(server.received(0x2502));
    EXPECT_EQ(warningLine(), "") << "not even that the sorting cools down";
    EXPECT_EQ(confirmText(), "");
}

TEST_F(MailScreen, AMailWithTwoAttachmentsGoesOutAndLandsInTheReceiversMailbox) {
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    EXPECT_FALSE(inbox()->isVisible());
    // Without an item there is nothing to attach: the null is turned away with false.
    EXPECT_FALSE(MailMenuUI::getInstance()->addItem(nullptr, 1));

    // Receiver and content are both missing, and the line names the receiver, which is therefore
    // checked first. The next attempt, with a name set, gets as far as the content.
    tap("sendout");
    EXPECT_EQ(warningLine(), "Enter the name of the role to write to.");
    compose()->setName("Aldric");
    tap("sendout");
    EXPECT_TRUE(runUntil([&] { return warningLine() == "Write something or attach an item first."; }));

    // One dragged, one through its detail with a count, a third refused.
    dragToMail(kIronSword);
    ASSERT_EQ(compose()->attachments().size(), 1u);
    EXPECT_TRUE(bagCell(kIronSword)->itemEmpty());
    tap(*bagCell(kHealingDraught));
    ItemDetail* detail = waitForDetail();
    ASSERT_TRUE(detail);
    // The draughts are a stack, so this button does not attach them yet but opens the keypad for
    // the number.
    press(*detail, ItemFunction::AttachToMail);
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    tap("5");
    tap("enter");
    runFor(0.5);
    ASSERT_EQ(compose()->attachments().size(), 2u);
    EXPECT_EQ(compose()->attachments()[1]->count, 5);
    // 12 - 5 = 7: the cell shows what is left to give. The bag's own record still holds the twelve
    // until the server takes the items.
    EXPECT_EQ(bagCell(kHealingDraught)->getData()->count, 7);
    EXPECT_EQ(compose()->getItemNum(kHealingDraught), 7);
    dragToMail(kIronHelm);
    EXPECT_EQ(warningLine(), "A mail carries two attachments at most.");
    EXPECT_EQ(compose()->attachments().size(), 2u);
    saveScreenshot("mail_compose");

    // Taken out again through its own detail, and back.
    tap("wup1");
    detail = waitForDetail();
    ASSERT_TRUE(detail);
    press(*detail, ItemFunction::RemoveFromMail);
    runFor(0.5);
    ASSERT_EQ(compose()->attachments().size(), 1u);
    EXPECT_FALSE(bagCell(kIronSword)->itemEmpty());
    // The sword was the first attachment and comes back behind the draughts, so the draughts now
    // lead. The body sent below relies on this when it expects 5 as the first amount.
    dragToMail(kIronSword);
    ASSERT_EQ(compose()->attachments().size(), 2u);

    // The note field keeps only a number once the keyboard leaves it.
    for (const auto& [typed, kept] : {std::pair{"12ab", "12"}, std::pair{"ab", "0"}, std::pair{"-5", "0"}}) {
        tap("display");
        // Five backspaces are more than the field ever holds here, so each round starts from an
        // empty field whatever the last one left.
        type(std::string("\b\b\b\b\b") + typed);
        EXPECT_EQ(LayoutView(compose()->getSurface()).textOf("display"), typed);
        tap("innerframe1");
        // The digits at the front are kept and the rest is dropped, so "12ab" becomes 12. Without
        // a digit at the front, as in "ab" or "-5", the field falls to 0.
        EXPECT_EQ(LayoutView(compose()->getSurface()).textOf("display"), kept) << typed;
    }

    // A friend picked from the list; the receiver field takes ten characters, and the keyboard goes with the
    // next tap.
    tap("insert");
    waitForReplies();
    auto* picker = findNode<FriendListUI>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->mode(), FriendListUI::kMailPicker);
    const auto& friends = picker->records();
    const auto corwin = std::ranges::find(friends, std::string("Corwin"), &ROLE_INFO::name);
    ASSERT_NE(corwin, friends.end());
    const int row = int(corwin - friends.begin());
    // Each friend's row has a component of this name, with the row's number as its tag. Asking the
    // picker whether the component lies within it keeps out a namesake elsewhere on the screen.
    for (auto* component : findAll<qv_uiedit::UEComponent>()) {
        if (component->getName() == "xuanzhong" && component->getTag() == row &&
            picker->findChildRecursion(component)) {
            tap(*component);
            break;
        }
    }
    runFrames(2);
    EXPECT_EQ(findNode<FriendListUI>(), nullptr);
    EXPECT_EQ(compose()->receiverName(), "Corwin");
    tap("column1");
    // Six backspaces remove Corwin. Of the new name ten characters are kept, the space included,
    // which gives "Aldric the"; the four backspaces that follow cut it to Aldric, a name the
    // server knows.
    type("\b\b\b\b\b\bAldric the Bold One");
    EXPECT_EQ(compose()->receiverName(), "Aldric the");
    type("\b\b\b\b");
    tap("innerframe1");
    tap("sendout");
    const sample::Request sent = server.next(0x4802);
    // The receiver, the title "mail", the empty body and two attachments of an id and an amount each, no
    // money.
    const Bytes head = Packet(0).u32(0).string("Aldric").u8(2).string("mail").string("").u16(2).body;
    // Behind the head come two attachments of 8 bytes of id and 2 of amount each, then two money
    // amounts of 4 bytes: 20 + 8 = 28 bytes in all.
    ASSERT_EQ(sent.body.size(), head.size() + 2 * (8 + 2) + 8);
    EXPECT_EQ(Bytes(sent.body.begin(), sent.body.begin() + long(head.size())), head);
    // Eight bytes past the head skip the first attachment's id, so these two bytes are its amount.
    EXPECT_EQ(Bytes(sent.body.begin() + long(head.size()) + 8, sent.body.begin() + long(head.size()) + 10),
              Packet(0).u16(5).body);
    EXPECT_EQ(Bytes(sent.body.end() - 8, sent.body.end()), Packet(0).u32(0).u32(0).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your mail has been sent.");
    EXPECT_TRUE(compose()->attachments().empty());
    EXPECT_EQ(compose()->receiverName(), "Aldric");
    EXPECT_EQ(bagCell(kHealingDraught)->getData()->count, 7) << "refilled from the bag, which gave five";
    EXPECT_EQ(userData().getPacksack()->getItem(kIronSword), nullptr);

    tap("shouxin");
    EXPECT_TRUE(server.received(0x4804)) << "each turn to the inbox asks again";
    waitForReplies();
    EXPECT_EQ(openMail()->senderName, "Aldric");
    EXPECT_EQ(openMail()->items.size(), 2u);
    // With the inbox shown, the item detail attaches nothing to the mail beneath it.
    PropItemDisplay* draught = userData().getPacksack()->getItem(kHealingDraught);
    ASSERT_NE(draught, nullptr);
    EXPECT_FALSE(MailMenuUI::getInstance()->addItem(draught, 1));
    EXPECT_TRUE(compose()->attachments().empty());
}

TEST_F(MailScreen, APopUpThatTheMailDidNotOpenNeitherAttachesNorGivesBack) {
    // Opened in the mail's contexts but not from the mail: the item stays where it is.
    engine::Ref<ItemDetail> toAttach(
        ItemDetail::roleBagAndEquipNode(MainController::userData->getPacksack()->getItem(kIronHelm),
                                        ItemContext::BagBesideMail, true, false));
    openScreen(toAttach);
    ASSERT_TRUE(runUntil([&] { return toAttach->getDetail() != nullptr; }));
    // The pop-up is hidden before the inbox is opened by a tap, so that it does not lie over the
    // icon. The reference keeps it alive, and its functions can still be called later.
    toAttach->setVisible(false);
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    dragToMail(kIronSword);
    ASSERT_EQ(compose()->attachments().size(), 1u);
    engine::Ref<ItemDetail> toGiveBack(ItemDetail::roleBagAndEquipNode(
        compose()->attachments()[0].get(), ItemContext::MailAttachment, true, false));
    openScreen(toGiveBack);
    runFor(0.6);
    // The two calls below mean something only if neither pop-up has the mail screen as its father,
    // since that is what should keep them from acting on the mail.
    for (ItemDetail* popUp : {toAttach.get(), toGiveBack.get()})
        ASSERT_NE(popUp->getFather(), MailMenuUI::getInstance());

    toAttach->doFunction(ItemFunction::AttachToMail);
    toGiveBack->doFunction(ItemFunction::RemoveFromMail);
    runFor(0.5);
    EXPECT_EQ(compose()->attachments().size(), 1u);
    EXPECT_FALSE(bagCell(kIronHelm)->itemEmpty());
    EXPECT_TRUE(bagCell(kIronSword)->itemEmpty());
}

TEST_F(MailScreen, AStackDroppedOnAFullMailLeavesNoUnseenHolderOnceItsCountIsRefused) {
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    dragToMail(kIronSword);
    dragToMail(kIronHelm);
    ASSERT_EQ(compose()->attachments().size(), 2u);
    // The mail is full already, but a stack asks for its count first. The refusal comes only after
    // the number has been entered.
    dragToMail(kHealingDraught);
    ASSERT_TRUE(runUntil([&] { return findNode<NumInput>() != nullptr; }));
    tap("5");
    tap("enter");
    runFor(0.5);
    EXPECT_EQ(warningLine(), "A mail carries two attachments at most.");
    EXPECT_EQ(compose()->attachments().size(), 2u);
    // All twelve are still in the cell: a refused count sets nothing aside.
    EXPECT_EQ(bagCell(kHealingDraught)->getData()->count, 12);
    // The holder was never seen: refused, it ends rather than lie over the mail.
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
    tap("wup1");
    EXPECT_NE(waitForDetail(), nullptr) << "the mail still answers a tap";
}

TEST_F(MailScreen, TheSameItemAttachedAgainAddsToItsAttachmentAndAnotherPieceOfItsKindDoesNot) {
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    MailMenuUI& screen = *MailMenuUI::getInstance();
    PropItemDisplay* draught = userData().getPacksack()->getItem(kHealingDraught);
    ASSERT_NE(draught, nullptr);
    // The same record is handed over twice, so the counts are added, 2 + 3 = 5, and the second
    // place in the mail stays free.
    EXPECT_TRUE(screen.addItem(draught, 2));
    EXPECT_TRUE(screen.addItem(draught, 3));
    ASSERT_EQ(compose()->attachments().size(), 1u);
    EXPECT_EQ(compose()->attachments()[0]->count, 5);
    // Another piece of the same kind from another slot is an attachment of its own, and fills the mail.
    engine::Ref<PropItemDisplay> second = draught->clone();
    second->slot = kIronHelm;
    // Slot and unit id are changed on the copy while the kind stays the same, which shows that
    // being of one kind is not enough to be joined. The bag's own record is untouched.
    second->unitId = UnitId(draught->unitId.toNumber() + 1000);
    EXPECT_TRUE(screen.addItem(second.get(), 1));
    ASSERT_EQ(compose()->attachments().size(), 2u);
    EXPECT_EQ(compose()->attachments()[1]->count, 1);
    EXPECT_FALSE(screen.addItem(userData().getPacksack()->getItem(kIronSword), 1));
    EXPECT_EQ(warningLine(), "A mail carries two attachments at most.");
}

TEST_F(MailScreen, AnAttachmentDraggedOutOfTheMailGoesBackToTheBagAndOneDroppedOnItStays) {
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    dragToMail(kIronSword);
    dragToMail(kIronHelm);
    ASSERT_EQ(compose()->attachments().size(), 2u);
    ASSERT_TRUE(bagCell(kIronSword)->itemEmpty());
    const auto cellOf = [](const char* place) {
        for (auto* child : LayoutView(compose()->getSurface()).get(place)->getChildren())
            if (auto* cell = dynamic_cast<ItemShow*>(child))
                return cell;
        // The cast is needed because all returns of a lambda without a declared return type must
        // have the same type, and a bare nullptr would not be an ItemShow pointer.
        return static_cast<ItemShow*>(nullptr);
    };
    ASSERT_TRUE(cellOf("wup1") && cellOf("wup2"));

    // Within the mail area nothing happens.
    drag(viewRect(*cellOf("wup1")).centre(), centreOf("innerframe1"), 0.2);
    // A hold of 0.2 s is enough to lift an attachment. The long hold is needed only for the slots
    // of the bag's pages.
    runFor(0.5);
    ASSERT_EQ(compose()->attachments().size(), 2u);

    // Onto the bag: the first attachment leaves, the second takes its cell, and the bag's cell is whole
    // again.
    drag(viewRect(*cellOf("wup1")).centre(), centreOf("packsack"), 0.2);
    runFor(0.5);
    ASSERT_EQ(compose()->attachments().size(), 1u);
    // The helm has moved from index 1 to 0, so an index remembered from before the removal now
    // means another item.
    EXPECT_EQ(compose()->attachments()[0]->slot, kIronHelm);
    EXPECT_FALSE(bagCell(kIronSword)->itemEmpty());
    EXPECT_EQ(cellOf("wup1")->getData()->count, compose()->attachments()[0]->count);
    EXPECT_TRUE(cellOf("wup2")->itemEmpty());
    EXPECT_EQ(findNode<ItemDetail>(), nullptr) << "the holder that took it out has closed";
}

TEST_F(MailScreen, TheBodyFillsTheLetterAreaWithinItsMarginInWhiteAndHoldsAHundredCharacters) {
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    auto* area = LayoutView(compose()->getSurface()).get("annex");
    ASSERT_TRUE(area);
    TextInputAreaUI* body = nullptr;
    for (auto* child : area->getChildren())
        if (auto* found = dynamic_cast<TextInputAreaUI*>(child))
            body = found;
    ASSERT_TRUE(body);
    EXPECT_EQ(body->getPosition(), engine::Point(10, 10));
    // A margin of 10 on both sides takes 20 off the width and the height.
    EXPECT_EQ(body->getContentSize().width, area->getContentSize().width - 20);
    EXPECT_EQ(body->getContentSize().height, area->getContentSize().height - 20);
    const qv::TextAttribute style = body->getTextAttribute();
    EXPECT_EQ(style.color, qv::COLOR_WHITE);
    EXPECT_EQ(style.size, 16);
    EXPECT_EQ(style.face, "fonts/123.ttf");
    EXPECT_EQ(body->getTextLayer()->getAnchor(), qv::TextAnchor::Left);

    tap("annex");
    // The last character is typed by itself into a field that already holds its hundred, so what
    // is tested is the limit and not the handling of one long text.
    type(std::string(100, 'a'));
    type("b");
    tap("innerframe1");
    EXPECT_EQ(compose()->bodyText(), std::string(100, 'a'));
}

TEST_F(MailScreen, ASpacedBodyIsSentAndASentMailRefillsTheBagCellsFromTheBag) {
    openInbox();
    tap("xiexin");
    runFrames(2);
    ASSERT_TRUE(compose());
    compose()->setName("Aldric");
    compose()->setBodyText("   ");
    // The icon must be gone before the mail is sent, or its showing afterwards could not be put
    // down to the new letter.
    ASSERT_FALSE(isShown("youjian")) << "the inbox has been opened";
    tap("sendout");
    EXPECT_TRUE(server.received(0x4802)) << "a body of spaces is not empty";
    waitForReplies();
    EXPECT_EQ(compose()->bodyText(), "");
    EXPECT_TRUE(isShown("youjian")) << "the letter to the own name waits unread";

    // A reply that the bag has not yet followed: the cell shows the bag's own record again.
    dragToMail(kIronSword);
    ASSERT_EQ(compose()->attachments().size(), 1u);
    ASSERT_TRUE(bagCell(kIronSword)->itemEmpty());
    compose()->setBodyText("For the road");
    // The refusal comes with an attachment and a text on the page, so that the player can correct
    // the name and send the same mail again.
    push(refused(Packet(0x4803).string("No role of that name.")));
    EXPECT_EQ(warningLine(), "No role of that name.");
    EXPECT_EQ(compose()->attachments().size(), 1u) << "a refused mail leaves the page as it was";
    EXPECT_EQ(compose()->bodyText(), "For the road");
    // No request went out for this answer, so the server has not taken the sword and the bag still
    // has its record. The cell filling again shows that it is drawn from that record and not from
    // what was attached.
    push(Packet(0x4803));
    EXPECT_TRUE(compose()->attachments().empty());
    EXPECT_EQ(compose()->bodyText(), "");
    EXPECT_EQ(compose()->receiverName(), "Aldric");
    EXPECT_FALSE(bagCell(kIronSword)->itemEmpty());
    EXPECT_EQ(compose()->getItemNum(kIronSword), userData().getPacksack()->getItem(kIronSword)->count);
}

} // namespace
} // namespace test
