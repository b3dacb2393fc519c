#pragma once

// The seal battle's panel over the map: the player's score and rank and the camp's signed score, and the
// server's titled notices. The figures outlive the panel, so that the panel of the next map shows them at
// once.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Replies.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

namespace quivane {

class SealBattleInfoUI : public ui::UIComponent, public OpenInstance<SealBattleInfoUI, Opens::OnCall> {
public:
    static constexpr const char* kLayout = "fengyinzhijian/ui_fengyin_xinxi.gui.xml";

    /// The one panel, made when there is none; null without its layout. The game menu holds it.
    static SealBattleInfoUI* getInstance();
    /// Autoreleased; null without its layout.
    static SealBattleInfoUI* node();

    /// Each frame while the panel is on the scene; the panel has nothing to do in it.
    void update(float seconds) override;
    bool init() override;
    void onEnter() override;
    void ShowScore(int32_t score, int32_t rank, int32_t campScore);

    static inline int32_t player_score = 0;
    static inline int32_t rank = 0;
    static inline int32_t camp_score = 0;

private:
    void onScores(NetPackage& package);

    Layout layout_;
    Replies replies_;
};

} // namespace quivane
