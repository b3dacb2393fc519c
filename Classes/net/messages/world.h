#pragma once

// Message types of the map, movement, death and travel (modules 0x37, 0x50, 0x90, 0x91, 0x93, 0xA3).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType DeadSelect = 0x3701;
inline constexpr MessageType DeadSelectReply = 0x3702;

inline constexpr MessageType ReqReturnTrip = 0x5004;
inline constexpr MessageType ReqReturnTripReply = 0x5005;

inline constexpr MessageType ChangeMap = 0x9004;
inline constexpr MessageType ChangeMapReply = 0x9005;
inline constexpr MessageType NotifyCurrentRes = 0x9012;
inline constexpr MessageType NotifyCurrentResReply = 0x9013;

inline constexpr MessageType UserMove = 0x9100;
inline constexpr MessageType UserAttack = 0x9102;
inline constexpr MessageType GatherItem = 0x910E;
inline constexpr MessageType BreakSkill = 0x9113;

inline constexpr MessageType GetRoots = 0x9300;
inline constexpr MessageType GetRootsReply = 0x9301;

inline constexpr MessageType GetPlayerEqu = 0xA302;

inline constexpr MessageType MapEntry = 0x9001;

} // namespace quivane::msg
