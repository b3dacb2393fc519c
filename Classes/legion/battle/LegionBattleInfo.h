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

    bool init(LegionBattleInfoResponse* reply);

    int32_t secondsLeft() const { return secondsLeft_; }
    /// Lowers the wait by half the time that passed, the fraction dropped, and ends it at 0.
    void updateTimeLeft(float elapsed);

private:
    void showBattleInfo();
    void showLBPerson();
    void showPlayerResult();
    void showTimeLeft();
    void clearTimeLeft();

    void join();
    void askToClearTime();
    void onJoined(NetPackage& package);

    engine::Ref<LegionBattleInfoResponse> reply_;
    int32_t secondsLeft_ = 0;
    RowList results_;
};

} // namespace quivane
