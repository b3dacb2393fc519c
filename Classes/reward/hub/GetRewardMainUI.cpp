/*
 * Frames the reward pages behind four tabs: one page at a time lives in `tabs_`, and each `add`
 * method checks its tab and then puts its page there. A tap closes the current page before the new
 * one is added. The hub passes its frame updates on to `tabs_`, and records itself as the current
 * instance from construction to destruction, which is how `closeIfOpen` finds it.
 */
#include "Classes/reward/hub/GetRewardMainUI.h"

#include "Classes/app/GameScene.h"
#include "Classes/hud/Badge.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/reward/board/JiangliUI.h"
#include "Classes/reward/code/CDKeyExchange.h"
#include "Classes/reward/points/CActiveUI.h"
#include "Classes/reward/signin/SignIn.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Ref.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <array>

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "lingjiang/ui_lingjiang_kuang.gui.xml";
constexpr char kAppStoreLayoutFile[] = "ui_app/ui_app_lingjiang_kuang.gui.xml";

/// By `_kRewardType`.
constexpr std::array<const char*, 4> kTabNames = {"hyd", "jiangli", "cdkey", "qiandao"};

} // namespace

GetRewardMainUI* GetRewardMainUI::node(int32_t rewardRow, int32_t second) {
    return made(engine::makeRef<GetRewardMainUI>(rewardRow, second), kRewardsFirst);
}

// Row 1 and second 0 are what the rewards tab passes too, so opening on that tab this way matches
// a tap on it.
GetRewardMainUI* GetRewardMainUI::create(int32_t tab) {
    return made(engine::makeRef<GetRewardMainUI>(1, 0), tab);
}

GetRewardMainUI* GetRewardMainUI::made(engine::Ref<GetRewardMainUI> kept, int32_t tab) {
    // On failure `kept` lets go of the hub on return, and the destructor takes back the instance
    // pointer set by the constructor.
    if (!kept->init(tab))
        return nullptr;
    // `kept` gives up its own reference on return. The extra one taken here is handed to the
    // autorelease pool, so the caller receives a live hub and must have it retained to keep it.
    kept->retain();
    kept->autorelease();
    return kept.get();
}

void GetRewardMainUI::closeIfOpen() {
    if (GetRewardMainUI* hub = getInstance())
        hub->setClosedEvent();
}

GetRewardMainUI::GetRewardMainUI(int32_t rewardRow, int32_t second) : rewardRow_(rewardRow), second_(second) {
    m_pRewardInstance = this;
    // Without this `update` would not be called, and the page in `tabs_` would get no frames.
    scheduleUpdate();
}

GetRewardMainUI::~GetRewardMainUI() {
    // An older hub that goes after a newer one was made leaves the newer one named.
    if (m_pRewardInstance == this)
        m_pRewardInstance = nullptr;
}

bool GetRewardMainUI::init(int32_t tab) {
    if (!openLayout(ThirdSdkMgr::isAppStoreVersion() ? kAppStoreLayoutFile : kLayoutFile,
                    Presentation::Modal))
        return false;
    layout_.coverWorld();
    for (const char* name : kTabNames) {
        // A layout may lack a tab, so each is looked up and skipped when missing.
        if (auto* toggle = layout_.get<ui::UEPToggleButton>(name))
            toggle->setSelectedTouchInvalid(true);
    }
    hangBadge(layout_.get(kTabNames[kSignIn]), kBackLogW);
    layout_.onTap(kTabNames[kActivePoints], [this] { switchTo(&GetRewardMainUI::addHuoYueDu); });
    // Spelled out because `addJiangLi` takes arguments and does not fit the pointer that
    // `switchTo` expects. A tap starts at the first category, whatever row the hub was opened
    // with.
    layout_.onTap(kTabNames[kRewards], [this] {
        tabs_.closeMenu();
        addJiangLi(1, 0);
    });
    layout_.onTap(kTabNames[kGiftCode], [this] { switchTo(&GetRewardMainUI::addCDKey); });
    layout_.onTap(kTabNames[kSignIn], [this] { switchTo(&GetRewardMainUI::addSignIn); });
    // Only the three listed values add a page at opening; with any other the hub opens without one
    // until a tab is tapped.
    switch (tab) {
    case kRewardsFirst:
        addJiangLi(rewardRow_, second_);
        break;
    case kActivePointsFirst:
        addHuoYueDu();
        break;
    case kGiftCodeFirst:
        addCDKey();
        break;
    }
    return true;
}

void GetRewardMainUI::switchTo(void (GetRewardMainUI::*add)()) {
    // The old page goes at once, so the new one starts afresh.
    tabs_.closeMenu();
    (this->*add)();
}

void GetRewardMainUI::setClosedEvent() {
    // Makes the world visible again before the hub closes; with no scene or no world there is
    // nothing to show, and the hub still closes.
    if (const auto* scene = GameScene::getInstance(); scene && scene->getGameWorld())
        scene->getGameWorld()->setVisible(true);
    setClosed();
}

void GetRewardMainUI::update(float seconds) {
    tabs_.update(seconds);
}

void GetRewardMainUI::updateToggleButton(_kRewardType kind) {
    // Sets all four tabs on every call, so exactly one ends up checked: a `kind` of 2 checks
    // "cdkey" and clears the other three. The names must therefore stay in the order of the enum.
    for (size_t each = 0; each < kTabNames.size(); ++each)
        layout_.setChecked(kTabNames[each], int(each) == kind);
}

void GetRewardMainUI::addHuoYueDu() {
    updateToggleButton(kActivePoints);
    tabs_.setMenuController(CActiveUI::create());
}

void GetRewardMainUI::addJiangLi(int32_t rewardRow, int32_t second) {
    updateToggleButton(kRewards);
    // The row goes on as it came, counted from 1; the board itself treats a row outside its list
    // as no choice.
    tabs_.setMenuController(JiangliUI::node(rewardRow, second));
}

void GetRewardMainUI::addCDKey() {
    updateToggleButton(kGiftCode);
    tabs_.setMenuController(CDKeyExchange::node());
}

void GetRewardMainUI::addSignIn() {
    updateToggleButton(kSignIn);
    tabs_.setMenuController(SignIn::create());
}

} // namespace quivane
