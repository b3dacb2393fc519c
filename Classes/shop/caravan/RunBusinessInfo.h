#pragma once

// A look at another player's caravan on the road: its owner, escort, health, share and the reward of a
// robbery, with the time left for robbing it, and the button that tries.

#include "Classes/app/screen/PendingRequest.h"
#include "Classes/app/screen/Screen.h"

#include <string>

namespace quivane {

class RunBusinessInfo : public Screen {
public:
    /// Asks for the caravan of `roleId`; `caravanType` colours its owner's name. Hidden until the answer.
    static RunBusinessInfo* node(int roleId, int caravanType);

    bool init(int roleId, int caravanType);

    /// Shows the net wait and asks for the caravan of `roleId`.
    void reqRunBusinessInfo(int roleId);
    /// Shows the net wait and asks to rob the caravan of `roleId`.
    void reqEnterBusinessFlag(int roleId);

    uint32_t secondsLeft() const { return secondsLeft_; }
    static std::string secondToMinute(int seconds);

private:
    void handleRunBusinessInfo(NetPackage& package);
    void handleEnterRunBusinessFlag(NetPackage& package);
    void closeRobberySchedule();
    void showItem();
    void showRobberyTime();
    void remainRobberyTimeUpdate(float seconds);
    void rob();

    int32_t roleId_ = 0;
    int32_t caravanType_ = 0;
    uint8_t plundType_ = 0;
    uint8_t profession_ = 0;
    std::string playerName_;
    std::string friendName_;
    std::string playerHp_;
    uint8_t playerPer_ = 0;
    uint32_t secondsLeft_ = 0;
    uint32_t awardNum_ = 0;
    /// The look asked for and not answered yet, nor given up.
    PendingRequest lookAsked_;
};

} // namespace quivane
