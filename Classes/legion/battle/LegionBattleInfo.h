#pragma once

// The guild battle's panel: the named figures of the battle as the server reported them, the player's own
// results of this login, and the way in. While the player must still wait, a countdown shows, which the
// player may clear for a price.

#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/legion/battle/LegionBattleMessages.h"
#include "engine/base/Ref.h"

namespace quivane {

class LegionBattleInfo : public Screen {
public:
    static constexpr const char* kLayout = "juntuan/ui_juntuanzhan.gui.xml";

    /// Autoreleased; null without a reply or the layout. The panel keeps the reply.
    static LegionBattleInfo* create(LegionBattleInfoResponse* reply);

    /// Keeps the reply for as long as the panel lives.
    explicit LegionBattleInfo(LegionBattleInfoResponse* reply);

    bool init() override;

    int32_t secondsLeft() const { return secondsLeft_; }
    /// Lowers the wait by half the time that passed, the fraction dropped, and ends it at 0.
    virtual void updateTimeLeft(float elapsed);

    // Those that show the reply do nothing for a panel without one.

    /// The named figures of the first and third groups, and the two single figures.
    void showBattleInfo();
    /// The second group, which shows only with its first entry.
    void showLBPerson();
    /// The player's results of this login.
    void showPlayerResult();
    /// The wait and its ticking, in place of the way in: the reply's seconds.
    void showTimeLeft();
    /// The way in, in place of the wait.
    void clearTimeLeft();

private:
    void join();
    void askToClearTime();
    void onJoined(NetPackage& package);

    engine::Ref<LegionBattleInfoResponse> reply_;
    int32_t secondsLeft_ = 0;
    RowList results_;
};

} // namespace quivane
