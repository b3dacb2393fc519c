/*
 * Shows one of two forms of the same layout and turns the name of a touched button into a jump to
 * another screen. After init has opened the layout and hidden the parts of the other form, touches
 * arrive in onTouchFromUEComp, which closes the panel, opens a screen or calls a helper that may
 * refuse with a message.
 */
#include "Classes/shop/npc/CouponWarning.h"
#include "Classes/reward/hub/GetRewardMainUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace quivane {
namespace {

constexpr TextId kRewardsOpen{TextFile::Warning, 560};
constexpr TextId kCaravanLevelTooLow{TextFile::Warning, 284};
constexpr int kCaravanLevel = 34;

constexpr int kActivityHallPage = 2;
constexpr TextId kDailyEvents{TextFile::UtilExt, 242};
constexpr TextId kWeeklyEvents{TextFile::UtilExt, 241};
constexpr TextId kTimedEvents{TextFile::UtilExt, 243};
constexpr int kRewardHubTab = 1;

} // namespace

CouponWarning* CouponWarning::create(bool shortage) {
    return engine::create<CouponWarning>(shortage);
}

bool CouponWarning::init(bool shortage) {
    // Modal: the reminder lies over the shop that opened it, whose goods would otherwise take the touches
    // beside it and buy behind it.
    if (!layout_.open(*this, kLayout, Presentation::Modal))
        return false;
    // Brings the layout's touches to onTouchFromUEComp; without it the buttons would do nothing
    // here.
    layout_.forwardTo(this);
    if (shortage)
        layout_.hide("shilit1");
    else
        layout_.hide("shilit", "biaot");
    return true;
}

void CouponWarning::onTouchFromUEComp(ui::UESurfaceNode*, qv_uiedit::UEComponent* component) {
    if (!component)
        return;
    const std::string& name = component->getName();
    if (name == "close")
        return safeRemoveFromParent(true);
    if (name == "b1")
        return openRewards();
    if (name == "b2")
        return openScreen(DailyTaskUI::getInstance(true));
    if (name == "b3")
        return openCaravan();
    if (name == "b4")
        return openActivityHall(kDailyEvents);
    if (name == "b5")
        return openActivityHall(kWeeklyEvents);
    if (name == "b6")
        return openActivityHall(kTimedEvents);
}

void CouponWarning::openRewards() {
    // A rewards screen that is already open is not opened a second time.
    if (GetRewardMainUI::getInstance())
        return showError(kRewardsOpen);
    openScreen(GetRewardMainUI::create(kRewardHubTab));
}

void CouponWarning::openCaravan() {
    // Level 33 is refused, 34 goes on to the map rule. The level comes first, so a player who
    // fails both checks sees the level message.
    if (playerLevel() < kCaravanLevel)
        return showError(kCaravanLevelTooLow);
    if (refusedByRule(userData().checkMap(false, false, false, false, false, false)))
        return;
    openScreen(RunBusiness::node());
}

// The three event buttons share this page and differ in the topic text alone.
void CouponWarning::openActivityHall(TextId topic) {
    openScreen(CHuoDong::node(kActivityHallPage, text(topic)));
}

} // namespace quivane
