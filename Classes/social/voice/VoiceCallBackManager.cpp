/*
 * Carries voice clips between the device, the voice server, the chat and the bubbles that show
 * them. A recording goes out through uploadRecording, and the server's reply comes back through
 * onRequestResult, which turns it into a chat line. A fetched clip takes the same way back and is
 * started on the device. Playback counts as busy while a bubble is listed, an outside clip is set
 * or the playing flag is up, and playVoiceFinish releases these for the clip that ended.
 * checkingAutoPlay starts the next clip only when nothing is busy and no recording runs.
 */
#include "Classes/social/voice/VoiceCallBackManager.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/JsonText.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/voice/VoiceResManager.h"
#include "Classes/social/voice/VoiceRoomShow.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/FileControl.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kNoPrivatePartner{TextFile::Warning, 20};
constexpr const char* kAccepted = "1";

// The position is the window channel index, so the order matters: 2 is private, 3 guild and 4
// team, the same numbers that the HUD button sends with.
constexpr uint32_t kChannelFlags[] = {
    CHAT_CHANNEL_BIT30, CHAT_CHANNEL_NATION, CHAT_CHANNEL_PRIVATE,
    CHAT_CHANNEL_GUILD, CHAT_CHANNEL_TEAM,   CHAT_CHANNEL_BIT31,
};
constexpr int32_t kPrivateIndex = 2;

/// The account that the voice server knows the player by.
std::string account() {
    // Gives an empty name when there is no login data.
    const LoginData* login = MainController::loginData.get();
    if (!login)
        return {};
    return ThirdSdkMgr::isTCVersion() ? login->userName : login->account;
}

/// Whether the chat window is open and shown, so that its bubbles are seen to play.
bool chatWindowShown() {
    const ChatRoomUI* window = ChatRoomUI::getInstance();
    return window && window->isVisible();
}

} // namespace

int32_t VoiceCallBackManager::m_sendVoiceChannel = VoiceCallBackManager::kNoChannel;
std::array<bool, 4> VoiceCallBackManager::m_AutoPlayState{};

VoiceCallBackManager* VoiceCallBackManager::getInstance() {
    // Created on first use and never deleted, so the pointer stays valid as a request listener
    // until the process ends.
    static auto* const instance = new VoiceCallBackManager;
    return instance;
}

// An index outside the table, such as -1 for no channel, gives 0, which sendVoiceLine takes as
// nothing to send.
uint32_t VoiceCallBackManager::channelFlag(int32_t index) {
    return index >= 0 && index < int32_t(std::size(kChannelFlags)) ? kChannelFlags[index] : 0;
}

void VoiceCallBackManager::startRecording(const std::string& /*unused*/) {
    SoundController::getInstance(true)->stopBGMusic();
    VoiceCallBackManager& self = *getInstance();
    // Clips are silenced before the device starts to record. The recording flag then keeps
    // checkingAutoPlay from starting another until stopRecording clears it.
    self.closeAllPlayingVoice();
    self.recording_ = true;
    qv::PlatformHelper::startRecording(VoiceResManager::getAbsoluteSavePath(kRecordingName).c_str());
}

void VoiceCallBackManager::stopRecording(int send) {
    SoundController::getInstance(true)->playBGMusic();
    qv::PlatformHelper::stopRecording(send);
    getInstance()->recording_ = false;
}

// Takes the mutex itself, and the mutex is not recursive, so a caller must not hold it. The device
// is started after the lock is released.
void VoiceCallBackManager::startPlay(const std::string& path) {
    VoiceCallBackManager& self = *getInstance();
    {
        const std::lock_guard lock(self.mutex_);
        self.playing_ = true;
    }
    qv::PlatformHelper::startPlayVoice(path.c_str());
}

void VoiceCallBackManager::stopPlay() {
    qv::PlatformHelper::stopPlayVoice();
}

int VoiceCallBackManager::getVoicePercent() {
    return qv::PlatformHelper::getVoicePercent();
}

void VoiceCallBackManager::uploadRecording(const uint8_t* data, size_t length) {
    VoiceRequest& client = *VoiceRequest::getInstance();
    // The listener is registered before the upload starts, so that the reply finds it.
    client.addRequestListener(getInstance());
    client.uploadVoice(PublicConst::getInstance()->getAppid(), account(), data, length);
}

bool VoiceCallBackManager::isPlaying() const {
    const std::lock_guard lock(mutex_);
    return playing_;
}

void VoiceCallBackManager::onRequestResult(VoiceRequestPack pack) {
    engine::log("VoiceCallBackManager::onRequestResult pack:%s", pack.getResult().c_str());
    closeNetWait();
    if (pack.getType() == VoiceRequestPack::kUpload)
        onUploaded(pack.getResult());
    else if (pack.getType() == VoiceRequestPack::kDownload)
        onDownloaded(pack.getResult());
}

void VoiceCallBackManager::onUploaded(const std::string& reply) {
    const std::string status = getJsonValueFromKey(reply, "status");
    const std::string message = getJsonValueFromKey(reply, "message");
    const std::string fileName = getJsonValueFromKey(reply, "filename");
    // A refusal shows the server's message if it gave one, and no chat line goes out.
    if (status != kAccepted) {
        if (!message.empty())
            showError(message);
        return;
    }
    if (fileName.empty())
        return;
    sendVoiceLine(fileName);
    // The own clip is cached under the name that others fetch it by.
    const std::string recording = VoiceResManager::getSavePath(kRecordingName);
    const std::string cached = VoiceResManager::getSavePath(fileName);
    if (!recording.empty() && !cached.empty())
        qv::FileControl::renameFile(recording, cached);
}

// An open chat window sends the line itself, whatever m_sendVoiceChannel says. Without one, the
// channel that was set before the recording stopped decides.
void VoiceCallBackManager::sendVoiceLine(const std::string& fileName) {
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        return window->doSendVoiceChat(fileName, clipSeconds_);
    const std::string content = ChatData::formatVoiceContent(fileName, clipSeconds_);
    // Private chat is handled before the flag lookup because it needs a partner's name. Its index
    // has a flag too, so falling through would send the line as an ordinary channel message.
    if (m_sendVoiceChannel == kPrivateIndex) {
        const std::string& partner = ChatData::getInstance()->getSavePrivateName();
        if (partner.empty())
            return showError(kNoPrivatePartner);
        return SendHandler::sendSecreteChatMessage(0, partner, content, {}, 0);
    }
    if (const uint32_t channel = channelFlag(m_sendVoiceChannel))
        SendHandler::sendChatMessage(channel, content, {}, 0);
}

void VoiceCallBackManager::onDownloaded(const std::string& name) {
    // An empty name means there is no clip to play. Everything waiting is closed, since a bubble
    // or outside clip left in place would block automatic playback.
    if (name.empty()) {
        closeAllPlayingVoice();
        return;
    }
    // Started before the lock below is taken, as startPlay locks the same mutex.
    startPlay(VoiceResManager::getAbsoluteSavePath(name));
    if (!chatWindowShown())
        return;
    const std::lock_guard lock(mutex_);
    const auto bubble = std::ranges::find_if(playingBubbles_, [&](const engine::Ref<VoiceRoomShow>& shown) {
        return VoiceResManager::getFileNameFromPath(shown->getFileName()) == name;
    });
    if (bubble != playingBubbles_.end())
        (*bubble)->startPlayAnim();
}

// Bubbles are compared by file name without the path, so a second bubble of a clip already listed
// is not added.
void VoiceCallBackManager::addVoicePlayShow(VoiceRoomShow* bubble) {
    if (!bubble)
        return;
    const std::lock_guard lock(mutex_);
    const std::string name = VoiceResManager::getFileNameFromPath(bubble->getFileName());
    const bool listed = std::ranges::any_of(playingBubbles_, [&](const engine::Ref<VoiceRoomShow>& shown) {
        return VoiceResManager::getFileNameFromPath(shown->getFileName()) == name;
    });
    if (!listed)
        playingBubbles_.emplace_back(bubble);
}

// Takes the finished clip out of each place that may hold it: the bubbles, the chat window's
// automatic list, the outside clip and the queue. A name left in the queue would be played again,
// because checkingAutoPlay reads the front without removing it.
void VoiceCallBackManager::playVoiceFinish(const std::string& reported) {
    if (reported.empty())
        return engine::log("VoiceCallBackManager::playVoiceFinish file name is empty");
    // The device may report a path where the lists hold names.
    const std::string name = VoiceResManager::getFileNameFromPath(reported);
    const std::lock_guard lock(mutex_);
    const auto bubble = std::ranges::find_if(playingBubbles_, [&](const engine::Ref<VoiceRoomShow>& shown) {
        return VoiceResManager::getFileNameFromPath(shown->getFileName()) == name;
    });
    if (bubble != playingBubbles_.end()) {
        // This reference keeps the bubble alive after its entry is erased, until stopPlay has run.
        const engine::Ref<VoiceRoomShow> ended = *bubble;
        playingBubbles_.erase(bubble);
        ended->stopPlay();
    }
    if (ChatRoomUI* window = ChatRoomUI::getInstance())
        window->removeAutoVoice(name);
    if (VoiceResManager::getFileNameFromPath(outsideClip_) == name)
        outsideClip_.clear();
    const auto queued = std::ranges::find_if(autoPlayNames_, [&](const std::string& each) {
        return VoiceResManager::getFileNameFromPath(each) == name;
    });
    if (queued != autoPlayNames_.end())
        autoPlayNames_.erase(queued);
    playing_ = false;
}

// Leaves the automatic queue alone. An outside clip cut off by a recording is therefore still at
// the front, and starts again afterwards unless playVoiceFinish has removed it meanwhile.
bool VoiceCallBackManager::closeAllPlayingVoice() {
    const std::lock_guard lock(mutex_);
    if (playingBubbles_.empty() && outsideClip_.empty())
        return false;
    if (!outsideClip_.empty()) {
        stopPlay();
        outsideClip_.clear();
    }
    // The list is emptied first and the loop runs over the old contents, so the member no longer
    // names any bubble while they are being stopped.
    for (const auto& bubble : std::exchange(playingBubbles_, {}))
        bubble->stopPlay();
    playing_ = false;
    return true;
}

// Keeps arrival order and drops empty names and repeats.
void VoiceCallBackManager::addAutoPlayFile(const std::string& name) {
    if (!name.empty() && std::ranges::find(autoPlayNames_, name) == autoPlayNames_.end())
        autoPlayNames_.push_back(name);
}

void VoiceCallBackManager::removeAutoPlayFile(const std::string& name) {
    if (const auto found = std::ranges::find(autoPlayNames_, name); found != autoPlayNames_.end())
        autoPlayNames_.erase(found);
}

void VoiceCallBackManager::clearAutoPlayFiles() {
    autoPlayNames_.clear();
}

// Starts at most one clip per call. With the queue holding a and b, the first call makes a the
// outside clip, later calls return early while it is set, and once playVoiceFinish has removed a,
// the next call takes b.
void VoiceCallBackManager::checkingAutoPlay(float /*elapsed*/) {
    {
        const std::lock_guard lock(mutex_);
        if (!playingBubbles_.empty() || !outsideClip_.empty() || recording_ || playing_)
            return;
    }
    // An open window plays from its own list, and the queue here waits, even when that list is
    // empty.
    if (const ChatRoomUI* window = ChatRoomUI::getInstance()) {
        const std::vector<VoiceRoomShow*> listed = window->getRoomAutoVoiceList();
        if (!listed.empty()) {
            engine::log("chat room go to auto play filename:%s", listed.front()->getFileName().c_str());
            listed.front()->startPlay();
        }
        return;
    }
    if (autoPlayNames_.empty() || autoPlayNames_.front().empty())
        return;
    const std::string name = autoPlayNames_.front();
    engine::log(" go to auto play filename:%s", name.c_str());
    if (VoiceResManager::getSavePath(name).empty()) {
        // A name that may not be fetched would hold up the queue for ever.
        removeAutoPlayFile(name);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Set before the path is looked up, so that a clip still to be fetched already counts as
        // busy and the next ticks do not pick it again.
        outsideClip_ = name;
    }
    const std::string path = VoiceResManager::getVoicePathWithName(name);
    engine::log("out room prepare go to play path:%s", path.c_str());
    // The lock was released above because startPlay takes it again.
    if (!path.empty())
        return startPlay(path);
    engine::log("out play need download....");
    VoiceRequest::getInstance()->addRequestListener(this);
}

} // namespace quivane
