/*
 * Drives the chat window's talk button with simulated touches and checks what reaches the
 * recording device and the server. The fixture puts fakes in place of the native recording calls;
 * they log "record", then "stop 1" for a clip that is kept or "stop 0" for one that is dropped.
 * The tests read that log through takeDevice() and the requests through the server. A finished
 * clip is handed in by uploadRecording(), because the fakes produce no sound data.
 */
#include "Classes/social/chat/ChatRoomUI.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using engine::TouchPhase;
using testing::ElementsAre;

constexpr std::string_view kVoiceClass = "com/tolvar/shell/voice/QVMediaVoice";

class ChatWindowTalk : public InGame {
protected:
    void SetUp() override {
        // The fakes are defined before the game is set up, so that no recording call can come
        // ahead of them.
        auto& shell = host.shell();
        shell.define(kVoiceClass, "startRecording", [this](std::string) { note("record"); });
        shell.define(kVoiceClass, "stopRecording",
                     [this](int keep) { note("stop " + std::to_string(keep)); });
        InGame::SetUp();
        // The partner and the channel are stored before the window is shown, so that it opens
        // ready to whisper to Oren.
        ChatData::getInstance()->setSavePrivateName("Oren");
        ChatData::getInstance()->setSaveChannel(ChatRoomUI::kPrivate);
        GameScene::getInstance()->showChatRoom(0);
        runFrames(2);
    }
    static ChatRoomUI& window() { return *ChatRoomUI::getInstance(); }
    /// Presses the talk button, holds it for `seconds`, and lets go.
    void hold(double seconds) {
        const engine::Point at = centreOf("anzhusongkai");
        touch(TouchPhase::Began, at);
        runFor(seconds);
        touch(TouchPhase::Ended, at);
        runFrames(1);
    }
    void note(std::string call) {
        // The lock covers both the fakes that write the log and the test that reads it, so a call
        // from another thread cannot disturb either.
        const std::lock_guard lock(mutex_);
        device_.push_back(std::move(call));
    }
    std::vector<std::string> takeDevice() {
        const std::lock_guard lock(mutex_);
        // Taking the log empties it, so each expectation sees only the calls made since the last
        // one.
        return std::exchange(device_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::string> device_;
};

TEST_F(ChatWindowTalk, AClipIsKeptFromTwoSecondsOnAndAskedForOnTheSendChannel) {
    hold(3);
    EXPECT_EQ(server.next(0x8006).body, Packet(0).u32(CHAT_CHANNEL_PRIVATE).body);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    EXPECT_FALSE(window().isRecording());
    hold(1);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
}

TEST_F(ChatWindowTalk, AClipStoredWhileTheWindowIsOpenGoesOutOnTheWindowsChannel) {
    hold(3);
    // The window's own channel holds, whatever channel the next clip was meant for.
    VoiceCallBackManager::m_sendVoiceChannel = 3;
    VoiceCallBackManager::getInstance()->setClipSeconds("3");
    const std::string clip = "window clip";
    VoiceCallBackManager::uploadRecording(reinterpret_cast<const uint8_t*>(clip.data()), clip.size());
    // Waiting for either request lets a clip sent on the wrong channel fail at the checks below
    // instead of running into the time limit.
    ASSERT_TRUE(runUntil([&] { return server.received(0x8000) || server.received(0x8002); }));
    sample::Request whisper = server.next(0x8000);
    // The partner is known by name only, so the role id goes out as 0.
    EXPECT_EQ(whisper.u32(), 0u);
    EXPECT_EQ(whisper.string(), "Oren");
    EXPECT_EQ(whisper.string(), ChatData::formatVoiceContent("/clips/1.spx", "3"));
    EXPECT_FALSE(server.received(0x8002));
}

TEST_F(ChatWindowTalk, AClipForThePrivateChannelWithoutAPartnerIsNotSentAndSaysWhy) {
    hold(3);
    // The name is cleared after the recording has ended, so it is the sending that has to notice
    // the lack of a partner.
    ChatData::getInstance()->setSavePrivateName("");
    VoiceCallBackManager::getInstance()->setClipSeconds("3");
    const std::string clip = "window clip";
    VoiceCallBackManager::uploadRecording(reinterpret_cast<const uint8_t*>(clip.data()), clip.size());
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 20}));
    // Gives a late request time to arrive before its absence is checked.
    runFor(1);
    EXPECT_FALSE(server.received(0x8000));
    EXPECT_FALSE(server.received(0x8002));
}

TEST_F(ChatWindowTalk, ARefusalOfTheServerEndsTheRecordingAndDropsTheClip) {
    server.replyTo(0x8006, Packet(0x8007, 8).string("Not on this channel."));
    const engine::Point at = centreOf("anzhusongkai");
    touch(TouchPhase::Began, at);
    // Three seconds would be enough to keep a clip, so "stop 0" here comes from the refusal and
    // not from the length. The release afterwards adds no second stop.
    runFor(3);
    EXPECT_FALSE(window().isRecording());
    EXPECT_EQ(warningLine(), "Not on this channel.");
    touch(TouchPhase::Ended, at);
    runFrames(1);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
}

TEST_F(ChatWindowTalk, ARefusalThatComesAfterTheReleaseDropsTheClipTooAndLeavesTheButtonUp) {
    hold(3);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    push(Packet(0x8007, 8).string("Not on this channel."));
    // The clip was already kept with "stop 1"; the late refusal sends a further "stop 0" to
    // discard it.
    EXPECT_THAT(takeDevice(), ElementsAre("stop 0"));
    EXPECT_TRUE(isShown("anzhusongkai"));
    EXPECT_TRUE(isShown("yyan2"));
    EXPECT_FALSE(isShown("yyan1"));
}

TEST_F(ChatWindowTalk, AWindowThatClosesWhileHeldEndsItsRecording) {
    touch(TouchPhase::Began, centreOf("anzhusongkai"));
    runFrames(1);
    ASSERT_TRUE(VoiceCallBackManager::getInstance()->isRecording());
    // The finger is never lifted in this test, so the closing of the window is all that can end
    // the recording.
    window().setClosedEvent();
    runFrames(2);
    ASSERT_EQ(ChatRoomUI::getInstance(), nullptr);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
    EXPECT_FALSE(VoiceCallBackManager::getInstance()->isRecording());
}

TEST_F(ChatWindowTalk, AFrameThatComesLateAfterTheLimitStillEndsTheRecording) {
    const engine::Point at = centreOf("anzhusongkai");
    touch(TouchPhase::Began, at);
    runFrames(1);
    // One single step leaps past the whole limit, with no frame in between at which the time could
    // have been seen running out. The clip still counts as kept.
    loop.step(double(userData().chatInterval) + 1.5, engine::Director::Drawing::Off);
    EXPECT_FALSE(window().isRecording());
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    touch(TouchPhase::Ended, at);
    runFrames(1);
    EXPECT_THAT(takeDevice(), ElementsAre()) << "the release does not discard the clip that was kept";
}

TEST_F(ChatWindowTalk, AFingerSlidUpMoreThan50DropsTheClipUntilItComesBackDown) {
    struct Slide {
        std::vector<float> rises; ///< Of the finger over its press, in turn; the last is where it lets go.
        const char* stop;
    };
    const Slide slides[] = {
        {{60}, "stop 0"},
        {{50}, "stop 1"},
        {{52, 20}, "stop 1"},  // still on the held button, which a finger further up leaves
        {{60, -30}, "stop 0"}, // below the press changes nothing
    };
    for (const Slide& slide : slides) {
        SCOPED_TRACE(testing::PrintToString(slide.rises));
        const engine::Point at = centreOf("anzhusongkai");
        touch(TouchPhase::Began, at);
        // The two waits of 1.5 seconds add up to 3, above the two that a clip needs, so only the
        // slide decides its fate.
        runFor(1.5);
        for (const float rise : slide.rises) {
            // Screen y grows downwards, so a rise of 60 is a touch at y - 60. A rise of exactly 50
            // is not yet more than 50 and keeps the clip.
            touch(TouchPhase::Moved, {at.x, at.y - rise});
            runFrames(1);
        }
        runFor(1.5);
        touch(TouchPhase::Ended, {at.x, at.y - slide.rises.back()});
        runFrames(1);
        EXPECT_THAT(takeDevice(), ElementsAre("record", slide.stop));
        EXPECT_FALSE(window().isRecording());
    }
}

TEST_F(ChatWindowTalk, TimeRunningOutWhileSlidUpDropsTheClip) {
    const engine::Point at = centreOf("anzhusongkai");
    touch(TouchPhase::Began, at);
    runFrames(1);
    // A rise of 52 is past the 50 that drops a clip but still on the button, so the recording runs
    // on until the limit ends it. That limit keeps a clip when the finger has not slid up.
    touch(TouchPhase::Moved, {at.x, at.y - 52});
    runFrames(1);
    ASSERT_TRUE(window().isRecording()) << "the finger is still on the button";
    loop.step(double(userData().chatInterval) + 0.5, engine::Director::Drawing::Off);
    runFrames(1);
    EXPECT_FALSE(window().isRecording());
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
    touch(TouchPhase::Ended, {at.x, at.y - 52});
    runFrames(1);
    EXPECT_THAT(takeDevice(), ElementsAre());
}

} // namespace
} // namespace test
