#pragma once

// The hall of heroes' opponent info: the player's standing beside a robot's, and the duel request, which the
// server may answer with a fee to be accepted first. It copies what it shows, and keeps only where the
// robot came from and its place in that list.

#include "Classes/app/screen/Screen.h"

namespace quivane {

struct My_PKRbotData;
struct PKRbotData;

class PKRobotInfoUI : public Screen {
public:
    /// The list that the robot is from; the duel request carries it less one.
    enum Source : uint8_t { kFromChallenge = 1, kFromRanking = 2, kFromDefence = 3 };

    /// Autoreleased; null without its layout.
    static PKRobotInfoUI* node(uint8_t source, uint32_t index, const My_PKRbotData& myData,
                               const PKRbotData& robot);

    bool init(uint8_t source, uint32_t index, const My_PKRbotData& myData, const PKRbotData& robot);

private:
    void createUI(const My_PKRbotData& myData, const PKRbotData& robot);
    void duel();
    void onRefused(NetPackage& package);
    void onFee(NetPackage& package);
    void requestDuel(bool feeAccepted);

    uint8_t source_ = kFromChallenge;
    /// Its full width: a list may be longer than 256.
    uint32_t index_ = 0;
};

} // namespace quivane
