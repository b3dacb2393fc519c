/*
 * Taps through the chat's voice and channel pop-ups and checks what each leaves behind. Voice
 * choices are read from the static auto-play array, which the tests also write to set the starting
 * state. Channel choices travel as a bit mask in packets, so those checks look at what reaches the
 * fake server and at the warning line shown afterwards.
 */
#include "Classes/social/chat/ChannelSetting.h"
#include "Classes/social/chat/VoiceSetting.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/social/chat/ChatMessage.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;
using testing::IsEmpty;

class ChatSettings : public OnBareStage {
protected:
    // Returns a reference to the live array, so a write here is what the pop-up finds when it
    // opens.
    static std::array<bool, 4>& switches() { return VoiceCallBackManager::m_AutoPlayState; }
    void close() {
        tap("close");
        runFrames(3);
    }
};

TEST_F(ChatSettings, OnlyOneChatPlaysByItselfAndTheChoiceIsKeptOnClosing) {
    switches()[VoiceCallBackManager::kGuild] = true;
    switches()[VoiceCallBackManager::kHudButton] = true;
    auto* window = open(ChatRoomUI::node(0));
    const engine::Ref<ChatRoomUI> keptWindow(window);
    const auto openSettings = [this] {
        tap("setup2");
        runFrames(2);
        VoiceSetting* settings = findNode<VoiceSetting>();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a lambda that
        // returns a value; a missing pop-up gives an empty view.
        EXPECT_NE(settings, nullptr);
        return settings ? LayoutView(settings->getSurface()) : LayoutView();
    };
    const LayoutView settings = openSettings();
    // The chat window shows the switches as they are.
    EXPECT_FALSE(settings.isChecked("button1"));
    EXPECT_TRUE(settings.isChecked("button2"));
    EXPECT_FALSE(settings.isChecked("button3"));
    EXPECT_TRUE(settings.isChecked("button4"));
    saveScreenshot("voice-settings");

    // Guild is on at this point, so choosing private must switch it off, while the HUD switch
    // toggles independently from on to off.
    tap("button3"); // private
    tap("button4"); // the HUD's button
    EXPECT_FALSE(settings.isChecked("button2"));
    // Queued before closing, so the empty list below shows that a changed choice drops waiting
    // files.
    VoiceCallBackManager::getInstance()->addAutoPlayFile("queued.spx");
    close();
    EXPECT_TRUE(switches()[VoiceCallBackManager::kPrivate]);
    EXPECT_FALSE(switches()[VoiceCallBackManager::kGuild]);
    EXPECT_FALSE(switches()[VoiceCallBackManager::kTeam]);
    EXPECT_FALSE(switches()[VoiceCallBackManager::kHudButton]);
    EXPECT_EQ(warningLine(), "Voice settings changed.");
    EXPECT_THAT(VoiceCallBackManager::getInstance()->autoPlayFiles(), IsEmpty());

    // Turning a chat off changes nothing else, and an unchanged pop-up says nothing and keeps the queue.
    runFor(4);
    const LayoutView again = openSettings();
    EXPECT_TRUE(again.isChecked("button3"));
    // Two taps take private from on to off and back, so the state at closing equals the state at
    // opening.
    tap("button3");
    tap("button3");
    VoiceCallBackManager::getInstance()->addAutoPlayFile("queued.spx");
    close();
    EXPECT_EQ(warningLine(), "");
    EXPECT_TRUE(switches()[VoiceCallBackManager::kPrivate]);
    EXPECT_THAT(VoiceCallBackManager::getInstance()->autoPlayFiles(), testing::ElementsAre("queued.spx"));
}

TEST_F(ChatSettings, EachChannelToggleChangesItsBitAtOnce) {
    const uint32_t heard = CHAT_CHANNEL_NATION | CHAT_CHANNEL_GUILD | CHAT_CHANNEL_PRIVATE;
    // The reply is set up before the window opens, since opening it sends the request.
    server.replyTo(0x4402, Packet(0x4403).u32(heard));
    auto* settings = open(ChannelSetting::node());
    server.next(0x4402);
    ASSERT_TRUE(runUntil([&] { return settings->mask() == heard; }));
    saveScreenshot("channel-settings");

    ASSERT_TRUE(tapText("Guild"));
    EXPECT_EQ(server.next(0x4400).u32(), CHAT_CHANNEL_NATION | CHAT_CHANNEL_PRIVATE);
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "Channel settings saved.");

    // Lets the first message expire; otherwise the next wait for a non-empty line would end at
    // once on the old text.
    runFor(4);
    server.replyTo(0x4400, Packet(0x4401, 1));
    ASSERT_TRUE(tapText("Team"));
    // Guild stays cleared from the first tap, so the new mask is nation and private plus team.
    EXPECT_EQ(server.next(0x4400).u32(), CHAT_CHANNEL_NATION | CHAT_CHANNEL_PRIVATE | CHAT_CHANNEL_TEAM);
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "Channel settings could not be saved.");
}

TEST_F(ChatSettings, WithoutTheirLayoutsThePopUpsDoNotOpenAndChangeNothing) {
    loseFile("liaotian/ui_liaotian_she.gui.xml");
    loseFile("liaotian/ui_liaotian_she2.gui.xml");
    // Set to true so that a reset to false would be noticed.
    switches()[VoiceCallBackManager::kTeam] = true;
    EXPECT_EQ(ChannelSetting::node(), nullptr);
    EXPECT_EQ(VoiceSetting::node(), nullptr);
    runFrames(2);
    EXPECT_TRUE(switches()[VoiceCallBackManager::kTeam]);
    EXPECT_EQ(warningLine(), "");
}

} // namespace
} // namespace test
