#pragma once

// The battlefield's panel over the map: both camps' scores against the target, a large countdown while the
// camps get ready, the time left while they fight, and the server's timed notice. The game menu keeps the one
// panel from the first state message until the player leaves the battlefield's map.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <array>

namespace quivane {

class BattlefieldInfoUI : public ui::UIComponent, public OpenInstance<BattlefieldInfoUI, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "zhanchang/ui_zhanchang_xinxi.gui.xml";

    enum State : uint8_t { kNone = 0, kReady = 1, kFight = 2 };

    /// Never makes one.
    static BattlefieldInfoUI* getInstance() { return openInstance(); }
    /// Makes the panel when there is none, and gives it; null without its layout. The caller retains it.
    static BattlefieldInfoUI* initBattlefieldInfoUI();
    /// Drops the caller's reference and forgets the panel.
    static void releaseNode();
    /// Autoreleased; null without its layout.
    static BattlefieldInfoUI* node();

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    bool isReady() const { return state_ == kReady; }
    bool isFight() const { return state_ == kFight; }
    float timeLeft() const { return timeLeft_; }

    void updateTimeInfo(float seconds);
    /// Shows the score of camp 0 or 1 in its label.
    void updateProgressInfo(uint8_t camp);
    void showFightInfo();

private:
    void onState(NetPackage& package);
    void onScore(NetPackage& package);
    void onTarget(NetPackage& package);
    void onFightStart(NetPackage& package);
    void onNotice(NetPackage& package);

    Layout layout_;
    Replies replies_;
    // The labels of the plain form or of the transformation's.
    const char* otherLabel_ = "text0";
    const char* ownLabel_ = "text1";
    const char* timeLabel_ = "text2";
    int lastSecond_ = 0;
    uint8_t battlefieldKind_ = 0; ///< Kept, and never shown.
    uint8_t state_ = kNone;
    float timeLeft_ = 0;
    uint8_t camp_ = 0; ///< The player's, 0 or 1.
    std::array<int16_t, 2> scores_{};
    int16_t target_ = 0;
};

} // namespace quivane
