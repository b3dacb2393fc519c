#pragma once

// The limited-time activities and their achievements: the list of running activities, and the rows of one
// activity, each with a deadline, reward items and the state of its claim.

#include "Classes/net/AbstractMessage.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace quivane {

class PropItemDisplay;

struct LimitAchieveList {
    virtual ~LimitAchieveList() = default;

    int32_t id = 0; ///< The activity whose page the hall opens.
    std::string name;
    uint16_t icon = 0;
};

class LimitAchieveListResponse : public Response {
public:
    LimitAchieveListResponse();

    /// u32 count, then per activity u32 id, string name, u16 icon. A short body leaves it empty.
    void read(NetPackage& package) override;

    int32_t count() const { return int32_t(entries.size()); }

    std::vector<LimitAchieveList> entries;
};

struct LimitActhieveItem {
    enum State : uint8_t { kNotAchieved = 0, kRunning = 1, kAchieved = 2, kClaimed = 3 };

    virtual ~LimitActhieveItem() = default;

    int32_t id = 0; ///< Sent back with the claim.
    std::string title;
    int32_t secondsLeft = 0; ///< Only of a running row.
    uint8_t state = kNotAchieved;
    /// Template id, count, icon, quality and name only.
    std::vector<engine::Ref<PropItemDisplay>> rewards;
};

class LimitAchieveInfoResponse : public Response {
public:
    LimitAchieveInfoResponse();

    /// A short body leaves it empty.
    void read(NetPackage& package) override;

    std::vector<LimitActhieveItem> rows;
};

} // namespace quivane
