#pragma once

// The voice settings: which chats play their voice messages by themselves, at most one of private, guild
// and team, and whether the HUD offers its talk button. They are kept when the pop-up closes, in memory
// only.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class VoiceSetting : public Screen {
public:
    /// The toggles by index: team, guild and private auto-play, then the HUD's talk button.
    static constexpr int kToggles = 4;

    /// Autoreleased; null when the layout is missing. The toggles show the layout's states until their
    /// opener sets them from the switches.
    static VoiceSetting* node();
    ~VoiceSetting() override;

    bool init() override;
    /// Turning one of the first three on turns the other two off.
    void setChoiceButton(int index, bool on);

private:
    void saveVoiceState();
};

} // namespace quivane
