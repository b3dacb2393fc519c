#pragma once

// The HUD's hold-to-talk button: the finger held on it records a voice message for the private, guild or
// team chat, and sliding it up far enough cancels. It shows only once the player has offered it in the
// voice settings and has someone to talk to on a channel switched on there.

#include "engine/base/Ref.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <array>
#include <cstdint>

namespace engine {
class Sprite;
}

namespace quivane {

class ChatRecordingUI;

class VoiceHudChat : public ui::UIComponent {
public:
    enum Channel : int32_t { kNone = 0, kPrivate = 1, kGuild = 2, kTeam = 3 };
    /// How far the finger slides up before letting go cancels.
    static constexpr float kCancelDistance = 50;

    /// Autoreleased.
    static VoiceHudChat* node();
    ~VoiceHudChat() override;

    bool init() override;

    /// Has the HUD's button, if there is one, choose its channel again.
    static void refreshHudButton();

    /// Chooses the channel from the voice switches and what the player has, and shows or hides the button.
    void setChatRoomCurrChannel();
    Channel channel() const { return channel_; }
    void showChannelIcon(bool pressed);
    void hideVoiceBtn(bool hide);
    void update(float seconds) override;

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    /// A release off the button ends the recording as any release does.
    void onTouchCancelled(const qv::TouchEvent* event) override;

    void stopVoiceRecording(float unused = 0);
    void showVoiceRecordingUI(bool show);
    void showRecordingCancelAlert(bool show);
    ChatRecordingUI* recordingUI() const { return overlay_; }

private:
    struct Group {
        engine::Node* node = nullptr;
        engine::Sprite* idle = nullptr;
        engine::Sprite* pressed = nullptr;
    };

    void setHeight(float height);

    engine::Node* root_ = nullptr;
    std::array<Group, 3> groups_;
    Channel channel_ = kNone;
    engine::Ref<ChatRecordingUI> overlay_;
    float startY_ = 0;
    int64_t startTime_ = 0;
    float idleHeight_ = 0;
};

} // namespace quivane
