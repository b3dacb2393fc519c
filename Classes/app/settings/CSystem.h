#pragma once

// The system settings: the client's switches, the picture quality, and the ways out of the world. Changes
// take effect at once, and are saved when the screen is closed.

#include "Classes/app/CloseChild.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class CSystem : public Screen, public CloseChildListner {
public:
    static CSystem* create();

    bool init() override;
    void setClosedEvent() override;
    /// The settings have blinked out of sight: now they close.
    void closed(void* data) override;

    /// The tags of "checkbox0" to "checkbox8".
    enum class Switch {
        HidePlayerInfo = 1,
        ShowPlayers,
        RefuseTeamInvites,
        Mute,
        HighQuality,
        MiddleQuality,
        LowQuality,
        Friends,
        PowerSaving,
    };

    /// Flips the setting of the switch with that tag, or chooses the quality. It does nothing unless
    /// `component` is a toggle button, or for a tag of no switch.
    void setSystemSet(int tag, qv::UICompoment* component);
    void setFrameButSate(int32_t quality);
    /// Whether other players are shown. The server is told.
    void ShowPlayer(bool show);

private:
    void initButtonTag();
    void initButtonState();
    void showSwitches();
    void fitButtonsToEdition();

    void onSwitchRole();
    void onExitGame();
    void onCommunity();
    void onContact();
    void askToLeave(TextId destination, std::string okCommand, Callback<> leave);
};

} // namespace quivane
