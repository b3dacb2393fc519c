#include "Classes/social/voice/VoiceHudChat.h"

#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/voice/ChatRecordingUI.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using engine::TouchPhase;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kVoiceClass = "com/tolvar/shell/voice/QVMediaVoice";

class HudTalkButton : public InGame {
protected:
    void SetUp() override {
        auto& shell = host.shell();
        shell.define(kVoiceClass, "startRecording", [this](std::string) { note("record"); });
        shell.define(kVoiceClass, "stopRecording",
                     [this](int keep) { note("stop " + std::to_string(keep)); });
        shell.define(kVoiceClass, "getRecordingVoicePercent", [this] { return level.load(); });
        InGame::SetUp();
    }

    VoiceHudChat& button() const { return *MainUI::getInstance()->getVoiceHudChat(); }
    /// Offers the button for private chat, with someone to whisper to.
    void offerForPrivateChat(std::string partner = "Oren") {
        auto& on = VoiceCallBackManager::m_AutoPlayState;
        on[VoiceCallBackManager::kHudButton] = on[VoiceCallBackManager::kPrivate] = true;
        ChatData::getInstance()->setSavePrivateName(std::move(partner));
        VoiceHudChat::refreshHudButton();
        runFrames(1);
    }
    engine::Point centre() const { return viewRect(button()).centre(); }
    /// Presses the button, holds it still for `seconds`, and lets go.
    void hold(double seconds, engine::Point release = {}) {
        const engine::Point at = centre();
        touch(TouchPhase::Began, at);
        runFor(seconds);
        touch(TouchPhase::Ended, release == engine::Point{} ? at : release);
        runFrames(1);
    }
    bool cancelHintShown() const {
        const ChatRecordingUI* overlay = button().recordingUI();
        return overlay && overlay->isCancelState();
    }
    void note(std::string call) {
        const std::lock_guard lock(mutex_);
        device_.push_back(std::move(call));
    }
    std::vector<std::string> takeDevice() {
        const std::lock_guard lock(mutex_);
        return std::exchange(device_, {});
    }

    std::atomic<int> level{0};

private:
    std::mutex mutex_;
    std::vector<std::string> device_;
};

TEST_F(HudTalkButton, ShowsOnlyForAChannelThatIsSwitchedOnAndHasSomeoneToTalkTo) {
    EXPECT_EQ(button().channel(), VoiceHudChat::kNone);
    EXPECT_FALSE(button().isEnable());

    auto& on = VoiceCallBackManager::m_AutoPlayState;
    on[VoiceCallBackManager::kGuild] = true;
    userData().legionName = "Lanterns";
    VoiceHudChat::refreshHudButton();
    EXPECT_EQ(button().channel(), VoiceHudChat::kNone) << "the button itself is not offered";

    on[VoiceCallBackManager::kHudButton] = true;
    VoiceHudChat::refreshHudButton();
    EXPECT_EQ(button().channel(), VoiceHudChat::kGuild);

    offerForPrivateChat();
    EXPECT_EQ(button().channel(), VoiceHudChat::kPrivate);
    EXPECT_TRUE(button().isEnableInSceneGraph());
    saveScreenshot("hud-talk-button");
}

TEST_F(HudTalkButton, AClipOfTwoSecondsOrMoreGoesOutAndAShorterOneDoesNot) {
    offerForPrivateChat();
    hold(0.9);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
    hold(1.2);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));

    VoiceCallBackManager::m_sendVoiceChannel = VoiceCallBackManager::kNoChannel;
    hold(2.5);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    EXPECT_EQ(VoiceCallBackManager::m_sendVoiceChannel, 2);
    EXPECT_EQ(button().recordingUI(), nullptr);
}

TEST_F(HudTalkButton, SlidingUpShowsTheCancelHintAndLettingGoThenDropsTheClip) {
    offerForPrivateChat();
    const engine::Point at = centre();
    touch(TouchPhase::Began, at);
    runFor(2.5);
    touch(TouchPhase::Moved, at - engine::Point{0, 60});
    EXPECT_TRUE(cancelHintShown());
    saveScreenshot("hud-talk-cancel");
    touch(TouchPhase::Ended, at - engine::Point{0, 60});
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));

    touch(TouchPhase::Began, at);
    runFor(2.5);
    touch(TouchPhase::Moved, at - engine::Point{0, 60});
    touch(TouchPhase::Moved, at - engine::Point{0, 10});
    EXPECT_FALSE(cancelHintShown());
    touch(TouchPhase::Ended, at - engine::Point{0, 10});
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
}

TEST_F(HudTalkButton, LeavingTheButtonStopsAtOnceAndTheReleaseKeepsNothingFurther) {
    offerForPrivateChat();
    const engine::Point at = centre();
    touch(TouchPhase::Began, at);
    runFor(2.5);
    touch(TouchPhase::Moved, at + engine::Point{200, 0});
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    touch(TouchPhase::Ended, at + engine::Point{200, 0});
    EXPECT_THAT(takeDevice(), ElementsAre("stop 0"));
}

TEST_F(HudTalkButton, TheCountdownStopsAndKeepsTheClipAtTheLimit) {
    offerForPrivateChat();
    touch(TouchPhase::Began, centre());
    runFor(3);
    ASSERT_NE(button().recordingUI(), nullptr);
    const int limit = int(userData().chatInterval);
    EXPECT_TRUE(showsText(std::to_string(limit - 3)));
    saveScreenshot("hud-talk-recording");
    runFor(limit - 3 + 0.2);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    EXPECT_EQ(button().recordingUI(), nullptr);
    touch(TouchPhase::Ended, centre());
}

TEST_F(HudTalkButton, AFrameThatComesLateAfterTheLimitStillEndsTheRecording) {
    offerForPrivateChat();
    touch(TouchPhase::Began, centre());
    runFrames(1);
    loop.step(double(userData().chatInterval) + 1.5, engine::Director::Drawing::Off);
    EXPECT_EQ(button().recordingUI(), nullptr);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    touch(TouchPhase::Ended, centre());
}

TEST_F(HudTalkButton, WithoutAPartnerThePrivateButtonWarnsAndRecordsNothing) {
    offerForPrivateChat();
    ChatData::getInstance()->setSavePrivateName("");
    hold(2.5);
    EXPECT_THAT(warningLine(), HasSubstr("whom to whisper"));
    EXPECT_THAT(takeDevice(), ElementsAre("stop 0"));
}

TEST_F(HudTalkButton, AButtonThatGoesWhileHeldEndsItsRecording) {
    offerForPrivateChat();
    {
        const engine::Ref<VoiceHudChat> other = VoiceHudChat::node();
        const qv::TouchEvent press{.localPoint = {20, 20}};
        other->onTouchBegan(&press);
        ASSERT_TRUE(VoiceCallBackManager::getInstance()->isRecording());
    }
    runFrames(1);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
    EXPECT_FALSE(VoiceCallBackManager::getInstance()->isRecording());
}

TEST_F(HudTalkButton, WithoutItsOverlayAHoldStillRecordsAndEnds) {
    loseFile("liaotian/ui_liaotian_yysr.gui.xml");
    offerForPrivateChat();
    hold(2.5);
    EXPECT_EQ(button().recordingUI(), nullptr);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
}

TEST_F(HudTalkButton, TheBarsShowTheNearestShareOfTheLevel) {
    offerForPrivateChat();
    touch(TouchPhase::Began, centre());
    const std::pair<int, int> cases[] = {{50, 3}, {9, 0}, {10, 1}, {100, 5}, {101, 5}, {-1, 5}};
    for (const auto& [percent, bars] : cases) {
        level = percent;
        runFrames(2);
        EXPECT_EQ(button().recordingUI()->shownBars(), bars) << percent;
    }
    touch(TouchPhase::Ended, centre());
}

TEST_F(HudTalkButton, AHeldClipIsStoredAndWhisperedAsAVoiceLine) {
    offerForPrivateChat("Dara");
    hold(2.5);
    ASSERT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    // What the device does next, on a later frame: the length, then the bytes.
    const std::string clip = "recorded clip";
    VoiceCallBackManager::getInstance()->setClipSeconds("2");
    VoiceRequest::getInstance()->addRequestListener(VoiceCallBackManager::getInstance());
    VoiceRequest::getInstance()->uploadVoice(5, "mira", reinterpret_cast<const uint8_t*>(clip.data()),
                                             clip.size());

    const auto latest = [] {
        const auto kept = ChatData::getInstance()->getMessage();
        return kept.empty() ? nullptr : kept.back();
    };
    ASSERT_TRUE(runUntil([&] { return latest() && latest()->isVoice(); }));
    EXPECT_EQ(latest()->sendName, "Dara");
    EXPECT_EQ(latest()->voiceFileName, "/clips/1.spx");
    EXPECT_EQ(latest()->voiceSeconds, "2");
    EXPECT_EQ(backend.servers()->voice.takeUploads().at(0).clip, clip);
}

TEST_F(HudTalkButton, TheChatServerRefusesWhispersToNobodyAndToOneself) {
    SendHandler::sendSecreteChatMessage(0, "Nobody", "hello", {}, 0);
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "There is no such player.");
    runFor(4);
    SendHandler::sendSecreteChatMessage(0, userData().name, "hello", {}, 0);
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "You cannot whisper to yourself.");
    runFor(4);
    SendHandler::sendChatMessage(CHAT_CHANNEL_GUILD, "hello", {}, 0);
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "You are not in a guild.");
}

} // namespace
} // namespace test
