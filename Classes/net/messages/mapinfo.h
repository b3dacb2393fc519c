#pragma once

// Message types of the world map's detailed maps (module 0x3B).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType Mapinfo = 0x3B00;
inline constexpr MessageType MapinfoReply = 0x3B01;

} // namespace quivane::msg
