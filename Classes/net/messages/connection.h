#pragma once

// Message types of the connection itself (module 0x11).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType Ping = 0x1100;
inline constexpr MessageType PingReply = 0x1101;
inline constexpr MessageType SessionReplaced = 0x1114;

inline constexpr MessageType BackToLogin = 0x1105;

} // namespace quivane::msg
