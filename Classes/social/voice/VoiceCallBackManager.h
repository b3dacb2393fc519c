#pragma once

// The road of a voice message on this side: it starts and stops recording and playback on the device,
// hears what the device reports, turns an uploaded clip into a chat line, plays a clip once it is fetched,
// and plays the clips of the chosen channels by themselves, one after another, while the chat window is
// closed. The game scene checks it on each tick.

#include "Classes/social/voice/VoiceRequest.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace quivane {

class VoiceRoomShow;

class VoiceCallBackManager : public VoiceRequestListener {
public:
    /// Indexes of `m_AutoPlayState`.
    enum Switch { kHudButton = 0, kPrivate = 1, kGuild = 2, kTeam = 3 };
    static constexpr const char* kRecordingName = "qvtltest.amr";
    static constexpr int32_t kNoChannel = -1;

    /// The chat window's channel on which the next uploaded clip goes out; -1 sends none.
    static int32_t m_sendVoiceChannel;
    /// In memory only, and all off at each start.
    static std::array<bool, 4> m_AutoPlayState;

    static VoiceCallBackManager* getInstance();

    /// The chat channel flag of a window channel index, or 0.
    static uint32_t channelFlag(int32_t index);

    static void startRecording(const std::string& unused = {});
    /// 1 keeps and uploads the clip, 0 drops it.
    static void stopRecording(int send);
    static void startPlay(const std::string& path);
    static void stopPlay();
    /// The recording level as the device reports it, 0 to 100.
    static int getVoicePercent();

    void onRequestResult(VoiceRequestPack pack) override;

    void addVoicePlayShow(VoiceRoomShow* bubble);
    void playVoiceFinish(const std::string& name);
    /// True when something was playing or waiting for its clip.
    bool closeAllPlayingVoice();

    void addAutoPlayFile(const std::string& name);
    void removeAutoPlayFile(const std::string& name);
    void clearAutoPlayFiles();
    const std::vector<std::string>& autoPlayFiles() const { return autoPlayNames_; }
    void checkingAutoPlay(float elapsed);

    /// The device hands over the bytes of a kept recording: they are posted, as the logged-in account.
    static void uploadRecording(const uint8_t* data, size_t length);

    /// What the device reported of the latest recording.
    void setClipSeconds(std::string seconds) { clipSeconds_ = std::move(seconds); }
    const std::string& clipSeconds() const { return clipSeconds_; }
    bool isRecording() const { return recording_; }
    bool isPlaying() const;

private:
    VoiceCallBackManager() = default;

    void onUploaded(const std::string& reply);
    void onDownloaded(const std::string& name);
    void sendVoiceLine(const std::string& fileName);

    std::string clipSeconds_ = "0";
    std::vector<std::string> autoPlayNames_;
    bool recording_ = false;

    /// Guards what follows. Nothing done under it calls back into the coordinator.
    mutable std::mutex mutex_;
    /// Those whose clip plays or is being fetched to play, one per clip.
    std::vector<engine::Ref<VoiceRoomShow>> playingBubbles_;
    std::string outsideClip_;
    bool playing_ = false;
};

} // namespace quivane
