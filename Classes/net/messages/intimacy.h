#pragma once

// Message types of intimacy items (module 0x71).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType Intimacy = 0x7100;
inline constexpr MessageType IntimacyReply = 0x7101;
inline constexpr MessageType IntimacyUsed = 0x7102;
inline constexpr MessageType IntimacyUsedReply = 0x7103;

} // namespace quivane::msg
