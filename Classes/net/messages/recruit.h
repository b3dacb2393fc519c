#pragma once

// Message types of recruit rewards (module 0x4C, beside the payments).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType Recruit = 0x4C4A;
inline constexpr MessageType RecruitReply = 0x4C4B;
inline constexpr MessageType GetRecruitReward = 0x4C4C;
inline constexpr MessageType GetRecruitRewardReply = 0x4C4D;

} // namespace quivane::msg
