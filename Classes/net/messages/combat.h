#pragma once

// Message types of deaths, skill displays, protection and simulated fights (modules 0x99, 0xAB, 0xAC, 0xAD).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType UnitDied = 0x9903;
inline constexpr MessageType UnitRevived = 0x9904;

inline constexpr MessageType GetSkillDisplayConfig = 0xAB02;
inline constexpr MessageType GetSkillDisplayConfigReply = 0xAB03;

inline constexpr MessageType RemovePvpProtect = 0xAC01;

inline constexpr MessageType LowMonsterDead = 0xAD04;
inline constexpr MessageType LowUserDead = 0xAD05;
inline constexpr MessageType LowUserDeadReply = 0xAD06;

inline constexpr MessageType PvpFlag = 0xAC00;
inline constexpr MessageType LowSynchroAttributes = 0xAD01;
inline constexpr MessageType LowSynchroMonsters = 0xAD02;

} // namespace quivane::msg
