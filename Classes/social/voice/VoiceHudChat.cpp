/*
 * Runs the HUD's hold-to-talk button, from choosing its channel to ending the recording.
 * setChatRoomCurrChannel picks the channel from the player's switches and shows the matching
 * picture, or hides the button when none fits. A touch opens the overlay, notes the start time and
 * starts the device. Each frame then updates the countdown and level. Letting go, sliding off the
 * button or running out of time all lead to stopVoiceRecording, which decides whether the clip is
 * kept.
 */
#include "Classes/social/voice/VoiceHudChat.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/MainUI.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/voice/ChatRecordingUI.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "engine/base/Create.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kNoPrivatePartner{TextFile::Warning, 20};
constexpr engine::Point kOffset{200, 80};
constexpr float kIdleMargin = 10;
/// A finger this near the edge has left the button.
constexpr float kEdge = 5;
/// Longer than any recording: a stop without a start keeps nothing.
constexpr int64_t kLongestRecording = 1000;
constexpr int64_t kShortestKept = 2;

/// The idle and pressed pictures of the private, guild and team buttons.
constexpr std::array<std::array<const char*, 2>, 3> kPictures{{
    {"ui_edit/res/big_picture/bui/slyy1.png", "ui_edit/res/big_picture/bui/slyy2.png"},
    {"ui_edit/res/big_picture/bui/jtyy1.png", "ui_edit/res/big_picture/bui/jtyy2.png"},
    {"ui_edit/res/big_picture/bui/dwyy1.png", "ui_edit/res/big_picture/bui/dwyy2.png"},
}};
/// The chat window's channel indexes that the clip goes out on.
constexpr std::array<int32_t, 4> kSendChannels = {VoiceCallBackManager::kNoChannel, 2, 3, 4};

engine::Size sizeOf(const engine::Sprite* sprite) {
    return sprite ? sprite->getContentSize() : engine::Size{};
}

} // namespace

VoiceHudChat* VoiceHudChat::node() {
    return engine::create<VoiceHudChat>();
}

VoiceHudChat::~VoiceHudChat() {
    // Frame updates end first, so none can reach a button that is being torn down.
    unscheduleUpdate();
    // A game left while the finger is down leaves no recording running: the device would go on recording,
    // and automatic playback would wait for its end for good.
    if (startTime_ != 0)
        VoiceCallBackManager::stopRecording(0);
}

// The groups and the root must exist before the channel is chosen, because that choice shows and
// hides them at once.
bool VoiceHudChat::init() {
    setPosition(ui::UEEditDecode::getRealZeroPositon() + kOffset);
    for (size_t group = 0; group < groups_.size(); ++group) {
        groups_[group].idle = ui::UIResourcesManage::create(kPictures[group][0]);
        groups_[group].pressed = ui::UIResourcesManage::create(kPictures[group][1]);
    }
    // The team picture sets the size of the touch area: twice its width, and its height plus a
    // margin of 10. A missing picture counts as size zero.
    const engine::Size team = sizeOf(groups_[kTeam - 1].idle);
    idleHeight_ = team.height + kIdleMargin;
    setContentSize({team.width * 2, idleHeight_});
    root_ = engine::Node::create();
    for (Group& group : groups_) {
        group.node = engine::Node::create();
        group.node->setAnchorPoint({0.5f, 0});
        group.node->setPosition({getContentSize().width * 0.5f, sizeOf(group.idle).height * 0.5f});
        for (engine::Sprite* picture : {group.idle, group.pressed})
            if (picture)
                group.node->addChild(picture);
        root_->addChild(group.node);
    }
    addChild(root_);
    setEnable(true);
    setChatRoomCurrChannel();
    scheduleUpdate();
    return true;
}

// Does nothing while there is no HUD or it has no voice button.
void VoiceHudChat::refreshHudButton() {
    const MainUI* hud = MainUI::getInstance();
    if (VoiceHudChat* button = hud ? hud->getVoiceHudChat() : nullptr)
        button->setChatRoomCurrChannel();
}

// The order is private, team, guild, and each needs both its switch and something to talk to: a
// saved partner, a party or a guild name. With team and guild both on, a player in a party talks
// to the team, and after the party ends the refresh moves the button to the guild.
void VoiceHudChat::setChatRoomCurrChannel() {
    const auto& on = VoiceCallBackManager::m_AutoPlayState;
    const UserData& user = *MainController::userData;
    channel_ = kNone;
    if (on[VoiceCallBackManager::kHudButton]) {
        if (on[VoiceCallBackManager::kPrivate] && !ChatData::getInstance()->getSavePrivateName().empty())
            channel_ = kPrivate;
        else if (on[VoiceCallBackManager::kTeam] && user.getTeam())
            channel_ = kTeam;
        else if (on[VoiceCallBackManager::kGuild] && !user.legionName.empty())
            channel_ = kGuild;
    }
    if (channel_ != kNone)
        showChannelIcon(false);
    hideVoiceBtn(channel_ == kNone);
}

void VoiceHudChat::showChannelIcon(bool pressed) {
    for (size_t group = 0; group < groups_.size(); ++group) {
        // Groups count from 0 and channels from 1, since 0 stands for none: group 2 belongs to
        // channel 3, the team.
        const bool current = int32_t(group) + 1 == channel_;
        groups_[group].node->setVisible(current);
        if (groups_[group].idle)
            groups_[group].idle->setVisible(!pressed);
        if (groups_[group].pressed)
            groups_[group].pressed->setVisible(pressed);
    }
}

void VoiceHudChat::hideVoiceBtn(bool hide) {
    // Hiding the root covers only the pictures, so the control itself is disabled as well.
    root_->setVisible(!hide);
    setEnable(!hide);
}

void VoiceHudChat::setHeight(float height) {
    setContentSize({getContentSize().width, height});
}

void VoiceHudChat::update(float /*seconds*/) {
    if (channel_ == kNone || !overlay_ || startTime_ == 0)
        return;
    // With a limit of 15 seconds and a start at 1000, a frame at 1004 shows 11, and the one at
    // 1015 reaches 0 and stops.
    const int64_t remaining =
        int64_t(MainController::userData->chatInterval) + startTime_ - UserData::getCurrentTime();
    overlay_->setShowTime(qv::stringFormat("{0%d}", int(remaining)));
    overlay_->showVolume(VoiceCallBackManager::getVoicePercent());
    // A frame that comes after the last second (the game held up for a while) still ends the recording:
    // waiting for exactly 0 would let it run on with the countdown below zero.
    if (remaining <= 0)
        stopVoiceRecording();
}

void VoiceHudChat::onTouchBegan(const qv::TouchEvent* event) {
    // Nothing has started at this point, so the later touch end finds a start time of 0 and its
    // stop keeps no clip.
    if (channel_ == kPrivate && ChatData::getInstance()->getSavePrivateName().empty())
        return showError(kNoPrivatePartner);
    startY_ = event->localPoint.y;
    showChannelIcon(true);
    showVoiceRecordingUI(true);
    // The touch area doubles in height while recording. This gives the finger room to slide up to
    // the cancel distance before it meets the top edge, where onTouchMoved would stop the
    // recording.
    setHeight(idleHeight_ * 2);
    VoiceCallBackManager::startRecording();
}

void VoiceHudChat::onTouchMoved(const qv::TouchEvent* event) {
    const engine::Point point{event->localPoint.x, event->localPoint.y};
    const float rise = point.y - startY_;
    // Moving above the cancel distance shows the hint, and coming back below it withdraws the
    // hint. Below the starting point the hint stays as it was.
    if (rise > kCancelDistance)
        showRecordingCancelAlert(true);
    else if (rise >= 0)
        showRecordingCancelAlert(false);
    const engine::Size size = getContentSize();
    // Leaving by an edge ends the recording like letting go does: the clip is still kept if it is
    // long enough and the cancel hint is not showing.
    if (point.x < kEdge || point.x > size.width - kEdge || point.y < kEdge || point.y > size.height - kEdge)
        stopVoiceRecording();
}

void VoiceHudChat::onTouchEnded(const qv::TouchEvent* /*event*/) {
    stopVoiceRecording();
}

void VoiceHudChat::onTouchCancelled(const qv::TouchEvent* /*event*/) {
    stopVoiceRecording();
}

// May run twice for one touch, once at the edge and again when the finger lifts. The second time
// the start time is 0, so the elapsed time is the whole clock value, far above the longest
// recording, and nothing is kept.
void VoiceHudChat::stopVoiceRecording(float /*unused*/) {
    setHeight(idleHeight_);
    const int64_t elapsed = UserData::getCurrentTime() - startTime_;
    // A clip of 1 second is dropped and one of 2 is kept.
    bool keep = elapsed >= kShortestKept && elapsed <= kLongestRecording;
    // Has to be read before the overlay is closed below, since the overlay alone holds the cancel
    // state.
    if (overlay_ && overlay_->isCancelState())
        keep = false;
    // Set before the device is stopped, because the upload that follows a kept clip reads it to
    // address the chat line.
    VoiceCallBackManager::m_sendVoiceChannel = kSendChannels[channel_];
    showVoiceRecordingUI(false);
    showChannelIcon(false);
    VoiceCallBackManager::stopRecording(keep ? 1 : 0);
    startTime_ = 0;
}

void VoiceHudChat::showVoiceRecordingUI(bool show) {
    if (!show) {
        if (overlay_)
            overlay_->setClosedEvent();
        overlay_.reset();
        return;
    }
    // An overlay already open keeps its start time, so a repeated call does not stretch the
    // recording.
    if (overlay_)
        return;
    // Noted before the overlay is made, so the length can be measured even if the layout is
    // missing or there is no screen stack.
    startTime_ = UserData::getCurrentTime();
    MenuManage* stack = mainScreenStack();
    overlay_ = ChatRecordingUI::node();
    if (!overlay_ || !stack) {
        overlay_.reset();
        return;
    }
    overlay_->showUpCancelUI(false);
    stack->setMenuController(overlay_, false);
}

void VoiceHudChat::showRecordingCancelAlert(bool show) {
    if (overlay_)
        overlay_->showUpCancelUI(show);
}

} // namespace quivane
