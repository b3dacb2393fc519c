// Holding the talk button records a voice message, which a slide upwards cancels; and the voice bubbles of
// the list that play by themselves, one after another.

#include "Classes/app/UserData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/social/voice/ChatRecordingUI.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/social/voice/VoiceResManager.h"
#include "Classes/social/voice/VoiceRoomShow.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr char kVoiceArea[] = "yyan";
constexpr char kVoicePressed[] = "yyan1";
constexpr char kVoiceIdle[] = "yyan2";
/// How far up, in points, the finger slides to cancel the recording.
constexpr float kCancelRise = 50;
/// The seconds that a recording lasts at the least and at the most to be sent.
constexpr int64_t kShortestKept = 2;
constexpr int64_t kLongestKept = 1000;
/// The stop that the server's refusal to let the player talk makes, which keeps nothing.
constexpr int kStopRefused = 400;

} // namespace

void ChatRoomUI::addAutoVoice(VoiceRoomShow* bubble) {
    if (!bubble)
        return;
    const std::string name = VoiceResManager::getFileNameFromPath(bubble->getFileName());
    if (std::ranges::any_of(autoVoices_, [&](const VoiceRoomShow* listed) {
            return VoiceResManager::getFileNameFromPath(listed->getFileName()) == name;
        }))
        return engine::log("ChatRoomUI::addAutoVoice the same file ...name:%s", name.c_str());
    autoVoices_.push_back(bubble);
}

void ChatRoomUI::removeAutoVoice(const std::string& fileName) {
    if (fileName.empty())
        return;
    // A clip is known by its file name, whether the bubble's marker or the end of playback names a path.
    const std::string name = VoiceResManager::getFileNameFromPath(fileName);
    const auto found = std::ranges::find_if(autoVoices_, [&](const VoiceRoomShow* listed) {
        return VoiceResManager::getFileNameFromPath(listed->getFileName()) == name;
    });
    if (found != autoVoices_.end())
        autoVoices_.erase(found);
}

void ChatRoomUI::clearAutoVoice() {
    autoVoices_.clear();
}

/// A refusal that comes after the release drops the clip that the release kept.
void ChatRoomUI::checkVoiceRecording(bool allowed) {
    if (!allowed)
        stopVoiceRecording(kStopRefused);
}

void ChatRoomUI::showRecordingBtn(bool show, bool expanded) {
    layout_.setVisible(kVoiceArea, show);
    if (talkButton_) {
        talkButton_->setVisible(show);
        const qv::Rectangle2D& initial = recordBtnInitRect;
        if (expanded) {
            talkButton_->setPosition({initial.x, initial.y});
            talkButton_->setContentSize({initial.width, initial.height});
        } else {
            talkButton_->setPosition({initial.x, initial.y + initial.height / 2});
            talkButton_->setContentSize({initial.width, initial.height / 2});
        }
    }
    layout_.setVisible(kVoicePressed, expanded);
    layout_.setVisible(kVoiceIdle, !expanded);
}

void ChatRoomUI::onTouchBegan(qv::UICompoment* /*component*/, const qv::TouchEvent* event) {
    startY_ = event->screenPoint.y;
    SendHandler::reqChannelChatLimit(sendFlag());
    showRecordingBtn(true, true);
    overlay_ = ChatRecordingUI::node();
    if (overlay_) {
        overlay_->showUpCancelUI(false);
        openScreenAbove(*this, overlay_.get());
        engine::log("m_recordingUI x:%f; y:%f", double(overlay_->getPosition().x),
                    double(overlay_->getPosition().y));
    }
    startTime_ = UserData::getCurrentTime();
    engine::log("ChatRoomUI::startVoiceRecording m_startPosY:%f, startTime:%lld", double(startY_),
                static_cast<long long>(startTime_));
    VoiceCallBackManager::startRecording("");
}

void ChatRoomUI::onTouchMoved(qv::UICompoment* /*component*/, const qv::TouchEvent* event) {
    engine::log("ChatRoomUI::onTouchMoved starty:%f; curry:%f", double(startY_),
                double(event->screenPoint.y));
    const float rise = startY_ - event->screenPoint.y;
    if (!overlay_)
        return;
    if (rise > kCancelRise)
        overlay_->showUpCancelUI(true);
    else if (rise >= 0)
        overlay_->showUpCancelUI(false);
}

void ChatRoomUI::onTouchEnded(qv::UICompoment* /*component*/, const qv::TouchEvent* event) {
    engine::log("onTouchEnded y:%f; starty:%f", double(event->screenPoint.y), double(startY_));
    // A recording that ran out of time has ended already; a second stop would discard the clip it kept.
    if (isRecording())
        stopVoiceRecording(int(startY_ - event->screenPoint.y));
}

void ChatRoomUI::stopVoiceRecording(int code) {
    showRecordingBtn(true, false);
    const int64_t now = UserData::getCurrentTime();
    const int64_t used = now - startTime_;
    engine::log("stopVoiceRecording startTime:%d", int(startTime_));
    engine::log("stopVoiceRecording currTime:%d", int(now));
    engine::log("stopVoiceRecording useTime:%d", int(used));
    const bool lengthKept = used >= kShortestKept && used <= kLongestKept;
    if (!lengthKept)
        engine::log("111111111111111111111111111111");
    bool keep = lengthKept && code != kStopRefused;
    if (overlay_ && overlay_->isCancelState())
        keep = false;
    if (overlay_)
        overlay_->setClosedEvent();
    overlay_.reset();
    VoiceCallBackManager::m_sendVoiceChannel = ChatData::getInstance()->getSaveChannel();
    VoiceCallBackManager::stopRecording(keep ? 1 : 0);
    startTime_ = 0;
}

} // namespace quivane
