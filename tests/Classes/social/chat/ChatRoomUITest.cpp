/*
 * Plays the chat window inside a running game: taps and typed text go in, and the tests read the
 * packets that reach the server, the lines that come back and the nodes on the screen. A line put
 * into ChatData, by a test or by the server's echo, is copied by the open window if its tab shows
 * that channel. The voice tests put a recorder in place of the device's player, so a clip can be
 * followed from its chat line through the queue to playback. The saved channel, the whisper name
 * and the switches for automatic play are shared state, which has to be set before the step that
 * reads it.
 */
#include "Classes/social/chat/ChatRoomUI.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/chat.h"
#include "Classes/net/messages/item.h"
#include "Classes/net/messages/player.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/social/voice/VoiceHudChat.h"
#include "Classes/social/voice/VoiceResManager.h"
#include "Classes/social/voice/VoiceRoomShow.h"
#include "Classes/world/GameWorld.h"
#include "engine/text/LabelTTF.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <mutex>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// An item or pet id of 258 as the server sends it.
const sample::Id kItem258{2, 1, 0, 0, 0, 0, 0, 0};

// Runs the window in a game, with helpers to open it, to put in a line and to wait for an echo
// from the server.
class ChatWindow : public InGame {
protected:
    void SetUp() override {
        // The game must be up before the saved channel is changed. A test that wants another
        // channel saves it after this and before it opens the window, which takes its send channel
        // from there.
        InGame::SetUp();
        // The demo role is below the nation channel's level, which the window would start on.
        chat().setSaveChannel(ChatRoomUI::kLocalArea);
    }
    static ChatData& chat() { return *ChatData::getInstance(); }
    // A privateTab of 1 opens the window on the private tab, and 0 opens it on the first one.
    ChatRoomUI& openWindow(int privateTab = 0) {
        GameScene::getInstance()->showChatRoom(privateTab);
        runFrames(2);
        ChatRoomUI* window = ChatRoomUI::getInstance();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    /// The latest line that the window copied, once the server has sent it back.
    const CHAT_MESSAGE* echoed(size_t before) {
        // The count has to be taken before the line can come back. It grows when the window copies
        // a line, so an increase means that the newest message in ChatData is the echo; null means
        // that none came in time.
        if (!runUntil([&] { return ChatRoomUI::getInstance()->copyCount() > before; }))
            return nullptr;
        return chat().getMessage().back();
    }
    void line(uint32_t channel, const std::string& words, const std::string& from = "Oren") {
        // Enters the chat below the network, from the player's own nation, so no country is shown
        // before the name.
        chat().addMessage(channel, 77, from, words, 0, userData().nation);
    }
};

TEST_F(ChatWindow, ATypedLineWithAFaceGoesOutOnTheSendChannelAndComesBackIntoTheList) {
    ChatRoomUI& window = openWindow();
    EXPECT_EQ(&window, ChatRoomUI::node(1)) << "an open window is returned unchanged";
    EXPECT_EQ(window.filterTab(), 0);
    tap("chatbox");
    // The line break ends the typing, which leaves the text in the field and does not send it.
    type("hello\n");
    runFrames(2);
    window.addFace(3);
    EXPECT_EQ(window.rawInput(), "hello/03");
    saveScreenshot("chat-window-input");
    const size_t before = window.copyCount();
    tap("speak");
    const CHAT_MESSAGE* back = echoed(before);
    ASSERT_NE(back, nullptr);
    // The code /03 was exchanged for the picture's path on its way, so what comes back is no
    // longer the raw input.
    EXPECT_THAT(back->content, HasSubstr("face/mu"));
    EXPECT_EQ(back->sendName, userData().name);
    // At level 0 the comparison below would hold even for a line that carries no level.
    ASSERT_GT(userData().getVipLevel(), 0);
    EXPECT_EQ(back->vipLevel, userData().getVipLevel()) << "the line carries the sender's VIP badge";
    EXPECT_TRUE(window.rawInput().empty());
    saveScreenshot("chat-window");

    tap("speak");
    EXPECT_EQ(warningLine(), "Type something first.");
}

// A developer's command typed into the window is answered there and never reaches the server.
TEST_F(ChatWindow, ADebugCommandIsAnsweredInTheChatAndNotSent) {
    openWindow();
    tap("chatbox");
    type("/DEBUG help\n");
    runFrames(2);
    tap("speak");
    waitForReplies();
    // Both halves count: nothing with 0x8002 went out, and the answer was still added to ChatData
    // under the name debug.
    EXPECT_FALSE(server.received(0x8002));
    ASSERT_FALSE(chat().getMessage().empty());
    EXPECT_THAT(chat().getMessage().back()->content, HasSubstr("version"));
    EXPECT_EQ(chat().getMessage().back()->sendName, "debug");
}

TEST_F(ChatWindow, TheNationChannelShowsItsLevelUnderAnEmptyLineAndTheServerHoldsToIt) {
    // Overrides the local channel that SetUp() saved; the window reads the value as it opens.
    chat().setSaveChannel(ChatRoomUI::kNation);
    openWindow();
    EXPECT_TRUE(showsText("(from level 15)"));
    const engine::LabelTTF* tip = nullptr;
    // Goes through all the labels because the test needs the node itself for its font, size and
    // colour, not just the place of the text.
    for (const engine::LabelTTF* label : findAll<engine::LabelTTF>())
        tip = label->getString() == "(from level 15)" ? label : tip;
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getFontName(), "song");
    EXPECT_EQ(tip->getFontSize(), 16);
    EXPECT_EQ(tip->getColor(), engine::Color3::fromRgb(0xB8B8B8));
    const engine::Point middle = findText("(from level 15)")->rect.centre();
    EXPECT_NEAR(middle.x, centreOf("chatbox").x, 1);
    EXPECT_NEAR(middle.y, centreOf("chatbox").y, 1);
    saveScreenshot("chat-window-nation-level");
    tap("chatbox");
    type("hello\n");
    runFrames(2);
    EXPECT_FALSE(showsText("(from level 15)"));
    tap("speak");
    // The client sends the line although the level is too low; the refusal comes from the server,
    // and the hint returns as the field has been emptied.
    EXPECT_EQ(server.next(0x8002).body, Packet(0).u32(CHAT_CHANNEL_NATION).string("hello").u8(0).u8(0).body);
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your level is too low for this channel.");
    EXPECT_TRUE(showsText("(from level 15)"));
    EXPECT_FALSE(std::ranges::any_of(
        chat().getMessage(), [](const CHAT_MESSAGE* kept) { return kept->channel == CHAT_CHANNEL_NATION; }));
}

class ChatWindowFromLevel15 : public ChatWindow {
protected:
    // Raises the role to exactly the level that the hint names, so the test stands on the first
    // level that is let through.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().reachLevel(15); }
};

TEST_F(ChatWindowFromLevel15, TheNationChannelShowsNoLevelAndTakesTheLine) {
    chat().setSaveChannel(ChatRoomUI::kNation);
    ChatRoomUI& window = openWindow();
    EXPECT_FALSE(showsText("(from level 15)"));
    tap("chatbox");
    type("hello\n");
    runFrames(2);
    tap("speak");
    const CHAT_MESSAGE* back = echoed(window.copyCount());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->channel, CHAT_CHANNEL_NATION);
}

TEST_F(ChatWindow, TabsShowOnlyTheirChannelAndLaterLinesOfOtherChannelsAreNotCopied) {
    // Five lines: one for the nation, two for the guild, one for the team and one for the local
    // channel, whose constant is CHAT_CHANNEL_BIT30.
    for (const uint32_t channel :
         {CHAT_CHANNEL_NATION, CHAT_CHANNEL_GUILD, CHAT_CHANNEL_GUILD, CHAT_CHANNEL_TEAM, CHAT_CHANNEL_BIT30})
        line(channel, "line");
    ChatRoomUI& window = openWindow();
    const size_t all = window.copyCount();
    struct Case {
        int tab;
        size_t copies;
    };
    // Button names start at one and tabs at zero, so tab 3 is z4. Tab 2, the private one, stays
    // empty, and tab 0 comes last to show that the full list can be built again.
    for (const Case& c : {Case{1, 1}, Case{2, 0}, Case{3, 2}, Case{4, 1}, Case{0, all}}) {
        tap("z" + std::to_string(c.tab + 1));
        runFrames(1);
        EXPECT_EQ(window.filterTab(), c.tab);
        EXPECT_EQ(window.copyCount(), c.copies) << c.tab;
    }
    tap("z4");
    runFrames(1);
    // The window is on the guild tab with two copies; the team line leaves that number alone and
    // the guild line makes it three.
    line(CHAT_CHANNEL_TEAM, "elsewhere");
    EXPECT_EQ(window.copyCount(), 2u);
    line(CHAT_CHANNEL_GUILD, "here");
    EXPECT_EQ(window.copyCount(), 3u);
}

TEST_F(ChatWindow, OnlyTheTappedTabIsDownAndATapOnTheTabThatIsDownLeavesIt) {
    ChatRoomUI& window = openWindow();
    // Collects the numbers of all tabs that are down, so a second one left down beside the right
    // one would show as well.
    const auto down = [this] {
        std::vector<int> tabs;
        for (int tab = 1; tab <= 5; ++tab) {
            const auto widget = find("z" + std::to_string(tab));
            const auto* toggle =
                widget ? dynamic_cast<const qv_uiedit::UEToggleButton*>(widget->node) : nullptr;
            if (toggle && toggle->getIsChecked())
                tabs.push_back(tab);
        }
        return tabs;
    };
    EXPECT_EQ(down(), std::vector{1});
    // Tabs 3 and 1 are tapped twice in a row: a plain toggle would let go on the second tap.
    for (const int tab : {3, 3, 5, 1, 1}) {
        tap("z" + std::to_string(tab));
        runFrames(1);
        EXPECT_EQ(down(), std::vector{tab});
        EXPECT_EQ(window.filterTab(), tab - 1);
    }
}

TEST_F(ChatWindow, ALongerListDrawnAtOnceStacksItsLinesOldestFirst) {
    for (const char* words : {"first words", "second words", "third words"})
        line(CHAT_CHANNEL_PRIVATE, words);
    openWindow(1);
    const auto first = findText("first words");
    const auto second = findText("second words");
    const auto third = findText("third words");
    ASSERT_TRUE(first && second && third);
    // Screen rectangles grow downwards, so a later line starts where the one before it ends, or
    // lower.
    EXPECT_GE(second->rect.minY(), first->rect.maxY());
    EXPECT_GE(third->rect.minY(), second->rect.maxY());
}

TEST_F(ChatWindow, OlderLinesAreDrawnOneAFrameOnceThePlayerHasScrolledUpToThem) {
    for (int number = 0; number < 40; ++number)
        line(CHAT_CHANNEL_PRIVATE, "line " + std::to_string(number));
    ChatRoomUI& window = openWindow(1);
    // Forty lines are more than the list can show; those that do not fit are counted as undrawn
    // and get their nodes later.
    const size_t undrawn = window.undrawnCount();
    ASSERT_GT(undrawn, 1u) << "only what fills the list is drawn at first";
    EXPECT_FALSE(findText("line 0"));
    runFrames(3);
    EXPECT_EQ(window.undrawnCount(), undrawn) << "nothing more while the list shows its newest lines";

    qv::UIScrollView* list = LayoutView(window.getSurface()).scrollView("lk1");
    ASSERT_TRUE(list);
    // Looks at the top of the content, as a player does who has scrolled all the way up.
    list->lookAt(list->getViewPortRect().x, 0, false);
    runFrames(1);
    EXPECT_EQ(window.undrawnCount(), undrawn - 1) << "one a frame";
    // A step without drawing does not reach the point at which the window draws an older line, so
    // the count stays.
    loop.step(0.1, engine::Director::Drawing::Off);
    EXPECT_EQ(window.undrawnCount(), undrawn - 1) << "only before a frame is drawn";
}

TEST_F(ChatWindow, TheListFollowsAFingerOnceItHasMovedFivePoints) {
    for (int number = 0; number < 40; ++number)
        line(CHAT_CHANNEL_PRIVATE, "line " + std::to_string(number));
    ChatRoomUI& window = openWindow(1);
    qv::UIScrollView* list = LayoutView(window.getSurface()).scrollView("lk1");
    ASSERT_TRUE(list);
    const float top = list->getViewPortRect().y;
    const engine::Point at = viewRect(*list).centre();
    touch(engine::TouchPhase::Began, at);
    // The first move, six points, passes the threshold and sets the start of the scroll. The
    // second adds ten, and the list scrolls by those ten, not by sixteen.
    touch(engine::TouchPhase::Moved, {at.x, at.y + 6});
    touch(engine::TouchPhase::Moved, {at.x, at.y + 16});
    EXPECT_FLOAT_EQ(list->getViewPortRect().y, top - 10) << "it follows from the first move past five points";
    touch(engine::TouchPhase::Ended, {at.x, at.y + 16});
}

TEST_F(ChatWindow, AnOlderLineDrawnOnTheWayUpNamesItsChannelInItsTextAndShowsNoBadge) {
    for (int number = 0; number < 40; ++number)
        chat().addMessage(CHAT_CHANNEL_GUILD, 77, "Oren", "line " + std::to_string(number) + ".", 0,
                          userData().nation, 0, 3);
    ChatRoomUI& window = openWindow();
    const size_t undrawn = window.undrawnCount();
    ASSERT_GT(undrawn, 0u);
    const auto badges = [this] { return findAll<ui::SimpleAnimat>().size(); };
    const size_t before = badges();
    ASSERT_GT(before, 0u) << "the lines drawn at once show their badges";

    qv::UIScrollView* list = LayoutView(window.getSurface()).scrollView("lk1");
    ASSERT_TRUE(list);
    list->lookAt(list->getViewPortRect().x, 0, false);
    runFrames(1);
    ASSERT_EQ(window.undrawnCount(), undrawn - 1);
    // The undrawn lines are the oldest ones, and the newest of them is drawn first: with 25
    // undrawn, that is number 24.
    const auto older = findText("line " + std::to_string(undrawn - 1) + ".");
    ASSERT_TRUE(older);
    EXPECT_THAT(older->text, testing::StartsWith("<" + text(TextId{TextFile::Menu, 36}) + ">Oren:"));
    EXPECT_EQ(badges(), before);
}

TEST_F(ChatWindow, ANewLineKeepsTheListAtItsBottomOrLeavesTheOlderLinesThePlayerReadsInPlace) {
    for (int number = 0; number < 40; ++number)
        line(CHAT_CHANNEL_PRIVATE, "line " + std::to_string(number));
    ChatRoomUI& window = openWindow(1);
    qv::UIScrollView* list = LayoutView(window.getSurface()).scrollView("lk1");
    ASSERT_TRUE(list);
    const auto atBottom = [&] { return std::abs(list->getEdgeOfBottom()) < 1; };
    EXPECT_TRUE(atBottom()) << "the window opens on the newest line";

    for (const char* words : {"news one", "news two"}) {
        line(CHAT_CHANNEL_PRIVATE, words);
        runFrames(1);
        EXPECT_TRUE(atBottom()) << words;
        const auto shown = findText(words);
        ASSERT_TRUE(shown) << words;
        EXPECT_LE(shown->rect.maxY(), viewRect(*list).maxY() + 1) << "the new line shows whole";
    }

    // Scrolled up to older lines, the lines in sight stay where they are.
    const qv::Rectangle2D port = list->getViewPortRect();
    // One full view height up, which moves the list away from its bottom but not to the start of
    // the chat.
    list->lookAt(port.x, port.y - port.height, false);
    runFrames(1);
    const auto before = findText("line 36");
    ASSERT_TRUE(before);
    line(CHAT_CHANNEL_PRIVATE, "news three");
    runFrames(1);
    const auto after = findText("line 36");
    ASSERT_TRUE(after);
    EXPECT_FLOAT_EQ(after->rect.minY(), before->rect.minY());
    EXPECT_GT(list->getEdgeOfBottom(), 24);

    // A tab that rebuilds the list starts it at its newest line again.
    tap("z1");
    runFrames(2);
    EXPECT_EQ(window.filterTab(), 0);
    EXPECT_TRUE(atBottom());
}

TEST_F(ChatWindow, OnAScreenOfTheLayoutsOwnSizeTheWindowCoversTheWorldUntilItCloses) {
    // The game world is hidden while the window covers it, and closing the window must show it
    // again, or the player would come back to an empty screen.
    const engine::Node& world = *GameScene::getInstance()->getGameWorld();
    ASSERT_TRUE(world.isVisible());
    openWindow();
    EXPECT_FALSE(world.isVisible());
    tap("close");
    runFrames(3);
    ASSERT_EQ(ChatRoomUI::getInstance(), nullptr);
    EXPECT_TRUE(world.isVisible());
}

TEST_F(ChatWindow, ClosingTheWindowClosesTheRewardHubAndEndsThePrivateBlink) {
    ASSERT_TRUE(MainUI::getInstance());
    const engine::Node& button =
        *MainUI::getInstance()->getTouchChat()->getChildByTag(TouchChat::kChatButtonTag);
    // A private line that comes while the window is closed puts the tip on the HUD's chat button,
    // which is needed here to see it go.
    line(CHAT_CHANNEL_PRIVATE, "psst");
    ASSERT_NE(button.getChildByTag(TouchChat::kPrivateTipTag), nullptr);
    openScreen(GetRewardMainUI::create(3));
    runFrames(2);
    ASSERT_TRUE(GetRewardMainUI::getInstance());
    // As a screen that offers a private chat opens it: on its own stack, above what is there.
    openScreen(ChatRoomUI::node(1));
    runFrames(2);
    tap("close");
    runFrames(3);
    EXPECT_EQ(ChatRoomUI::getInstance(), nullptr);
    EXPECT_EQ(GetRewardMainUI::getInstance(), nullptr);
    EXPECT_EQ(button.getChildByTag(TouchChat::kPrivateTipTag), nullptr);
}

TEST_F(ChatWindow, ClosingTheWindowLetsTheHudTalkButtonChooseItsChannelAgain) {
    auto& on = VoiceCallBackManager::m_AutoPlayState;
    on[VoiceCallBackManager::kHudButton] = on[VoiceCallBackManager::kPrivate] = true;
    chat().setSavePrivateName("");
    // With no saved name, the button finds no channel to choose. toPrivateChannel() brings in a
    // partner, and the button must take up the private channel when the window closes, without
    // another refresh from the test.
    VoiceHudChat::refreshHudButton();
    const VoiceHudChat& button = *MainUI::getInstance()->getVoiceHudChat();
    ASSERT_EQ(button.channel(), VoiceHudChat::kNone);
    openWindow().toPrivateChannel("Oren");
    tap("close");
    runFrames(3);
    ASSERT_EQ(ChatRoomUI::getInstance(), nullptr);
    EXPECT_EQ(button.channel(), VoiceHudChat::kPrivate);
}

TEST_F(ChatWindow, AChoiceOfTheInsertMenuOpensItsPickerAboveTheMenuWhichStaysUntilATouchBesideIt) {
    openWindow();
    tap("expression");
    runFrames(2);
    // The menu's entries share the name pindao, so they are told apart by their height on the
    // screen, topmost first.
    const auto entries = [this] {
        std::vector<Widget> found;
        for (const Widget& widget : widgets())
            if (widget.name == "pindao")
                found.push_back(widget);
        std::ranges::sort(found, {}, [](const Widget& widget) { return widget.rect.minY(); });
        return found;
    };
    ASSERT_EQ(entries().size(), 2u);
    tap(entries()[1].rect.centre()); // "insertFace"
    runFrames(3);
    EXPECT_TRUE(isShown("usertag"));
    tap("usertag");
    EXPECT_FALSE(ChatRoomUI::getInstance()->rawInput().empty());
    EXPECT_TRUE(isShown("usertag")) << "the picker waits for more faces";

    // A tap beside the picker lands on its cover, which closes it; the menu is still there beneath.
    const size_t before = ChatRoomUI::getInstance()->copyCount();
    // The same button is tapped three times from here on. The first tap closes the picker, the
    // second the menu, and the third sends the line, since a cover takes what falls beside its own
    // screen.
    tap("speak");
    runFrames(2);
    EXPECT_FALSE(isShown("usertag"));
    EXPECT_EQ(entries().size(), 2u) << "choosing an entry leaves the menu open";
    EXPECT_FALSE(ChatRoomUI::getInstance()->rawInput().empty()) << "the tap went to the cover";

    // The next tap beside the menu closes it; the one after that reaches "Send".
    tap("speak");
    runFrames(2);
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(ChatRoomUI::getInstance()->rawInput().empty()) << "the tap went to the menu";
    tap("speak");
    EXPECT_NE(echoed(before), nullptr);
    EXPECT_TRUE(ChatRoomUI::getInstance()->rawInput().empty());
}

TEST_F(ChatWindow, ThePrivateChannelNeedsAPartnerAndShowsOnlyItsOwnChannelButton) {
    chat().setSavePrivateName("");
    ChatRoomUI& window = openWindow(1);
    EXPECT_EQ(window.filterTab(), 2);
    // Without a partner the private channel is refused and the window falls back to the local one,
    // which has no talk button.
    window.updateChannelButton(ChatRoomUI::kPrivate, false);
    EXPECT_EQ(window.sendChannel(), ChatRoomUI::kLocalArea);
    EXPECT_FALSE(isShown("anzhusongkai"));
    // Switches the window and saves the channel in ChatData at the same time.
    window.toPrivateChannel("Oren");
    EXPECT_EQ(window.sendChannel(), ChatRoomUI::kPrivate);
    EXPECT_EQ(chat().getSaveChannel(), ChatRoomUI::kPrivate);
    EXPECT_TRUE(isShown("channel2"));
    EXPECT_FALSE(isShown("channel0"));
    EXPECT_TRUE(isShown("anzhusongkai"));
    EXPECT_EQ(window.preview()->displayedText(), qv::stringFormat(text(TextId{TextFile::Menu, 193}), "Oren"));

    // A typed line goes to the partner by name alone.
    tap("chatbox");
    type("hi\n");
    runFrames(2);
    tap("speak");
    EXPECT_EQ(server.next(0x8000).body, Packet(0).u32(0).string("Oren").string("hi").u8(0).u8(0).body);
    // Private lines go out as 0x8000 and the other channels' as 0x8002, so the line must not have
    // been sent both ways.
    EXPECT_FALSE(server.received(0x8002));
}

// The talk button stands beside a channel only while someone there can hear the clip.
TEST_F(ChatWindow, TheTalkButtonShowsOnTheGuildAndTeamChannelsOnlyWithAGuildOrATeam) {
    ChatRoomUI& window = openWindow();
    // For the guild and the team, one case sets membership of the other group alone, which shows
    // that the button does not look at the wrong one. The nation channel gets no button even with
    // both.
    const struct {
        int channel;
        bool guild;
        bool team;
        bool shown;
    } cases[] = {
        {ChatRoomUI::kGuild, true, false, true},  {ChatRoomUI::kGuild, false, true, false},
        {ChatRoomUI::kTeam, false, true, true},   {ChatRoomUI::kTeam, true, false, false},
        {ChatRoomUI::kNation, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel << c.guild << c.team);
        userData().legionName = c.guild ? "Lanterns" : "";
        userData().setTeam(c.team ? engine::makeRef<Team>() : nullptr);
        window.updateChannelButton(c.channel, true);
        runFrames(1);
        EXPECT_EQ(isShown("anzhusongkai"), c.shown);
        EXPECT_EQ(isShown("yyan"), c.shown);
    }
    userData().setTeam(nullptr);
}

// The preview shows the line as it will be sent: the player's own text as written, a face as its picture and
// a waiting link by its name.
TEST_F(ChatWindow, ThePreviewShowsTheTypedTextFacesAndTheWaitingLink) {
    PublicConst::getInstance()->faceCodes[3] = "03";
    ChatRoomUI& window = openWindow();
    tap("chatbox");
    // The angle brackets belong to the typed text and must show up as they are, not be read as
    // markup.
    type("a<b>\n");
    runFrames(2);
    window.addFace(3);
    window.addItem(UnitId(), "Sword", 0x00FF00, 0);
    const std::string prefix = text(TextId{TextFile::Menu, 191});
    const std::string face = text(TextId{TextFile::Menu, 76});
    const std::string link = text(TextId{TextFile::Menu, 99}) + "Sword" + text(TextId{TextFile::Menu, 100});
    EXPECT_EQ(window.preview()->displayedText(), prefix + "a<b>" + face + link);

    // The preview starts at the left of the box, in a strip five points in from either side.
    const engine::Rect box = find("chatbox")->rect;
    const engine::Rect strip = viewRect(*window.preview()->getParent());
    // Five points go on either side, so a box 300 wide gives a strip of 290.
    EXPECT_NEAR(strip.minX(), box.minX() + 5, 0.5);
    EXPECT_NEAR(strip.size.width, box.size.width - 10, 0.5);
    EXPECT_NEAR(strip.size.height, box.size.height, 0.5);
    const engine::Rect shown = viewRect(*window.preview());
    EXPECT_NEAR(shown.minX(), strip.minX(), 0.5);
    EXPECT_NEAR(shown.centre().y, box.centre().y, 0.5);
}

TEST_F(ChatWindow, OneLinkOfEachKindWaitsAndDeletingItsCodeDropsIt) {
    ChatRoomUI& window = openWindow();
    const UnitId item;
    window.addItem(item, "Sword", 0x00FF00, 1);
    ASSERT_TRUE(window.pendingItem());
    // The second item is refused with a warning and the first stays, although the two have
    // different flags.
    window.addItem(item, "Shield", 0x00FF00, 0);
    EXPECT_EQ(warningLine(), "One item link per line.");
    EXPECT_EQ(window.pendingItem()->name, "Sword");
    window.addPet(42, "Fang", 0xFF0000);
    window.addPet(43, "Claw", 0xFF0000);
    EXPECT_EQ(window.pendingPet()->id, "42");

    tap("chatbox");
    // A code is three characters long and the pet's was put in last, so three backspaces remove it
    // and the item's code stays.
    type("\b\b\b\n");
    runFrames(2);
    EXPECT_FALSE(window.pendingPet()) << window.rawInput();
    EXPECT_TRUE(window.pendingItem());
}

TEST_F(ChatWindow, AnInsertionIsTakenUpTo36CharactersAndNotBeyond) {
    ChatRoomUI& window = openWindow();
    tap("chatbox");
    type(std::string(30, 'a') + "\n");
    runFrames(2);
    // The limit is tested before the insertion: a line of 36 still takes a code and grows to 39,
    // while at 39 the next is refused. So the longest line that insertions give here is 39.
    for (int face = 0; face < 2; ++face)
        window.addFace(face); // 33, then 36 characters
    window.addFace(2);        // 39
    EXPECT_EQ(window.rawInput(), std::string(30, 'a') + "/00/01/02");
    window.addFace(4);
    window.addFace(20);
    EXPECT_EQ(window.rawInput(), std::string(30, 'a') + "/00/01/02");
}

TEST_F(ChatWindow, TheFieldTakesThirtyCharactersOrFiftyInTheSingaporeEdition) {
    // Sixty characters are typed in both passes, more than either limit. The window is closed in
    // between, so that it is opened anew under the second code.
    for (const auto& [code, longest] : {std::pair{4464, size_t(30)}, {1394, size_t(50)}}) {
        SCOPED_TRACE(code);
        PublicConst::getInstance()->setCocode(int16_t(code));
        ChatRoomUI& window = openWindow();
        tap("chatbox");
        type(std::string(60, 'a') + "\n");
        runFrames(2);
        EXPECT_EQ(window.rawInput(), std::string(longest, 'a'));
        tap("close");
        runFrames(2);
    }
}

// A face's code is the slash and the first two characters of the face's text, whatever follows them there.
TEST_F(ChatWindow, AFaceOrLinkCodeIsTheSlashAndTwoCharactersOfItsText) {
    auto& codes = PublicConst::getInstance()->faceCodes;
    codes[3] = "03 grin";
    // The link code is cut in the same way: ptx gives /pt in the field, and the sent line has a
    // pet marker in its place.
    codes[PublicConst::kPetLinkFace] = "ptx";
    ChatRoomUI& window = openWindow();
    window.addFace(3);
    window.addPet(42, "Fang", 0xFF0000);
    EXPECT_EQ(window.rawInput(), "/03/pt");
    EXPECT_THAT(window.preview()->displayedText(), HasSubstr("Fang"));
    ASSERT_TRUE(window.pendingPet());
    tap("speak");
    EXPECT_EQ(server.next(0x8002).body, Packet(0)
                                            .u32(CHAT_CHANNEL_BIT30)
                                            .string("/03<pet>")
                                            .u8(1)
                                            .string(ChatMarkup::formatPetLink(0xFF0000, 42, "Fang"))
                                            .u8(0)
                                            .body);
}

TEST_F(ChatWindow, ALineWithBothLinksSendsTheItemFirstAndShowsBoth) {
    ChatRoomUI& window = openWindow();
    // The pet goes into the text first, but the links themselves are sent with the item ahead. The
    // markers in the text keep the order of insertion, and that is the order in which the line is
    // shown.
    window.addPet(42, "Fang", 0xFF0000);
    // The item's id is its eight bytes read little-endian.
    window.addItem(UnitId(kItem258.data()), "Sword", 0x00FF00, 1);
    const size_t before = window.copyCount();
    tap("speak");
    // The bytes 2 and 1 read as 2 + 1 * 256 = 258, the number that the link text carries.
    const auto item = ChatMarkup::formatItemLink(0x00FF00, 258, "Sword");
    const auto pet = ChatMarkup::formatPetLink(0xFF0000, 42, "Fang");
    EXPECT_EQ(
        server.next(0x8002).body,
        Packet(0).u32(CHAT_CHANNEL_BIT30).string("<pet><hl>").u8(2).string(item).string(pet).u8(1).body);
    const CHAT_MESSAGE* back = echoed(before);
    ASSERT_NE(back, nullptr);
    const size_t sword = back->content.find("Sword");
    const size_t fang = back->content.find("Fang");
    ASSERT_NE(sword, std::string::npos) << back->content;
    EXPECT_NE(fang, std::string::npos);
    EXPECT_LT(fang, sword) << "the pet was inserted first";
    EXPECT_THAT(back->content, HasSubstr("ird="));
}

TEST_F(ChatWindow, TouchingASenderOpensThePlayerMenuButNotForOneselfOrWithoutSender) {
    ChatRoomUI& window = openWindow();
    // The first link has no sender and the second is the player's own, with name and role id both
    // matching; neither may open the menu.
    window.textLink("ird=5|", {100, 100});
    window.textLink(qv::stringFormat("name={0%s}|r={1%d}|f=1|server=0|", userData().name,
                                     int(SocketController::loginData().roleId)),
                    {100, 100});
    runFrames(2);
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);
    window.textLink("name=Oren|r=77|f=1|server=0|", {200, 200});
    runFrames(2);
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    saveScreenshot("chat-player-menu");

    // The menu's first entry whispers to the sender of the line.
    std::vector<Widget> entries;
    for (const Widget& widget : widgets())
        if (widget.name == "pindao")
            entries.push_back(widget);
    ASSERT_FALSE(entries.empty());
    std::ranges::sort(entries, {}, [](const Widget& widget) { return widget.rect.minY(); });
    tap(entries.front().rect.centre());
    runFrames(3);
    EXPECT_EQ(chat().getSavePrivateName(), "Oren");
    EXPECT_EQ(window.sendChannel(), ChatRoomUI::kPrivate);
}

TEST_F(ChatWindow, ASenderIsShownWithItsCountryOnlyWhenForeignAndAPrivateLineSaysWhoToldWhom) {
    const int own = userData().nation;
    // Picks a nation that differs from the player's: 2 for nation 1, and 1 for any other. The
    // label's text id follows, 183 for 1 and 184 for 2.
    const int foreign = own == 1 ? 2 : 1;
    const std::string country = "<" + text(TextId{TextFile::UtilExt, foreign == 1 ? 183 : 184}) + ">";
    const std::string you = text(TextId{TextFile::Menu, 42});
    const std::string to = text(TextId{TextFile::Menu, 43});
    const std::string says = text(TextId{TextFile::Menu, 44});
    // A private line names both sides, and isSelf turns them round. The country shows because the
    // nation is foreign, on the guild channel as on the private one. With showName off, nothing
    // but the content is left.
    const struct {
        uint32_t channel;
        bool self;
        int nation;
        bool showName;
        std::string shown;
    } cases[] = {
        {CHAT_CHANNEL_PRIVATE, true, foreign, true, you + to + country + "Oren" + says + ":hi"},
        {CHAT_CHANNEL_PRIVATE, false, foreign, true, country + "Oren" + to + you + says + ":hi"},
        {CHAT_CHANNEL_PRIVATE, false, own, true, "Oren" + to + you + says + ":hi"},
        {CHAT_CHANNEL_GUILD, false, foreign, true, country + "Oren:hi"},
        {CHAT_CHANNEL_GUILD, false, own, true, "Oren:hi"},
        {CHAT_CHANNEL_GUILD, false, 0, false, "hi"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.shown);
        CHAT_MESSAGE message;
        message.channel = each.channel;
        message.isSelf = each.self;
        message.nation = each.nation;
        message.showName = each.showName;
        message.roleId = 77;
        message.sendName = "Oren";
        message.content = "hi";
        engine::Ref<TextShow> view(TextShow::node(600));
        // The channel is hidden, so the texts above start without its label.
        ChatRoomUI::createMessageNode(message, *view, true, 14);
        EXPECT_EQ(view->displayedText(), each.shown + "\n");
    }
}

// One link and what a touch on it must do: the request, its body, whether the busy overlay shows,
// and whether the item pop-up opens at once.
struct LinkCase {
    std::string link;
    uint16_t request;
    Packet body;
    bool waits;
    bool detailOpens;
};

class ChatWindowLink : public ChatWindow, public testing::WithParamInterface<LinkCase> {};

TEST_P(ChatWindowLink, AsksForWhatItNamesAndOpensNoPlayerMenu) {
    ChatRoomUI& window = openWindow();
    // Requests sent before the touch must not be taken for the link's.
    server.forgetRequests();
    window.textLink(GetParam().link, {100, 100});
    EXPECT_EQ(server.next(GetParam().request).body, GetParam().body.body);
    // A link can name several objects, so this shows that the touch asked for one and left the
    // rest alone: ird=258| wins over trd=3| in the first case.
    for (const uint16_t other : {msg::ChatDetail, msg::VipGoodsDetail, msg::PetInfo})
        EXPECT_TRUE(other == GetParam().request || !server.received(other)) << other;
    EXPECT_EQ(netWaitShown(), GetParam().waits);
    EXPECT_EQ(findNode<ItemDetail>() != nullptr, GetParam().detailOpens);
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);
}

// The item id is the decimal number as 8 little-endian bytes; "ird=" goes before "trd=", which goes before
// "prd=". Every kind waits for its answer: the item pop-up shows the busy overlay while it waits, and a pet
// link shows it itself.
INSTANTIATE_TEST_SUITE_P(Kinds, ChatWindowLink,
                         testing::Values(LinkCase{"name=Oren|r=77|prd=9|trd=3|ird=258|", msg::ChatDetail,
                                                  Packet(0).u32(77).id(kItem258), true, true},
                                         LinkCase{"name=Oren|r=77|prd=9|trd=3003|", msg::VipGoodsDetail,
                                                  Packet(0).u32(3003), true, true},
                                         LinkCase{"name=Oren|r=77|prd=258|", msg::PetInfo,
                                                  Packet(0).u32(77).id(kItem258), true, false}),
                         [](const auto& info) { return std::to_string(info.param.request); });

class ChatWindowPlayerMenu : public ChatWindow, public testing::WithParamInterface<bool> {};

TEST_P(ChatWindowPlayerMenu, OffersTeamFriendGuildAndMailOnlyToAPlayerOfOnesOwnNation) {
    const bool sameNation = GetParam();
    const int own = userData().nation;
    ChatRoomUI& window = openWindow();
    // own % 3 + 1 gives another of three nations: 1 becomes 2, 2 becomes 3 and 3 becomes 1.
    window.textLink(qv::stringFormat("name=Oren|r=77|f={0%d}|server=0|", sameNation ? own : own % 3 + 1),
                    {200, 200});
    runFrames(2);
    ASSERT_NE(findNode<FunctionMenu>(), nullptr);
    size_t shown = 0;
    for (const Widget& widget : widgets())
        shown += widget.name == "pindao";
    // Team, friend and mail join the four that everyone gets; the guild invitation stays out, as the role has
    // no guild to invite to.
    EXPECT_EQ(shown, sameNation ? 7u : 4u);
}

INSTANTIATE_TEST_SUITE_P(Nations, ChatWindowPlayerMenu, testing::Bool(),
                         [](const auto& info) { return info.param ? "Own" : "Other"; });

TEST_F(ChatWindow, TheFirstVoiceLineNeverPlaysByItselfAndALaterOneFromAPartnerDoes) {
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate] = true;
    ChatRoomUI& window = openWindow(1);
    const std::string voice = ChatData::formatVoiceContent("a.spx", "3");
    // The list is still empty when this clip comes, and that is why it is not queued. The second
    // finds a line before it.
    line(CHAT_CHANNEL_PRIVATE, voice);
    EXPECT_TRUE(window.getRoomAutoVoiceList().empty());
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("b.spx", "2"));
    ASSERT_EQ(window.getRoomAutoVoiceList().size(), 1u);
    EXPECT_EQ(window.getRoomAutoVoiceList().front()->getFileName(), "b.spx");
    // A clip is known by its file name, whatever path its marker gives.
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/b.spx", "2"));
    // With its path cut off, the clip counts as one that is already queued.
    EXPECT_EQ(window.getRoomAutoVoiceList().size(), 1u);
    window.removeAutoVoice("b.spx");
    EXPECT_TRUE(window.getRoomAutoVoiceList().empty());
}

// With the window open, a clip plays by itself on a switched-on channel of its own, unless the player sent
// it.
TEST_F(ChatWindow, WithTheWindowOpenOnlyOthersClipsOfTheSwitchedOnChannelsPlayByThemselves) {
    // Guild and private are switched on and team is off. The array is static, so the switches are
    // reset at the end to keep them from other tests.
    auto& on = VoiceCallBackManager::m_AutoPlayState;
    on[VoiceCallBackManager::kPrivate] = on[VoiceCallBackManager::kGuild] = true;
    on[VoiceCallBackManager::kTeam] = false;
    ChatRoomUI& window = openWindow();
    // Without a line before them, the first clip would be passed over for that reason alone and
    // prove nothing.
    line(CHAT_CHANNEL_GUILD, "the list is not empty");
    const auto clip = [](std::string_view file) { return ChatData::formatVoiceContent(file, "2"); };
    const std::string own = userData().name;
    line(CHAT_CHANNEL_GUILD, clip("own-guild.spx"), own);
    line(CHAT_CHANNEL_NATION, clip("nation.spx"));
    line(CHAT_CHANNEL_TEAM, clip("team.spx"));
    // This is the player's own private clip, though Oren is the name given with it; it must stay
    // out.
    chat().addSendSecreteMessage(77, "Oren", clip("echo.spx"), 0, 0, 0);
    line(CHAT_CHANNEL_GUILD, clip("guild.spx"));
    // A private clip is told apart by whether the player sent it, not by its sender's name.
    line(CHAT_CHANNEL_PRIVATE, clip("private.spx"), own);
    std::vector<std::string> listed;
    for (const VoiceRoomShow* bubble : window.getRoomAutoVoiceList())
        listed.push_back(bubble->getFileName());
    EXPECT_THAT(listed, testing::ElementsAre("guild.spx", "private.spx"));
    on = {};
}

// A clip's bubble follows the words of its line, past the channel label and the room of the VIP badge.
TEST_F(ChatWindow, AVoiceBubbleStandsAfterTheTextOfItsLine) {
    // Level 0 has no badge. For levels 7 and 8 the room is 32 and 44, twice the 16 and 22 by which
    // a badge shifts the text.
    for (const auto& [vipLevel, room] : {std::pair{0, 0.0f}, {7, 32.0f}, {8, 44.0f}}) {
        SCOPED_TRACE(vipLevel);
        chat().addMessage(CHAT_CHANNEL_GUILD, 77, "Oren", ChatData::formatVoiceContent("a.spx", "3"), 0, 0, 0,
                          vipLevel);
        ChatRoomUI& window = openWindow();
        const VoiceRoomShow* bubble = findNode<VoiceRoomShow>();
        ASSERT_TRUE(bubble);
        const engine::Node* line = nullptr;
        // The line is found as the bubble's sibling at the same height; the list holds the two
        // side by side, not one inside the other.
        for (const engine::Node* child : bubble->getParent()->getChildren())
            line = child != bubble && child->getPosition().y == bubble->getPosition().y ? child : line;
        ASSERT_TRUE(line);
        const engine::LabelTTF* label = nullptr;
        const TextShow* words = nullptr;
        for (engine::Node* part : line->getChildren()) {
            label = label ? label : dynamic_cast<const engine::LabelTTF*>(part);
            words = words ? words : dynamic_cast<const TextShow*>(part);
        }
        ASSERT_TRUE(label && words);
        EXPECT_FLOAT_EQ(bubble->getPosition().x,
                        float(words->getLineWidth()) + 5 + label->getContentSize().width + room);
        window.setClosedEvent();
        runFrames(3);
        // The kept line would otherwise be drawn again in the next pass, and findNode() could
        // return its bubble.
        ChatData::release();
    }
}

/// The device's voice class stood in for: it notes each clip that it is asked to play.
class ChatWindowVoice : public ChatWindow {
protected:
    void SetUp() override {
        constexpr std::string_view kVoiceClass = "com/tolvar/shell/voice/QVMediaVoice";
        // Replaces the playing itself: the path is written down and no sound is made. The
        // functions are defined before the base SetUp() starts the game.
        host.shell().define(kVoiceClass, "startPlayVoice", [this](std::string path) {
            const std::lock_guard lock(mutex_);
            played_.push_back(std::move(path));
        });
        host.shell().define(kVoiceClass, "stopPlayVoice", [] {});
        ChatWindow::SetUp();
    }
    std::vector<std::string> played() {
        // Hands out a copy, so the caller can look at it after the lock is released.
        const std::lock_guard lock(mutex_);
        return played_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> played_;
};

TEST_F(ChatWindowVoice, AClipNamedByAPathPlaysOnceToItsEndWhileTheWindowIsOpen) {
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate] = true;
    // The clip lies in the cache already, so it can be played without being fetched. Clip 1 gets
    // no file, as the first line is not queued.
    writeFile(writableRoot() / "res/cache/v/2.spx", "two");
    ChatRoomUI& window = openWindow(1);
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/1.spx", "3"));
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/2.spx", "2"));
    ASSERT_TRUE(runUntil([this] { return !played().empty(); }));
    EXPECT_THAT(played(), testing::ElementsAre(VoiceResManager::getAbsoluteSavePath("2.spx")));

    // The device names the clip that has ended by its file name.
    VoiceCallBackManager::getInstance()->playVoiceFinish("2.spx");
    EXPECT_TRUE(window.getRoomAutoVoiceList().empty());
    EXPECT_FALSE(VoiceCallBackManager::getInstance()->isPlaying());
    // Time enough for a second start, which must not come once the clip has been reported as
    // finished.
    runFor(1.5);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(ChatWindowVoice, AnotherTabStopsTheClipThatPlaysAndForgetsTheQueue) {
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate] = true;
    writeFile(writableRoot() / "res/cache/v/2.spx", "two");
    ChatRoomUI& window = openWindow(1);
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/1.spx", "3"));
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/2.spx", "2"));
    ASSERT_TRUE(runUntil([this] { return !played().empty(); }));
    ASSERT_TRUE(VoiceCallBackManager::getInstance()->isPlaying());
    // The tab is changed while the clip plays and is still in the queue; both must be cleared.
    ASSERT_FALSE(window.getRoomAutoVoiceList().empty());
    tap("z1");
    runFrames(1);
    EXPECT_EQ(window.filterTab(), 0);
    EXPECT_TRUE(window.getRoomAutoVoiceList().empty());
    EXPECT_FALSE(VoiceCallBackManager::getInstance()->isPlaying());
    runFor(1.5);
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(ChatWindowVoice, AFetchedClipSetsItsBubbleMovingWhileTheWindowIsShown) {
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate] = true;
    // The clip is on the voice server and not in the cache, so it is queued first and plays when
    // it has been fetched.
    backend.servers()->voice.store("/clips/3.spx", "three");
    ChatRoomUI& window = openWindow(1);
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/1.spx", "3"));
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/3.spx", "2"));
    ASSERT_EQ(window.getRoomAutoVoiceList().size(), 1u);
    // Finishing takes the bubble out of the queue, so a reference of the test's own is held for
    // the checks after it.
    const engine::Ref<VoiceRoomShow> bubble{window.getRoomAutoVoiceList().front()};
    EXPECT_FALSE(bubble->isPlaying());

    ASSERT_TRUE(runUntil([this] { return !played().empty(); }));
    EXPECT_THAT(played(), testing::ElementsAre(VoiceResManager::getAbsoluteSavePath("3.spx")));
    EXPECT_TRUE(bubble->isPlaying());
    VoiceCallBackManager::getInstance()->playVoiceFinish("3.spx");
    EXPECT_FALSE(bubble->isPlaying());
}

TEST_F(ChatWindowVoice, AFetchedClipPlaysUnseenWhileTheWindowIsHidden) {
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate] = true;
    backend.servers()->voice.store("/clips/3.spx", "three");
    ChatRoomUI& window = openWindow(1);
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/1.spx", "3"));
    line(CHAT_CHANNEL_PRIVATE, ChatData::formatVoiceContent("/clips/3.spx", "2"));
    ASSERT_EQ(window.getRoomAutoVoiceList().size(), 1u);
    const engine::Ref<VoiceRoomShow> bubble{window.getRoomAutoVoiceList().front()};
    // Hidden, not closed: the queue goes on and the clip is played, but its bubble does not move.
    window.setVisible(false);

    ASSERT_TRUE(runUntil([this] { return !played().empty(); }));
    EXPECT_THAT(played(), testing::ElementsAre(VoiceResManager::getAbsoluteSavePath("3.spx")));
    EXPECT_FALSE(bubble->isPlaying());
}

TEST_F(ChatWindowVoice, WhileTheWindowIsOpenOnlyItsOwnClipsPlayByThemselves) {
    writeFile(writableRoot() / "res/cache/v/4.spx", "four");
    openWindow(1);
    // The clip goes straight to the manager without a bubble in the window, and while the window
    // is open that is not enough to play it.
    VoiceCallBackManager::getInstance()->addAutoPlayFile("4.spx");
    runFor(1.5);
    EXPECT_TRUE(played().empty());

    // Closing the window empties the queue; once it is gone, the same clip plays.
    tap("close");
    // Waits until the instance is gone, since the manager does not take up the clip while the
    // window is open.
    ASSERT_TRUE(runUntil([] { return ChatRoomUI::getInstance() == nullptr; }));
    VoiceCallBackManager::getInstance()->addAutoPlayFile("4.spx");
    ASSERT_TRUE(runUntil([this] { return !played().empty(); }));
    EXPECT_THAT(played(), testing::ElementsAre(VoiceResManager::getAbsoluteSavePath("4.spx")));
}

} // namespace
} // namespace test
