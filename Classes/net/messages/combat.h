#pragma once

// Message types of deaths, skill displays, protection and simulated fights (modules 0x99, 0xAB, 0xAC, 0xAD).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType UnitDied = 0x9903;
inline constexpr MessageType UnitRevived = 0x9904;

inline constexpr MessageType GetSkillDisplayConfig = 0xAB02;
inline constexpr MessageType GetSkillDisplayConfigReply = 0xAB03;

inline constexpr MessageType RemovePvpProtect = 0xAC01;

inline constexpr MessageType LowUserAttribute = 0xAD01;
inline constexpr MessageType LowMonsters = 0xAD02;
inline constexpr MessageType LowMonsterDead = 0xAD04;
inline constexpr MessageType LowUserDead = 0xAD05;
inline constexpr MessageType LowSkillSettings = 0xAD06;

} // namespace quivane::msg
