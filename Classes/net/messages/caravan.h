#pragma once

// Message types of the caravan runs (module 0x6A, and the robbery's types in module 0xD0). The end of a run
// and its time left are among the events' types.

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RunBusiness = 0x6A01;
inline constexpr MessageType RunBusinessReply = 0x6A02;
inline constexpr MessageType StartRunBusinessInfo = 0x6A03;
inline constexpr MessageType StartRunBusinessInfoReply = 0x6A04;
inline constexpr MessageType RunBusinessLeave = 0x6A06;
inline constexpr MessageType StartRunBusiness = 0x6A07;
inline constexpr MessageType RobberyRunBusiness = 0x6A08;
inline constexpr MessageType QuickRunBusiness = 0x6A09;

inline constexpr MessageType RobberyRunBusinessReply = 0xD081;
inline constexpr MessageType StartRunBusinessReply = 0xD082;
inline constexpr MessageType EnterRunBusinessFlag = 0xD083;
inline constexpr MessageType EnterRunBusinessFlagReply = 0xD084;

} // namespace quivane::msg
