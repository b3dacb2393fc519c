#pragma once

// What the daily task board shows: its cards, each with the reward that it promises, the chests of the day,
// the lines about the rewards, and the stage reached.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// A reward: `kind` says what `value` is, an icon number or an item's picture.
struct AwardInfo {
    static AwardInfo read(NetPackage& package);

    uint8_t kind = 0;
    int32_t value = 0;
    std::string name;
};

using DailyTaskAll = AwardInfo;

struct DailyTaskInfo {
    enum State : uint8_t {
        kOpen = 0,
        kAccepted = 1,
        kRevealed = 2,
        kQuickFinished = 3,
        kFaceDown = 4, ///< Finished; its reward is not turned over yet.
    };

    static DailyTaskInfo read(NetPackage& package);
    bool isFaceUp() const { return state == kRevealed || state == kQuickFinished; }

    uint8_t type = 0;
    uint8_t state = kOpen;
    AwardInfo award;
};

struct DailyTaskList {
    /// False, changing nothing, for a body cut short.
    bool read(NetPackage& package);

    std::vector<DailyTaskInfo> tasks;
    std::vector<DailyTaskAll> chests;
    std::vector<AwardInfo> rewardTexts;
    uint8_t finishFlag = 0;
    uint8_t stage = 0;
};

} // namespace quivane
