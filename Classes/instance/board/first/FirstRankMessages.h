#pragma once

// The replies of the race-to-first activity: the groups of steps with who reached each first, and the
// rewards of one step.

#include "Classes/item/PropItemDisplay.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// One step of a group: two texts, the first of which also names the step's figure.
struct ItemFirstRank {
    ItemFirstRank() = default;
    ItemFirstRank(const ItemFirstRank&) = default;
    ItemFirstRank(ItemFirstRank&&) = default;
    ItemFirstRank& operator=(const ItemFirstRank&) = default;
    ItemFirstRank& operator=(ItemFirstRank&&) = default;
    virtual ~ItemFirstRank() = default;

    std::string first;
    std::string second;
};

struct GroupFirstRank {
    GroupFirstRank() = default;
    GroupFirstRank(const GroupFirstRank&) = default;
    GroupFirstRank(GroupFirstRank&&) = default;
    GroupFirstRank& operator=(const GroupFirstRank&) = default;
    GroupFirstRank& operator=(GroupFirstRank&&) = default;
    virtual ~GroupFirstRank() = default;

    uint8_t first = 0;
    uint8_t second = 0;
    std::vector<ItemFirstRank> steps;
};

/// `msg::ReqFirstRankReply`: u8 group count; per group u8, u8, u8 step count and two strings a step.
struct FirstRankInfoResponse {
    void read(NetPackage& package);

    std::vector<GroupFirstRank> groups;
};

/// `msg::ReqFirstRankAwardReply`: the title, u8 item count and the items without slots, then a closing byte.
struct FirstRankAwardInfoResponse {
    void read(NetPackage& package);

    std::string title;
    std::vector<engine::Ref<PropItemDisplay>> items;
    uint8_t closing = 0;
};

} // namespace quivane
