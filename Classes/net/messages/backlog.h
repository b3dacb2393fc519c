/*
 * Gathers badge messages whose numbers belong to many modules, so the high byte changes from line
 * to line and cannot be used to recognise the group. Code that handles badges has to match whole
 * values. The numbers fit into gaps that the other headers leave in the same modules.
 */
#pragma once

// Message types, of many modules, that fill the HUD's badges. Each is named after its field of `BackLogData`.

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

// Lies in the divination module, just after QuickenUpgardeReply (0x611C).
inline constexpr MessageType BackLogCounterA = 0x611D;
inline constexpr MessageType BackLogCounterB = 0x3316;
inline constexpr MessageType BackLogCounterC = 0x7416;
inline constexpr MessageType BackLogCounterD = 0xD070;
inline constexpr MessageType BackLogCounterE = 0x272E;
inline constexpr MessageType BackLogCounterF = 0x5609;
inline constexpr MessageType BackLogCounterG = 0x560A;
// The letters do not follow the numbers: this one stands between 0x560A and 0x560B of another
// module.
inline constexpr MessageType BackLogCounterH = 0x6641;
inline constexpr MessageType BackLogCounterI = 0x560B;
inline constexpr MessageType BackLogCounterJ = 0xD06C;
inline constexpr MessageType BackLogCounterK = 0xD06A;
inline constexpr MessageType BackLogCounterL = 0xD06B;
inline constexpr MessageType BackLogCounterM = 0x3871;
inline constexpr MessageType BackLogCounterN = 0x6D06;
// O is the higher of the two, 0x435E against 0x435D for P.
inline constexpr MessageType BackLogCounterO = 0x435E;
inline constexpr MessageType BackLogCounterP = 0x435D;
inline constexpr MessageType BackLogCounterQ = 0x3C10;
inline constexpr MessageType BackLogCounterR = 0x3C22;
inline constexpr MessageType BackLogCounterS = 0x3C23;
inline constexpr MessageType BackLogCounterT = 0x3C24;
inline constexpr MessageType BackLogCounterU = 0x3C25;
inline constexpr MessageType BackLogCounterV = 0x6204;
inline constexpr MessageType BackLogCounterW = 0x531D;
inline constexpr MessageType BackLogMarkB = 0x332C;
inline constexpr MessageType BackLogMarkC = 0x742C;
// A shared letter does not mean a shared module: this is in 0x43, while BackLogCounterD is in
// 0xD0.
inline constexpr MessageType BackLogMarkD = 0x433A;
inline constexpr MessageType BackLogCaravan = 0xD087;
inline constexpr MessageType BackLogMysteryShop = 0x7B08;

} // namespace quivane::msg
