#pragma once

// The end of a snow battle: the outcome, up to four players' scores with the best one marked, and one or
// two rewards whose detail a touch opens. Closing it takes the player out of the snow battle.

#include "Classes/app/screen/Screen.h"

namespace quivane {

class SBResultResponse;

class SnowBattleResultUI : public Screen {
public:
    /// The room of the layout.
    static constexpr size_t kShownPlayers = 4;

    /// Autoreleased; null without its layout. The reply is read only meanwhile.
    static SnowBattleResultUI* create(const SBResultResponse& reply);

    explicit SnowBattleResultUI(const SBResultResponse& reply) : reply_(&reply) {}
    ~SnowBattleResultUI() override;

    bool init() override;

private:
    void showResult(const SBResultResponse& reply);
    void showScore(const SBResultResponse& reply);
    void showReward(const SBResultResponse& reply);
    void openDetail(Layout::Component& slot);

    /// The reply it was made with, until `init` has shown it.
    const SBResultResponse* reply_;
};

} // namespace quivane
