#pragma once

// The death pop-up: how long until the player may revive, what the priced revival costs, the diamonds held,
// who killed the player, and the choices that the map allows. The server revives the player, and the world
// closes the screens, the pop-up with them, when the rebirth arrives.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

namespace engine {
class LabelTTF;
}

namespace quivane {

class KillPopup : public Screen, public OpenInstance<KillPopup> {
public:
    enum Option : uint8_t { kFreeRevival = 0, kPricedRevival = 1, kAutomaticAnswer = 2 };
    /// Kind 1 is a killer whom the player cannot take revenge on.
    static constexpr int kUnavengeableKiller = 1;

    /// Takes the window's size.
    KillPopup();

    /// Autoreleased; null when the layout is missing.
    static KillPopup* create();
    /// The open pop-up, or null.
    static KillPopup* getInstance();

    bool init() override;
    /// It closes only through its own buttons, or with every other screen.
    void setClosedEvent() override {}

    /// What is shown is one second less than `seconds`; 0 changes nothing.
    void setReviveTime(int seconds);
    void setReviveWaitTime(int seconds) { reviveWaitTime_ = seconds; }
    void setReviveContent(std::string first, std::string second);
    void setMountsAndBollLvele(int mountsLevel, int bollLevel);

    void ShowPopupInfo();
    void ShowIcon(uint32_t price);
    void ShowCondition(int level, const std::string& labelName);
    void setEnemyMessage(int kind, const std::string& killerName);

    int getReviveTime() const { return reviveTime_; }
    /// As it was when the pop-up was made.
    engine::Size getWindowSize() const { return windowSize_; }
    /// Once a second: the countdown, which stays at 0 when it gets there.
    void update(float seconds) override;

private:
    bool onWorldBossMap() const;
    void choose(Option option);
    void chooseFree();
    void choosePriced();
    void askToLeave();
    void takeRevenge();

    engine::Size windowSize_;
    int reviveTime_ = 0;
    int reviveWaitTime_ = 0;
    std::string reviveContent_[2];
    int mountsLevel_ = 0;
    int bollLevel_ = 0;
    engine::Ref<engine::LabelTTF> countdownLabel_;
};

} // namespace quivane
