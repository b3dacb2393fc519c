#pragma once

// The guild's joining requirements, which the server keeps: a lowest level and a renown threshold, each with
// its switch, and whether joining needs an application. Each change is sent at once; a value typed while its
// switch is off is sent when the switch goes on.

#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class LCheckSetting : public Screen, public UINumInputListener {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuan_she.gui.xml";
    enum Setting : uint8_t { kLevel = 0, kThreshold = 1, kJoinMode = 2 };
    static constexpr int32_t kHighestLevel = 999;
    static constexpr int32_t kHighestThreshold = 9999999;

    static LCheckSetting* create();

    bool init() override;
    void getInputNum(int32_t value, uint8_t id) override;

    int32_t level() const { return level_; }
    int32_t threshold() const { return threshold_; }

private:
    void HandleSettings(NetPackage& package);
    void onLevelSwitch(bool on);
    void onThresholdSwitch(bool on);
    void onJoinModeSwitch(bool on);
    void openKeypad(Setting setting, int32_t highest);

    int32_t level_ = 0;
    int32_t threshold_ = 0;
    bool levelOn_ = false;
    bool thresholdOn_ = false;
    bool joinModeOn_ = false;
};

} // namespace quivane
