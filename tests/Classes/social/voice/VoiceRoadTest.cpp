#include "Classes/social/voice/VoiceCallBackManager.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/login/LoginData.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/voice/VoiceResManager.h"
#include "Classes/social/voice/VoiceRoomShow.h"
#include "engine/text/LabelTTF.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kVoiceClass = "com/tolvar/shell/voice/QVMediaVoice";

/// The voice road with the device's voice class stood in for: it notes each call.
class VoiceRoad : public OnBareStage {
protected:
    void SetUp() override {
        // Defined before the stage is set up, so that a call made during its start would already
        // be noted.
        auto& shell = host.shell();
        shell.define(kVoiceClass, "startRecording", [this](std::string path) { note("record " + path); });
        shell.define(kVoiceClass, "stopRecording",
                     [this](int keep) { note("stop " + std::to_string(keep)); });
        shell.define(kVoiceClass, "startPlayVoice", [this](std::string path) { note("play " + path); });
        shell.define(kVoiceClass, "stopPlayVoice", [this] { note("silence"); });
        OnBareStage::SetUp();
        ChatData::getInstance();
    }

    static VoiceCallBackManager& voice() { return *VoiceCallBackManager::getInstance(); }
    sample::VoiceServer& voiceServer = backend.servers()->voice;

    /// One tick of the game scene.
    void tick() {
        // Results are handed on before auto-play looks for work, so a clip that has just arrived
        // is dealt with before the queue gets its turn.
        VoiceRequest::getInstance()->processResponseData(0);
        voice().checkingAutoPlay(0);
        runFrames(1);
    }
    /// Ticks until the voice client has handed on every result.
    void settle() {
        // The pause lets transfers end. One tick hands on one result, so the four ticks cover at
        // most four waiting results; a test with more would need further ticks.
        runFor(0.3);
        for (int tick = 0; tick < 4; ++tick)
            this->tick();
    }
    void recordAndUpload(std::string_view clip) {
        // Puts the clip where a real recording would have left it, because the manager moves this
        // file to the server's name once the upload is accepted.
        writeFile(writableRoot() / "res/cache/v/qvtltest.amr", clip);
        voice().setClipSeconds("3");
        // The manager must be listening before the upload starts, since it is the one that turns
        // the reply into a chat line, a warning or a cached file.
        VoiceRequest::getInstance()->addRequestListener(&voice());
        VoiceRequest::getInstance()->uploadVoice(5, "mira", reinterpret_cast<const uint8_t*>(clip.data()),
                                                 clip.size());
        // The wait display goes once the reply has been dealt with, so its absence marks the end
        // of the upload, accepted or refused.
        ASSERT_TRUE(runUntil([&] {
            tick();
            return !netWaitShown();
        }));
    }
    // The path is built from the bare file name, so a clip fetched as "/clips/7.spx" is looked for
    // with played("7.spx").
    std::string played(const std::string& name) const {
        return "play " + VoiceResManager::getAbsoluteSavePath(name);
    }
    void note(std::string call) {
        // The lock allows a device call to be noted on one thread while the test takes the notes
        // on another.
        const std::lock_guard lock(mutex_);
        device.push_back(std::move(call));
    }
    std::vector<std::string> takeDevice() {
        const std::lock_guard lock(mutex_);
        // Taking the notes empties them, so each check sees only the calls made since the previous
        // one.
        return std::exchange(device, {});
    }

    // Guarded by `mutex_`: write through note and read through takeDevice.
    std::vector<std::string> device;

private:
    std::mutex mutex_;
};

TEST_F(VoiceRoad, AnUploadedClipGoesOutOnTheChosenChannelAndIsCachedUnderItsServerName) {
    // Index 3 is the guild in the window's channel order, as the flag read from the chat line
    // below confirms.
    VoiceCallBackManager::m_sendVoiceChannel = 3;
    recordAndUpload("own clip");

    sample::Request line = server.next(0x8002);
    EXPECT_EQ(line.u32(), CHAT_CHANNEL_GUILD);
    // The line carries the server's full path and the "3" seconds set in recordAndUpload, while
    // the cached file is named by the last part of that path alone.
    EXPECT_EQ(line.string(), ChatData::formatVoiceContent("/clips/1.spx", "3"));
    EXPECT_EQ(readFile(writableRoot() / "res/cache/v/1.spx"), "own clip");
    // The recording is moved, not copied, so its own name is free again.
    EXPECT_FALSE(std::filesystem::exists(writableRoot() / "res/cache/v/qvtltest.amr"));
}

TEST(VoiceChannels, EachIndexOfTheWindowsChannelOrderNamesItsChatChannel) {
    // The flags do not follow the index by a plain shift: 0 gives bit 30, 1 gives bit 27 and 5
    // gives bit 31. Indices just outside the six, here -1 and 6, give 0, which stands for no
    // channel.
    const std::pair<int32_t, uint32_t> cases[] = {
        {-1, 0},          {0, 0x40000000u}, {1, 0x08000000u}, {2, 0x04000000u},
        {3, 0x20000000u}, {4, 0x10000000u}, {5, 0x80000000u}, {6, 0},
    };
    for (const auto& [index, flag] : cases)
        EXPECT_EQ(VoiceCallBackManager::channelFlag(index), flag) << index;
}

TEST_F(VoiceRoad, WhatComesOfAnUploadWithNoChannelOrNoPartner) {
    VoiceCallBackManager::m_sendVoiceChannel = VoiceCallBackManager::kNoChannel;
    recordAndUpload("kept");
    // Without a channel the clip is still cached under its server name; the check at the end of
    // the test shows that no channel line went out for it.
    EXPECT_EQ(readFile(writableRoot() / "res/cache/v/1.spx"), "kept");

    // Index 2 is the whisper. With no partner's name saved it ends in a red warning instead of a
    // line.
    VoiceCallBackManager::m_sendVoiceChannel = 2;
    recordAndUpload("whisper");
    EXPECT_THAT(warningLine(), HasSubstr("whom to whisper"));
    EXPECT_EQ(warningColour(), 0xFF0000u);

    ChatData::getInstance()->setSavePrivateName("Oren");
    recordAndUpload("whisper");
    sample::Request whisper = server.next(0x8000);
    EXPECT_EQ(whisper.u32(), 0u);
    EXPECT_EQ(whisper.string(), "Oren");
    // The name is 3.spx because this is the third upload of the test; the two before it were
    // accepted as well and used up 1 and 2.
    EXPECT_EQ(whisper.string(), ChatData::formatVoiceContent("/clips/3.spx", "3"));
    EXPECT_FALSE(server.received(0x8002));
}

TEST_F(VoiceRoad, ARefusedUploadShowsTheServersWordsAsTheirMarkupReads) {
    voiceServer.refuse("<f>The clip is too long.</f>");
    recordAndUpload("clip");
    EXPECT_EQ(warningLine(), "The clip is too long.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    // A refused upload leaves the recording under its own name, as there is no server name to move
    // it to.
    EXPECT_TRUE(std::filesystem::exists(writableRoot() / "res/cache/v/qvtltest.amr"));

    // A refusal without words shows nothing, and leaves the line as it was.
    voiceServer.refuse("");
    recordAndUpload("clip");
    EXPECT_EQ(warningLine(), "The clip is too long.");
    EXPECT_FALSE(server.received(0x8002));
}

TEST_F(VoiceRoad, AnAcceptedUploadWithoutAFileNameSendsShowsAndMovesNothing) {
    VoiceCallBackManager::m_sendVoiceChannel = 3;
    writeFile(writableRoot() / "res/cache/v/qvtltest.amr", "clip");
    const std::string before = warningLine();
    // Handed straight to the manager, without the server, to give it a reply that reports success
    // but lacks the "filename" key. Its message must not be shown either, since the warning line
    // stays as it was.
    voice().onRequestResult(
        VoiceRequestPack(VoiceRequestPack::kUpload, R"({"status":"1","message":"Stored for later."})"));
    runFrames(1);
    EXPECT_EQ(warningLine(), before);
    EXPECT_FALSE(server.received(0x8002));
    EXPECT_EQ(readFile(writableRoot() / "res/cache/v/qvtltest.amr"), "clip");
}

TEST_F(VoiceRoad, TheDeviceUploadsAsTheAccountThatTheEditionLogsInWith) {
    LoginData& login = *MainController::loginData;
    login.account = "mira";
    login.userName = "Mira of the east";
    const std::string clip = "clip";
    // The first row keeps the code and id that the stage starts with and uploads under `account`.
    // The second sets both anew, and edition 1389 uploads under `userName` instead.
    const struct {
        int code;
        int appid;
        std::string account;
    } cases[] = {{PublicConst::getInstance()->getCocode(), PublicConst::getInstance()->getAppid(), "mira"},
                 {1389, 48, "Mira of the east"}};
    for (const auto& [code, appid, account] : cases) {
        PublicConst::getInstance()->setCocode(int16_t(code));
        PublicConst::getInstance()->setAppid(appid);
        // Neither id nor account is passed in: uploadRecording takes them from the current
        // settings and login data, so both must be set before the call.
        VoiceCallBackManager::uploadRecording(reinterpret_cast<const uint8_t*>(clip.data()), clip.size());
        ASSERT_TRUE(runUntil([&] {
            tick();
            return !netWaitShown();
        })) << code;
        const auto uploads = voiceServer.takeUploads();
        ASSERT_EQ(uploads.size(), 1u) << code;
        EXPECT_EQ(uploads[0].account, account) << code;
        EXPECT_EQ(uploads[0].appId, std::to_string(appid)) << code;
    }
}

TEST_F(VoiceRoad, ABubbleShowsItsSpeakerAtRestAndItsLengthUpright) {
    auto* bubble = show(VoiceRoomShow::node("5.spx", "5\""));
    const engine::Size size = bubble->getContentSize();
    ASSERT_GT(size.width, 0);
    ASSERT_GT(size.height, 0);
    EXPECT_NE(bubble->getLayerRect(), nullptr);
    EXPECT_TRUE(bubble->isEnable());

    ui::SimpleAnimat* speaker = nullptr;
    engine::LabelTTF* length = nullptr;
    for (engine::Node* child : bubble->getChildren()) {
        if (auto* each = dynamic_cast<ui::SimpleAnimat*>(child))
            speaker = each;
        if (auto* each = dynamic_cast<engine::LabelTTF*>(child))
            length = each;
    }
    ASSERT_NE(speaker, nullptr);
    // At rest means standing on the last frame without running.
    EXPECT_TRUE(speaker->isEndFrame());
    EXPECT_FALSE(speaker->isPlayed());
    EXPECT_EQ(speaker->getAnchorPoint(), engine::Point(0, 0.5f));
    // With its anchor at the left edge and half height, the speaker begins 20 in from the left and
    // is centred vertically.
    EXPECT_EQ(speaker->getPosition(), engine::Point(20, size.height * 0.5f));

    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->getString(), "5\"");
    EXPECT_EQ(length->getFontName(), "song");
    EXPECT_EQ(length->getFontSize(), 16);
    EXPECT_EQ(length->getColor(), (engine::Color3{0, 0, 0}));
    // The negative scale mirrors the label vertically, which is what makes its text stand upright
    // in the bubble.
    EXPECT_EQ(length->getScaleY(), -1);
    EXPECT_EQ(length->getAnchorPoint(), engine::Point(1, 0.5f));
    // The anchor is on the right edge, so the text ends 5 short of the bubble's right side and
    // grows leftwards when it is longer.
    EXPECT_EQ(length->getPosition(), engine::Point(size.width - 5, size.height * 0.5f));
}

TEST_F(VoiceRoad, RecordingSilencesPlaybackAndRecordsIntoTheCache) {
    host.writeAsset("sound/bg/12.mp3", std::string("mp3"));
    // Music is started so that the recording has something to stop and, afterwards, to bring back.
    SoundController::getInstance(true)->loadBGMusic(12);
    SoundController::getInstance(true)->playBGMusic();
    writeFile(writableRoot() / "res/cache/v/5.spx", "five");
    auto* bubble = show(VoiceRoomShow::node("5.spx", "5"));
    bubble->setPosition({100, 100});
    runFrames(1);
    tap(*bubble);
    // The clip is already cached, so the tap plays it without a fetch or a further tick.
    ASSERT_THAT(takeDevice(), ElementsAre(played("5.spx")));

    VoiceCallBackManager::startRecording();
    EXPECT_TRUE(voice().isRecording());
    EXPECT_FALSE(bubble->isPlaying());
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_TRUE(host.audio().music.stopped);
    VoiceCallBackManager::stopRecording(0);
    EXPECT_FALSE(voice().isRecording());
    EXPECT_FALSE(host.audio().music.stopped);
    EXPECT_THAT(host.audio().music.path, testing::EndsWith("sound/bg/12.mp3"));
    // The order matters: playback is silenced before the recording starts, so that the microphone
    // does not pick up the clip. The 0 given to stopRecording reaches the device unchanged.
    EXPECT_THAT(
        takeDevice(),
        ElementsAre("silence", "record " + VoiceResManager::getAbsoluteSavePath("qvtltest.amr"), "stop 0"));
}

TEST_F(VoiceRoad, ABubbleFetchesItsClipPlaysItAndATapStopsIt) {
    voiceServer.store("/clips/7.spx", "seven");
    writeFile(writableRoot() / "res/cache/v/other.spx", "other");
    auto* bubble = show(VoiceRoomShow::node("/clips/7.spx", "4\""));
    bubble->setPosition({100, 100});
    runFrames(1);
    voice().addAutoPlayFile("other.spx");
    // The bubble is listed while its clip is fetched, so the cached clip queued to play waits.
    tap(*bubble);
    settle();
    EXPECT_THAT(takeDevice(), ElementsAre(played("7.spx")));
    EXPECT_EQ(readFile(writableRoot() / "res/cache/v/7.spx"), "seven");
    EXPECT_TRUE(voice().isPlaying());
    // Without the chat window on screen the fetched clip plays unseen.
    EXPECT_FALSE(bubble->isPlaying());

    // Another clip waits until this one has ended.
    settle();
    EXPECT_THAT(takeDevice(), IsEmpty());
    // The end is reported by the bare file name. The manager answers it with a stop call to the
    // device, hence the "silence" below.
    voice().playVoiceFinish("7.spx");
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_THAT(takeDevice(), ElementsAre("silence"));

    // Cached now: a tap plays at once, and the next tap stops it.
    voice().clearAutoPlayFiles();
    tap(*bubble);
    EXPECT_THAT(takeDevice(), ElementsAre(played("7.spx")));
    EXPECT_TRUE(bubble->isPlaying());
    tap(*bubble);
    EXPECT_FALSE(bubble->isPlaying());
    EXPECT_THAT(takeDevice(), ElementsAre("silence"));
}

TEST_F(VoiceRoad, ATapWhileAnotherClipPlaysOnlyStopsIt) {
    for (const char* name : {"/a.spx", "/b.spx"})
        writeFile(writableRoot() / ("res/cache/v" + std::string(name)), "clip");
    auto* first = show(VoiceRoomShow::node("a.spx", "1"));
    auto* second = show(VoiceRoomShow::node("b.spx", "2"));
    first->setPosition({100, 100});
    second->setPosition({100, 300});
    runFrames(1);
    tap(*first);
    // Drops the note of the first clip's start, so that the next check sees only what the second
    // tap did.
    takeDevice();
    // This tap only stops the first clip; the second bubble needs another tap to play its own.
    tap(*second);
    EXPECT_FALSE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying());
    EXPECT_THAT(takeDevice(), ElementsAre("silence"));
    tap(*second);
    EXPECT_THAT(takeDevice(), ElementsAre(played("b.spx")));
}

TEST_F(VoiceRoad, AFetchThatNamesNoClipStopsAllPlayback) {
    writeFile(writableRoot() / "res/cache/v/5.spx", "five");
    auto* bubble = show(VoiceRoomShow::node("5.spx", "5"));
    bubble->setPosition({100, 100});
    runFrames(1);
    tap(*bubble);
    voice().addAutoPlayFile("6.spx");
    takeDevice();

    // An empty name is what the voice client hands on for a download with an empty body.
    voice().onRequestResult(VoiceRequestPack(VoiceRequestPack::kDownload, ""));
    EXPECT_FALSE(bubble->isPlaying());
    EXPECT_FALSE(voice().isPlaying());
    EXPECT_THAT(takeDevice(), ElementsAre("silence"));
    // Stopping playback leaves the auto-play queue as it was.
    EXPECT_THAT(voice().autoPlayFiles(), ElementsAre("6.spx"));
}

TEST_F(VoiceRoad, ClipBytesAreKeptInMemoryByTheirName) {
    writeFile(writableRoot() / "res/cache/v/4.spx", "four");
    const std::string* read = VoiceResManager::getVoiceDataWithName("/clips/4.spx");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, "four");
    // With the file gone, the same pointer can only come from memory. It also shows that
    // "/clips/4.spx" and "4.spx" share one entry, as the folder is no part of the key.
    std::filesystem::remove(writableRoot() / "res/cache/v/4.spx");
    EXPECT_EQ(VoiceResManager::getVoiceDataWithName("4.spx"), read);

    // This replaces the entry that `read` points to, so `read` is not used after this line.
    VoiceResManager::addVoiceDataInMemoryCache("/other/4.spx", std::make_unique<std::string>("new"));
    EXPECT_EQ(*VoiceResManager::getVoiceDataWithName("4.spx"), "new");
    VoiceResManager::addVoiceDataInMemoryCache("", std::make_unique<std::string>("none"));
    VoiceResManager::addVoiceDataInMemoryCache("8.spx", nullptr);

    // What is neither kept nor cached is fetched; an empty name fetches nothing.
    VoiceResManager::releaseAllVoiceData();
    // The file was removed above and the memory has just been released, so the call returns null
    // and starts a fetch.
    EXPECT_EQ(VoiceResManager::getVoiceDataWithName("/clips/4.spx"), nullptr);
    EXPECT_EQ(VoiceResManager::getVoiceDataWithName("8.spx"), nullptr);
    EXPECT_EQ(VoiceResManager::getVoiceDataWithName(""), nullptr);
    EXPECT_EQ(VoiceResManager::getVoicePathWithName(""), "");
    settle();
    // The server is asked for the full path as given; a bare name gets a leading slash, so "8.spx"
    // is asked for as "/8.spx".
    EXPECT_THAT(voiceServer.takeFetches(), ElementsAre("/clips/4.spx", "/8.spx"));
}

TEST_F(VoiceRoad, ClipsOfTheChosenChannelsPlayOneAfterAnotherWhileTheWindowIsClosed) {
    // Only the team's switch is turned on, so a guild clip must not join the queue.
    VoiceCallBackManager::m_AutoPlayState[VoiceCallBackManager::kTeam] = true;
    voiceServer.store("/t/1.spx", "one");
    writeFile(writableRoot() / "res/cache/v/2.spx", "two");
    const auto said = [](uint32_t channel, std::string_view clip) {
        return Packet(0x8004)
            .u32(channel)
            .u32(9)
            .u8(0)
            .string("Oren")
            .string(ChatData::formatVoiceContent(clip, "2"))
            .u8(2)
            .u8(1)
            .u8(5);
    };
    push(said(CHAT_CHANNEL_TEAM, "/t/1.spx"));
    push(said(CHAT_CHANNEL_GUILD, "/g/3.spx")); // its switch is off
    push(said(CHAT_CHANNEL_TEAM, "2.spx"));
    push(said(CHAT_CHANNEL_TEAM, "2.spx"));
    // The repeated "2.spx" is queued once, and queued names keep their folders.
    EXPECT_THAT(voice().autoPlayFiles(), ElementsAre("/t/1.spx", "2.spx"));

    settle();
    // The first clip has to be fetched while the second is already cached, yet the second waits:
    // the queue's order counts, not which clip is ready.
    EXPECT_THAT(takeDevice(), ElementsAre(played("1.spx")));
    // The bare name is enough to take "/t/1.spx" off the queue, as the two are matched by file
    // name.
    voice().playVoiceFinish("1.spx");
    tick();
    EXPECT_THAT(takeDevice(), ElementsAre(played("2.spx")));
    voice().playVoiceFinish("2.spx");
    settle();
    EXPECT_THAT(takeDevice(), IsEmpty());
    EXPECT_THAT(voice().autoPlayFiles(), IsEmpty());

    // An end takes only the first queued name of its clip off the queue.
    voice().addAutoPlayFile("/a/9.spx");
    voice().addAutoPlayFile("/b/9.spx");
    // Both queued names end in 9.spx; only the earlier one goes.
    voice().playVoiceFinish("9.spx");
    EXPECT_THAT(voice().autoPlayFiles(), ElementsAre("/b/9.spx"));
}

TEST_F(VoiceRoad, AutoPlayWaitsWhileARecordingIsUnderWay) {
    // Already cached, so the recording is the only thing that can hold the clip back.
    writeFile(writableRoot() / "res/cache/v/2.spx", "two");
    VoiceCallBackManager::startRecording();
    voice().addAutoPlayFile("2.spx");
    settle();
    EXPECT_THAT(takeDevice(), ElementsAre("record " + VoiceResManager::getAbsoluteSavePath("qvtltest.amr")));
    VoiceCallBackManager::stopRecording(0);
    EXPECT_THAT(takeDevice(), ElementsAre("stop 0"));
    tick();
    EXPECT_THAT(takeDevice(), ElementsAre(played("2.spx")));
}

TEST_F(VoiceRoad, AClipThatCannotBeFetchedHoldsUpAutoPlayUntilPlaybackIsStopped) {
    voice().addAutoPlayFile("/gone.spx");
    // The blank makes this a name that the client refuses to fetch.
    voice().addAutoPlayFile("/x/a b.spx");
    settle();
    EXPECT_THAT(takeDevice(), IsEmpty());
    // The failed name is still listed as asked for, because no later fetch has ended to clear it.
    EXPECT_FALSE(VoiceRequest::getInstance()->checkDownloadList("gone.spx"));

    // Returns true and sends a stop to the device although no clip had begun to sound.
    EXPECT_TRUE(voice().closeAllPlayingVoice());
    EXPECT_THAT(takeDevice(), ElementsAre("silence"));
    // Once the first name is off the queue, the next one gets its turn.
    voice().removeAutoPlayFile("/gone.spx");
    settle();
    // The name that may not be fetched is dropped, not played.
    EXPECT_THAT(takeDevice(), IsEmpty());
    EXPECT_THAT(voice().autoPlayFiles(), IsEmpty());
    EXPECT_THAT(voiceServer.takeFetches(), ElementsAre("/gone.spx"));
}

} // namespace
} // namespace test
