// The position titles, their editor and the position dialog, opened as the leader opens them.

#include "Classes/legion/positions/LegionPower.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/legion/frame/LegionGetInfo.h"
#include "Classes/legion/positions/LegionAuth.h"
#include "Classes/legion/positions/LegionDiy.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Drives the title page, its editor and the position dialog against the sample server. The fixture
// seats the player in a guild at the rank held in position, so a derived fixture changes that one
// value and keeps the helpers. Tests open a screen, tap its controls by their layout names, then
// compare the request that reached the server with what the screen shows after the reply. Replies
// and closing screens take effect over later frames, so checks on the screen follow waitForReplies
// or runFrames.
class Positions : public InGame {
protected:
    void prepare(sample::Realm& realm) override { sample::joinListedGuild(realm, position); }

    // The first wait settles requests still open from entering the game; the second lets the
    // page's own title request be answered. A test that silences 0x3884 beforehand gets the page
    // back still hidden.
    LegionPower* openTitles() {
        waitForReplies();
        LegionPower* page = LegionPower::create();
        openScreen(page);
        waitForReplies();
        runFrames(2);
        return page;
    }

    // An untouched input holds no text, so a title already in force can be seen only in the
    // placeholder. The calls step from the layout's node through its wrapper to the engine's
    // field.
    std::string placeholderOf(LegionDiy& editor, const std::string& input) {
        const LayoutView view(editor.getSurface());
        return view.get<qv_uiedit::UETextInput>(input)->getTextField()->getTextField()->getPlaceHolder();
    }

    // Without rows, four choosable ones are made. Rows and positions are numbered apart: rows 1 to
    // 3 stand for positions 1 to 3, but row 4 stands for position 6, so positions 4 and 5 have no
    // row.
    LegionAuth* openDialog(int32_t memberPosition, std::vector<LAuths> rows = {}) {
        waitForReplies();
        if (rows.empty()) {
            for (const char* name : {"Deputy", "Elder", "Captain", "Recruit"})
                rows.push_back({.rowText = name, .numberText = "0/2", .state = 1});
        }
        LegionAuth* dialog = LegionAuth::create(rows, 9001, memberPosition);
        openScreen(dialog);
        runFrames(2);
        return dialog;
    }

    bool checked(LegionAuth& dialog, const std::string& toggle) {
        return LayoutView(dialog.getSurface()).isChecked(toggle);
    }

    // Zero is the leader, and a smaller number is a higher rank. It must be set before prepare
    // runs, since the guild is joined with it there.
    uint8_t position = 0;
};

TEST_F(Positions, TheLeaderOpensTheTitlesFromTheGuildsInformation) {
    waitForReplies();
    LegionManager::Intance()->LM_LegionInfo();
    waitForReplies();
    runFrames(2);
    tap("chenghao");
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<LegionPower>(), nullptr);
    EXPECT_TRUE(showsText("Captain"));
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<LegionPower>(), nullptr);
    EXPECT_NE(findNode<LegionGetInfo>(), nullptr);
    // Closing the titles took one screen off and left the information frame; one press back must
    // now be enough to close that frame too.
    pressBack();
    runFrames(2);
    EXPECT_EQ(findNode<LegionGetInfo>(), nullptr) << "the frame is the top of its stack again";
}

// Follows a rename all the way round: the editor sends five strings, the server accepts, the
// editor closes, and the page asks for the titles again. The last part withholds the answer to see
// the wait and the refusal.
TEST_F(Positions, TheTitlesShowOnceTheyArriveAndARenameIsShownAfterTheServerTakesIt) {
    LegionPower* page = openTitles();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->titles().size(), 5u);
    // Labels are numbered from 1 and the leader's title is the first, so the deputy at position 1
    // stands in label 2.
    EXPECT_EQ(textOf("2"), "Deputy");
    EXPECT_EQ(textOf("5"), "Recruit");
    saveScreenshot("guild_titles");

    tap("diy");
    runFrames(2);
    auto* editor = findNode<LegionDiy>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(placeholderOf(*editor, "shuru1"), "As it is") << "the leader's title is its own name";
    saveScreenshot("guild_title_editor");
    tap("button5");
    // Nothing was typed, so the count of five is followed by five empty strings: an empty string
    // stands for an untouched title, not for its present text. Bodies alone are compared, so the
    // expected packet needs no real opcode.
    EXPECT_EQ(server.next(0x3878).body,
              Packet(0).u32(5).string("").string("").string("").string("").string("").body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionDiy>(), nullptr) << "the server took it";

    tap("diy");
    runFrames(2);
    tap("shuru2");
    // Five letters are typed and four are kept: the request below carries "Vice".
    type("Vices");
    runFrames(1);
    type("\n");
    runFrames(1);
    tap("button5");
    EXPECT_EQ(server.next(0x3878).body,
              Packet(0).u32(5).string("").string("Vice").string("").string("").string("").body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(textOf("2"), "Vice") << "asked again after the change";

    tap("diy");
    runFrames(2);
    // Each opening makes a new editor, and the earlier one closed when its change was accepted, so
    // the pointer has to be looked up again.
    editor = findNode<LegionDiy>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(placeholderOf(*editor, "shuru2"), "Vice");
    EXPECT_EQ(placeholderOf(*editor, "shuru3"), "As it is");

    // Clears the title requests of the earlier steps, so that the last check speaks of this
    // attempt alone. The empty reply list then keeps the server silent until the refusal is pushed
    // by hand.
    server.forgetRequests();
    server.replyTo(0x3878, std::vector<Packet>{});
    tap("button5");
    waitForReplies();
    EXPECT_TRUE(netWaitShown()) << "the editor waits for the server's answer";
    server.push(Packet::refusal(0x3879, "Titles are carved once a day."));
    EXPECT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "Titles are carved once a day.");
    EXPECT_FALSE(netWaitShown());
    EXPECT_NE(findNode<LegionDiy>(), nullptr) << "a refusal keeps the editor for another try";
    EXPECT_FALSE(server.received(0x3884)) << "nor are the titles asked again";
}

// Sends one page four kinds of answer in turn: none, three titles, a reply cut short, and a
// refusal. Asking again through reqLegionPowers keeps the same page, so what an earlier reply left
// behind can be checked.
TEST_F(Positions, AShortTitleReplyFillsWhatItHasAndARefusalClosesThePage) {
    server.replyTo(0x3884, std::vector<Packet>{});
    LegionPower* page = openTitles();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isVisible()) << "hidden until the titles come";
    EXPECT_TRUE(netWaitShown());

    server.replyTo(0x3884, Packet(0x3885).u32(3).string("Chief").string("Second").string("Elder"));
    page->reqLegionPowers();
    waitForReplies();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(textOf("1"), "Chief");
    EXPECT_EQ(textOf("3"), "Elder");
    // Three titles came for five labels; those past the end of the reply are blank.
    EXPECT_EQ(textOf("4"), "");
    tap("diy");
    runFrames(2);
    auto* editor = findNode<LegionDiy>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(placeholderOf(*editor, "shuru1"), "Chief");
    EXPECT_EQ(placeholderOf(*editor, "shuru5"), "As it is") << "a title that the reply lacks";
    tap("close");
    runFrames(2);

    // The count promises nine titles but one string follows. The reply is dropped whole, so the
    // three titles from before stay.
    server.replyTo(0x3884, Packet(0x3885).u32(9).string("Chief"));
    page->reqLegionPowers();
    waitForReplies();
    EXPECT_EQ(page->titles().size(), 3u) << "a short reply changes nothing";

    server.replyTo(0x3884, Packet::refusal(0x3885, "The titles are being carved."));
    page->reqLegionPowers();
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The titles are being carved.");
    // The refusal has closed the page, so it is searched for in the scene instead of through the
    // old pointer.
    EXPECT_EQ(findNode<LegionPower>(), nullptr);
}

TEST_F(Positions, AScreenWhoseLayoutIsMissingIsNotMade) {
    waitForReplies();
    for (const char* layout : {LegionPower::kLayout, LegionDiy::kLayout, LegionAuth::kLayout})
        loseFile(layout);
    // Entering the game may have sent requests of its own; from here on a title request could come
    // only from the create calls below.
    server.forgetRequests();
    EXPECT_EQ(LegionPower::create(), nullptr);
    EXPECT_EQ(LegionDiy::create({}), nullptr);
    EXPECT_EQ(LegionAuth::create({}, 9001, 2), nullptr);
    EXPECT_FALSE(server.received(0x3884));
}

// Opens the dialog twice: on position 6, which has a row, and on position 4, which has none.
// Choosing a row clears the one before, so a single check stands at a time.
TEST_F(Positions, TheDialogStartsOnTheMembersPositionAndSendsTheChosenOne) {
    LegionAuth* dialog = openDialog(6);
    EXPECT_TRUE(checked(*dialog, "check4"));
    saveScreenshot("guild_position_rows");
    tap("check3");
    EXPECT_FALSE(checked(*dialog, "check4"));
    EXPECT_TRUE(checked(*dialog, "check3"));
    tap("check3");
    EXPECT_TRUE(checked(*dialog, "check3")) << "a touch on the chosen row does nothing";
    tap("check1");
    EXPECT_EQ(dialog->chosenPosition(), 1) << "the leader may raise to deputy";
    EXPECT_FALSE(checked(*dialog, "check3"));
    tap("button5");
    // The body is the member's id in four bytes, then the position in one.
    EXPECT_EQ(server.next(0x3882).body, Packet(0).u32(9001).u8(1).body);
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<LegionAuth>(), nullptr) << "the server took it";

    dialog = openDialog(4);
    for (const char* toggle : {"check1", "check2", "check3", "check4"})
        EXPECT_FALSE(checked(*dialog, toggle)) << "position 4 has no row";
    server.forgetRequests();
    server.replyTo(0x3882, Packet::refusal(0x3883, "That position is not yours to give."));
    tap("button5");
    // With no row chosen, the position that the dialog was opened with is sent unchanged.
    EXPECT_EQ(server.next(0x3882).body, Packet(0).u32(9001).u8(4).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "That position is not yours to give.");
    EXPECT_NE(findNode<LegionAuth>(), nullptr) << "a refusal keeps the dialog";
}

TEST_F(Positions, ARowThatCannotBeChosenIsGreyAndTakesNoTouch) {
    // The elders' row is full: no step but its toggle's own refuses it.
    LegionAuth* dialog = openDialog(6, {{"Deputy", "1/1", 2}, {"Elder", "2/2", 2}, {"Captain", "0/3", 1}});
    // State 2 marks a row that cannot be chosen and state 1 one that can. Three rows are given
    // here, so position 6 has no row to start on.
    EXPECT_EQ(textOf("num1"), "1/1");
    EXPECT_EQ(textOf("des3"), "Captain");
    const LayoutView view(dialog->getSurface());
    const auto colourOf = [&](const char* label) {
        return view.get<qv_uiedit::UELabel>(label)->getTextColor();
    };
    const qv::Color lightGrey{0.75f, 0.75f, 0.75f, 1};
    EXPECT_EQ(colourOf("des1"), lightGrey);
    EXPECT_EQ(colourOf("des2"), lightGrey);
    EXPECT_EQ(colourOf("des3"), (qv::Color{1, 1, 1, 1}));
    // The leader's rank would allow both positions, so the refusal here comes from the row's
    // state. The chosen position stays at the 6 it was opened with.
    for (const char* toggle : {"check1", "check2"}) {
        tap(toggle);
        EXPECT_FALSE(checked(*dialog, toggle)) << toggle;
        EXPECT_EQ(dialog->chosenPosition(), 6) << toggle;
    }
    tap("check3");
    EXPECT_EQ(dialog->chosenPosition(), 3) << "a choosable row";
}

class ElderPositions : public Positions {
protected:
    // The base's initialiser has already set 0 by the time this body runs, so 2, the elder's
    // position, is what prepare sees.
    ElderPositions() { position = 2; }
};

TEST_F(ElderPositions, TheTitlesAreNotOfferedBelowTheDeputy) {
    waitForReplies();
    LegionManager::Intance()->LM_LegionInfo();
    waitForReplies();
    runFrames(2);
    // Without the frame open, the check below would hold for any player, so its presence is
    // asserted first.
    ASSERT_NE(findNode<LegionGetInfo>(), nullptr);
    EXPECT_FALSE(isShown("chenghao"));
}

// The deputy's row has state 1 here, so it is the player's own rank that refuses the touch. The
// earlier check and position 2 must both survive it.
TEST_F(ElderPositions, OnlyAHigherPositionRaisesToDeputyAndARefusedTouchTakesItsCheckBack) {
    LegionAuth* dialog = openDialog(2);
    EXPECT_TRUE(checked(*dialog, "check2"));
    tap("check1");
    EXPECT_FALSE(checked(*dialog, "check1"));
    EXPECT_TRUE(checked(*dialog, "check2"));
    EXPECT_EQ(dialog->chosenPosition(), 2);
}

} // namespace
} // namespace test
