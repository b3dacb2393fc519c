#pragma once

// Message types of the map, movement, death and travel (modules 0x37, 0x50, 0x90, 0x91, 0x93, 0x94, 0xA3).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

/// The local player has died: how long until the revival, and what it costs.
inline constexpr MessageType KillNotice = 0x3700;
inline constexpr MessageType DeadSelect = 0x3701;
inline constexpr MessageType DeadSelectReply = 0x3702;
/// A notice that counts down, on the battlefield's map.
inline constexpr MessageType TimedNotice = 0x3706;

inline constexpr MessageType NpcTransferList = 0x5000;
inline constexpr MessageType NpcTransferListReply = 0x5001;
inline constexpr MessageType NpcTransfer = 0x5002;
inline constexpr MessageType NpcTransferReply = 0x5003;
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

/// The client has built the map and can be told what is on it.
inline constexpr MessageType MapLoaded = 0x3417;
inline constexpr MessageType MapEntry = 0x9001;
inline constexpr MessageType NpcInfo = 0x9002;
inline constexpr MessageType MonsterInfo = 0x9003;
inline constexpr MessageType UnitSpawn = 0x9006;
inline constexpr MessageType UnitLeave = 0x9007;
inline constexpr MessageType EquipmentUpdate = 0x9008;
inline constexpr MessageType GatherableState = 0x9009;
inline constexpr MessageType NpcServices = 0x900C;
inline constexpr MessageType NearbyPlayerInfo = 0x900E;
inline constexpr MessageType PlayerSpawn = 0x900F;
inline constexpr MessageType GatherableHidden = 0x9010;
inline constexpr MessageType RobotInfo = 0x9011;

inline constexpr MessageType UnitMove = 0x9101;
inline constexpr MessageType UserAttackReply = 0x9103;
inline constexpr MessageType UnitAttack = 0x9104;
inline constexpr MessageType UserDamaged = 0x9105;
inline constexpr MessageType UnitDamaged = 0x9106;
inline constexpr MessageType BattleValue = 0x9107;
inline constexpr MessageType Buff = 0x9108;
inline constexpr MessageType SkillHit = 0x9109;
inline constexpr MessageType Restrictions = 0x910B;
inline constexpr MessageType CooldownFinished = 0x910C;
inline constexpr MessageType GatherItemReply = 0x910F;
inline constexpr MessageType ChargeFinished = 0x9110;
inline constexpr MessageType PlayerMove = 0x9111;
inline constexpr MessageType MoveCheck = 0x9114;
inline constexpr MessageType BossShout = 0x9115;
inline constexpr MessageType UnitSide = 0x9400;

} // namespace quivane::msg
