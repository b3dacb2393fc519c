/*
 * Drives the HUD's talk button with touches and checks which channel it picks, what it asks of the
 * recorder and when a clip is kept. The fixture puts its own functions in place of the device's
 * recording calls, and each start or stop is noted in order, so a hold reads back as "record" and
 * then "stop 1" for a clip kept or "stop 0" for one dropped. The channel depends on switches,
 * partner, team and guild, all held outside the button, which takes them up at refreshHudButton or
 * at a team message. Most tests set these sources, press, and then take the notes.
 */
#include "Classes/social/voice/VoiceHudChat.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/voice/ChatRecordingUI.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/unit/player/User.h"
#include "engine/sprite/Sprite.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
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

// The notes are written by the shell's functions and read by the test. The mutex around them and
// the atomic level allow the two sides to run on different threads.
class HudTalkButton : public InGame {
protected:
    void SetUp() override {
        // The functions are defined before InGame::SetUp runs, so whatever the game calls while it
        // comes up already reaches them.
        auto& shell = host.shell();
        shell.define(kVoiceClass, "startRecording", [this](std::string) { note("record"); });
        // The flag is the button's verdict on the clip: 1 keeps it, 0 throws it away.
        shell.define(kVoiceClass, "stopRecording",
                     [this](int keep) { note("stop " + std::to_string(keep)); });
        shell.define(kVoiceClass, "getRecordingVoicePercent", [this] { return level.load(); });
        InGame::SetUp();
    }

    // Dereferences without a check, so it may be called only while MainUI exists, not once the
    // game has gone to the login screen.
    VoiceHudChat& button() const { return *MainUI::getInstance()->getVoiceHudChat(); }
    /// Offers the button for private chat, with someone to whisper to.
    void offerForPrivateChat(std::string partner = "Oren") {
        // Both switches are needed: kHudButton offers the button at all, and kPrivate lets it
        // choose the private channel.
        auto& on = VoiceCallBackManager::m_AutoPlayState;
        on[VoiceCallBackManager::kHudButton] = on[VoiceCallBackManager::kPrivate] = true;
        ChatData::getInstance()->setSavePrivateName(std::move(partner));
        VoiceHudChat::refreshHudButton();
        runFrames(1);
    }
    // Worked out anew at each call. A press changes the button's size, so a point taken before the
    // press and one taken during it may differ.
    engine::Point centre() const { return viewRect(button()).centre(); }
    /// Presses the button, holds it still for `seconds`, and lets go.
    void hold(double seconds, engine::Point release = {}) {
        const engine::Point at = centre();
        touch(TouchPhase::Began, at);
        runFor(seconds);
        // A release left at the default point means "where it was pressed", so a release at
        // exactly (0, 0) cannot be asked for.
        touch(TouchPhase::Ended, release == engine::Point{} ? at : release);
        runFrames(1);
    }
    // False also when no overlay is up, so only a true answer says that the overlay exists.
    bool cancelHintShown() const {
        const ChatRecordingUI* overlay = button().recordingUI();
        return overlay && overlay->isCancelState();
    }
    void note(std::string call) {
        const std::lock_guard lock(mutex_);
        device_.push_back(std::move(call));
    }
    // Hands the notes over and empties the list under one lock, so each check sees only the calls
    // since the last one. Notes not taken turn up in the next check.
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

    // The guild switch and guild name are still set here, so this also shows that private chat
    // goes before the guild.
    offerForPrivateChat();
    EXPECT_EQ(button().channel(), VoiceHudChat::kPrivate);
    EXPECT_TRUE(button().isEnableInSceneGraph());
    saveScreenshot("hud-talk-button");
}

TEST_F(HudTalkButton, TheChannelFollowsTheSwitchesAndWhomThePlayerHasAndNamesWhereTheClipGoes) {
    using Hud = VoiceHudChat;
    // The order is private, team, guild, and a channel counts only if its switch is on and there
    // is someone to talk to. In the second case private is on but has no partner, so the team is
    // chosen and the clip goes to 4. In the fifth there is a team but its switch is off, so the
    // guild gets it, as 3. The 0 of the kNone cases is never compared, since the loop moves on
    // before the hold.
    const struct {
        bool privateOn, guildOn, teamOn;
        bool partner, team, guild;
        Hud::Channel channel;
        int32_t sendChannel;
    } cases[] = {
        {true, true, true, true, true, true, Hud::kPrivate, 2},
        {true, true, true, false, true, true, Hud::kTeam, 4},
        {false, true, true, true, true, true, Hud::kTeam, 4},
        {false, true, true, true, false, true, Hud::kGuild, 3},
        {false, true, false, true, true, true, Hud::kGuild, 3},
        {false, true, true, true, false, false, Hud::kNone, 0},
        {false, false, false, true, true, true, Hud::kNone, 0},
    };
    auto& on = VoiceCallBackManager::m_AutoPlayState;
    on[VoiceCallBackManager::kHudButton] = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.privateOn << c.guildOn << c.teamOn << c.partner << c.team << c.guild);
        on[VoiceCallBackManager::kPrivate] = c.privateOn;
        on[VoiceCallBackManager::kGuild] = c.guildOn;
        on[VoiceCallBackManager::kTeam] = c.teamOn;
        ChatData::getInstance()->setSavePrivateName(c.partner ? "Oren" : "");
        // A Team with no members filled in is enough for the team channel.
        userData().setTeam(c.team ? engine::makeRef<Team>() : nullptr);
        userData().legionName = c.guild ? "Lanterns" : "";
        VoiceHudChat::refreshHudButton();
        runFrames(1);
        EXPECT_EQ(button().channel(), c.channel);
        EXPECT_EQ(button().isEnable(), c.channel != Hud::kNone);
        if (c.channel == Hud::kNone)
            continue;
        // Cleared before each hold, as two cases in a row expect 4 and the second would otherwise
        // pass on the first one's value.
        VoiceCallBackManager::m_sendVoiceChannel = VoiceCallBackManager::kNoChannel;
        hold(2.5);
        EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
        EXPECT_EQ(VoiceCallBackManager::m_sendVoiceChannel, c.sendChannel);
    }
    userData().setTeam(nullptr);
}

TEST_F(HudTalkButton, TheTeamMessagesChooseTheChannelAgain) {
    auto& on = VoiceCallBackManager::m_AutoPlayState;
    on[VoiceCallBackManager::kHudButton] = on[VoiceCallBackManager::kTeam] = true;
    VoiceHudChat::refreshHudButton();
    // The switch alone chooses nothing while there is no team.
    ASSERT_EQ(button().channel(), VoiceHudChat::kNone);
    const uint32_t self = user().getRoleId();
    const auto roster = [&] {
        Packet packet = Packet(0xD028).u32(self).u16(2);
        for (const uint32_t id : {self, 2u})
            packet.u32(id).string("Mira").u8(0).u8(1).u8(2).u16(30).string("Town").string("One").u8(1).u8(3);
        return packet;
    };
    // No step calls refreshHudButton, so the messages themselves must bring the new choice. 0xD02A
    // with another's id leaves the team standing, with the player's own id it ends the team for
    // him. The roster is then sent again so that 0xD02B has a team to end.
    const struct {
        Packet packet;
        VoiceHudChat::Channel channel;
    } steps[] = {
        {roster(), VoiceHudChat::kTeam},
        {Packet(0xD02A).u32(2), VoiceHudChat::kTeam},
        {Packet(0xD02A).u32(self), VoiceHudChat::kNone},
        {roster(), VoiceHudChat::kTeam},
        {Packet(0xD02B), VoiceHudChat::kNone},
    };
    for (const auto& step : steps) {
        push(step.packet);
        EXPECT_EQ(button().channel(), step.channel) << std::hex << step.packet.type;
        EXPECT_EQ(button().isEnable(), step.channel != VoiceHudChat::kNone);
    }
}

TEST_F(HudTalkButton, TheButtonStandsOverTheLayoutCornerAndShowsItsChannelIdleOrPressed) {
    VoiceHudChat& hud = button();
    EXPECT_EQ(hud.getPosition(), ui::UEEditDecode::getRealZeroPositon() + engine::Point(200, 80));
    offerForPrivateChat();
    ASSERT_EQ(hud.getChildrenCount(), 1);
    engine::Node& root = *hud.getChildren()[0];
    ASSERT_EQ(root.getChildrenCount(), 3);
    const auto picture = [&](int group, int which) {
        return dynamic_cast<engine::Sprite*>(root.getChildren()[size_t(group)]->getChildren()[size_t(which)]);
    };
    // The button's size comes from the idle picture of group 2, whichever channel shows. A picture
    // of 60 by 40 would give 120 by 50 idle, and 120 by 100 while pressed.
    const engine::Size team = picture(2, 0)->getContentSize();
    const engine::Size idle{team.width * 2, team.height + 10};
    EXPECT_EQ(hud.getContentSize(), idle);
    for (int group = 0; group < 3; ++group) {
        const engine::Node& node = *root.getChildren()[size_t(group)];
        EXPECT_EQ(node.getAnchorPoint(), engine::Point(0.5f, 0)) << group;
        EXPECT_EQ(node.getPosition(),
                  engine::Point(idle.width * 0.5f, picture(group, 0)->getContentSize().height * 0.5f))
            << group;
    }
    // Exactly one group may be visible, and in it either picture 0, idle, or picture 1, pressed.
    // The pictures inside the hidden groups are not looked at.
    const auto shows = [&](int group, bool pressed) {
        for (int each = 0; each < 3; ++each)
            if (root.getChildren()[size_t(each)]->isVisible() != (each == group))
                return false;
        return picture(group, 0)->isVisible() == !pressed && picture(group, 1)->isVisible() == pressed;
    };
    EXPECT_TRUE(root.isVisible());
    EXPECT_TRUE(shows(0, false));

    const engine::Point at = centre();
    touch(TouchPhase::Began, at);
    runFrames(1);
    EXPECT_TRUE(shows(0, true));
    EXPECT_EQ(hud.getContentSize(), (engine::Size{idle.width, idle.height * 2}));
    touch(TouchPhase::Ended, at);
    runFrames(1);
    EXPECT_TRUE(shows(0, false));
    EXPECT_EQ(hud.getContentSize(), idle);

    // With no channel left the button goes, and takes no touch.
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kPrivate] = false;
    VoiceHudChat::refreshHudButton();
    EXPECT_FALSE(root.isVisible());
    EXPECT_FALSE(hud.isEnable());
}

TEST_F(HudTalkButton, AClipOfTwoSecondsOrMoreGoesOutAndAShorterOneDoesNot) {
    offerForPrivateChat();
    // Both 0.9 and 1.2 seconds fall short of two, so the recording starts but its clip is dropped.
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
    // Up is towards smaller y. A slide of 60 brings the hint, and coming back to 10 above the
    // start takes it away again, as the second press shows. What counts at the release is whether
    // the hint is up, not the length alone: both presses last 2.5 seconds.
    touch(TouchPhase::Moved, at - engine::Point{0, 60});
    EXPECT_TRUE(cancelHintShown());
    saveScreenshot("hud-talk-cancel");
    // Below the start the hint stays as it was.
    touch(TouchPhase::Moved, at + engine::Point{0, 10});
    EXPECT_TRUE(cancelHintShown());
    touch(TouchPhase::Ended, at + engine::Point{0, 10});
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
    // Sliding off sideways ends the recording with the finger still down, and the clip is long
    // enough to be kept. The later release still sends a stop, but with 0 and no new "record"
    // before it.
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
    // The limit is in seconds, and the overlay shows what is left: with a limit of 10 it would
    // read 7 after three seconds. The second run ends 0.2 past the limit, so the stop comes while
    // the finger is still down.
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
    // One single step carries the time 1.5 seconds past the limit. The countdown never stands at
    // zero on any frame, so an end that waited for exactly zero would be missed.
    loop.step(double(userData().chatInterval) + 1.5, engine::Director::Drawing::Off);
    EXPECT_EQ(button().recordingUI(), nullptr);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    touch(TouchPhase::Ended, centre());
}

TEST_F(HudTalkButton, WithoutAPartnerThePrivateButtonWarnsAndRecordsNothing) {
    offerForPrivateChat();
    // The name is cleared without a refresh, so the button still stands on the private channel and
    // takes the press. The partner is looked for again at that point: no "record" is sent, though
    // the release still sends its stop.
    ChatData::getInstance()->setSavePrivateName("");
    hold(2.5);
    EXPECT_THAT(warningLine(), HasSubstr("whom to whisper"));
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_THAT(takeDevice(), ElementsAre("stop 0"));
}

TEST_F(HudTalkButton, LeavingTheGameWhileHoldingEndsTheRecording) {
    offerForPrivateChat();
    touch(TouchPhase::Began, centre());
    runFor(2.5);
    ASSERT_TRUE(VoiceCallBackManager::getInstance()->isRecording());
    MainController::getInstance()->goToLoginScreen();
    ASSERT_TRUE(runUntil([] { return MainUI::getInstance() == nullptr; }, 5));
    runFrames(2);
    // The hold was long enough to be kept, yet leaving the game drops the clip.
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 0"));
    EXPECT_FALSE(VoiceCallBackManager::getInstance()->isRecording());
}

TEST_F(HudTalkButton, WithoutItsOverlayAHoldStillRecordsAndEnds) {
    // The overlay's layout is gone before the press, so the recording and the two-second rule must
    // work without an overlay to show them.
    loseFile("liaotian/ui_liaotian_yysr.gui.xml");
    offerForPrivateChat();
    hold(2.5);
    EXPECT_EQ(button().recordingUI(), nullptr);
    EXPECT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
}

TEST_F(HudTalkButton, TheBarsShowTheNearestShareOfTheLevel) {
    offerForPrivateChat();
    touch(TouchPhase::Began, centre());
    // Five bars share 100 percent, 20 each, rounded to the nearest: 50 is 2.5 bars and gives 3, 9
    // is 0.45 and gives 0, 10 is 0.5 and gives 1. The values 101 and -1 lie outside the range and
    // find the five bars that 100 has just set.
    const std::pair<int, int> cases[] = {{50, 3}, {9, 0}, {10, 1}, {100, 5}, {101, 5}, {-1, 5}};
    for (const auto& [percent, bars] : cases) {
        level = percent;
        runFrames(2);
        EXPECT_EQ(button().recordingUI()->shownBars(), bars) << percent;
    }
    // While the cancel hint shows, the level leaves the bars as they were.
    touch(TouchPhase::Moved, centre() - engine::Point{0, 60});
    ASSERT_TRUE(cancelHintShown());
    // A level of 0 would empty the bars if it were still followed.
    level = 0;
    runFrames(2);
    EXPECT_EQ(button().recordingUI()->shownBars(), 5);
    touch(TouchPhase::Ended, centre());
}

TEST_F(HudTalkButton, AHeldClipIsStoredAndWhisperedAsAVoiceLine) {
    offerForPrivateChat("Dara");
    hold(2.5);
    ASSERT_THAT(takeDevice(), ElementsAre("record", "stop 1"));
    // What the device does next, on a later frame: the length, then the bytes.
    const std::string clip = "recorded clip";
    // The length is given before the bytes, and the line that comes of the upload carries it as
    // voiceSeconds.
    VoiceCallBackManager::getInstance()->setClipSeconds("2");
    VoiceRequest::getInstance()->addRequestListener(VoiceCallBackManager::getInstance());
    VoiceRequest::getInstance()->uploadVoice(5, "mira", reinterpret_cast<const uint8_t*>(clip.data()),
                                             clip.size());

    // Null while no message is kept, which is why the wait below tests the pointer before asking
    // isVoice.
    const auto latest = [] {
        const auto kept = ChatData::getInstance()->getMessage();
        return kept.empty() ? nullptr : kept.back();
    };
    ASSERT_TRUE(runUntil([&] { return latest() && latest()->isVoice(); }));
    // On a whisper the player sends, sendName holds the partner's name, not his own.
    EXPECT_EQ(latest()->sendName, "Dara");
    EXPECT_EQ(latest()->voiceFileName, "/clips/1.spx");
    EXPECT_EQ(latest()->voiceSeconds, "2");
    EXPECT_EQ(backend.servers()->voice.takeUploads().at(0).clip, clip);
}

TEST_F(HudTalkButton, TheChatServerRefusesWhispersToNobodyAndToOneself) {
    SendHandler::sendSecreteChatMessage(0, "Nobody", "hello", {}, 0);
    ASSERT_TRUE(runUntil([&] { return !warningLine().empty(); }));
    EXPECT_EQ(warningLine(), "There is no such player.");
    // Lets the warning fade. The next wait only asks for a line that is not empty, so an old one
    // still showing would end it at once with the wrong text.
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
