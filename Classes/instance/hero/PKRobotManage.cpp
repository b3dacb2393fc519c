/*
 * Keeps one tab at a time as a child of the frame. The starting code from init and the taps on the
 * toggles both go through setUIType, which marks the toggle, replaces the tab and has it ask for
 * its list. uiType_ is the code last requested and tabType_ that of the tab built; they differ
 * after a code outside 1 to 3. The list tabs call back into getRobotInfo to open a robot.
 */
#include "Classes/instance/hero/PKRobotManage.h"

#include "Classes/instance/hero/PKRobotChallenge.h"
#include "Classes/instance/hero/PKRobotInfoUI.h"
#include "Classes/instance/hero/PKRobotLists.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr char kLayoutFile[] = "yinlingdian/ui_yinglingdian_kuang.gui.xml";
/// The toggles of tabs 1, 2 and 3.
constexpr const char* kTabToggles[] = {"tiaozhan", "paihang", "fangshou"};

} // namespace

PKRobotManage* PKRobotManage::node(int8_t uiType) {
    return engine::create<PKRobotManage>(uiType);
}

bool PKRobotManage::init(int8_t uiType) {
    if (!openLayout(kLayoutFile, Presentation::FullScreen))
        return false;
    // Codes start at 1 and the names at 0, so tab 3 takes kTabToggles[2].
    for (int8_t tab = kChallenge; tab <= kDefence; ++tab) {
        const char* name = kTabToggles[tab - 1];
        // Only the frame puts a toggle down.
        if (auto* toggle = layout_.get<ui::UEPToggleButton>(name))
            toggle->setSelectedTouchInvalid(true);
        layout_.onTap(name, [this, tab] { setUIType(tab); });
    }
    // Needs the open layout, whose toggles it sets. Code 0 equals the initial uiType_, so it
    // returns at once and no tab is built.
    setUIType(uiType);
    scheduleUpdate();
    return true;
}

void PKRobotManage::update(float seconds) {
    if (tab_)
        tab_->update(seconds);
}

PKRobotTab* PKRobotManage::makeTab(int8_t uiType) {
    switch (uiType) {
    case kChallenge:
        return PKRobotChallenge::node();
    case kRanking:
        return PKRobotRankingList::node();
    case kDefence:
        return PKRobotDefend::node();
    default:
        return nullptr;
    }
}

void PKRobotManage::setUIType(int8_t uiType) {
    if (uiType == uiType_)
        return;
    // Stored before the range check, so that after a code such as 0 the toggle of the tab still
    // shown counts as a change.
    uiType_ = uiType;
    if (uiType < kChallenge || uiType > kDefence)
        return;
    for (int8_t tab = kChallenge; tab <= kDefence; ++tab)
        layout_.setChecked(kTabToggles[tab - 1], tab == uiType);
    // A code outside the three keeps the tab that was shown; coming back to it asks again in it.
    if (tab_ && tabType_ != uiType) {
        tab_->removeFromParent();
        tab_ = nullptr;
    }
    if (!tab_) {
        tab_ = makeTab(uiType);
        if (!tab_)
            return;
        tabType_ = uiType;
        // Added after the frame's layout, the tab lies over it.
        addChild(tab_.get());
    }
    tab_->setVisible(true);
    tab_->initUI();
}

void PKRobotManage::getRobotInfo(uint8_t source, uint32_t index, const My_PKRbotData& myData,
                                 const PKRbotData& robot) {
    openScreenAbove(*this, PKRobotInfoUI::node(source, index, myData, robot));
}

} // namespace quivane
