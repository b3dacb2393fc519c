#pragma once

// The outcome of a duel in the hall of heroes: both sides' points and their changes, and the server's word
// on the ranking. Closing it with "close" or "b4" leaves the duel map; "b5" opens the hall over it. The game
// menu asks for the open one, so that opening the role bag keeps it.

#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/instance/hero/PKRobotRecords.h"

namespace quivane {

class PKRobotResult : public Screen, public OpenInstance<PKRobotResult> {
public:
    /// Autoreleased; null without its layout.
    static PKRobotResult* node(PKRobotResultResponse response);
    /// `instance`: the open one, or null.
    static PKRobotResult* getInstance() { return openInstance(); }
    /// Leaves the duel map.
    static void exitPKRobot();

    ~PKRobotResult() override;

    bool init(PKRobotResultResponse response);

private:
    void createUI();
    void closeAndLeave();
    void openHall();

    PKRobotResultResponse response_;
    bool exitOnClose = false;
};

} // namespace quivane
