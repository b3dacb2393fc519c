/*
 * Taps through the channel list of the chat window and the name entry that a private chat needs,
 * on a bare stage. A chosen channel is checked in two places, the open ChatRoomUI and the ChatData
 * singleton, and a whisper name is checked in ChatData. The window is opened before the list,
 * since the list changes the send channel of that window. Closing takes effect over the next
 * frames, so the tests run a few before they look.
 */
#include "Classes/social/chat/EnterName.h"
#include "Classes/social/chat/SelectChannel.h"

#include "Classes/app/MenuManage.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

class ChannelChoice : public OnBareStage {
protected:
    static ChatData& chat() { return *ChatData::getInstance(); }
};

TEST_F(ChannelChoice, ThePrivateChannelAsksWhomToAndClosesBothOnceANameIsSaved) {
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    auto* channels = open(SelectChannel::node());
    // The list is taken off the stage when it closes, and this reference keeps it alive so that
    // getClosed() can still be read afterwards.
    const engine::Ref<SelectChannel> kept(channels);
    saveScreenshot("chat-channels");
    tap("pindao2");
    runFrames(2);
    ASSERT_TRUE(isShown("shuru"));
    EXPECT_TRUE(isShown("mingzi"));
    EXPECT_TRUE(isShown("pindao1")) << "the channel list stands as it was beneath the name entry";
    tap("shuru");
    // The tap starts the editing, and what stood in the empty field gives way at once.
    EXPECT_FALSE(isShown("mingzi"));
    // A name is at most ten characters long.
    type("Orenthalwick");
    saveScreenshot("chat-whisper-to");
    // Confirming saves the name, cut from twelve letters to ten, and closes the entry and the list
    // beneath together.
    tap("queding");
    runFrames(3);
    EXPECT_EQ(chat().getSavePrivateName(), "Orenthalwi");
    EXPECT_TRUE(channels->getClosed());
    EXPECT_EQ(window->sendChannel(), ChatRoomUI::kPrivate);
}

TEST_F(ChannelChoice, ATapBesideTheNameEntryGoesBackToTheChannelList) {
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    auto* channels = open(SelectChannel::node());
    const engine::Ref<SelectChannel> kept(channels);
    tap("pindao2");
    runFrames(2);
    ASSERT_TRUE(isShown("shuru"));
    tap(engine::Point{20, 20});
    runFrames(3);
    EXPECT_FALSE(isShown("shuru"));
    EXPECT_FALSE(channels->getClosed());
    EXPECT_TRUE(isShown("pindao1")) << "the list stays for another choice";
}

TEST_F(ChannelChoice, TheNameEntryStartsFromTheSavedNameAndATapBesideItSavesNothing) {
    chat().setSavePrivateName("Dara");
    auto* entry = open(EnterName::node());
    const engine::Ref<EnterName> kept(entry);
    EXPECT_EQ(entry->pendingName(), "Dara");
    EXPECT_FALSE(isShown("mingzi"));
    // setFriendName() changes the pending name alone; the tap beside the entry drops it, so
    // ChatData still holds Dara.
    entry->setFriendName("Corwin");
    EXPECT_EQ(entry->pendingName(), "Corwin");
    tap(engine::Point{20, 20});
    runFrames(3);
    EXPECT_TRUE(entry->getClosed());
    EXPECT_EQ(chat().getSavePrivateName(), "Dara");
}

TEST_F(ChannelChoice, ClosingTheListOnThePrivateChannelWithoutANameGoesBackToTheLocalOne) {
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    const std::pair<const char*, int> cases[] = {{"", ChatRoomUI::kLocalArea},
                                                 {"Oren", ChatRoomUI::kPrivate}};
    for (const auto& [nameLeft, channel] : cases) {
        // The private channel is refused without a name, so the window is switched to it while
        // Oren is saved, and the name under test is put in just before the list opens.
        chat().setSavePrivateName("Oren");
        window->updateChannelButton(ChatRoomUI::kPrivate, false);
        ASSERT_EQ(window->sendChannel(), ChatRoomUI::kPrivate);
        chat().setSavePrivateName(nameLeft);
        auto* channels = open(SelectChannel::node());
        const engine::Ref<SelectChannel> kept(channels);
        tap(engine::Point{20, 20});
        runFrames(2);
        EXPECT_TRUE(channels->getClosed()) << nameLeft;
        EXPECT_EQ(window->sendChannel(), channel) << nameLeft;
    }
}

TEST_F(ChannelChoice, AnotherChannelIsChosenAtOnce) {
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    // The private entry pindao2 is left out, as it asks for a name first. A choice closes the
    // list, so it is opened anew for the next entry.
    const std::pair<const char*, int> entries[] = {
        {"pindao1", ChatRoomUI::kNation}, {"pindao3", ChatRoomUI::kGuild},    {"pindao4", ChatRoomUI::kTeam},
        {"pindao5", ChatRoomUI::kHorn},   {"pindao", ChatRoomUI::kLocalArea},
    };
    for (const auto& [entry, channel] : entries) {
        auto* channels = open(SelectChannel::node());
        const engine::Ref<SelectChannel> kept(channels);
        tap(entry);
        runFrames(2);
        EXPECT_TRUE(channels->getClosed()) << entry;
        EXPECT_FALSE(isShown("shuru"));
        EXPECT_EQ(window->sendChannel(), channel) << entry;
        EXPECT_EQ(chat().getSaveChannel(), channel) << entry;
    }
}

} // namespace
} // namespace test
