#pragma once

// The snow battle's panel over the map: both sides' scores, the time left and the server's notices. From it
// the server opens the skill choice and the result. The scores outlive the panel, so that the panel of the
// next map shows them at once; only the result clears them.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class SnowBattleInfoUI : public ui::UIComponent {
public:
    static constexpr const char* kLayout = "zhanchang/ui_zhanchang_xinxi.gui.xml";

    /// Autoreleased; null without its layout.
    static SnowBattleInfoUI* create();
    static void resetInfo();

    bool init() override;

    void showInfo();
    void updateSBTimeLeft(float seconds);
    float timeLeft() const { return timeLeft_; }

    static inline uint32_t m_selfInfo = 0;
    static inline uint32_t m_enemyInfo = 0;

private:
    void onScores(NetPackage& package);
    void onTimeLeft(NetPackage& package);
    void onStartCountdown(NetPackage& package);
    void onNotice(NetPackage& package);
    void onSkillChoice(NetPackage& package);
    void onBroadcast(NetPackage& package);
    void onResult(NetPackage& package);

    Layout layout_;
    Replies replies_;
    float timeLeft_ = 0;
};

} // namespace quivane
