#include "Classes/legion/battle/LegionBattleResult.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

constexpr TextId kHeading{TextFile::UtilExt, 237};
constexpr TextId kStreak{TextFile::UtilExt, 238};
constexpr TextId kNoStreak{TextFile::UtilExt, 239};

} // namespace

LegionBattleResult* LegionBattleResult::create(int a, int b, int c, int d, int e) {
    return engine::create<LegionBattleResult>(a, b, c, d, e);
}

bool LegionBattleResult::init() {
    const auto [a, b, c, d, e] = figures_;
    // Modal, and no backdrop: the result stands over the battle's field, which stays in sight, and a tap
    // beside it would walk the hero there.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setText("tx11", kHeading);
    layout_.setNumber("tx1", a);
    layout_.setText("tx22", b >= 1 ? text(kStreak, b) : text(kNoStreak));
    layout_.setNumber("tx2", c);
    layout_.setNumber("tx3", d);
    layout_.setNumber("tx4", e);
    layout_.onTap("but1", {this, &LegionBattleResult::leave});
    // The leave button is the one way out: a close would leave the player in the battle with nothing on
    // the screen to leave it by.
    layout_.onTap("close", {});
    return true;
}

void LegionBattleResult::leave() {
    showNetWait();
    SendHandler::exitLegionBattle();
    setClosedEvent();
}

} // namespace quivane
