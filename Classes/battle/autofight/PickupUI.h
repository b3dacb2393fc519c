#pragma once

// Which equipment auto-fight picks up, and which it decomposes, which a VIP level written in the layout
// allows. Nothing is sent here: the settings screen sends when it closes.

#include "Classes/app/screen/Screen.h"

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class ProtectionAI;

class PickupUI : public Screen {
public:
    static PickupUI* node();

    bool init() override;
    /// Sends nothing: the auto-fight screen saves when it closes.
    void setClosedEvent() override;
    void updateUI();
    /// For a decompose toggle that a touch has just set back: decomposes, or asks first.
    void doFenjie(ui::UEPToggleButton* toggle);

    struct Quality;

private:
    void onPickUp(const Quality& quality, bool on);
    void onDecompose(const Quality& quality, bool on);
    void showVipLevel(const Quality& quality, int level);
    void ask(std::string markup, const char* okCommand, Callback<> onOk);

    ProtectionAI& settings() const;
};

} // namespace quivane
