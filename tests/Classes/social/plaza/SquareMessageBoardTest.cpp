// The plaza's message boards: the own one with its two tabs, deleting and clearing, and another player's,
// written on with expressions.

#include "Classes/social/plaza/board/SquareMessageBoard.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/SquareChatExpression.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareFlowers.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/MenuPlacement.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;

// Shared ground for the board tests. It starts a game, gives the player a plaza profile and the id
// 100, and offers helpers that read a board by what its layout shows instead of by its private
// state.
class Boards : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The name given here comes back as the author of the player's own posts, so tests that
        // look for "Quill" depend on it. The replies are handled before the id is set.
        SendHandler::squareDataModifyRq("Quill", 2, 2, 4);
        waitForReplies();
        // The own board asks for its lists with this id, which is why requests in the tests carry
        // 64000000: 100 is 0x64, lowest byte first. A link with id=100 counts as the player's own
        // message for the same reason.
        SquareCacheData::getInstance()->id = 100;
    }

    static std::vector<std::string> contents(const std::vector<SquareChatData>& messages) {
        std::vector<std::string> texts;
        for (const SquareChatData& message : messages)
            texts.push_back(message.content);
        return texts;
    }

    /// The first child of that kind that the board put into its chat box.
    template <typename Kind> static Kind* inChatBox(const SquareMessageBoard& board) {
        // A missing box and a box without such a child both end in null, so callers have to check.
        // The child stays owned by the box and is looked up afresh on each call, as the board may
        // change its children between two steps.
        if (const auto* box = LayoutView(board.getSurface()).get("chatbox"))
            for (engine::Node* child : box->getChildren())
                if (auto* found = dynamic_cast<Kind*>(child))
                    return found;
        return nullptr;
    }

    /// What the draft's preview shows, without the line break at its end.
    static std::string preview(const SquareMessageBoard& board) {
        const TextShow* shown = inChatBox<TextShow>(board);
        // A missing preview gives a text of its own, so a comparison with an empty string fails
        // instead of passing by accident or reading through null.
        std::string text = shown ? shown->displayedText() : "no preview";
        while (!text.empty() && text.back() == '\n')
            text.pop_back();
        return text;
    }

    // What the draft's input field holds. As with the preview, a missing field gives words that
    // differ from an empty one.
    static std::string input(const SquareMessageBoard& board) {
        const TextInputUI* field = inChatBox<TextInputUI>(board);
        return field ? field->getString() : "no input";
    }
};

constexpr char kBoardLayout[] = "guangchang/ui_gc_liuyanban.gui.xml";

// Follows one own board through its whole use. The steps build on each other: the message deleted
// on the first tab is the reason one player message is left at the end.
TEST_F(Boards, TheOwnBoardDeletesAndClearsEachTabAndLoadsTheSystemTabOnce) {
    auto* board = SquareMessageBoardUser::create();
    openScreen(board);
    waitForReplies();
    EXPECT_EQ(server.next(0x7513).body, fromHex("64000000"));
    EXPECT_FALSE(isShown("dk3"));
    EXPECT_TRUE(isShown("b4"));
    EXPECT_FALSE(isShown("b5"));
    EXPECT_THAT(contents(board->playerMessages()),
                testing::ElementsAre("Welcome to the plaza! /03", "Nice card."));
    saveScreenshot("plaza_own_board");

    // Another's name offers following, flowers and deleting; the player's own name only deleting.
    board->textLink("tag=3|id=5|name=Orrin|", {300, 200});
    runFrames(2);
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    EXPECT_EQ(findNode<FunctionMenu>()->getOptionCount(), 3u);
    // The menu has to be gone before the next link, or the search for a menu could find this one
    // again.
    leaveMenu();
    board->textLink("tag=9|id=100|name=Quill|", {300, 200});
    runFrames(2);
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    EXPECT_EQ(findNode<FunctionMenu>()->getOptionCount(), 1u);
    leaveMenu();

    board->textLink("tag=3|id=5|name=Orrin|", {300, 200});
    runFrames(2);
    tapMenuEntry(FunctionMenu::kSquareDeleteOwn);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Delete this message?");
    confirm();
    waitForReplies();
    // The delete carries the tag from the link, 3, and not the author's id, 5. The remaining
    // message shows that tag 3 belonged to "Nice card."
    EXPECT_EQ(server.next(0x7519).body, fromHex("03000000"));
    EXPECT_THAT(contents(board->playerMessages()), testing::ElementsAre("Welcome to the plaza! /03"));

    tap("z2");
    waitForReplies();
    EXPECT_EQ(board->currentTab(), SquareMessageBoard::kSystemMessages);
    // The first visit to the system tab asks for its list with the owner's id, 100. Going back and
    // forth afterwards sends no second request, as the check after the next two taps shows.
    EXPECT_EQ(server.next(0x7515).body, fromHex("64000000"));
    EXPECT_EQ(board->systemMessages().size(), 1u);
    EXPECT_TRUE(isShown("b5"));
    EXPECT_FALSE(isShown("b4"));
    tap("z1");
    tap("z2");
    EXPECT_FALSE(server.received(0x7515));
    // The tab buttons are one group: checking one unchecks the other.
    LayoutView tabs(board->getSurface());
    // The check is set on the button itself, so this tests the group in the layout and not the
    // board's handling of a tap.
    tabs.get<ui::UEPToggleButton>("z1")->setChecked(true);
    EXPECT_FALSE(tabs.get<ui::UEPToggleButton>("z2")->getIsChecked());
    // Puts the check back on the system tab, since the clear button used next belongs to that tab.
    tap("z2");

    // Clearing the system tab leaves the player messages.
    tap("b5");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    // Clearing uses the same request as deleting one system message, with the tag 0 standing for
    // all of them.
    EXPECT_EQ(server.next(0x751B).body, fromHex("00000000"));
    EXPECT_TRUE(board->systemMessages().empty());
    EXPECT_EQ(board->playerMessages().size(), 1u);
}

// Covers two rules of the tabs: which button counts as a tab button, and that an arriving list is
// stored at once but drawn when its own tab is shown.
TEST_F(Boards, ATabButtonGoesToTheTabOfItsUserTagAndAListWaitsForItsTab) {
    auto* board = SquareMessageBoardUser::create();
    openScreen(board);
    waitForReplies();
    LayoutView view(board->getSurface());
    qv::UIScrollView* pane = view.scrollView("lk1");
    ASSERT_NE(pane, nullptr);
    // The pane holds one component for each message of the shown tab, so its count tells which
    // list is drawn.
    ASSERT_EQ(pane->getComponentCount(), 2);

    // "z2" with the user tag of the first tab is no tab button: "z" and its tag make another name.
    view.get("z2")->setUEUserTag(1);
    tap("z2");
    EXPECT_EQ(board->currentTab(), SquareMessageBoard::kPlayerMessages);
    EXPECT_FALSE(server.received(0x7515));
    // Tag and check go back to what they were, so that the later tap on "z2" is an ordinary switch
    // from the first tab.
    view.get("z2")->setUEUserTag(2);
    view.setChecked("z1", true);

    // A system list that comes while the player messages are shown stays out of the pane until its tab.
    Packet system(0x7516);
    // A list packet starts with the number of messages in one byte. Each message then has its tag,
    // its author's id, a byte, the name, the content and the time, which is left empty here.
    system.u8(3);
    for (uint32_t tag = 1; tag <= 3; ++tag)
        system.u32(tag).u32(0).u8(1).string("Plaza").string("Notice " + std::to_string(tag)).string("");
    push(system);
    EXPECT_EQ(board->systemMessages().size(), 3u);
    EXPECT_EQ(pane->getComponentCount(), 2);
    tap("z2");
    EXPECT_EQ(board->currentTab(), SquareMessageBoard::kSystemMessages);
    EXPECT_EQ(pane->getComponentCount(), 3);
    // The list that was pushed counts as loaded, so opening the tab for the first time sends no
    // request for it.
    EXPECT_FALSE(server.received(0x7515));

    // And a player list that comes while the system messages are shown waits in its turn.
    push(Packet(0x7514).u8(1).u32(7).u32(5).u8(1).string("Orrin").string("Late.").string(""));
    // The pushed list replaces the two earlier messages instead of joining them. The pane still
    // shows the three system messages until the first tab is tapped.
    EXPECT_EQ(board->playerMessages().size(), 1u);
    EXPECT_EQ(pane->getComponentCount(), 3);
    tap("z1");
    EXPECT_EQ(pane->getComponentCount(), 1);
}

// The sample's layout opens on the first tab with the writing bar shown; this one the other way round.
class BoardsOverAContraryLayout : public Boards {
protected:
    // The layout file is changed before the test body creates a board, so both boards are built
    // from the contrary settings and have to correct them themselves.
    void SetUp() override {
        Boards::SetUp();
        setInFile(kBoardLayout, "z1", "isChecked", "false");
        setInFile(kBoardLayout, "z2", "isChecked", "true");
        setVisibleInFile(kBoardLayout, "dk3", false);
    }
};

TEST_F(BoardsOverAContraryLayout, EitherBoardOpensOnItsFirstTabAndOnlyAnothersHasTheWritingBar) {
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own board" : "another's board");
        // The cast gives both branches of the conditional a common type; pointers to the two
        // derived boards would not convert to each other.
        SquareMessageBoard* board = own ? static_cast<SquareMessageBoard*>(SquareMessageBoardUser::create())
                                        : SquareMessageBoardPlayer::create(3);
        ASSERT_NE(board, nullptr);
        openScreen(board);
        waitForReplies();
        const LayoutView view(board->getSurface());
        EXPECT_TRUE(view.isChecked("z1"));
        EXPECT_FALSE(view.isChecked("z2"));
        EXPECT_EQ(isShown("dk3"), !own);
        // Each pass closes its board and lets some frames run, so the lookups of the next pass
        // meet the new board alone.
        board->setClosedEvent();
        runFrames(3);
    }
}

// Checks the geometry of the drawn messages first, then uses it to touch a real name on the
// screen, where other tests call the link handler directly.
TEST_F(Boards, TheBlocksLieOneUnderTheOtherAndAnAuthorsNameOpensItsMenuWhereTouched) {
    auto* board = SquareMessageBoardUser::create();
    openScreen(board);
    waitForReplies();
    // Without a time, a message starts with its author's name.
    Packet messages(0x7514);
    messages.u8(3);
    messages.u32(1).u32(6).u8(2).string("Tamsin").string("Short.").string("");
    messages.u32(2).u32(7).u8(1).string("Nyle");
    messages.string(
        "A long message that goes on and on about the fountain, the market, the old roads and the "
        "weather, so that it takes more than one line of the board.");
    messages.string("");
    messages.u32(3).u32(5).u8(1).string("Orrin").string("Last.").string("");
    push(messages);
    qv::UIScrollView* pane = LayoutView(board->getSurface()).scrollView("lk1");
    ASSERT_NE(pane, nullptr);
    const engine::ChildList blocks = pane->getComponents();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_GT(blocks[1]->getContentSize().height, blocks[0]->getContentSize().height) << "the long one wraps";
    // The expected top of the next block. It grows by a block's height and a gap of 10: with
    // heights of 30 and 60 the three blocks would start at 0, 40 and 110.
    float next = 0;
    for (const engine::Node* block : blocks) {
        ASSERT_NE(dynamic_cast<const TextShow*>(block), nullptr);
        EXPECT_EQ(block->getPositionX(), 0);
        EXPECT_EQ(block->getPositionY(), next);
        EXPECT_EQ(block->getContentSize().width, pane->getContentSize().width);
        next += block->getContentSize().height + 10;
    }

    const engine::Rect last = viewRect(*blocks[2]);
    // A point 12 to the right of the block's left edge, at half its height. It meets the name
    // because the message has no time in front of it and fits on one line.
    const engine::Point touched{last.origin.x + 12, last.centre().y};
    tap(touched);
    const FunctionMenu* menu = findNode<FunctionMenu>();
    ASSERT_NE(menu, nullptr) << "the name takes no touch";
    EXPECT_EQ(menu->getName(), "Orrin");
    ASSERT_FALSE(menu->items().empty());
    // The first entry carries the author's id, 5, and not the message's tag, 3. The two differ in
    // this packet so that a mix-up shows.
    EXPECT_EQ(menu->items().front().value, 5);
    const engine::Rect frame = viewRect(*find("kuang")->node);
    // The menu's frame is placed from the touched point and its own size, so the expected corner
    // is worked out from the same two values.
    EXPECT_EQ(frame.origin, menuCornerFor(touched, frame.size));
    tapMenuEntry(FunctionMenu::kSquareFlower);
    runFrames(2);
    EXPECT_NE(findNode<SquareFlowers>(), nullptr);
}

// Four ways to remove messages, each on a fresh board: one message or all of them, on either tab.
// Both tabs use the same pattern of tag or 0 in the body, but different requests and questions.
TEST_F(Boards, EachDeleteAndClearAsksInItsOwnWordsAndWaitsForItsAnswer) {
    struct Case {
        const char* tab;
        int32_t entry; ///< Of the author's menu; 0 for the tab's button.
        const char* button;
        const char* words;
        uint16_t request;
        const char* body;
    };
    for (const Case& c :
         {Case{"z1", FunctionMenu::kSquareDeleteOwn, "", "Delete this message?", 0x7519, "09000000"},
          Case{"z2", FunctionMenu::kSquareDeleteOther, "", "Delete this message from the plaza?", 0x751B,
               "09000000"},
          Case{"z1", 0, "b4", "Clear all messages?", 0x7519, "00000000"},
          Case{"z2", 0, "b5", "Clear all messages from the plaza?", 0x751B, "00000000"}}) {
        SCOPED_TRACE(testing::Message() << c.tab << " " << c.entry << c.button);
        auto* board = SquareMessageBoardUser::create();
        openScreen(board);
        waitForReplies();
        tap(c.tab);
        waitForReplies();
        // An entry other than 0 goes through the author's menu for message 9, and so expects
        // 09000000. With 0 the tab's clear button is tapped and the body is zero.
        if (c.entry) {
            board->textLink("tag=9|id=5|name=Orrin|", {300, 200});
            runFrames(2);
            ASSERT_TRUE(tapMenuEntry(c.entry));
        } else {
            tap(c.button);
        }
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), c.words);
        // With no packets to reply, the request stays unanswered and the wait can be seen after
        // confirming. This has to be set before the confirmation, which sends the request.
        server.replyTo(c.request, std::vector<Packet>{});
        confirm();
        EXPECT_EQ(server.next(c.request).body, fromHex(c.body));
        EXPECT_TRUE(netWaitShown());
        // The same request comes up again in a later case, so its usual reply is put back. The
        // wait is closed by hand because no answer will end it.
        server.restore(c.request);
        closeNetWait();
        board->setClosedEvent();
        runFrames(3);
    }
}

TEST_F(Boards, TheOpeningAndTheSystemTabWaitForTheirLists) {
    // Silenced before either board is created, since opening a board already sends this request.
    server.replyTo(0x7513, std::vector<Packet>{});
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own board" : "another's board");
        SquareMessageBoard* board = own ? static_cast<SquareMessageBoard*>(SquareMessageBoardUser::create())
                                        : SquareMessageBoardPlayer::create(3);
        openScreen(board);
        EXPECT_EQ(server.next(0x7513).type, 0x7513);
        EXPECT_TRUE(netWaitShown());
        closeNetWait();
        board->setClosedEvent();
        runFrames(3);
    }
    // The last board gets its opening list as usual. Its first wait is over by then, so the wait
    // seen after tapping "z2" comes from the system list.
    server.restore(0x7513);

    openScreen(SquareMessageBoardUser::create());
    waitForReplies();
    server.replyTo(0x7515, std::vector<Packet>{});
    tap("z2");
    EXPECT_EQ(server.next(0x7515).type, 0x7515);
    EXPECT_TRUE(netWaitShown());
    server.restore(0x7515);
}

TEST_F(Boards, AnAuthorsMenuOffersWhatItsBoardAndTabAllow) {
    using Items = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        bool own;
        const char* tab;
        Items items; ///< Item type and value.
    };
    // The entries valued 5 act on the author, the one valued 9 on the message. The last entry's
    // type differs between the own board's tabs, and another player's board has no such entry.
    for (const Case& c :
         {Case{true, "z1", Items{{30, 5}, {31, 5}, {32, 9}}},
          Case{true, "z2", Items{{30, 5}, {31, 5}, {33, 9}}}, Case{false, "z1", Items{{30, 5}, {31, 5}}}}) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", tab " << c.tab);
        SquareMessageBoard* board = c.own ? static_cast<SquareMessageBoard*>(SquareMessageBoardUser::create())
                                          : SquareMessageBoardPlayer::create(3);
        openScreen(board);
        waitForReplies();
        tap(c.tab);
        waitForReplies();
        board->textLink("tag=9|id=5|name=Orrin|", {300, 200});
        runFrames(2);
        auto* menu = findNode<FunctionMenu>();
        ASSERT_NE(menu, nullptr);
        // The menu's items are copied into pairs so that one comparison covers their number,
        // order, types and values.
        Items items;
        for (const FunctionMenuItem& item : menu->items())
            items.emplace_back(item.id, item.value);
        EXPECT_EQ(items, c.items);
        EXPECT_EQ(menu->getName(), "Orrin");
        leaveMenu();
        board->setClosedEvent();
        runFrames(3);
    }
}

// A successful follow is announced on both boards. A refusal ends the wait on both, but its text
// appears on the own board alone.
TEST_F(Boards, AFollowIsToldOnEitherBoardAndARefusalOnlyOnTheOwn) {
    struct Case {
        bool own;
        uint8_t result;
        const char* warning;
    };
    for (const Case& c :
         {Case{true, 0, "You follow this player now."}, Case{false, 0, "You follow this player now."},
          Case{true, 1, "Not now."}, Case{false, 1, ""}}) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", result " << int(c.result));
        SquareMessageBoard* board = c.own ? static_cast<SquareMessageBoard*>(SquareMessageBoardUser::create())
                                          : SquareMessageBoardPlayer::create(3);
        openScreen(board);
        waitForReplies();
        // A warning left from an earlier pass would otherwise be read as this pass's result, above
        // all in the last case, which expects none.
        TopMessage::getInstance()->closeWarning();
        // The reply is chosen before the entry is touched. It is either a refusal with its text,
        // or an answer with the followed player's id, 5, and the byte 1.
        server.replyTo(0x750D,
                       c.result ? refused(Packet(0x750E).string("Not now.")) : Packet(0x750E).u32(5).u8(1));
        board->textLink("tag=9|id=5|name=Orrin|", {300, 200});
        runFrames(2);
        // The wait shows as the finger lifts from the entry, before the server's answer can come.
        const engine::Node* follow = menuEntry(FunctionMenu::kSquareConcern);
        ASSERT_NE(follow, nullptr);
        const engine::Point at = viewRect(*follow).centre();
        // The touch is sent in two halves so that the wait can be checked right after the finger
        // lifts. A helper that also ran frames might let the reply end the wait first.
        touch(engine::TouchPhase::Began, at);
        runFrames(1);
        touch(engine::TouchPhase::Ended, at);
        EXPECT_TRUE(netWaitShown());
        waitForReplies();
        EXPECT_EQ(server.next(0x750D).body, fromHex("05000000 01"));
        EXPECT_FALSE(netWaitShown());
        EXPECT_EQ(warningLine(), c.warning);
        board->setClosedEvent();
        runFrames(3);
    }
}

// A refused list, delete or clear is told in red and leaves both lists as they were, even where its bytes
// would read as an empty list or a clear.
TEST_F(Boards, ARefusedListOrDeleteKeepsTheMessages) {
    auto* board = SquareMessageBoardUser::create();
    openScreen(board);
    waitForReplies();
    // Both lists are loaded first, so that each refusal below has messages it could wrongly
    // remove.
    tap("z2");
    waitForReplies();
    ASSERT_EQ(board->playerMessages().size(), 2u);
    ASSERT_EQ(board->systemMessages().size(), 1u);
    // A type to refuse with a text, and the same type with a body that would empty a list if it
    // were read as a normal answer: a count of 0, or the tag 0 for all.
    struct Case {
        MessageType type;
        Packet asAnswer;
    };
    for (const Case& c : {Case{0x7514, Packet(0x7514).u8(0)}, Case{0x7516, Packet(0x7516).u8(0)},
                          Case{0x751A, Packet(0x751A).u32(0)}, Case{0x751C, Packet(0x751C).u32(0)}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.type);
        push(refused(Packet(c.type).string("Not now.")));
        EXPECT_EQ(warningLine(), "Not now.");
        EXPECT_EQ(warningColour(), 0xff0000u);
        // Closed before the second refusal is pushed, so each case starts without the warning of
        // the one before.
        TopMessage::getInstance()->closeWarning();
        push(refused(c.asAnswer));
        EXPECT_EQ(board->playerMessages().size(), 2u);
        EXPECT_EQ(board->systemMessages().size(), 1u);
    }
}

TEST_F(Boards, ARedrawnTabStartsFromItsFirstMessage) {
    auto* board = SquareMessageBoardUser::create();
    openScreen(board);
    waitForReplies();
    Packet messages(0x7514);
    messages.u8(30);
    for (uint32_t tag = 1; tag <= 30; ++tag)
        messages.u32(tag).u32(5).u8(1).string("Orrin").string("Message " + std::to_string(tag)).string("");
    push(messages);
    ASSERT_EQ(board->playerMessages().size(), 30u);
    qv::UIScrollView* pane = LayoutView(board->getSurface()).scrollView("lk1");
    ASSERT_NE(pane, nullptr);
    // Scrolls down first, and the assertion after it makes sure the view really moved. Without
    // that, the check for 0 at the end would prove nothing.
    pane->lookAt(0, 400);
    ASSERT_GT(pane->getViewPortRect().y, 0);

    // The answer to a delete is pushed without a request. It removes message 30 and redraws the
    // tab, which must bring the view back to the top.
    push(Packet(0x751A).u32(30));
    EXPECT_EQ(board->playerMessages().size(), 29u);
    EXPECT_EQ(pane->getViewPortRect().y, 0);
}

// Follows one board of player 3 from opening to closing. The draft is carried from step to step,
// so changing one step alters the lengths expected further down.
TEST_F(Boards, AnotherPlayersBoardTakesADraftWithExpressions) {
    PublicConst::getInstance()->init();
    auto* board = SquareMessageBoardPlayer::create(3);
    openScreen(board);
    waitForReplies();
    EXPECT_EQ(server.next(0x7513).body, fromHex("03000000"));
    EXPECT_FALSE(isShown("b4"));
    EXPECT_FALSE(isShown("b5"));
    EXPECT_THAT(contents(board->playerMessages()), testing::ElementsAre("See you at the fountain /01"));

    // The player's own messages offer nothing here.
    board->textLink("tag=9|id=100|name=Quill|", {300, 200});
    runFrames(2);
    // Another player's board opens no menu at all for the player's own name, whereas the own board
    // offers deleting.
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);

    tap("z2");
    // The tap is turned down: the board stays on its tab, and the check, which the tap would have
    // moved to "z2", is back on "z1".
    EXPECT_EQ(board->currentTab(), SquareMessageBoard::kPlayerMessages);
    EXPECT_TRUE(LayoutView(board->getSurface()).isChecked("z1"));
    EXPECT_FALSE(LayoutView(board->getSurface()).isChecked("z2"));
    EXPECT_EQ(warningLine(), "Only the owner reads the plaza's messages.");
    EXPECT_FALSE(server.received(0x7515));
    tap("b3");
    EXPECT_EQ(warningLine(), "Write something first.");
    EXPECT_FALSE(server.received(0x7517));

    // The input takes at most 30 characters. Let go, it hands them to the draft, which the preview shows;
    // touched again, it takes the draft back.
    tap("chatbox");
    type(std::string(40, 'a'));
    tap("chatbox");
    EXPECT_EQ(board->getDraft(), std::string(30, 'a'));
    EXPECT_EQ(input(*board), "");
    EXPECT_EQ(preview(*board), std::string(30, 'a'));
    tap("chatbox");
    EXPECT_EQ(input(*board), std::string(30, 'a'));
    EXPECT_EQ(preview(*board), "");
    // Thirty backspaces wipe the thirty letters that the input took back, so the draft becomes
    // "Hi" alone.
    type(std::string(30, '\b') + "Hi");
    tap("chatbox");
    EXPECT_EQ(board->getDraft(), "Hi");
    board->onExpressionSelected(1);
    // Expression 1 adds its code, "/01", while 20 adds nothing, so the draft ends as "Hi/01".
    board->onExpressionSelected(20);
    EXPECT_EQ(board->getDraft(), "Hi/01");
    // The code shows as its face.
    EXPECT_THAT(preview(*board), testing::StartsWith("Hi"));
    EXPECT_THAT(preview(*board), testing::Not(testing::HasSubstr("/01")));
    qv::TextAttribute look;
    ASSERT_TRUE(inChatBox<TextShow>(*board)->getLayer()->getText().getAttribute(0, look));
    EXPECT_EQ(look.size, 20) << "a draft with expressions is previewed at size 20";
    saveScreenshot("plaza_board_draft");
    tap("b3");
    waitForReplies();
    // The body starts with the board's owner, 3, then the text's length, 5, in two bytes, lowest
    // first, then "Hi/01" as 48 69 2f 30 31. The face travels as its code.
    EXPECT_EQ(server.next(0x7517).body, fromHex("03000000 0500 48692f3031 45"));
    EXPECT_EQ(board->getDraft(), "");
    EXPECT_EQ(preview(*board), "");
    // The post joins the one message already there and stands in front of it, so the newest
    // message has index 0.
    ASSERT_EQ(board->playerMessages().size(), 2u);
    EXPECT_EQ(board->playerMessages()[0].content, "Hi/01");
    EXPECT_EQ(board->playerMessages()[0].name, "Quill");
    // A post waits for nothing, so its reply leaves another request's wait shown.
    showNetWait();
    push(Packet(0x7518).u32(8).u32(100).u8(2).string("Quill").string("Again").string(""));
    EXPECT_EQ(board->playerMessages()[0].content, "Again");
    // A refused post adds nothing, whatever its bytes would read as.
    push(refused(Packet(0x7518).u32(9).u32(100).u8(2).string("Quill").string("Lost").string("")));
    EXPECT_EQ(board->playerMessages()[0].content, "Again");
    EXPECT_EQ(board->playerMessages().size(), 3u);
    EXPECT_TRUE(netWaitShown());
    closeNetWait();

    // The board's button opens the picker, whose faces go into the draft.
    tap("expression");
    // The reference keeps the picker alive after it leaves the screen, so its closed state can
    // still be read. It also keeps its address from being reused, which the comparison with the
    // second picker relies on.
    const engine::Ref<SquareChatExpression> picker(findNode<SquareChatExpression>());
    ASSERT_TRUE(picker);
    tap("usertag");
    EXPECT_THAT(board->getDraft(), testing::StartsWith("/"));
    EXPECT_EQ(board->getDraft().size(), 3u);
    tap("close");
    EXPECT_TRUE(picker->getClosed());

    // Expressions stop once the draft is past 36 characters.
    for (int count = 0; count < 14; ++count)
        board->onExpressionSelected(2);
    // The draft starts with one code of 3 characters. Eleven more bring it to 36, the twelfth
    // still goes in and makes 39, and the last two of the fourteen are turned away.
    EXPECT_EQ(board->getDraft().size(), 39u);
    // At 36 characters one more went in; at 37 none does.
    tap("chatbox");
    // Forty backspaces are more than the 39 characters of the draft, so the 28 letters start from
    // nothing.
    type(std::string(40, '\b') + std::string(28, 'a'));
    tap("chatbox");
    ASSERT_EQ(board->getDraft(), std::string(28, 'a'));
    for (int count = 0; count < 4; ++count)
        board->onExpressionSelected(2);
    // Three codes take the draft from 28 to 31, 34 and 37. The length is checked before adding, so
    // the fourth is turned away.
    EXPECT_EQ(board->getDraft().size(), 37u);

    // A picker still open above the board leaves the stack with it.
    tap("expression");
    const engine::Ref<SquareChatExpression> open(findNode<SquareChatExpression>());
    ASSERT_TRUE(open);
    ASSERT_NE(open.get(), picker.get());
    // The board is closed while its picker is still open. After a few frames neither may be found.
    board->setClosedEvent();
    runFrames(3);
    EXPECT_EQ(findNode<SquareMessageBoardPlayer>(), nullptr);
    EXPECT_EQ(findNode<SquareChatExpression>(), nullptr);
}

} // namespace
} // namespace test
