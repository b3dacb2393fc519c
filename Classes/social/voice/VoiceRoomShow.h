#pragma once

// The bubble of a voice message in the chat window: a speaker that moves while the clip plays, and the
// clip's length. A tap plays the clip, or stops the one that is playing.

#include "quivanelab/uiedit/widget/UIComponent.h"

#include <string>

namespace ui {
class SimpleAnimat;
}

namespace quivane {

class VoiceRoomShow : public ui::UIComponent {
public:
    /// Autoreleased. `fileName` is the path or name that the voice marker carries.
    static VoiceRoomShow* node(const std::string& fileName, const std::string& secondsText);

    VoiceRoomShow(std::string fileName, const std::string& secondsText);

    const std::string& getFileName() const { return fileName_; }
    /// Plays the clip, once it is cached.
    void startPlay();
    void stopPlay();
    void startPlayAnim();
    /// Leaves the speaker on its last frame.
    void endPlayAnim();
    bool isPlaying() const;

    void onTouchBegan(const qv::TouchEvent* event) override;

private:
    std::string fileName_;
    ui::SimpleAnimat* animation_ = nullptr;
};

} // namespace quivane
