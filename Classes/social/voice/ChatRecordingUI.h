#pragma once

// The overlay while a voice message is recorded: the seconds left, the recording level as bars, and the
// hint that letting go now cancels. It lets touches through to the talk control beneath.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class ChatRecordingUI : public Screen {
public:
    /// Autoreleased; null when the layout is missing.
    static ChatRecordingUI* node();

    bool init() override;

    void setShowTime(const std::string& text);
    void showUpCancelUI(bool cancel);
    bool isCancelState() const;
    /// Shows the share of the bars nearest to `percent`; nothing outside 0 to 100 or while cancelling.
    void showVolume(int percent);
    /// How many bars show.
    int shownBars() const;
};

} // namespace quivane
