#pragma once

// The hall of heroes, where the player duels robots, stored copies of other players, for points, a place
// and a title. A full-screen frame of three tabs, the challenge list, the ranking and the defence record; a
// switch builds the new tab afresh, which asks the server again. Open it with
// `mainScreenStack()->setMenuController(PKRobotManage::node(PKRobotManage::kChallenge), false)`.

#include "Classes/app/screen/Screen.h"
#include "engine/base/Ref.h"

namespace quivane {

class PKRobotTab;
struct My_PKRbotData;
struct PKRbotData;

class PKRobotManage : public Screen {
public:
    enum UIType : int8_t { kNoTab = 0, kChallenge = 1, kRanking = 2, kDefence = 3 };

    /// Autoreleased; null without its layout. A code other than 1, 2 or 3 shows no tab until one is touched.
    static PKRobotManage* node(int8_t uiType);

    bool init(int8_t uiType);
    void update(float seconds) override;

    /// The same tab again changes nothing.
    void setUIType(int8_t uiType);
    int8_t getUIType() const { return uiType_; }
    PKRobotTab* currentTab() const { return tab_.get(); }

    /// Opens the opponent info over the frame. `source` is a `PKRobotInfoUI::Source`; `index` the robot's
    /// place in its list. The info copies what it shows.
    void getRobotInfo(uint8_t source, uint32_t index, const My_PKRbotData& myData, const PKRbotData& robot);

private:
    static PKRobotTab* makeTab(int8_t uiType);

    int8_t uiType_ = kNoTab;
    engine::Ref<PKRobotTab> tab_;
    /// The code of `tab_`.
    int8_t tabType_ = kNoTab;
};

} // namespace quivane
