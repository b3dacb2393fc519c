#pragma once

// The guild's records as its messages carry them: a guild's summary, a member, and an invitation. Each reply
// fills only some of a summary's fields; the others keep the values that mean "not told".

#include "Classes/unit/UnitId.h"

#include <cstdint>
#include <string>

namespace quivane {

/// A guild's summary.
struct TE {
    void set(const TE& other) { *this = other; }

    UnitId guildId;
    std::string secondName;
    std::string name;
    int32_t level = -1;
    int32_t memberCount = -1;
    int32_t memberLimit = -1;
    /// What players who look at the guild read.
    std::string publicText;
    std::string announcement;
    /// The player's own position in the guild; 255 for none.
    uint8_t position = 255;
    int32_t figures[4] = {-1, -1, -1, -1};
    /// What a player needs to join: a level, and a value of the player's own that must reach this one.
    int32_t requiredLevel = 0;
    int32_t secondRequirement = 0;
    uint8_t joinState = 0;
};

/// How a player joins a guild of the list.
enum LegionJoinState : uint8_t { kJoinsAtOnce = 0, kJoinsByApplication = 1, kApplicationSent = 2 };

/// A member, or a player who asked to join.
struct ME {
    int32_t roleId = -1;
    std::string name;
    uint8_t profession = 0;
    int32_t level = -1;
    /// 0 to 6.
    uint8_t position = 0;
    uint32_t spare = 0;
    uint8_t online = 0;
    /// What the member list shows in its last column, by its filter.
    uint32_t firstFilterValue = 0;
    uint32_t secondFilterValue = 0;
    int32_t hoursOffline = 0;
    uint32_t vipLevel = 0;
};

/// An invitation into a guild.
struct _NotifyInviteStu {
    /// 1 once read from the server.
    int32_t valid = 0;
    UnitId guildId;
    /// Echoed in the answer.
    uint32_t number = uint32_t(-1);
    /// The whole question, as the server composed it.
    std::string text;
    /// Of the invitation's box; 0 or below is none.
    int32_t seconds = -1;
};

} // namespace quivane
